#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs quillmere-words on its command line, the program name left out, and returns its exit
// status (WordsExitStatus). Whether out took what was written is for the caller to check.
int RunWordsTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
