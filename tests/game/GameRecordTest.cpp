#include "GameDriver.h"

#include "platform/components/Panel.h"

#include <array>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using GameRecording = GameDriver;

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A level played with a miss, a word revealed twice and two pairs, then lost to the clock: every
// dealt entry is there with what happened to it, and the record ends with the logged score.
TEST_F(GameRecording, EachDealtEntryKeepsWhatHappenedToIt)
{
    const std::int64_t before = Now();
    StartGame();
    std::vector<std::pair<std::string, std::string>> dealt;
    for (int row = 0; row < 8; ++row)
        dealt.emplace_back(game->Words.Cells(0, row), game->Words.Cells(1, row));
    BeginPlay(3);
    const auto wordOf = [this](int entry) { return PartnerOf(8 + entry); };
    const auto turn = [this](int first, int second) {
        ClickSlot(first);
        if (second >= 0)
            ClickSlot(second);
        Tick(DisplayTicks());
    };
    turn(wordOf(0), 8 + 1);
    turn(wordOf(0), 8 + 0);
    turn(wordOf(2), -1);
    turn(8 + 2, wordOf(2));
    turn(wordOf(4), wordOf(5));
    LastTimeStepNext();
    Tick();

    const GameRecord& record = game->PlayedGame;
    ASSERT_EQ(record.Entries.size(), 8u);
    for (std::size_t entry = 0; entry < 8; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(record.Entries[entry].Word, dealt[entry].first);
        EXPECT_EQ(record.Entries[entry].Meaning, dealt[entry].second);
        EXPECT_EQ(record.Entries[entry].Level, 1);
    }
    struct Expected {
        int Reveals;
        std::vector<std::string> PickedWith;
        bool Found;
    };
    const Expected expected[] = {
        {3, {dealt[1].second}, true}, {1, {dealt[0].first}, false}, {3, {}, true}, {0, {}, false},
        // Two words picked together are no partners of each other.
        {1, {}, false}, {1, {}, false}, {0, {}, false}, {0, {}, false},
    };
    for (std::size_t entry = 0; entry < 8; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(record.Entries[entry].Reveals, expected[entry].Reveals);
        EXPECT_EQ(record.Entries[entry].PickedWith, expected[entry].PickedWith);
        EXPECT_EQ(record.Entries[entry].Found, expected[entry].Found);
    }
    EXPECT_TRUE(record.Entries[2].RevealedAgain());
    EXPECT_FALSE(game->RecordingGame);
    EXPECT_EQ(record.Mode, PlayMode::Timed);
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.Score, game->Score);
    EXPECT_NE(Log().find("Score = " + std::to_string(record.Score) + " "), std::string::npos) << Log();
    EXPECT_GE(record.StartedAt, before);
    EXPECT_LE(record.StartedAt + record.SecondsPlayed, Now());
}

// Every level's deal joins the record; the next game's first deal begins a new one.
TEST_F(GameRecording, LevelsJoinTheRecordUntilTheNextGame)
{
    StartGame();
    BeginPlay();
    ClearTheRestOfTheLevel();
    ASSERT_EQ(game->Level, 2);
    const GameRecord& record = game->PlayedGame;
    ASSERT_EQ(record.Entries.size(), 16u);
    for (std::size_t entry = 0; entry < 16; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(record.Entries[entry].Level, entry < 8 ? 1 : 2);
        EXPECT_EQ(record.Entries[entry].FoundFirstTry(), entry < 8);
    }
    EXPECT_EQ(record.Entries[8].Word, game->Words.Cells(0, 0));
    EXPECT_TRUE(game->RecordingGame);

    StartGame();
    EXPECT_EQ(record.Entries.size(), 8u);
    EXPECT_EQ(record.Entries[0].Level, 1);
    EXPECT_EQ(game->LastGame.Level, 2) << "the abandoned game was recorded before the new one began";
    EXPECT_EQ(game->LastGame.Entries.size(), 16u);
}

// свет (light), свет (world) and мир (world), each found with one pick of each of its two
// buttons: the свет dealt for light taken with мир's world scores as свет–world, and the keys the
// pair rule moves between the look-alike buttons take their reveals along. No entry reads as
// revealed again.
TEST_F(GameRecording, LookAlikePicksCountTheirRevealsForTheEntryFound)
{
    StartGame();
    const std::array<const char*, 3> words{"свет", "свет", "мир"};
    const std::array<const char*, 3> meanings{"light", "world", "world"};
    for (int row = 0; row < 3; ++row) {
        game->Words.SetCells(0, row, words[static_cast<std::size_t>(row)]);
        game->Words.SetCells(1, row, meanings[static_cast<std::size_t>(row)]);
    }
    BeginPlay(5);
    const auto pair = [this](int left, int right) {
        ClickSlot(left);
        ClickSlot(right);
        EXPECT_TRUE(game->PairMatched);
        Tick(DisplayTicks());
    };
    pair(PartnerOf(8 + 0), 8 + 2);
    pair(StandingSlot(0, "свет"), StandingSlot(1, "light"));
    pair(StandingSlot(0, "мир"), StandingSlot(1, "world"));

    for (std::size_t entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(game->PlayedGame.Entries[entry].Found);
        EXPECT_EQ(game->PlayedGame.Entries[entry].Reveals, 2);
        EXPECT_TRUE(game->PlayedGame.Entries[entry].FoundFirstTry());
    }
}

struct EndCase {
    const char* Name;
    void (*End)(GameDriver& test, TForm1& game);
};
void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.Name;
}

class GameEnds : public GameDriver, public testing::WithParamInterface<EndCase> {
public:
    void LastStep() { LastTimeStepNext(), Tick(); }
};

// However a game ends, its end is recorded with the score shown, and once: what follows an
// ended game leaves its record alone.
TEST_P(GameEnds, RecordTheEndOnce)
{
    game->show();
    StartGame();
    BeginPlay();
    ClickSlot(3);
    Tick(250);
    GetParam().End(*this, *game);
    EXPECT_FALSE(game->RecordingGame);
    const GameRecord ended = game->PlayedGame;
    EXPECT_EQ(game->LastGame.StartedAt, ended.StartedAt);
    EXPECT_EQ(ended.Score, std::stoi(game->ScoreView->Caption()));
    int reveals = 0;
    for (const DealtEntryOutcome& entry : ended.Entries)
        reveals += entry.Reveals;
    EXPECT_EQ(reveals, 1);

    game->ScoreView->SetCaption("1");
    game->Close();
    EXPECT_EQ(game->PlayedGame.Score, ended.Score);
}

INSTANTIATE_TEST_SUITE_P(GameRecording, GameEnds,
                         testing::Values(EndCase{"TimeRunsOut",
                                                 [](GameDriver& test, TForm1&) {
                                                     static_cast<GameEnds&>(test).LastStep();
                                                 }},
                                         EndCase{"QuitDuringTheGame",
                                                 [](GameDriver&, TForm1& game) {
                                                     game.QuitMouseUp(game.Quit, TMouseButton::mbLeft, 0, 3, 3);
                                                 }}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });

}
