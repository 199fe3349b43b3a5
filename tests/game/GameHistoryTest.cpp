#include "GameDriver.h"
#include "history/LearnerHistory.h"
#include "windows/Unit2.h"
#include "wordlib/GlyphCode.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

class GameHistory : public GameDriver {
protected:
    // Plays a level with one word picked with a wrong partner, then lets the time run out.
    void PlayAGameWithAMiss()
    {
        StartGame();
        BeginPlay();
        ClickSlot(PartnerOf(8));
        ClickSlot(9);
        Tick(DisplayTicks());
        LastTimeStepNext();
        Tick();
        // What the game tells once its handlers have returned.
        QCoreApplication::processEvents();
    }
};

} // namespace

// The game that ended is in the history, with the word it missed among the trouble words.
TEST_F(GameHistory, EndedGameIsRecordedWithItsMisses)
{
    PlayAGameWithAMiss();
    const std::string missed = DecodeGlyphs(game->PlayedGame.Entries[0].Word);

    const LearnerHistory history(HistoryFile, LearnerHistory::Access::Read);
    const std::vector<HistoryDay> days = history.Days();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].TimedGames, 1);
    EXPECT_EQ(days[0].BestTimedScore, game->Score);
    EXPECT_EQ(days[0].WordsMet, 8);
    const std::vector<TroubleWord> trouble = history.TroubleWords(10);
    ASSERT_FALSE(trouble.empty());
    EXPECT_TRUE(std::any_of(trouble.begin(), trouble.end(), [&](const TroubleWord& t) { return t.Word == missed; }))
        << missed;
    EXPECT_TRUE(recorder->Messages.empty());
}

// A game left for a new one, or by quitting, keeps its score out of the timed scores, which agree
// with the score log; the entries of a level left while they were studied are no trouble words.
TEST_F(GameHistory, LeftGamesKeepOutOfScoresAndMisses)
{
    std::map<std::string, int> playedShowings;
    const auto count = [&](const GameRecord& record) {
        for (const DealtEntryOutcome& entry : record.Entries)
            playedShowings[DecodeGlyphs(entry.Word)] += entry.Played ? 1 : 0;
    };
    PlayAGameWithAMiss();
    const int logged = game->Score;
    count(game->LastGame);
    GameOver->Hide();
    StartGame();
    BeginPlay();
    StartGame();
    count(game->LastGame);
    game->Close();
    count(game->LastGame);
    ASSERT_GT(game->LastGame.Score, logged) << "a left game's score must stand above the logged one to tell";

    const LearnerHistory history(HistoryFile, LearnerHistory::Access::Read);
    const std::vector<HistoryDay> days = history.Days();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Games, 3);
    EXPECT_EQ(days[0].TimedGames, 1);
    EXPECT_EQ(days[0].BestTimedScore, logged);
    EXPECT_NE(Log().find("Score = " + std::to_string(logged) + " "), std::string::npos) << Log();
    const std::vector<TroubleWord> trouble = history.TroubleWords(100);
    ASSERT_FALSE(trouble.empty());
    for (const TroubleWord& word : trouble)
        EXPECT_EQ(word.Shown, playedShowings[word.Word]) << word.Word;
}

// A damaged history is set aside and the player told; the game, its log and the next game go on.
TEST_F(GameHistory, DamagedHistoryIsSetAsideAndTheGamePlaysOn)
{
    WriteFile(HistoryFile, "no database at all");
    PlayAGameWithAMiss();
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find("set aside"), std::string::npos) << recorder->Messages[0];
    EXPECT_TRUE(GameOver->Visible());
    std::size_t setAside = 0;
    for (const auto& file : std::filesystem::directory_iterator("."))
        setAside += file.path().filename().string().find("damaged") != std::string::npos ? 1 : 0;
    EXPECT_EQ(setAside, 1u);
    EXPECT_EQ(LearnerHistory(HistoryFile, LearnerHistory::Access::Read).Days().size(), 1u);
}

// A history that cannot be kept at all is told once a run; every game is still logged.
TEST_F(GameHistory, HistoryThatCannotBeKeptIsToldOnce)
{
    std::filesystem::create_directory(HistoryFile);
    PlayAGameWithAMiss();
    GameOver->Hide();
    PlayAGameWithAMiss();
    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_NE(recorder->Messages[0].find(HistoryFile), std::string::npos) << recorder->Messages[0];
    EXPECT_NE(recorder->Messages[0].find("plays on"), std::string::npos) << recorder->Messages[0];
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}
