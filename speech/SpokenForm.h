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
    // that a word the engine would say otherwise than SpokenPhonemes stands as [[phonemes]].
    std::string Utterance;
    // Each word's phonemes, separated by spaces: those handed in [[...]], or the engine's own
    // reading of a word it says as built.
    std::string Mnemonics;
};

// A word's stressed vowel is the one followed by U+0301, or its ё when it has no mark. A marked
// word of one vowel followed by an unmarked word (не́ было, за́ город) is said as one word with
// it, stressed on the mark. Each word goes as text where the engine's own reading is the one
// built, otherwise as the phonemes of SpokenPhonemes.
SpokenForm SpokenFormOf(std::string_view markedText, const ReadPhonemes& read);

// The engine's phonemes of a word as the game has it said, written as the engine prints them: its
// own reading, stressed on the marked vowel where the engine stresses another (the consonants of
// its reading, the stressed vowel as it says that syllable alone, the other vowels as it says them
// when the marked vowel is an ё, which it always stresses), then put right by the pronunciation
// rules of SpokenForm.cpp. Nothing when the readings cannot be matched up vowel for vowel.
std::optional<std::vector<std::string>> SpokenPhonemes(std::string_view markedWord, const ReadPhonemes& read);

// Whether a mnemonic of the engine's Russian voice is a vowel, the syllable's core.
bool IsVowelPhoneme(std::string_view phoneme);

// The phonemes to hand the engine so that it says `phonemes`: its phoneme input applies its
// vowel rules once more, which would turn the vowel V before a stress into "a" and an unstressed
// "a" after a soft consonant into "I".
std::string PhonemeInput(const std::vector<std::string>& phonemes);

// What the engine said, as espeak-ng -x prints it: each word's phonemes run together, the words
// apart. V# is printed V, the same vowel, which only the phoneme input needs told apart.
std::string EngineNotation(const PhonemeWords& said);
