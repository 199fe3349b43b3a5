// quillmere-words: brings word packs of the player's own into the game's word list files and
// takes them back out. "quillmere-words --help" tells how.

#include "platform/system/FileBytes.h"
#include "tools/words/StandardOutput.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char* argv[])
{
    FailWritesBeyondSizeLimit();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    StandardOutput output;
    std::ostream out(&output);
    // What the tool says on each stream keeps its order on a terminal.
    std::ostream* const standardTie = std::cerr.tie(&out);
    int status = ExitFileError;
    try {
        status = RunWordsTool(arguments, out, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "quillmere-words: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "quillmere-words: " << error.what() << "\n";
    }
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
