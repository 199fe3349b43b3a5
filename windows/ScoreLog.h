#pragma once

#include "wordlib/GameFiles.h"

#include <string>

// "Score = " and the score text padded to 17 characters, so that "(level " always starts at
// the 26th character, then the level text and ")".
std::string ScoreLogLine(const std::string& scoreText, const std::string& levelText);
