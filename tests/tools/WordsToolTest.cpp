#include "WordsToolRun.h"

#include "platform/components/Application.h"
#include "platform/system/FileBytes.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "speech/SpeechEngine.h"
#include "speech/SpokenForm.h"
#include "support/GameTest.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"
#include "wordlib/GameDataDirectory.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// The expected messages below spell these two names out, as in "pack.tsv:2:", so a new name here
// must be carried into them.
constexpr char Pack[] = "pack.tsv";
constexpr char List[] = "list.txt";

std::string Glyphs(const std::string& utf8)
{
    // A text that cannot be encoded fails the test but does not end it: the bytes are still
    // returned, so the later comparisons run too.
    const GlyphEncoding encoded = EncodeGlyphs(utf8);
    EXPECT_FALSE(encoded.Fault) << utf8;
    return encoded.Bytes;
}

// "слово<i>" and "word <i>", i from 1: distinct, and narrow enough for a button.
std::string NumberedPack(int count)
{
    // NumberedPack(2) gives "слово1", tab, "word 1" and "слово2", tab, "word 2", each ended by a
    // line feed. There is no header line, so entry numbers and line numbers agree.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "слово" + std::to_string(i) + "\tword " + std::to_string(i) + "\n";
    return text;
}

// Lines begins with the three notice lines, so the entries start at index 3 and take three lines
// each: word, meaning, seen-count. Tests that compare only the entries therefore start at begin()
// + 3.
struct ListLines {
    std::vector<std::string> Lines;
    bool PassesTests = false;
};

// A word list file's lines above the check line, and whether the game's two tests pass.
ListLines ReadList(const std::string& fileName)
{
    // The loop stops one short of the end, because the last line is the check line. Comparing i +
    // 1 with the count also leaves Lines empty for a list of no lines or one.
    const TStringList list = ReadWordList(fileName);
    ListLines read;
    for (int i = 0; i + 1 < list.Count(); ++i)
        read.Lines.push_back(list.Strings(i));
    // The check line is handed over apart from the lines it covers. An empty list has no last line
    // to take, so PassesTests keeps its false.
    if (list.Count() > 0)
        read.PassesTests = TestWordList(read.Lines, list.Strings(list.Count() - 1)).Passed();
    return read;
}

// Writes a word list file through the game's own writer: the notice lines, then each entry's three lines.
void WriteList(const std::string& fileName, const std::vector<std::string>& entryLines,
               const std::string& secondNotice = NoticeLines()[1])
{
    // No check line is added here: the writer supplies one that fits the lines it is given. A
    // foreign second notice therefore fails the notice test alone, while the check line test still
    // passes.
    TStringList list;
    list.Append(NoticeLines()[0]);
    list.Append(secondNotice);
    list.Append(NoticeLines()[2]);
    for (const std::string& line : entryLines)
        list.Append(line);
    WriteWordList(list, fileName);
}

// Entries "w<i>", "m<i>" with the given seen-counts; ASCII is its own glyph code.
std::vector<std::string> AsciiEntries(const std::vector<std::string>& seenCounts)
{
    // The counts are texts, so that lists can hold bad ones such as "x1" or "2147483648". {"4"}
    // gives the lines w1, m1, 4. Numbering starts at 1 in every call, so lists joined with Concat
    // repeat their words.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < seenCounts.size(); ++i) {
        lines.push_back("w" + std::to_string(i + 1));
        lines.push_back("m" + std::to_string(i + 1));
        lines.push_back(seenCounts[i]);
    }
    return lines;
}

// The count must not be negative, as the cast would turn it into an enormous size.
std::vector<std::string> Unseen(int count)
{
    return AsciiEntries(std::vector<std::string>(static_cast<std::size_t>(count), "0"));
}

// Changes the first occurrence of a text in a file, as a hand edit would.
void EditFile(const std::string& fileName, const std::string& from, const std::string& to)
{
    // The file is changed as plain text and its check line is not renewed, which is how the tests
    // get a stale one. The search starts at the notice lines, so the text to change must not occur
    // there. A text that is not found ends only this helper; the calling test goes on.
    std::string text = ReadFile(fileName);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    WriteFile(fileName, text.replace(at, from.size(), to));
}


class WordsTool : public TempDirTest { };

