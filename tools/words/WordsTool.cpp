/*
 * Turns the words of a command line into one call of a command function and hands back the exit
 * status that function returns. RunWordsTool matches the first argument against the Commands table
 * and passes the rest on to RunCommand. There the options of that one command are registered, the
 * arguments parsed and checked, and a request filled in for functions such as ImportPack or
 * AddWordFile, which do the actual work. Help and faults of the command line are settled here,
 * before a command function runs, so a mistyped call leaves the word lists untouched. Nothing is
 * kept between calls; output goes to the two streams the caller passes in.
 */
#include "tools/words/WordsTool.h"

#include "tools/words/HistoryCommands.h"
#include "tools/words/WordsCommands.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <ostream>
#include <string>

namespace {

// Printed straight after ToolHelp or after a command's own help, so it is one text for both. The
// numbers are typed by hand and have to agree with WordsExitStatus, which scripts rely on.
constexpr char ExitStatusHelp[] = R"(Exit status:
  0  done; for check, the file passes
  1  check: the file fails; export: the file is no word list; import, add: refused,
     nothing written, also while the game runs in the folder, as for export into
     one of the game's files; say: a word the game cannot show; trouble --now:
     no trouble word, or the game runs in the folder
  2  the command line is wrong
  3  a file, or the standard output, cannot be read or written, or the speech engine
     cannot be loaded, or the history cannot be read (add: the standard output fails
     also after the words were added)
  4  add: the words were added, but their folder could not be synced, so a power cut
     may still undo that
)";

// The help texts are raw strings, so their quotes and line breaks stand as typed; a closing
// parenthesis directly followed by a double quote would end the literal early. This text and the
// command texts end in an empty line, which sets them off from the ExitStatusHelp printed next.
constexpr char ToolHelp[] = R"(Usage: quillmere-words COMMAND [OPTIONS]

Brings words of your own into Quillmere's word list files and takes them back out.
Only regular files are read, each of at most 256 MiB; a directory, a device or a pipe
is refused.

Commands:
  add FILE             add the words of FILE to the game's own word lists
  import PACK -o LIST  turn a word pack (TSV, CSV or a flashcard export) into a word list
  export LIST          write the entries of a word list as tab-separated text
  check LIST           tell whether the game takes a word list, and what it holds
  data-dir             print the directory the game keeps its files in when started
                       from the desktop, making it when it is missing
  say WORD...          say each word as the game says it
  history              print the games played, day by day, and the trouble words
  trouble              list the words most often missed lately, or bring them back

"quillmere-words COMMAND --help" describes a command.

)";

// The options listed here and those registered in the import branch of RunCommand are kept in step
// by hand: one that stands only in this text is refused by the parser as unknown.
constexpr char ImportHelp[] = R"(Usage: quillmere-words import PACK -o LIST [OPTIONS]

Turns PACK, a UTF-8 text of words and their meanings, into the word list LIST: the
new words "Quillmere new.txt", or, with 49 entries or more, the working list
"Quillmere w50.txt". LIST is replaced whole, so a replaced working list starts its
seen-counts afresh. Every seen-count starts at 0 unless --count-column is given.

PACK may be tab-, comma- or semicolon-separated: a tab whenever it splits every line
into the same number of fields, else a comma, else a semicolon; a file that no separator
splits alike is refused at the first line that breaks the pattern. A field may be quoted
(blanks before the quote allowed), with "" for a quote inside it. It may also be
the plain-text export of a flashcard program, with its header lines #separator:,
#html:, and #guid, #notetype, #deck and #tags column:. The word is the first column
that holds text of the note, the meaning the next one. Stress a vowel by following it
with U+0301 COMBINING ACUTE ACCENT. The words that carry no mark (one vowel and ё need
none) or more than one in a part are counted: the game says them stressed as the speech
engine reads them.

Hyphens and minus signs that the game cannot draw become "-", and a stressed ё a plain
ё. In a flashcard export, <br> between two senses becomes "; ".

An entry whose word or meaning is empty, too wide for a button or holds a character
the game cannot draw, a line with too few fields, and a line with text in a column
that is not read (unless a header or a column option says which columns to read), is
reported with its line and nothing is written. Positions count characters from 1.

Into the game's own "Quillmere w50.txt" or "Quillmere new.txt", by that name or
through a symbolic link, import refuses and writes nothing while the game runs in
that directory.

