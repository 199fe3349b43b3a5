/*
 * Sorts the arguments into three outcomes: none lets the game go on, a lone known option prints
 * its text to `out`, and everything else is refused on `err`. The last two give the caller an exit
 * status.
 */
#include "app/CommandLine.h"

#include "app/ProgramIdentity.h"

#include <QCommandLineParser>
#include <QStringList>

namespace {

// Printed exactly as laid out here; its list of exit statuses must agree with the values returned
// below.
constexpr char Help[] = R"(Usage: quillmere [--help | --version]

Quillmere, a memory game for learning Russian words. Each level deals eight words and
their meanings onto sixteen buttons: study them, press "Hide and Begin", and find the
pairs again before the time bar runs out.

The game keeps its word lists and score log in the directory it runs in; the installed
"quillmere" command runs it in the directory that "quillmere-words data-dir" prints.
"quillmere-words" brings words of your own into the game.

Options:
  --help     show this help and end
  --version  show the version and end

Exit status:
  0  the game ended, or the help or the version was printed
  2  the command line is wrong
)";

} // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty())
        return std::nullopt;
    // Parsed as the word tool parses its commands, with nothing of Qt's own options.
    QCommandLineParser parser;
    const QCommandLineOption help("help");
    const QCommandLineOption version("version");
    parser.addOptions({help, version});
    // The parser takes the first word for the program's name and skips it, so without this entry
    // the real argument would be lost.
    QStringList words {QStringLiteral("quillmere")};
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    // The count is tested first, so "--help --version" is refused without being parsed. A lone
    // "--" parses but sets neither option, and so falls through to the refusal as well.
    const bool answered = arguments.size() == 1 && parser.parse(words) && parser.positionalArguments().isEmpty();
    if (answered && parser.isSet(help)) {
        out << Help;
        return 0;
    }
    if (answered && parser.isSet(version)) {
        out << "quillmere " << ProgramVersion << '\n';
        return 0;
    }
    err << "quillmere: ";
    // An empty list has already returned, so front() has an argument to quote.
    if (arguments.size() > 1)
        err << "one argument at most";
    else
        err << "unknown argument \"" << arguments.front() << '"';
    err << "; \"quillmere --help\" tells the usage\n";
    return 2;
}
