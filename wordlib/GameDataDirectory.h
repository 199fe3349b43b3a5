#pragma once

#include <string>

// The directory the game keeps its word lists and score log in when it is started from the
// desktop, and where quillmere-words adds words unless told otherwise:
// $XDG_DATA_HOME/quillmere, or ~/.local/share/quillmere when that is not set.
std::string GameDataDirectory();

// The same directory, made when it is missing; throws std::filesystem::filesystem_error when
// it cannot be made.
std::string EnsureGameDataDirectory();
