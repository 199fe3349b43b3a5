// quillmere-words: brings word packs of the player's own into the game's word list files and
// takes them back out. "quillmere-words --help" tells how.

#include "tools/words/StandardOutput.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"

#include <iostream>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    StandardOutput output;
    std::ostream out(&output);
    // What the tool says on each stream keeps its order on a terminal.
    std::ostream* const standardTie = std::cerr.tie(&out);
    const int status = RunWordsTool(arguments, out, std::cerr);
    const bool written = static_cast<bool>(out.flush());
    // The standard streams are flushed once more after main returns, when out is gone.
    std::cerr.tie(standardTie);
    // Output lost to a full disk or a failing device is a failed write like any other.
    if (written)
        return status;
    std::cerr << "quillmere-words: cannot write the standard output: "
              << std::generic_category().message(output.FirstError()) << "\n";
    return ExitFileError;
}
