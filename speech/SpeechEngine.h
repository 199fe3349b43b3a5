#pragma once

#include "speech/SpokenForm.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The speech engine, espeak-ng with its Russian voice, on a thread of its own: it is loaded there
// at its first use, so that starting the game never waits for it. Texts carry their stress marks
// (U+0301 after the stressed vowel) and are said as SpokenFormOf hands them over.

// How the saying of a text ended.
enum class Saying { Said, CutOff, Unheard, NoEngine };
using SayingEnded = std::function<void(Saying)>;

// Starts saying a marked text and returns at once; whatever is still being said is cut off. What
// keeps it silent (no engine, no Russian voice, no sound device, a failed synthesis) is written to
// standard error, once a run. `ended`, when given, learns how the text ended, once: on the engine's
// or the sound server's thread, or within the call that cut the text off before it was begun.
void SpeakMarkedText(const std::string& markedText, SayingEnded ended = {});

// Cuts off whatever is being said; nothing when the engine was never used.
void StopSpeaking();

// What the engine made of a marked text: what it was handed, and the samples it made of it.
struct Synthesis {
    SpokenForm Form;
    std::vector<std::int16_t> Samples;
    int SampleRate = 0;
};

// The following wait for the engine's thread. Each fails, with the reason in `fault`, when the
// engine or its voice cannot be loaded.

// What the engine is handed for a marked text; with `withSamples` the samples too, made in memory.
bool SynthesizeMarkedText(const std::string& markedText, bool withSamples, Synthesis& result, std::string& fault);

// Says a marked text as SpeakMarkedText does and returns when it has been said. Without a sound
// device it is synthesised all the same, and the line on standard error tells that nothing was
// heard.
Saying SayMarkedText(const std::string& markedText);

// How the engine reads a plain text, as SpokenFormOf asks it.
bool EngineReading(const std::string& plainText, PhonemeWords& words, std::string& fault);

// The phonemes the engine says for an utterance, its phoneme input ([[...]]) included: its own
// record of what it synthesised.
bool SynthesizedPhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault);