Options:
  -o, --output LIST       the word list file to write (required)
  --append                add the entries to LIST, which must pass the game's tests
  --skip-bad              leave out the entries that cannot be used, listing each one
  --word-column N         the column of the word, counted from 1
  --meaning-column N      the column of the meaning
  --count-column N        the column of the seen-count
  -h, --help              show this help

)";

// TroubleHelp points to the chances of "add --now" described here, so a change to how the places
// are dealt out concerns both texts.
constexpr char AddHelp[] = R"(Usage: quillmere-words add FILE [--now] [--dir DIR]

Adds the entries of FILE, a word file that "import" reads, to the game's word lists
"Quillmere w50.txt" and "Quillmere new.txt" in the directory the game keeps its files
in (see "quillmere-words data-dir"). A missing word list is first made as the game
makes it. An entry that the working list already holds, with the same word and the same
meaning, is skipped; an entry that cannot be used is refused and listed. Both lists are
replaced together, the new words first: whatever fails, no entry the game had is lost,
and the message says what changed.

By default the new entries go to the end of the new words "Quillmere new.txt" and enter
play as the words in play are shown more than 20 times each; the tool says roughly in
how many levels the first and the last of them come up, reckoned from the lists as they
stand. With --now they are played from the next levels on: they take the places of the
working list that levels are dealt from, the places the next level is likeliest to deal
first (of 8 new entries it shows 5.5 on average, the rest come in the levels after); the
entries there move to the end of the new words and keep how often they were shown.
Entries of FILE that wait in the new words already are brought forward with them.
Beyond 46 entries, the rest go to the front of the new words. A file with no entry that
can be used is refused.

While the game runs in the directory, add refuses and changes nothing: close the game
first, or use its own way in: drop the file on its window, or press Ctrl+O in it.

Options:
  --now                   play the entries from the next levels on
  --dir DIR               the directory of the game's files
  -h, --help              show this help

)";

constexpr char ExportHelp[] = R"(Usage: quillmere-words export LIST [OPTIONS]

Writes the entries of the word list LIST as UTF-8 text, one entry a line: the word,
a tab and the meaning. A field holding a tab or a quote is quoted, and the text then
starts with the line "#separator:tab". Importing that text gives the same entries again.
A file of fewer than 4 lines is no word list: nothing is written, and the status is 1.
Into one of the game's own files (its word lists and score log), by its name or through
a symbolic link, export refuses and writes nothing while the game runs in that directory.

Options:
  -o, --output FILE       write to FILE instead of the standard output
  --counts                add a third column with each entry's seen-count
  --header                start with the lines "#separator:tab" and "#html:false"
                          that a flashcard program reads
  -h, --help              show this help

)";

// The check command has no options of its own, so RunCommand registers nothing but the help option
// for it.
constexpr char CheckHelp[] = R"(Usage: quillmere-words check LIST

Tells whether the game takes the word list LIST: its check line test and its notice
line test, the line of any NUL byte (a damaged list, which the game will not play),
how many entries it holds and whether that is enough for a working list (49), how
often the entries were shown (how many never, 1 to 14 times with the most among them,
15 to 19 times, and 20 times or more, which make way for new words when next shown),
every seen-count that is not a number, and every word or meaning too long for a button. A working list is the file "Quillmere w50.txt"
of its directory, named so or reached through a symbolic link; for it, check also
names the entries that no level is ever dealt from (46 to 48, and 50 on). The list passes exactly when the game takes it.

Options:
  -h, --help              show this help

)";

constexpr char DataDirHelp[] = R"(Usage: quillmere-words data-dir

Prints the directory that the game keeps its word lists and score log in when it is
started from the desktop menu or by scripts/play.sh: $XDG_DATA_HOME/quillmere, or
~/.local/share/quillmere. The directory is made when it is missing.

Options:
  -h, --help              show this help

)";

constexpr char SayHelp[] = R"(Usage: quillmere-words say [--phonemes] WORD...

Says each WORD as the game says a Russian word it reveals, stressed on the vowel that
carries its stress mark (U+0301 COMBINING ACUTE ACCENT after the vowel), or on its ё.
A word the game cannot show is refused with the reason. A word of two vowels or more
that carries no mark and no ё, or more than one mark in a part, is named on standard
error: it is stressed as the engine reads it. A word after a marked one-vowel word
(не́ было, за́ город) needs no mark.

The speech engine (espeak-ng) misplaces the stress of many words, and says some sounds
otherwise than standard Russian. Where its own reading stresses the marked vowel and is
right, the word is said as that reading; otherwise the engine is handed phonemes that put
the stress on the marked vowel and the sounds right.

