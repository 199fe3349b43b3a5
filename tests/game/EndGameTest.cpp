#include "GameDriver.h"

#include "platform/components/Application.h"
#include "platform/components/Panel.h"
#include "support/FileSizeLimit.h"
#include "windows/ScoreLog.h"
#include "windows/Unit2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

struct LineCase {
    const char* Score;
    const char* Level;
    const char* Line;
};

// The score and its blanks always fill 17 characters, so "(level " starts at character 26.
TEST(ScoreLogLineTest, PadsTheScoreToAFixedWidth)
{
    const LineCase cases[] = {
        // score, level, line
        {"5", "3", "Score = 5                (level 3)"},
        {"-35", "3", "Score = -35              (level 3)"},
        {"4870", "3", "Score = 4870             (level 3)"},
        {"4870", "10", "Score = 4870             (level 10)"},
        {"-2147483648", "1", "Score = -2147483648      (level 1)"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.Score << ", level " << c.Level);
        const std::string line = ScoreLogLine(c.Score, c.Level);
        EXPECT_EQ(line, c.Line);
        EXPECT_EQ(line.find("(level "), 25u);
    }
}

using EndGame = GameDriver;

struct RewriteCase {
    const char* Name;
    std::string Before;
    std::string After; // the new line follows
};

// The log is read whole and written back whole: earlier lines stay as they were, every line
// ending becomes CR LF, and the new line comes last.
TEST_F(EndGame, AppendsTheLineAndRewritesTheLogWithCrLf)
{
    using namespace std::string_literals;
    const std::string newLine = "Score = 4870             (level 3)\r\n";
    const RewriteCase cases[] = {
        {"empty log", "", ""},
        {"CR LF lines", "Score = 100              (level 1)\r\n", "Score = 100              (level 1)\r\n"},
        {"LF lines and a hand-edited one", "Score = 100              (level 1)\nbest game ever\n",
         "Score = 100              (level 1)\r\nbest game ever\r\n"},
        {"lone CR, no final line end", "a\rb", "a\r\nb\r\n"},
        {"a NUL byte in a line", "Score = 1\0 edited\r\nScore = 2\r\n"s, "Score = 1\0 edited\r\nScore = 2\r\n"s},
    };
    StartGame();
    game->StartLevel();
    game->StartLevel();
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile("Quillmere log.txt", c.Before);
        game->Running = true;
        game->Paused = false;
        game->Score = 4880;
        LastTimeStepNext();
        Tick();
        EXPECT_EQ(Log(), c.After + newLine);
        EXPECT_EQ(game->Score, 4870);
        EXPECT_FALSE(game->Running);
    }
}

class LogFailure;

struct LogFailureCase {
    const char* Name;
    std::function<void(LogFailure&)> Break;
    std::int32_t ShownScore; // the display after the failed tick; Score itself keeps 1000
};
void PrintTo(const LogFailureCase& c, std::ostream* out)
{
    *out << c.Name;
}

class LogFailure : public GameDriver, public testing::WithParamInterface<LogFailureCase> {
public:
    static std::vector<LogFailureCase> Cases();
    static constexpr const char* OldLog = "Score = 100              (level 1)\r\n";

    // The next write beyond the old log's size fails, as on a full disk; also as root.
    std::unique_ptr<FileSizeLimit> limit;
};

// A log that cannot be read or written is reported; the game stays ended and paused, no line is
// stored, the Scores window stays closed and the last step's ten points are not taken.
TEST_P(LogFailure, IsReportedAndLeavesTheGameEnded)
{
    StartGame();
    BeginPlay();
    WriteFile("Quillmere log.txt", OldLog);
    GetParam().Break(*this);
    game->Score = 1000;
    LastTimeStepNext();
    Application->Guard([this] { Tick(); });
    limit.reset();

    EXPECT_EQ(recorder->Messages.size(), 1u);
    EXPECT_FALSE(game->Running);
    EXPECT_TRUE(game->Paused);
    EXPECT_EQ(game->Score, 1000);
    EXPECT_EQ(game->ScoreView->Caption(), std::to_string(GetParam().ShownScore));
    EXPECT_FALSE(GameOver->Visible());
    EXPECT_TRUE(AllFaces("hidden"));
    EXPECT_FALSE(game->RecordingGame) << "the game has ended, with or without its line";
    EXPECT_EQ(game->LastGame.Score, GetParam().ShownScore);
    if (QFileInfo("Quillmere log.txt").isFile()) {
        EXPECT_EQ(Log(), OldLog);
    }
}

std::vector<LogFailureCase> LogFailure::Cases()
{
    return {
        {"Missing", [](LogFailure&) { QFile::remove("Quillmere log.txt"); }, 1000},
        {"ADirectory",
         [](LogFailure&) {
             QFile::remove("Quillmere log.txt");
             QDir().mkdir("Quillmere log.txt");
         },
         1000},
        // Read, but not written: the display already shows the final score.
        {"Unwritable", [](LogFailure& t) { t.limit = std::make_unique<FileSizeLimit>(std::string(OldLog).size()); },
         990},
    };
}

INSTANTIATE_TEST_SUITE_P(EndGame, LogFailure, testing::ValuesIn(LogFailure::Cases()),
                         [](const testing::TestParamInfo<LogFailureCase>& info) {
                             return std::string(info.param.Name);
                         });

}
