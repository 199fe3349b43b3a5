#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file handed in as a learner's word file, told apart from the files it may turn out to be.
struct LearnerFileText {
    // The file's text in UTF-8, to read as a word pack.
    std::string Utf8;
    // What was done to read it, for the learner: "read as Windows-1251 text".
    std::vector<std::string> Notes;
    // Why it cannot be read as words, with what to do instead; Utf8 is empty then.
    std::optional<std::string> Refusal;
};

// Text that is not UTF-8 is read as Windows-1251 or KOI8-R, whichever gives Russian its usual
// small letters, when one of the two reads it whole. A spreadsheet and the game's score log are
// refused with a word of what to do; so is text in another character set.
LearnerFileText ReadLearnerFile(std::string_view bytes);

// Whether the bytes are a word list file of the game's own: its second and third notice lines.
bool IsGameWordList(std::string_view bytes);
