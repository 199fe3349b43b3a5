#pragma once

#include <functional>
#include <string>

// Tells, on the GUI thread, that a text has been said or cut off (heard), or could not be heard:
// no engine, no Russian voice, no sound device.
using SpeakingEnded = std::function<void(bool heard)>;

// Says a Russian word or phrase, its stressed vowels marked with U+0301 (or written ё), unless the
// player has turned speech off. It returns at once, and cuts off whatever is still being said.
// `ended`, when given, runs once, from the event loop; at once, unheard, when speech is off.
void Speak(const std::string& markedText, SpeakingEnded ended = {});

// Whether speech is on: the player's choice, kept in the user's settings, on until turned off.
// The settings are read at the first question of a run, and written at each change.
bool SpeechOn();
// Turning speech off also silences what is being said.
void SetSpeechOn(bool on);
// The next question reads the choice from the settings again, as a new run would.
void ForgetSpeechChoice();

// Tests hear what would be said through a handler of their own, which is handed `ended` to run
// when it likes (it may be empty); an empty handler restores the speech engine.
void SetSpeechHandler(std::function<void(const std::string& markedText, SpeakingEnded ended)> handler);
