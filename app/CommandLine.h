#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Answers "--help" and "--version" and refuses any other argument, before any window or file is
// made. Returns the exit status when the program ends there, nothing when it goes on to play.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