// The imported file is a word list the game takes: its notices, each entry in glyph code with a
// seen-count of 0, and a fresh check line.
TEST_F(WordsTool, ImportWritesAWordListTheGameTakes)
{
    // The pack opens with a UTF-8 byte order mark and ends its lines with CR LF; neither may show
    // up in the entries. The escape \xBF ends where it does because д is no hex digit: a first
    // word beginning with a Latin a to f would be read as part of it.
    WriteFile(Pack, "\xEF\xBB\xBFдом\thouse\r\nвода́\twater\r\nёж\thedgehog\r\n");
    const ToolRun run = Tool({"import", Pack, "-o", NewWordsList});
    EXPECT_EQ(run.Status, ExitPassed) << run.Err;
    EXPECT_TRUE(Holds(run.Out, "now holds 3 entries"));

    const ListLines list = ReadList(NewWordsList);
    EXPECT_TRUE(list.PassesTests);
    // Three notice lines and three entries of three lines make 12 lines; the check line is not
    // among them.
    const std::vector<std::string> expected = {NoticeLines()[0], NoticeLines()[1], NoticeLines()[2],
                                               Glyphs("дом"), "house", "0",
                                               Glyphs("вода́"), "water", "0",
                                               Glyphs("ёж"), "hedgehog", "0"};
    EXPECT_EQ(list.Lines, expected);
    // The stressed а is two code points in the source, the letter and a combining accent.
    // Unencoded UTF-8 would end in the accent's last byte, 0x81, so this also shows that the text
    // was really encoded.
    EXPECT_EQ(Glyphs("вода́").back(), '\xCC') << "the stressed а is one glyph";
}

// A count column carries the seen-counts over instead of starting every entry at 0.
TEST_F(WordsTool, ImportTakesSeenCountsFromACountColumn)
{
    // The fields are split by commas although the file is named .tsv, and no option below says so.
    // The meaning comes before the word, and the second line's empty count has to become 0.
    WriteFile(Pack, "house,дом,12\ncat,кот,\n");
    // Column numbers start at 1. This call also covers the long option with its value in the same
    // argument.
    const ToolRun run = Tool({"import", Pack, "--output=" + std::string(List), "--word-column", "2",
                              "--meaning-column", "1", "--count-column", "3"});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;
    const ListLines list = ReadList(List);
    // Skipping the three notice lines needs a list that has them, which is why a failed import has
    // already ended the test above.
    EXPECT_EQ(std::vector<std::string>(list.Lines.begin() + 3, list.Lines.end()),
              (std::vector<std::string>{Glyphs("дом"), "house", "12", Glyphs("кот"), "cat", "0"}));
}

// Bad entries write nothing, each named by its line; with --skip-bad the rest is written and
// each skipped entry is still listed.
TEST_F(WordsTool, BadEntriesStopTheImportUnlessSkipped)
{
    WriteFile(Pack, "дом\thouse\nкот\tcat 中\nсок\nмир\t\n");
    // A list is put in place first, so that "nothing written" can be checked by comparing the
    // file's text before and after.
    WriteList(List, Unseen(1));
    const std::string before = ReadFile(List);

    const ToolRun refused = Tool({"import", Pack, "-o", List});
    EXPECT_EQ(refused.Status, ExitFailed);
    EXPECT_TRUE(Holds(refused.Err, "pack.tsv:2: meaning: U+4E2D '中'"));
    EXPECT_TRUE(Holds(refused.Err, "pack.tsv:3: too few fields"));
    EXPECT_TRUE(Holds(refused.Err, "pack.tsv:4: empty meaning"));
    EXPECT_TRUE(Holds(refused.Err, "Nothing written"));
    EXPECT_EQ(ReadFile(List), before);

    // Without --append the old list is replaced: its entry w1 is gone afterwards and the pack's
    // one good entry stands alone.
    const ToolRun skipped = Tool({"import", Pack, "-o", List, "--skip-bad"});
    EXPECT_EQ(skipped.Status, ExitPassed) << skipped.Err;
    EXPECT_TRUE(Holds(skipped.Err, "skipped pack.tsv:2: "));
    EXPECT_TRUE(Holds(skipped.Err, "skipped pack.tsv:3: "));
    EXPECT_TRUE(Holds(skipped.Err, "skipped pack.tsv:4: "));
    const ListLines list = ReadList(List);
    EXPECT_TRUE(list.PassesTests);
    EXPECT_EQ(std::vector<std::string>(list.Lines.begin() + 3, list.Lines.end()),
              (std::vector<std::string>{Glyphs("дом"), "house", "0"}));
}