Options:
  --phonemes              say nothing; print each word, a tab and the phonemes the
                          engine says for it, in its notation (as "espeak-ng -x" prints
                          them, ' before the stressed vowel, , before a secondary
                          stress); a phrase as it is said together
  -h, --help              show this help

)";

constexpr char HistoryHelp[] = R"(Usage: quillmere-words history [--dir DIR] [--tsv]

Prints the history of the games played in the directory the game keeps its files in
(see "quillmere-words data-dir"), from its file "Quillmere history.sqlite": one line a
day on which games were played, by the local calendar, with these columns:
  date              the day, year-month-day
  games             the games that ended that day, timed and untimed
  best timed score  the best final score of the day's timed games that ran to their
                    end, the games the score log keeps ("-" without one); a game left
                    for a new game or by quitting counts among the games only
  mean timed score  their mean final score, rounded ("-" without one)
  untimed games     the games played at the player's own pace, whose scores are left out
  words met         the entries dealt that day, each counted once
Then the trouble words (see "quillmere-words trouble --help"), ten at most.

Options:
  --dir DIR               the directory of the game's files
  --tsv                   print tab-separated lines for a spreadsheet: a header line of
                          the column names above, a line a day, an empty line, then a
                          header "word, meaning, shown, missed, miss rate" and a line a
                          trouble word; an empty field where a day has no timed game
  -h, --help              show this help

)";

// The "10 unless given" below repeats the default that RunCommand puts into TroubleRequest; the
// two have to change together.
constexpr char TroubleHelp[] = R"(Usage: quillmere-words trouble [--count N] [--now] [--dir DIR]

Lists the trouble words: the entries most often missed lately, the most missed first.
An entry is missed when a level deals it and it is not found at the first try: its
buttons are revealed again before the pair is found, one of them is picked with a
wrong partner, or the pair is never found. Lately is the entry's own last 10
showings, however long ago; an entry not missed in them is no trouble word. A level
that ended while its words were still being studied is no showing of them.

With --now they are played from the next levels on: they take the places of the
working list that levels are dealt from, the places the next level is likeliest to
deal first, by the same chances as "add --now". An entry of the new words is taken
from there with its seen-count; one that has retired comes back unseen. The entries
they take the places of fill the places the trouble words left, and the rest go to
the front of the new words with their seen-counts. Both word lists are replaced as
"add" replaces them: whatever fails, no entry is lost. While the game runs in the
directory, trouble --now refuses and changes nothing: use the game's own "Practise
trouble words" in its Progress window instead.

Options:
  --count N               the number of trouble words, 10 unless given
  --now                   play them from the next levels on
  --dir DIR               the directory of the game's files
  -h, --help              show this help

)";

// Name serves twice: RunWordsTool matches the first argument against it, and RunCommand compares
// it again to choose options and the function to call. Help is the text printed for "COMMAND
// --help".
struct Command {
    const char* Name;
    const char* Help;
};

// The order has no effect, since the names differ and are matched whole. A new entry also needs
// its own branch in RunCommand: a name that no branch there handles runs on to the end and is
// treated as import. ToolHelp and the "unknown command" message name the commands separately.
constexpr Command Commands[] = {{"add", AddHelp},         {"import", ImportHelp},     {"export", ExportHelp},
                               {"check", CheckHelp},     {"data-dir", DataDirHelp}, {"say", SayHelp},
                               {"history", HistoryHelp}, {"trouble", TroubleHelp}};

// Returns the status as well as writing the message, so a caller can leave with one return
// statement. The command may be empty but not null, as its first character is read: "add" gives
// See "quillmere-words add --help", while "" drops the extra blank and gives See "quillmere-words
// --help".
int UsageError(const std::string& message, const char* command, std::ostream& err)
{
    err << "quillmere-words: " << message << "\nSee \"quillmere-words " << command << (*command ? " " : "")
        << "--help\".\n";
    return ExitUsageError;
}

