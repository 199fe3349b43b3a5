#pragma once

#include <string>

// One line per finished game, the oldest first.
inline constexpr char ScoreLogName[] = "Quillmere log.txt";

// "Score = " and the score text padded to 17 characters, so that "(level " always starts at
// the 26th character, then the level text and ")".
std::string ScoreLogLine(const std::string& scoreText, const std::string& levelText);