// A pack that cannot be read at all, or holds nothing, writes nothing either.
TEST_F(WordsTool, UnreadableOrEmptyPacksWriteNothing)
{
    const struct {
        const char* Text;
        const char* ErrPart;
    } cases[] = {
        {"дом\thouse\n\"кот\tcat\n", "pack.tsv:2: a quoted field is never closed"},
        {"#separator:tab\n\n\n", "holds no entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        WriteFile(Pack, c.Text);
        const ToolRun run = Tool({"import", Pack, "-o", List});
        EXPECT_EQ(run.Status, ExitFailed);
        EXPECT_TRUE(Holds(run.Err, c.ErrPart));
        EXPECT_FALSE(FileExists(List));
    }
}

// Only a file is read: what never ends or is no text at all is refused by name, at once, and so
// is a file larger than any word file, with the limit named.
TEST_F(WordsTool, ReadsOnlyFilesOfABoundedSize)
{
    const std::string limit = std::to_string(MostFileBytes / (1024 * 1024)) + " MiB";
    const struct {
        const char* Name;
        std::function<void()> Make;
        std::string Reason;
    } cases[] = {
        {"a link to a device", [] { std::filesystem::create_symlink("/dev/zero", "zero.csv"); }, "it is a device, not a file"},
        {"a pipe", [] { ASSERT_EQ(::mkfifo("zero.csv", 0600), 0); }, "it is a pipe, not a file"},
        {"a directory", [] { std::filesystem::create_directory("zero.csv"); }, "it is a directory, not a file"},
        {"a file beyond the limit",
         [] {
             WriteFile("zero.csv", "");
             std::filesystem::resize_file("zero.csv", static_cast<std::uintmax_t>(MostFileBytes) + 1);
         },
         "it holds more than " + limit + ", the most the program reads of a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all("zero.csv");
        c.Make();
        const ToolRun check = Tool({"check", "zero.csv"});
        EXPECT_EQ(check.Status, ExitFileError);
        EXPECT_EQ(check.Err, "quillmere-words: Cannot open file \"zero.csv\": " + c.Reason + ".\n");
        const ToolRun import = Tool({"import", "zero.csv", "-o", List});
        EXPECT_EQ(import.Status, ExitFileError);
        EXPECT_EQ(import.Err, "quillmere-words: cannot read \"zero.csv\": " + c.Reason + ".\n");
        EXPECT_FALSE(FileExists(List));
    }
    std::filesystem::remove("zero.csv");
    EXPECT_TRUE(Holds(Tool({"--help"}).Out, "each of at most " + limit)) << "the help names the limit";
}

// MakeList is a function so that the file is made while the test runs, in that test's directory,
// and not when the table is built.
struct AppendCase {
    const char* Name;
    std::function<void()> MakeList;
    int Status;
    const char* ErrPart; // nothing at all on the error stream when null
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AppendCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const AppendCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The count 4 in the good list shows that appending does not reset counts. Half an entry has to be
// refused because entries are told apart by position alone: after a lone w1 and m1, the pack's дом
// would land where w1's seen-count belongs.
const AppendCase AppendCases[] = {
    {"ToAListTheGameTakes", [] { WriteList(List, AsciiEntries({"4"})); }, ExitPassed, nullptr},
    {"ToAListWithAStaleCheckLine",
     [] {
         // The order matters: the writer gives the list a fitting check line, and only the edit
         // after it makes that line stale.
         WriteList(List, AsciiEntries({"4"}));
         EditFile(List, "m1", "m1!");
     },
     ExitFailed, "its check line does not fit"},
    {"ToAListWithAForeignNotice", [] { WriteList(List, AsciiEntries({"4"}), "Some other notice."); }, ExitFailed,
     "is not the game's notice line"},
    {"ToAListEndingInHalfAnEntry", [] { WriteList(List, {"w1", "m1"}); }, ExitFailed, "not a whole entry"},
    {"ToAFileTooShortForAList", [] { WriteFile(List, "w1\r\n"); }, ExitFailed,
     "is not a word list"},
    {"ToAMissingFile", [] {}, ExitFileError, "Cannot open file \"list.txt\""},
};

class AppendingAPack : public WordsTool, public testing::WithParamInterface<AppendCase> { };

// Appending keeps the list's entries and counts and adds the pack's after them; a list the game
// would refuse is left exactly as it was.
TEST_P(AppendingAPack, AddsOnlyToAListTheGameTakes)
{
    WriteFile(Pack, "дом\thouse\n");
    GetParam().MakeList();
    const std::string before = ReadFile(List);

    const ToolRun run = Tool({"import", Pack, "-o", List, "--append"});
    EXPECT_EQ(run.Status, GetParam().Status) << run.Err;
    // A null ErrPart asks for more than the absence of one message: a good append must leave the
    // error stream empty.
    if (GetParam().ErrPart == nullptr) {
        EXPECT_EQ(run.Err, "");
    } else {
        EXPECT_TRUE(Holds(run.Err, GetParam().ErrPart));
    }
    // Refused cases end here, since what follows reads a list that has grown.
    if (GetParam().Status != ExitPassed) {
        EXPECT_EQ(ReadFile(List), before);
        return;
    }
    // One entry from the list and one from the pack make the 2; only the pack's counts as added.
    EXPECT_TRUE(Holds(run.Out, "now holds 2 entries, 1 of them added"));
    const ListLines list = ReadList(List);
    EXPECT_TRUE(list.PassesTests);
    EXPECT_EQ(std::vector<std::string>(list.Lines.begin() + 3, list.Lines.end()),
              (std::vector<std::string>{"w1", "m1", "4", Glyphs("дом"), "house", "0"}));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, AppendingAPack, testing::ValuesIn(AppendCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The working list is written only with the 49 entries a level is dealt from, and the entries
// that no level is dealt from are named.
TEST_F(WordsTool, WorkingListNeedsFortyNineEntries)
{
    // 48 and 49 are the two sides of the limit, so a check that is off by one fails in one half of
    // this test or the other.
    WriteFile(Pack, NumberedPack(48));
    const ToolRun short48 = Tool({"import", Pack, "-o", WorkingList});
    EXPECT_EQ(short48.Status, ExitFailed);
    EXPECT_TRUE(Holds(short48.Err, "needs at least 49 entries"));
    EXPECT_FALSE(FileExists(WorkingList));

    WriteFile(Pack, NumberedPack(49));
    const ToolRun enough = Tool({"import", Pack, "-o", WorkingList});
    EXPECT_EQ(enough.Status, ExitPassed) << enough.Err;
    // Levels are dealt from entries 1 to 45 and entry 49, so a list of exactly 49 leaves out 46,
    // 47 and 48. This is a warning on the error stream and the status stays a pass.
    EXPECT_TRUE(Holds(enough.Err, "warning: \"Quillmere w50.txt\": entries 46 to 48 (3 entries) are never dealt"));
    EXPECT_TRUE(Holds(enough.Err, "add --now"));
    // 3 notice lines and 49 entries of 3 lines are 150 lines above the check line.
    EXPECT_EQ(ReadList(WorkingList).Lines.size(), 3u + 3u * 49u);
}

// Exporting an imported pack gives its text back, to standard output or to a file.
TEST_F(WordsTool, ExportGivesBackTheImportedText)
{
    // The text is already in the form that export writes, or it could not come back byte for byte.
    // The last meaning contains quote marks: each is doubled and the field is wrapped in another
    // pair, giving three on each side. The comma in "house, home" needs no quotes because the
    // separator is a tab.
    const std::string text = "#separator:tab\n#html:false\nдом\thouse, home\t0\nвода́\twater\t7\nёж\t\"\"\"hedgehog\"\"\"\t0\n";
    WriteFile(Pack, text);
    // Without the count column вода́ would be stored with 0, and its 7 could not come back.
    ASSERT_EQ(Tool({"import", Pack, "-o", List, "--count-column", "3"}).Status, ExitPassed);

    const ToolRun toOut = Tool({"export", List, "--counts", "--header"});
    EXPECT_EQ(toOut.Status, ExitPassed) << toOut.Err;
    EXPECT_EQ(toOut.Out, text);

    // With -o the text goes to the file and standard output has to stay empty.
    const ToolRun toFile = Tool({"export", List, "--counts", "--header", "-o", "back.tsv"});
    EXPECT_EQ(toFile.Status, ExitPassed) << toFile.Err;
    EXPECT_EQ(toFile.Out, "");
    EXPECT_EQ(ReadFile("back.tsv"), text);

    const ToolRun plain = Tool({"export", List});
    // A quoted field brings the line naming the separator.
    EXPECT_EQ(plain.Out, "#separator:tab\nдом\thouse, home\nвода́\twater\nёж\t\"\"\"hedgehog\"\"\"\n");
}

// A damaged list still gives up its words, with a warning saying what the game would refuse.
TEST_F(WordsTool, ExportOfADamagedListWarnsAndWritesItsEntries)
{
    WriteList(List, AsciiEntries({"4"}));
    EditFile(List, "m1", "meaning");
    const ToolRun run = Tool({"export", List});
    EXPECT_EQ(run.Status, ExitPassed);
    // Its one entry reads as column titles, so a header line keeps it an entry.
    EXPECT_EQ(run.Out, "#separator:tab\nw1\tmeaning\n");
    EXPECT_TRUE(Holds(run.Err, "warning: \"list.txt\": its check line does not fit"));
}

// File matters as much as its content: a list under the working list's name must have 49 entries,
// while under another name two are enough. Each of the OutParts must appear in the report.
struct CheckCase {
    const char* Name;
    const char* File;
    std::function<void(const char* file)> Make;
    int Status;
    std::vector<std::string> OutParts;
};
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.Name;
}

// This has to stand above CheckCases, which uses it while being built: objects in one source file
// are initialised in the order they are defined.
const std::string WideWord(60, 'W');

const CheckCase CheckCases[] = {
    {"WorkingListOfFortyNine", WorkingList, [](const char* file) { WriteList(file, Unseen(49)); }, ExitPassed,
     {"passes", "check line test:  passed", "notice line test: passed", "entries:          49, enough for a working list",
      "times shown:      49 never"}},
    {"SupplyOfTwo", NewWordsList, [](const char* file) { WriteList(file, Unseen(2)); }, ExitPassed,
     {"passes", "entries:          2, too few for a working list (it needs 49)"}},
    {"WorkingListOfFortyEight", WorkingList, [](const char* file) { WriteList(file, Unseen(48)); }, ExitFailed,
     {"FAILS", "fault:            it is the working list, and the game deals a level only from 49"}},
    {"StaleCheckLine", List,
     [](const char* file) {
         WriteList(file, Unseen(2));
         EditFile(file, "w2", "w22");
     },
     ExitFailed, {"FAILS", "check line test:  FAILED", "notice line test: passed"}},
    {"ForeignNotice", List, [](const char* file) { WriteList(file, Unseen(2), "Another notice."); }, ExitFailed,
     {"FAILS", "check line test:  passed", "notice line test: FAILED"}},
    {"SeenCountNotANumber", List, [](const char* file) { WriteList(file, AsciiEntries({"0", "x1"})); }, ExitFailed,
     {"FAILS", "fault:            line 9: the seen-count \"x1\" is not a whole number"}},
    {"HalfAnEntryAtTheEndIsTakenAsTheGameTakesIt", List,
     [](const char* file) { WriteList(file, Concat(Unseen(2), {"w3"})); }, ExitPassed,
     {"passes", "note:             the last 1 line above the check line is not a whole entry; the game never reads"}},
    {"SeenCountOutOfRange", List, [](const char* file) { WriteList(file, AsciiEntries({"2147483648"})); }, ExitFailed,
     {"FAILS", "fault:            line 6: the seen-count \"2147483648\" is out of range"}},
    {"WorkingListEntriesNeverDealt", WorkingList, [](const char* file) { WriteList(file, Unseen(52)); }, ExitPassed,
     {"passes", "never dealt:      entries 46 to 48 and 50 to 52 (6 entries): levels are dealt from entries 1 to 45 and 49",
      "quillmere-words add --now FILE"}},
    {"SeenCountNotANumberWhereNeverDealt", WorkingList,
     [](const char* file) { WriteList(file, Concat(Unseen(46), Concat(AsciiEntries({"x"}), Unseen(2)))); }, ExitPassed,
     {"passes", "note:             line 144: the seen-count \"x\" is not a whole number, but the entry is never dealt"}},
    {"SeenCountNotANumberWhereDealt", WorkingList,
     [](const char* file) { WriteList(file, Concat(Unseen(48), AsciiEntries({"x"}))); }, ExitFailed,
     {"FAILS", "fault:            line 150: the seen-count \"x\" is not a whole number, which stops"}},
    {"SeenCountSpread", List,
     [](const char* file) { WriteList(file, AsciiEntries({"0", "3", "15", "19", "20", "25", "-2"})); }, ExitPassed,
     {"times shown:      1 never, 1 from 1 to 14 times (the most is 3), 2 from 15 to 19 times, 2 20 times or more, "
      "which make way for new words when next shown, 1 below 0"}},
    // The 40 entries after the NUL count as much as those before it.
    {"NulByte", List,
     [](const char* file) {
         WriteList(file, Unseen(100));
         EditFile(file, "m61\r\n", std::string("m\0" "1\r\n", 5));
     },
     ExitFailed,
     {"FAILS", "entries:          100,",
      "fault:            line 185: it holds a NUL byte, which no word list holds: the file is damaged, and the game will "
      "not play it"}},
    {"WordTooWideForAButton", List,
     [](const char* file) { WriteList(file, Concat(Unseen(1), {WideWord, "m2", "0"})); }, ExitPassed,
     {"passes", "too long:         line 7: word \"" + WideWord + "\" is too long for a button: at most "}},
};

class CheckingAList : public WordsTool, public testing::WithParamInterface<CheckCase> { };

// The report says which test fails and what the game would stumble on; the status tells scripts.
TEST_P(CheckingAList, ReportsAndReturnsPassOrFail)
{
    // The too-wide case rests on this: if 60 letters fitted the button's 304 pixels, there would
    // be nothing for the report to say.
    ASSERT_GT(GlyphWordWidth(WideWord), 304);
    GetParam().Make(GetParam().File);
    const ToolRun run = Tool({"check", GetParam().File});
    EXPECT_EQ(run.Status, GetParam().Status) << run.Out << run.Err;
    for (const std::string& part : GetParam().OutParts)
        EXPECT_TRUE(Holds(run.Out, part));
}

INSTANTIATE_TEST_SUITE_P(Lists, CheckingAList, testing::ValuesIn(CheckCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Wrong command lines are refused with status 2 and a pointer to the help; help itself succeeds.
TEST_F(WordsTool, CommandLinesAreCheckedBeforeAnyFileIsTouched)
{
    // The pack exists, so a refused command that names it is refused for its arguments and not for
    // a missing file.
    WriteFile(Pack, "дом\thouse\n");
    // List is not made in this test. The commands that name it and still end in a usage error,
    // such as check with two files, show that arguments are judged before files are opened. Part
    // is looked for in both streams joined, as help and errors need not go to the same one.
    const struct {
        std::vector<std::string> Arguments;
        int Status;
        const char* Part;
    } cases[] = {
        {{}, ExitUsageError, "Usage: quillmere-words COMMAND"},
        {{"sort", Pack}, ExitUsageError, "unknown command \"sort\""},
        {{"import", Pack}, ExitUsageError, "-o LIST"},
        {{"import", Pack, "-o"}, ExitUsageError, "Missing value after '-o'"},
        {{"import", Pack, "-o", List, "--word-column", "0"}, ExitUsageError, "--word-column takes a column number"},
        {{"import", Pack, "-o", List, "--meaning-column", "two"}, ExitUsageError, "--meaning-column takes"},
        {{"import", Pack, "-o", List, "--word-column", "2", "--count-column", "2"}, ExitUsageError, "must differ"},
        {{"import", Pack, "-o", List, "--counts"}, ExitUsageError, "Unknown option 'counts'"},
        {{"export", List, "--append"}, ExitUsageError, "Unknown option 'append'"},
        {{"check"}, ExitUsageError, "check takes one file, not 0"},
        {{"check", List, Pack}, ExitUsageError, "check takes one file, not 2"},
        {{"check", "missing.txt"}, ExitFileError, "Cannot open file \"missing.txt\""},
        {{"export", "missing.txt"}, ExitFileError, "Cannot open file \"missing.txt\""},
        {{"export", Pack}, ExitFailed, "\"pack.tsv\" is not a word list: it holds 1 line"},
        {{"import", "missing.tsv", "-o", List}, ExitFileError, "cannot read \"missing.tsv\""},
        {{"--help"}, ExitPassed, "Exit status:"},
        {{"import", "--help"}, ExitPassed, "--skip-bad"},
        {{"export", "-h"}, ExitPassed, "--header"},
        {{"check", "--help"}, ExitPassed, "49"},
        {{"add"}, ExitUsageError, "add takes one file, not 0"},
        {{"add", Pack, "--now", "--dir"}, ExitUsageError, "Missing value after '--dir'"},
        {{"add", Pack, "-o", List}, ExitUsageError, "Unknown option 'o'"},
        {{"add", "missing.tsv", "--dir", "."}, ExitFileError, "cannot read \"missing.tsv\""},
        {{"add", "--help"}, ExitPassed, "--now"},
        {{"say"}, ExitUsageError, "say takes one word or more"},
        {{"say", "--loud", "дом"}, ExitUsageError, "Unknown option 'loud'"},
        {{"say", "--help"}, ExitPassed, "--phonemes"},
    };
    for (const auto& c : cases) {
        // The arguments are joined only to label a failure with its command line.
        std::string line;
        for (const std::string& argument : c.Arguments)
            line += argument + " ";
        SCOPED_TRACE(line);
        const ToolRun run = Tool(c.Arguments);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_TRUE(Holds(run.Out + run.Err, c.Part));
        // This also covers the imports that name List as their output: none of them may leave a
        // file behind.
        EXPECT_FALSE(FileExists(List));
    }
}

// The built program's exit status, as a script sees it.
TEST_F(WordsTool, ProgramExitStatusTellsPassFromFail)
{
    WriteList(WorkingList, Unseen(49));
    WriteList(List, Unseen(1), "Another notice.");
    const struct {
        const char* File;
        int Status;
    } cases[] = {{WorkingList, ExitPassed}, {List, ExitFailed}, {"missing.txt", ExitFileError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        QProcess program;
        // WORDS_TOOL must be a macro holding a string literal, as QStringLiteral takes nothing
        // else. The program starts in the current directory of the test, so the relative file
        // names mean the same files to both.
        program.start(QStringLiteral(WORDS_TOOL), {"check", QString::fromUtf8(c.File)});
        // This is false when the program does not start as well as when it runs past 60 seconds,
        // so the error text is printed to tell which.
        ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        // The exit code means something only after a normal exit, so a crash has to be ruled out
        // apart from it.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.Status) << program.readAllStandardOutput().toStdString();
    }
}

// Output that the standard output does not take is a failed write, with the system's reason.
TEST_F(WordsTool, FailedStandardOutputIsAFileError)
{
    WriteList(List, Unseen(2));
    for (const QStringList& arguments : {QStringList {"export", List}, QStringList {"check", List},
                                        QStringList {"data-dir"}, QStringList {"--help"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // data-dir makes its directory, so it is pointed at the test's own directory. The path has
        // to be absolute, because a relative XDG_DATA_HOME is passed over.
        environment.insert("XDG_DATA_HOME", QString::fromStdString(std::filesystem::current_path().string()));
        program.setProcessEnvironment(environment);
        // On Linux /dev/full can be opened like a file, but each write to it fails for lack of
        // space.
        program.setStandardOutputFile("/dev/full");
        program.start(QStringLiteral(WORDS_TOOL), arguments);
        ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), ExitFileError);
        // The whole error stream is compared, so a second message or a warning would fail the test
        // as well.
        EXPECT_EQ(program.readAllStandardError().toStdString(),
                  "quillmere-words: cannot write the standard output: No space left on device\n");
    }
}

// say --phonemes prints each word the game can show with the phonemes the engine says for what
// the game hands it, as its own record of them has it, and refuses the others with the reason and
// status 1. A phrase is printed as said together, not word by word.
TEST_F(WordsTool, SayPrintsThePhonemesTheEngineSays)
{
    const std::vector<std::string> words = {"со́рок", "дома́", "не́", "на гору", "не́ было"};
    std::vector<std::string> arguments = {"say", "--phonemes", "中", ""};
    arguments.insert(arguments.begin() + 3, words.begin(), words.end());
    const ToolRun run = Tool(arguments);
    EXPECT_EQ(run.Status, ExitFailed);
    std::string expected;
    bool handedV = false;
    for (const std::string& word : words) {
        Synthesis synthesis;
        std::string fault;
        ASSERT_TRUE(SynthesizeMarkedText(word, false, synthesis, fault)) << fault;
        PhonemeWords said;
        ASSERT_TRUE(SynthesizedPhonemes(synthesis.Form.Utterance, said, fault)) << fault;
        expected += word + "\t" + EngineNotation(said) + "\n";
        handedV = handedV || Holds(synthesis.Form.Utterance, "V#");
    }
    EXPECT_EQ(run.Out, expected);
    // What is printed is what was said, not what the engine was handed: its phoneme input's V#
    // is a V.
    EXPECT_TRUE(handedV) << "дома́ is handed a V before its stress";
    EXPECT_FALSE(Holds(run.Out, "V#")) << run.Out;
    EXPECT_TRUE(Holds(run.Out, "не́\tn;'e\n")) << "a marked one-vowel word is said stressed";
    EXPECT_TRUE(Holds(run.Out, "на гору\tn@ g'oru\n")) << "a preposition is said unstressed before its word";
    EXPECT_TRUE(Holds(run.Err, "\"中\" cannot be shown: word: U+4E2D"));
    EXPECT_TRUE(Holds(run.Err, "\"\" cannot be shown: empty word"));

    // The homographs differ only in their stress, on the first vowel and on the second.
    const ToolRun homographs = Tool({"say", "--phonemes", "до́ма", "дома́"});
    EXPECT_EQ(homographs.Status, ExitPassed);
    std::istringstream lines(homographs.Out);
    for (const auto& [word, vowelsBeforeStress] : {std::pair{"до́ма", 0}, std::pair{"дома́", 1}}) {
        SCOPED_TRACE(word);
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_TRUE(line.starts_with(std::string(word) + "\t")) << line;
        const std::string phonemes = line.substr(line.find('\t') + 1);
        ASSERT_EQ(std::count(phonemes.begin(), phonemes.end(), '\''), 1) << phonemes;
        const std::string beforeStress = phonemes.substr(0, phonemes.find('\''));
        EXPECT_EQ(std::count_if(beforeStress.begin(), beforeStress.end(),
                                [](char c) { return IsVowelPhoneme(std::string_view(&c, 1)); }),
                  vowelsBeforeStress)
            << phonemes;
    }
}

// Words whose marks leave the stress to the engine are named by say and counted by import,
// which still takes them.
TEST_F(WordsTool, SayAndImportTellOfWordsWithoutOneStressMark)
{
    const ToolRun said = Tool({"say", "--phonemes", "замок", "за́мо́к", "вода́", "не́ было"});
    EXPECT_EQ(said.Status, ExitPassed) << said.Err;
    EXPECT_TRUE(Holds(said.Err, "\"замок\" carries no stress mark")) << said.Err;
    EXPECT_TRUE(Holds(said.Err, "\"за́мо́к\" carries more than one stress mark")) << said.Err;
    EXPECT_EQ(std::count(said.Err.begin(), said.Err.end(), '\n'), 2) << said.Err;

    WriteFile(Pack, "замок\tcastle\nмука\tflour\nза́мо́к\tlock\nвода́\twater\nкот\tcat\n");
    const ToolRun imported = Tool({"import", Pack, "-o", NewWordsList});
    EXPECT_EQ(imported.Status, ExitPassed) << imported.Err;
    EXPECT_TRUE(Holds(imported.Out, "now holds 5 entries")) << imported.Out;
    EXPECT_TRUE(Holds(imported.Out, "Stress marks: 2 words carry none and 1 more than one")) << imported.Out;

    WriteFile(Pack, "вода́\twater\nкот\tcat\n");
    const ToolRun marked = Tool({"import", Pack, "-o", NewWordsList});
    EXPECT_EQ(marked.Status, ExitPassed) << marked.Err;
    EXPECT_FALSE(Holds(marked.Out, "Stress marks")) << marked.Out;
}

// The built program without speech data stops with status 3 and one line; without a sound device
// it says the words unheard, with status 0 and one line for all of them.
TEST_F(WordsTool, SayWithoutSpeechDataOrSoundDevice)
{
    // The directory has to exist though it is empty: eSpeak NG accepts the path in
    // ESPEAK_DATA_PATH when it finds an espeak-ng-data directory there, and otherwise goes on to
    // look in its other places.
    QDir().mkpath("empty/espeak-ng-data");
    const struct {
        const char* Name;
        QStringList Arguments;
        QByteArray DataPath;
        int Status;
        const char* Says;
    } cases[] = {
        {"no speech data", {"say", "--phonemes", "вода́"}, QDir::currentPath().toUtf8() + "/empty", ExitFileError,
         "speech engine"},
        {"no speech data, saying", {"say", "вода́", "со́рок"}, QDir::currentPath().toUtf8() + "/empty", ExitFileError,
         "speech engine"},
        {"no sound device", {"say", "вода́", "со́рок", "кот"}, {}, ExitPassed, "no sound device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An empty DataPath leaves the variable as the environment has it, so the sound device
        // case runs with the usual speech data.
        if (!c.DataPath.isEmpty())
            environment.insert("ESPEAK_DATA_PATH", QString::fromUtf8(c.DataPath));
        // The sound library finds no such driver, as on a machine without sound.
        environment.insert("CANBERRA_DRIVER", "none");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(WORDS_TOOL), c.Arguments);
        ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
        EXPECT_EQ(program.exitCode(), c.Status);
        const QByteArray err = program.readAllStandardError();
        // Counting line ends shows that three words without a sound device give one message, not
        // three.
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(Holds(err.toStdString(), c.Says));
    }
}

// The data directory follows XDG_DATA_HOME when it is an absolute path, and is made on demand.
TEST_F(WordsTool, DataDirFollowsTheXdgDataHome)
{
    const std::string here = std::filesystem::current_path().string();
    // A null pointer stands for an unset variable, which must act like an empty or relative one:
    // all three fall back to .local/share under HOME. The "/" case checks that no second slash is
    // put in, as in "//quillmere".
    const struct {
        const char* XdgDataHome;
        std::string Expected;
    } cases[] = {
        {"", here + "/home/.local/share/quillmere"},
        {"relative/data", here + "/home/.local/share/quillmere"},
        {nullptr, here + "/home/.local/share/quillmere"},
        {"/", "/quillmere"},
    };
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
    // Asked for apart from the value, because a variable that was empty and one that was unset
    // have to be put back differently.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("HOME", QByteArray::fromStdString(here + "/home"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.XdgDataHome ? c.XdgDataHome : "(unset)");
        if (c.XdgDataHome)
            qputenv("XDG_DATA_HOME", c.XdgDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(GameDataDirectory(), c.Expected);
    }
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(here + "/xdg"));
    const ToolRun run = Tool({"data-dir"});
    EXPECT_EQ(run.Status, ExitPassed) << run.Err;
    EXPECT_EQ(run.Out, here + "/xdg/quillmere\n");
    EXPECT_TRUE(std::filesystem::is_directory(here + "/xdg/quillmere"));

    // A plain file stands where the parent directory should be, so nothing can be made beneath it.
    // With the same setting an extra argument is still a usage error, which shows that the
    // arguments are judged first.
    WriteFile("file", "");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(here + "/file"));
    EXPECT_EQ(Tool({"data-dir"}).Status, ExitFileError);
    EXPECT_EQ(Tool({"data-dir", "extra"}).Status, ExitUsageError);

    // The environment belongs to the whole process, so later tests would see these changes. The
    // checks above are all EXPECT, since a failed ASSERT would return before this point.
    qputenv("HOME", savedHome);
    if (hadXdg)
        qputenv("XDG_DATA_HOME", savedXdg);
    else
        qunsetenv("XDG_DATA_HOME");
}

class ImportedWorkingList : public GameTest { };

// A working list made by the tool passes the game's own test and is dealt: every row of the
// pair table holds a word of the pack beside its own meaning, and no quit is requested.
TEST_F(ImportedWorkingList, IsDealtByTheGame)
{
    WriteFile(Pack, NumberedPack(60));
    const ToolRun run = Tool({"import", Pack, "-o", WorkingList});
    ASSERT_EQ(run.Status, ExitPassed) << run.Err;

    FeedRandom({0, 1, 2, 3, 0});
    game->DealWords();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(recorder->Messages.empty());

    // The keys are in glyph code because that is what the game's table holds. The meanings are
    // ASCII, which is its own glyph code, so they are kept as they are.
    std::map<std::string, std::string> meaningOf;
    for (int i = 1; i <= 60; ++i)
        meaningOf[Glyphs("слово" + std::to_string(i))] = "word " + std::to_string(i);
    std::set<std::string> dealt;
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        const std::string word = game->Words.Cells(0, row);
        // An unknown word has to end the test here: looking it up below with [] would add it to
        // the map with an empty meaning.
        ASSERT_EQ(meaningOf.count(word), 1u) << DecodeGlyphs(word);
        EXPECT_EQ(game->Words.Cells(1, row), meaningOf[word]);
        dealt.insert(word);
    }
    // Eight different words from eight rows mean that no word was dealt twice.
    EXPECT_EQ(dealt.size(), 8u);
    // The file is read again after the deal, so the list must still be one the game takes once the
    // game has used it.
    EXPECT_TRUE(ReadList(WorkingList).PassesTests);
}

} // namespace
