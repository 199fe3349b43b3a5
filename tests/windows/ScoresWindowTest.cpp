#include "support/GameTest.h"

#include "platform/components/Application.h"
#include "platform/components/Label.h"
#include "platform/components/Memo.h"
#include "platform/components/Panel.h"
#include "windows/Unit2.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// A log line as the end of a game writes it: the score padded to 17 characters, then the level.
std::string LogLine(std::int32_t score, int level)
{
    std::string text = std::to_string(score);
    return "Score = " + text + std::string(17 - text.size(), ' ') + "(level " + std::to_string(level) + ")";
}

std::string LogOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

struct ScanCase {
    const char* name;
    std::optional<std::string> log; // nullopt: no log file at all
    std::int32_t score;             // the main window's Score when the window opens
    bool highScore;
    int beeps;
    std::optional<std::string> reported; // text the error report quotes
    int listLines;
};

std::string ToName(const testing::TestParamInfo<ScanCase>& info)
{
    return info.param.name;
}

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScoresScanTest : public GameTest, public testing::WithParamInterface<ScanCase> { };

const ScanCase ScanCases[] = {
    // name, log, Score, label shown, beeps, text the report quotes, lines listed
    {"EmptyLog", "", 0, true, 1, std::nullopt, 0},
    {"TieWithBestEarlierScore", LogOf({LogLine(4870, 3), LogLine(3000, 2), LogLine(4870, 4)}), 4880, true, 1, std::nullopt, 3},
    {"BelowEarlierScoreByOne", LogOf({LogLine(4871, 3), LogLine(4870, 4)}), 4880, false, 0, std::nullopt, 2},
    {"NegativeScoresTie", LogOf({LogLine(-35, 1)}), -25, true, 1, std::nullopt, 1},
    {"LoggedScoreAtTopOfRange", LogOf({LogLine(2147483647, 9)}), 2147483647, false, 0, std::nullopt, 1},
    {"LineEndsOtherThanCrLf", LogLine(900, 1) + "\n" + LogLine(9000, 2) + "\r", 5000, false, 0, std::nullopt, 2},
    {"MalformedLineStopsScan", LogOf({LogLine(100, 1), "Score = lots of points", LogLine(99999, 5)}), 5000, true, 0,
     "Quillmere log.txt, line 2: 'lots of points' is not a valid integer value", 3},
    {"EmptyLineInsideLog", LogOf({LogLine(100, 1), "", LogLine(200, 2)}), 5000, true, 0,
     "Quillmere log.txt, line 2: '' is not a valid integer value", 3},
    {"MalformedLineAfterHigherScore", LogOf({LogLine(9000, 2), "Score = ?!?"}), 5000, false, 0,
     "Quillmere log.txt, line 2: '?!?' is not a valid integer value", 2},
    {"LoggedScoreOutOfRange", LogOf({LogLine(100, 1), LogLine(200, 2), "Score = 2147483648       (level 9)"}), 5000,
     true, 0, "Quillmere log.txt, line 3: '2147483648' is out of range for a 32-bit integer", 3},
    {"MissingLog", std::nullopt, 5000, false, 0, "Quillmere log.txt", 1},
};

// Every opening scans the whole log; the label survives only if no logged score beats Score - 10,
// and a line that is no number ends the scan with a report and no beep.
TEST_P(ScoresScanTest, AnnouncesHighScoreOnlyWhenNoLoggedScoreIsHigher)
{
    const ScanCase& c = GetParam();
    if (c.log)
        WriteFile("Quillmere log.txt", *c.log);
    else
        QFile::remove("Quillmere log.txt");
    game->Score = c.score;

    GameOver->Show();

    EXPECT_TRUE(GameOver->Visible());
    EXPECT_EQ(GameOver->HighScore->Visible(), c.highScore);
    EXPECT_EQ(recorder->Beeps, c.beeps);
    EXPECT_EQ(GameOver->ScoreView->LineCount(), c.listLines);
    if (c.reported) {
        ASSERT_EQ(recorder->Messages.size(), 1u);
        EXPECT_NE(recorder->Messages[0].find(*c.reported), std::string::npos) << recorder->Messages[0];
    } else {
        EXPECT_TRUE(recorder->Messages.empty()) << recorder->Messages.front();
    }
}

INSTANTIATE_TEST_SUITE_P(ScanRule, ScoresScanTest, testing::ValuesIn(ScanCases), ToName);

using ScoresWindowTest = GameTest;

// Right after a game has ended the last log line equals Score, so the toolbar opening
// announces nothing: no title, no high score, no beep.
TEST_F(ScoresWindowTest, ToolbarOpeningAfterGameShowsNeitherLabel)
{
    WriteFile("Quillmere log.txt", LogOf({LogLine(3000, 2), LogLine(4870, 3)}));
    game->Score = 4870;
    game->Running = false;
    game->Paused = false;

    game->ScoresMouseUp(game->Scores, TMouseButton::mbLeft, 0, 5, 5);

    ASSERT_TRUE(GameOver->Visible());
    EXPECT_FALSE(GameOver->SayGameOver->Visible());
    EXPECT_FALSE(GameOver->HighScore->Visible());
    EXPECT_EQ(recorder->Beeps, 0);
    EXPECT_EQ(GameOver->ScoreView->Line(1), LogLine(4870, 3));
}

// A long log opens at its oldest game, also when the player had scrolled down before closing.
TEST_F(ScoresWindowTest, ListOpensAtTheTopOfTheLog)
{
    std::vector<std::string> lines;
    for (int level = 1; level <= 60; ++level)
        lines.push_back(LogLine(1000 * level, level));
    WriteFile("Quillmere log.txt", LogOf(lines));
    QScrollBar* scroll = GameOver->ScoreView->verticalScrollBar();

    GameOver->Show();
    QCoreApplication::processEvents();
    ASSERT_GT(scroll->maximum(), 0) << "the log should not fit the list";
    EXPECT_EQ(scroll->value(), 0);

    scroll->setValue(scroll->maximum());
    GameOver->Hide();
    GameOver->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->value(), 0);
}
}
