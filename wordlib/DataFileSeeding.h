#pragma once

#include "platform/system/StringList.h"
#include "wordlib/GameFiles.h"

#include <string>

// The built-in demo list: the notice lines and the demo entries in glyph code, without a check line.
inline constexpr char DemoListResource[] = ":/DemoWords.txt";

// The lines, without their check line, of the word list the game makes when the file of that name
// (WorkingList or NewWordsList) is missing: the demo list, or the supply's notice lines alone.
TStringList NewWordListLines(const std::string& name, const TStringList& demoList);

// Creates each of the game's three data files that is missing from the directory, in the order
// working list (from the demo list), score log (empty), supply (its notice lines only). A file that
// exists is left as it is. Raises FileWriteError for a file that cannot be created.
void CreateMissingDataFiles(const std::string& directory, const TStringList& demoList);
