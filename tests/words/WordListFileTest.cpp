#include "WordListFixture.h"

#include "platform/components/Application.h"
#include "platform/system/PlatformError.h"
#include "support/GameTest.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"
#include "words/VerifyWordList.h"

#include <functional>

namespace {

constexpr char ListName[] = "list.txt";

// A valid file with two entries, as the program writes it; its check line is the last line.
std::string ValidFile()
{
    WriteWordList(WordListLines({{"\xA4\xAE\xAC", "house", "7"}, {"abc", "def", "12"}}), ListName);
    return ReadFile(ListName);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Where the check line starts: after the line end that precedes it.
std::size_t CheckLineStart(const std::string& file)
{
    return file.rfind("\r\n", file.size() - 3) + 2;
}

std::string WithLineOne(const std::string& lineOne)
{
    TStringList lines = WordListLines({{"abc", "def", "12"}});
    lines.SetStrings(0, lineOne);
    WriteWordList(lines, ListName);
    return ReadFile(ListName);
}

class WordListFile : public GameTest {
protected:
    // Reads and verifies the bytes as a word list file; true when the verification asked to quit.
    bool QuitRequestedFor(const std::string& bytes, int* linesLeft = nullptr)
    {
        WriteFile(ListName, bytes);
        Application->ResetTerminated();
        TStringList list = ReadWordList(ListName);
        VerifyWordList(list, ListName);
        if (linesLeft)
            *linesLeft = list.Count();
        return Application->Terminated();
    }
};

struct FileCase {
    const char* Name;
    std::function<std::string()> Bytes;
    bool Passes;
};

const FileCase FileCases[] = {
    {"AsWritten", [] { return ValidFile(); }, true},
    {"SeenCountDigitReplaced", [] { return Replaced(ValidFile(), "\r\n12\r\n", "\r\n19\r\n"); }, true},
    {"GlyphByteReplaced", [] { return Replaced(ValidFile(), "\xAE", "\xAF"); }, true},
    {"LoneLineFeeds", [] { return ReplacedAll(ValidFile(), "\r\n", "\n"); }, true},
    {"LoneCarriageReturns", [] { return ReplacedAll(ValidFile(), "\r\n", "\r"); }, true},
    {"NoLineEndAfterCheckLine", [] { return ValidFile().substr(0, ValidFile().size() - 2); }, true},
    {"LineOneChangedWithFreshCheckLine", [] { return WithLineOne("Anything at all"); }, true},
    {"LineOneEmptyWithFreshCheckLine", [] { return WithLineOne(""); }, true},
    {"EmptyLineAfterCheckLine", [] { return ValidFile() + "\r\n"; }, false},
    {"LengthChangedWithoutFreshCheckLine", [] { return Replaced(ValidFile(), "house", "houses"); }, false},
    {"EntryRemovedWithoutFreshCheckLine", [] { return Replaced(ValidFile(), "abc\r\ndef\r\n12\r\n", ""); }, false},
    {"PlusOnCheckLine", [] { std::string f = ValidFile(); return f.insert(CheckLineStart(f), "+"); }, false},
    {"BlankBeforeCheckLine", [] { std::string f = ValidFile(); return f.insert(CheckLineStart(f), " "); }, false},
    {"BlankAfterCheckLine", [] { std::string f = ValidFile(); return f.insert(f.size() - 2, " "); }, false},
    {"LeadingZeroOnCheckLine",
     [] {
         std::string f = ValidFile();
         const std::size_t digits = CheckLineStart(f) + (f[CheckLineStart(f)] == '-' ? 1 : 0);
         return f.insert(digits, "0");
     },
     false},
};

class WordListFileCases : public WordListFile, public testing::WithParamInterface<FileCase> { };

// The verification removes the check line and asks to quit exactly when a test fails.
TEST_P(WordListFileCases, PassOrFailTheIntegrityTests)
{
    int linesLeft = 0;
    EXPECT_EQ(QuitRequestedFor(GetParam().Bytes(), &linesLeft), !GetParam().Passes);
    TStringList asRead;
    asRead.LoadFromFile(ListName);
    EXPECT_EQ(linesLeft, asRead.Count() - 1);
}

INSTANTIATE_TEST_SUITE_P(Files, WordListFileCases, testing::ValuesIn(FileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Line 1 is never compared; any byte of lines 2 and 3 is, even when the length and so the
// check line still fit.
TEST_F(WordListFile, NoticeTestComparesLinesTwoAndThreeByteForByte)
{
    const std::string valid = ValidFile();
    std::size_t lineStart = 0;
    for (int line = 1; line <= 3; ++line) {
        const std::size_t lineEnd = valid.find("\r\n", lineStart);
        for (std::size_t at = lineStart; at < lineEnd; ++at) {
            SCOPED_TRACE(testing::Message() << "line " << line << ", byte " << at - lineStart);
            std::string changed = valid;
            changed[at] = changed[at] == 'x' ? 'y' : 'x';
            EXPECT_EQ(QuitRequestedFor(changed), line != 1);
        }
        lineStart = lineEnd + 2;
    }
}

// Fewer than three lines above the check line is a fault of the data, reported with the file's
// name; three notice lines and a check line make a valid empty list.
TEST_F(WordListFile, TooFewLinesRaiseAnErrorNamingTheFile)
{
    for (const std::string bytes : {"", "\r\n", "a\r\nb\r\n", "a\r\nb\r\nc\r\n"}) {
        SCOPED_TRACE(testing::Message() << "\"" << bytes << "\"");
        WriteFile(ListName, bytes);
        TStringList list = ReadWordList(ListName);
        try {
            VerifyWordList(list, ListName);
            ADD_FAILURE() << "no error raised";
        } catch (const PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(ListName), std::string::npos) << error.what();
        }
    }
    WriteWordList(WordListLines({}), ListName);
    EXPECT_FALSE(QuitRequestedFor(ReadFile(ListName)));
}

TEST_F(WordListFile, MissingFileRaisesAnErrorNamingIt)
{
    try {
        ReadWordList("absent.txt");
        ADD_FAILURE() << "no error raised";
    } catch (const FileOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.txt"), std::string::npos) << error.what();
    }
}

// A list written once and kept with the tests: every player's files are of this form, so the
// reader must take it as it stands and the writer must give back the very same bytes.
TEST_F(WordListFile, KeptFileIsReadAndWrittenByteForByte)
{
    const std::string kept = ReadFile(WORD_LIST_FIXTURE);
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(QuitRequestedFor(kept));
    TStringList list = ReadWordList(ListName);
    VerifyWordList(list, ListName);
    WriteWordList(list, "written.txt");
    EXPECT_EQ(ReadFile("written.txt"), kept);
}

// The writer leaves its argument as it was and puts the check line last, followed by CR LF.
TEST_F(WordListFile, WriterAppendsTheCheckLineToTheFileOnly)
{
    const TStringList lines = WordListLines({{"abc", "def", "12"}});
    const TStringList before = lines;
    WriteWordList(lines, ListName);
    EXPECT_EQ(lines, before);
    const std::string file = ReadFile(ListName);
    ASSERT_EQ(file.substr(0, lines.Text().size()), lines.Text());
    EXPECT_EQ(file.substr(lines.Text().size()), CheckValue(static_cast<std::int32_t>(lines.Text().size())) + "\r\n");
}

} // namespace
