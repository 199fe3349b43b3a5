/*
 * Builds one score log line from two texts; it touches no file.
 */
#include "windows/ScoreLog.h"

#include <algorithm>

namespace {
constexpr std::size_t ScoreFieldWidth = 17;
}

std::string ScoreLogLine(const std::string& scoreText, const std::string& levelText)
{
    // Without the cap, a text over 17 characters would wrap the unsigned subtraction.
    const std::size_t padding = ScoreFieldWidth - std::min(scoreText.size(), ScoreFieldWidth);
    return "Score = " + scoreText + std::string(padding, ' ') + "(level " + levelText + ")";
}
