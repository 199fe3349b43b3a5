/*
 * Splits phoneme text in one pass, appending to the caller's list and dropping empty phonemes and
 * words.
 */
#include "speech/PhonemeText.h"

#include <utility>

void AddPhonemeWords(std::string_view text, PhonemeWords& words)
{
    std::vector<std::string> word;
    std::string phoneme;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // A blank supplied past the end closes the last word: "a|b c" gives {a, b} and {c}.
        const char c = at < text.size() ? text[at] : ' ';
        if (c != PhonemeSeparator && c != ' ' && c != '\n') {
            phoneme += c;
            continue;
        }
        if (!phoneme.empty())
            word.push_back(std::move(phoneme));
        phoneme.clear();
        if (c != PhonemeSeparator && !word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
}
