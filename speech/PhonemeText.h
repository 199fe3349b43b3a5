#pragma once

#include "speech/SpokenForm.h"

#include <string_view>

// Phonemes come back from the engine with this between them, so that a mnemonic of several
// letters stays whole.
inline constexpr char PhonemeSeparator = '|';
// The engine's option that asks for phonemes separated so.
inline constexpr int PhonemesSeparated = PhonemeSeparator << 8;

// Adds the words of the engine's phoneme text, its phonemes separated, its words by blanks.
void AddPhonemeWords(std::string_view text, PhonemeWords& words);
