#pragma once

#include <functional>
#include <string>

// Says a Russian word or phrase, its stressed vowels marked with U+0301 (or written ё), unless the
// player has turned speech off. It returns at once, and cuts off whatever is still being said.
void Speak(const std::string& markedText);

// Whether speech is on: the player's choice, kept in the user's settings, on until turned off.
bool SpeechOn();
// Turning speech off also silences what is being said.
void SetSpeechOn(bool on);

// Tests hear what would be said through a handler of their own; an empty handler restores the
// speech engine.
void SetSpeechHandler(std::function<void(const std::string& markedText)> handler);