// Gives paths and messages back in the locale's encoding, the reverse of the fromLocal8Bit in
// RunWordsTool, so a file name reaches the command in the encoding it was typed in. The words of
// say do not go through here.
std::string Text(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// The column named by an option, or a usage fault.
bool ReadColumn(const QCommandLineParser& parser, const QCommandLineOption& option, std::optional<int>& column,
                std::string& fault)
{
    // An option that was not given is no fault: the column stays empty, which is how the import
    // learns that no choice was made.
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // toInt clears ok for text that is no number and for a number too large for an int. A "0" does
    // parse, so the lower bound needs its own test: "2" is taken, while "0", "-1" and "x" are
    // refused.
    const int number = parser.value(option).toInt(&ok);
    if (!ok || number < 1) {
        fault = "--" + Text(option.names().constFirst()) + " takes a column number from 1 up, not \""
                + Text(parser.value(option)) + "\"";
        return false;
    }
    // Stored as typed, counted from 1; no shift to an index from 0 happens here.
    column = number;
    return true;
}

// The first element of arguments has to be a program name, which the parser skips. The branches
// below run from the commands without a file to those with exactly one, and each returns, so the
// code after the last branch belongs to import alone.
int RunCommand(const Command& command, const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    const QCommandLineOption help(QStringList{"h", "help"});
    // The last argument, the value name, is what makes an option take a value; options built
    // without one, such as append, are plain switches. The descriptions are left empty because the
    // help comes from command.Help and not from the parser.
    const QCommandLineOption output(QStringList{"o", "output"}, {}, "FILE");
    const QCommandLineOption append("append");
    const QCommandLineOption skipBad("skip-bad");
    const QCommandLineOption wordColumn("word-column", {}, "N");
    const QCommandLineOption meaningColumn("meaning-column", {}, "N");
    const QCommandLineOption countColumn("count-column", {}, "N");
    const QCommandLineOption counts("counts");
    const QCommandLineOption header("header");
    const QCommandLineOption now("now");
    const QCommandLineOption directory("dir", {}, "DIR");
    const QCommandLineOption phonemes("phonemes");
    const QCommandLineOption tsv("tsv");
    const QCommandLineOption troubleCount("count", {}, "N");

    // As a std::string, the name is compared by its characters; comparing the const char pointer
    // with a literal would compare addresses.
    const std::string name = command.Name;
    QCommandLineParser parser;
    parser.addOption(help);
    // Registering just the options of this command lets the parser refuse the others, so "check
    // --now" is a usage error instead of a switch silently ignored. The branches further down ask
    // only about options registered here for the same command; keep it so, since Qt warns about a
    // query for an option it was not told of.
    if (name == "import")
        parser.addOptions({output, append, skipBad, wordColumn, meaningColumn, countColumn});
    else if (name == "export")
        parser.addOptions({output, counts, header});
    else if (name == "add")
        parser.addOptions({now, directory});
    else if (name == "say")
        parser.addOption(phonemes);
    else if (name == "history")
        parser.addOptions({directory, tsv});
    else if (name == "trouble")
        parser.addOptions({troubleCount, now, directory});
    // parse() reports failure through its result, where process() would print the message and end
    // the program itself. That keeps the output on err and the exit status in the caller's hands.
    if (!parser.parse(arguments))
        return UsageError(Text(parser.errorText()), command.Name, err);
    // Tested before the files are counted, so "import --help" works without a PACK. An unknown
    // option still comes first: "import --help --bogus" is a usage error.
    if (parser.isSet(help)) {
        out << command.Help << ExitStatusHelp;
        return ExitPassed;
    }
    const QStringList files = parser.positionalArguments();
    if (name == "data-dir") {
        if (!files.isEmpty())
            return UsageError("data-dir takes no file", command.Name, err);
        return PrintDataDirectory(out, err);
    }
    // These two share the test for stray arguments and the reading of --dir; they part at the
    // calls below.
    if (name == "history" || name == "trouble") {
        if (!files.isEmpty())
            return UsageError(name + " takes no file", command.Name, err);
        // Stays unset without --dir, which leaves the choice of the directory to the command.
        std::optional<std::string> dir;
        if (parser.isSet(directory))
            dir = Text(parser.value(directory));
        if (name == "history")
            return PrintHistory({dir, parser.isSet(tsv)}, out, err);
        // Starts from the default count of 10, which is overwritten below only when --count holds
        // a usable number.
        TroubleRequest request{dir, 10, parser.isSet(now)};
        if (parser.isSet(troubleCount)) {
            bool ok = false;
            const int number = parser.value(troubleCount).toInt(&ok);
            // Refusing numbers below 1 also guards the cast that follows: as a std::size_t, -1
            // would turn into a huge count.
            if (!ok || number < 1)
                return UsageError("--count takes a number from 1 up, not \"" + Text(parser.value(troubleCount)) + "\"",
                                  command.Name, err);
            request.Count = static_cast<std::size_t>(number);
        }
        return TroubleCommand(request, out, err);
    }
    if (name == "say") {
        if (files.isEmpty())
            return UsageError("say takes one word or more", command.Name, err);
        SayRequest request{{}, parser.isSet(phonemes)};
        // The words go on as UTF-8, unlike the paths, which Text() puts into the locale's
        // encoding. An 8-bit locale may have no place for U+0301, and the stress mark would then
        // be lost.
        for (const QString& word : files)
            request.Words.push_back(word.toStdString());
        return SayWords(request, out, err);
    }
    // The commands left at this point are check, add, export and import, and each takes exactly
    // one file. "import words.tsv list.txt", with the -o forgotten, ends here with "import takes
    // one file, not 2".
    if (files.size() != 1)
        return UsageError(name + " takes one file, not " + std::to_string(files.size()), command.Name, err);
    const std::string file = Text(files.constFirst());

    if (name == "check")
        return CheckList(file, out, err);
    if (name == "add") {
        // The directory starts unset and is filled in only for --dir, as the position in the
        // braces needs some value before PlayNow.
        AddRequest request{file, std::nullopt, parser.isSet(now)};
        if (parser.isSet(directory))
            request.Directory = Text(parser.value(directory));
        return AddWordFile(request, out, err);
    }
    if (name == "export") {
        // The inner braces fill PackTextOptions by position, the counts first and the header
        // second. Both are switches, so swapping them would still compile and would exchange the
        // meaning of --counts and --header.
        ExportRequest request{file, std::nullopt, {parser.isSet(counts), parser.isSet(header)}};
        if (parser.isSet(output))
            request.Output = Text(parser.value(output));
        return ExportList(request, out, err);
    }

    // The parser has no notion of a required option, so a missing -o has to be caught here, before
    // its value is read for the request.
    if (!parser.isSet(output))
        return UsageError("import needs the word list to write: -o LIST", command.Name, err);
    // The columns start out empty and are filled in by ReadColumn below. Append and SkipBad are
    // both bool and are set by position, so their order has to follow the struct.
    ImportRequest request{file, Text(parser.value(output)), {}, parser.isSet(append), parser.isSet(skipBad)};
    std::string fault;
    // The chain stops at the first column that cannot be read, so fault holds one message: with
    // "--word-column 0 --count-column x" only the word column is reported.
    if (!ReadColumn(parser, wordColumn, request.Columns.Word, fault)
        || !ReadColumn(parser, meaningColumn, request.Columns.Meaning, fault)
        || !ReadColumn(parser, countColumn, request.Columns.SeenCount, fault))
        return UsageError(fault, command.Name, err);
    // The names bind to the members of PackColumns by position, not by name, so reordering that
    // struct would change which column each one stands for.
    const auto& [word, meaning, count] = request.Columns;
    // Two empty optionals compare equal, so without the tests for a set value an import with no
    // column options would be refused here. With word 2 and count 2 the first half refuses; with
    // no word column, meaning 1 and count 1, the second half does. A column given beside an unset
    // one passes.
    if ((word && (word == meaning || word == count)) || (meaning && meaning == count))
        return UsageError("the word, meaning and count columns must differ", command.Name, err);
    return ImportPack(request, out, err);
}

} // namespace

