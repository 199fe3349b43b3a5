#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the speech engine reads a plain text: its words in order, each a list of phoneme mnemonics
// in the engine's own notation ("'" before a stressed vowel, as espeak-ng -x prints them).
using PhonemeWords = std::vector<std::vector<std::string>>;
using ReadPhonemes = std::function<PhonemeWords(const std::string& plainText)>;

// What the engine is handed to speak a marked text.
struct SpokenForm {
    // For the engine's text input with phoneme input on: the text without its stress marks, except
    // that a word the engine would stress elsewhere than its mark stands as [[phonemes]].
    std::string Utterance;
    // Each word's phonemes, separated by spaces: those handed in [[...]], or the engine's own
    // reading of a word it says as marked.
    std::string Mnemonics;
};

// A word's stressed vowel is the one followed by U+0301, or its ё when it has no mark. Where the
// engine's own reading puts the stress there, or the word has no mark or one vowel only, the word
// goes as text; otherwise as the phonemes of StressedPhonemes.
SpokenForm SpokenFormOf(std::string_view markedText, const ReadPhonemes& read);

// The engine's phonemes of a one-stress word with the stress on its marked vowel: the consonants
// of the engine's own reading, the stressed vowel as the engine says that syllable alone, and the
// other vowels as it says them when the marked vowel is an ё, which it always stresses. Written
// as the engine prints them; nothing when the readings cannot be matched up vowel for vowel.
std::optional<std::vector<std::string>> StressedPhonemes(std::string_view markedWord, const ReadPhonemes& read);

// Whether a mnemonic of the engine's Russian voice is a vowel, the syllable's core.
bool IsVowelPhoneme(std::string_view phoneme);

// The phonemes to hand the engine so that it says `phonemes`: its phoneme input applies its
// vowel rules once more, which would turn the vowel V before a stress into "a" and an unstressed
// "a" after a soft consonant into "I".
std::string PhonemeInput(const std::vector<std::string>& phonemes);
