// quillmere-words: brings word packs of the player's own into the game's word list files and
// takes them back out. "quillmere-words --help" tells how.

#include "tools/words/WordsTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunWordsTool(arguments, std::cout, std::cerr);
}