// The arguments come without the program's name, so the first one is the command. The result is
// meant to be the exit status of the process.
int RunWordsTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // A bare call counts as a mistake: the help goes to err with status 2, while the same text
    // asked for with --help goes to out with status 0. The test also has to come before front(),
    // which needs at least one element.
    if (arguments.empty()) {
        err << ToolHelp << ExitStatusHelp;
        return ExitUsageError;
    }
    const std::string& first = arguments.front();
    // Covers the help option in first place only; after a command name it is an option of that
    // command, and RunCommand answers it.
    if (first == "-h" || first == "--help") {
        out << ToolHelp << ExitStatusHelp;
        return ExitPassed;
    }
    for (const Command& command : Commands) {
        if (first != command.Name)
            continue;
        // The parser takes the first argument for the program's name.
        QStringList rest{QStringLiteral("quillmere-words")};
        // Starts behind the command's name, whose place the program's name has taken: {"add",
        // "w.tsv", "--now"} becomes {"quillmere-words", "w.tsv", "--now"}. Left in, "add" would
        // count as a file.
        for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
            rest.append(QString::fromLocal8Bit(*argument));
        return RunCommand(command, rest, out, err);
    }
    // Reached when no table entry matches the whole word, so a shortened "imp" ends here too. The
    // empty command name makes the message point to the general help. The list of commands is
    // typed out and has to follow the table.
    return UsageError("unknown command \"" + first + "\"; the commands are add, import, export, check, data-dir, say, history and trouble", "", err);
}
