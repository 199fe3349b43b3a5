#pragma once

#include <string>
#include <string_view>

// A Russian word typed partly on a Latin keyboard layout.
struct ScriptMending {
    // The word in Cyrillic letters alone; the word as given when there was nothing to mend.
    std::string Word;
    // "the Latin letters a, o read as Cyrillic"; empty when nothing was mended.
    std::string Mended;
    // Why the word mixes scripts beyond mending; empty when it does not.
    std::string Fault;
};

// In a run of letters that holds Cyrillic ones, the Latin letters that look like Cyrillic ones
// become those (a е о р с х у and their capitals with В К М Н Т), and á é ó ý become the Cyrillic
// vowel with U+0301 COMBINING ACUTE ACCENT, the stress mark. A word with another Latin letter among
// Cyrillic ones is refused. Runs of Latin letters alone are left as they are.
ScriptMending MendMixedScript(std::string_view word);

// Whether the text holds a Cyrillic letter.
bool HasCyrillic(std::string_view text);
