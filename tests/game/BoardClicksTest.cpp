#include "GameDriver.h"

#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"

#include <array>
#include <functional>
#include <vector>

namespace {

using BoardClicks = GameDriver;

struct HitCase {
    int X;
    int Y;
    int Slot; // -1: no button there
};

// Bands are inclusive; gaps between them, and beyond the outer columns, find nothing.
// Row 0 has no upper limit, so a release above the board still picks the top row.
const HitCase HitCases[] = {
    // x, y, slot
    {100, 0, 0},     {100, -1, 0},    {100, -100000, 0}, {400, -1, 8},   {100, 44, 0},   {100, 45, -1},
    {100, 46, -1},   {100, 47, 1},    {100, 90, 1},      {100, 91, -1},  {100, 98, -1},  {100, 99, 2},
    {100, 142, 2},   {100, 143, -1},  {100, 144, -1},    {100, 145, 3},  {100, 188, 3},  {100, 189, -1},
    {100, 196, -1},  {100, 197, 4},   {100, 240, 4},     {100, 241, -1}, {100, 242, -1}, {100, 243, 5},
    {100, 286, 5},   {100, 287, -1},  {100, 294, -1},    {100, 295, 6},  {100, 338, 6},  {100, 339, -1},
    {100, 340, -1},  {100, 341, 7},   {100, 384, 7},     {100, 385, -1}, {100, 386, -1}, {100, 5000, -1},
    {-1, 20, -1},    {2, 20, -1},     {3, 20, 0},        {311, 20, 0},   {312, 20, -1},  {315, 20, -1},
    {320, 20, -1},   {321, 20, 8},    {629, 20, 8},      {630, 20, -1},  {629, 384, 15}, {630, 384, -1},
    {629, 385, -1},  {400, 200, 12},
};

// A release picks the slot whose band holds both coordinates, or nothing.
TEST_F(BoardClicks, ReleasePositionsPickTheSlotOfTheirBands)
{
    StartGame();
    BeginPlay();
    for (const HitCase& c : HitCases) {
        SCOPED_TRACE(testing::Message() << "release at " << c.X << "," << c.Y);
        game->PickCount = 0;
        game->WordShowing = false;
        ReleaseAt(c.X, c.Y);
        if (c.Slot < 0) {
            EXPECT_EQ(game->PickCount, 0);
        } else {
            EXPECT_EQ(game->PickCount, 1);
            EXPECT_EQ(game->Picks[0], c.Slot);
        }
    }
}

class RefusedClicks;

struct RefusedCase {
    const char* Name;
    std::function<void(RefusedClicks&)> Setup;
    int Slot;
};
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class RefusedClicks : public GameDriver, public testing::WithParamInterface<RefusedCase> {
public:
    static std::vector<RefusedCase> Cases();
};

// A refused click records no pick, draws nothing and costs nothing.
TEST_P(RefusedClicks, ChangeNothing)
{
    GetParam().Setup(*this);
    const int beeps = recorder->Beeps;
    const GameSnapshot before = GameSnapshot::Of(*game);
    ClickSlot(GetParam().Slot);
    EXPECT_EQ(GameSnapshot::Of(*game), before);
    EXPECT_EQ(recorder->Beeps, beeps);
}

std::vector<RefusedCase> RefusedClicks::Cases()
{
    return {
        {"Paused",
         [](RefusedClicks& t) {
             t.StartGame();
             t.BeginPlay();
             t.PauseCommand();
         },
         3},
        {"ThirdClickWhileTwoWordsShow",
         [](RefusedClicks& t) {
             t.StartGame();
             t.BeginPlay();
             t.ClickSlot(0);
             t.ClickSlot(1);
         },
         2},
        // Accepted, then discarded: the words are face up already.
        {"StudyPhase", [](RefusedClicks& t) { t.StartGame(); }, 4},
        // Unpaused with hidden faces, but no game and an empty pair table.
        {"BeforeTheFirstGame",
         [](RefusedClicks& t) {
             t.ContinueCommand();
             t.game->HideAllButtonsMouseUp(t.game->HideAllButtons, TMouseButton::mbLeft, 0, 10, 10);
         },
         0},
        {"AfterTheGameEndedAndTheScoresClosed",
         [](RefusedClicks& t) {
             t.StartGame();
             t.BeginPlay();
             t.Tick(44 * 70);
             ASSERT_FALSE(t.game->Running);
             t.game->ResumeGame();
         },
         5},
        // Otherwise a cleared pair could be scored over and over.
        {"ClearedSlot",
         [](RefusedClicks& t) {
             t.StartGame();
             t.BeginPlay();
             t.ClickSlot(3);
             t.ClickSlot(t.PartnerOf(3));
             t.Tick(t.DisplayTicks());
             ASSERT_FALSE(t.game->Present[3]);
         },
         3},
    };
}

INSTANTIATE_TEST_SUITE_P(BoardClicks, RefusedClicks, testing::ValuesIn(RefusedClicks::Cases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

// The first pick reveals its word for 25 points and starts the display time.
TEST_F(BoardClicks, FirstPickRevealsTheWordForTwentyFivePoints)
{
    StartGame();
    BeginPlay();
    game->Score = 1000;
    ClickSlot(9);
    EXPECT_EQ(game->Score, 975);
    EXPECT_EQ(game->ScoreView->Caption(), "975");
    EXPECT_EQ(FaceOf(9), "revealed");
    EXPECT_EQ(FaceOf(10), "hidden");
    EXPECT_TRUE(game->WordShowing);
    EXPECT_EQ(game->PickCount, 1);
}

struct SecondPickCase {
    const char* Name;
    int First;  // a slot, or -1 for "the partner of the other pick"
    int Second;
    int ScoreChange; // over the second click
    bool Pair;
};
void PrintTo(const SecondPickCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SecondPick : public GameDriver, public testing::WithParamInterface<SecondPickCase> { };

// The second pick reveals its word, scores a pair of equal keys across the columns, and restarts
// the display time.
TEST_P(SecondPick, ScoresOnlyEqualKeysAcrossTheColumns)
{
    const SecondPickCase& c = GetParam();
    StartGame();
    BeginPlay();
    const int first = c.First >= 0 ? c.First : PartnerOf(c.Second);
    const int second = c.Second >= 0 ? c.Second : PartnerOf(c.First);
    if (!c.Pair && (first < 8) != (second < 8)) {
        ASSERT_NE(PartnerOf(first), second) << "the case needs two different keys";
    }
    ClickSlot(first);
    Tick(10);
    const std::int32_t before = game->Score;
    ClickSlot(second);

    EXPECT_EQ(game->Score - before, c.ScoreChange);
    EXPECT_EQ(game->ScoreView->Caption(), std::to_string(game->Score));
    EXPECT_EQ(game->PairMatched, c.Pair);
    EXPECT_EQ(recorder->Beeps, c.Pair ? 1 : 0);
    EXPECT_EQ(game->PickCount, 2);
    EXPECT_EQ(game->ShowTicks, 0);
    EXPECT_EQ(FaceOf(first), "revealed");
    EXPECT_EQ(FaceOf(second), "revealed");
}

INSTANTIATE_TEST_SUITE_P(BoardClicks, SecondPick,
                         testing::Values(SecondPickCase{"LeftThenItsMeaning", 2, -1, 225, true},
                                         SecondPickCase{"MeaningThenItsWord", -1, 2, 225, true},
                                         SecondPickCase{"SameSlotTwice", 5, 5, -25, false},
                                         SecondPickCase{"SameColumn", 8, 9, -25, false},
                                         SecondPickCase{"DifferentKeys", 0, 15, -25, false}),
                         [](const testing::TestParamInfo<SecondPickCase>& info) { return std::string(info.param.Name); });

// Keys are compared as text: equal texts pair, whatever they say.
TEST_F(BoardClicks, KeysAreComparedAsText)
{
    StartGame();
    BeginPlay();
    game->Words.SetCells(2, 0, "07");
    game->Words.SetCells(3, 0, "7");
    ClickSlot(0);
    ClickSlot(8);
    EXPECT_FALSE(game->PairMatched);

    Tick(DisplayTicks());
    game->Words.SetCells(3, 0, "07");
    ClickSlot(0);
    ClickSlot(8);
    EXPECT_TRUE(game->PairMatched);
}

// A found pair stays face up until its display time ends; then its slots are blank and the
// other buttons hidden again.
TEST_F(BoardClicks, FoundPairIsClearedWhenItsDisplayTimeEnds)
{
    StartGame();
    BeginPlay();
    const int partner = PartnerOf(6);
    ClickSlot(6);
    ClickSlot(partner);
    Tick(DisplayTicks() - 1);
    EXPECT_TRUE(game->Present[6]);
    EXPECT_EQ(FaceOf(6), "revealed");

    Tick();
    EXPECT_FALSE(game->Present[6]);
    EXPECT_FALSE(game->Present[static_cast<std::size_t>(partner)]);
    EXPECT_FALSE(game->PairMatched);
    EXPECT_EQ(game->PickCount, 0);
    EXPECT_EQ(FaceOf(6), "blank");
    EXPECT_EQ(FaceOf(partner), "blank");
    EXPECT_EQ(FaceOf(7), "hidden");
    EXPECT_EQ(game->Level, 1);
}

// Clearing the last pair starts the next level only when its display time ends: bonus at once,
// a full time bar and the new words face up.
TEST_F(BoardClicks, ClearingTheLastPairStartsTheNextLevelFaceUp)
{
    StartGame();
    BeginPlay();
    const int partner = PartnerOf(1);
    for (int slot = 0; slot < 16; ++slot)
        game->Present[static_cast<std::size_t>(slot)] = slot == 1 || slot == partner;
    Tick(2 * 70);
    ASSERT_EQ(game->Time->Position(), 41);
    ClickSlot(1);
    ClickSlot(partner);
    const std::int32_t afterPair = game->Score;
    Tick(DisplayTicks() - 1);
    EXPECT_EQ(game->Level, 1);
    EXPECT_EQ(FaceOf(1), "revealed");

    Tick();
    EXPECT_EQ(game->Level, 2);
    EXPECT_EQ(game->LevelShow->Caption(), "2");
    EXPECT_EQ(game->Score, afterPair + 2500);
    EXPECT_EQ(game->ScoreView->Caption(), std::to_string(afterPair + 2500));
    EXPECT_EQ(game->StepLength, 65);
    EXPECT_EQ(game->Time->Position(), 43);
    EXPECT_FALSE(game->Hidden);
    EXPECT_FALSE(game->Paused);
    EXPECT_EQ(game->PickCount, 0);
    EXPECT_TRUE(AllFaces("revealed"));
}

struct LookAlikeCase {
    const char* Name;
    std::array<const char*, 8> Words;
    std::array<const char*, 8> Meanings;
};
void PrintTo(const LookAlikeCase& c, std::ostream* out)
{
    *out << c.Name;
}

class LookAlikes : public GameDriver, public testing::WithParamInterface<LookAlikeCase> {
protected:
    // A level dealt with these texts in rows 0..7, then scrambled.
    void PlayLevelOf(const LookAlikeCase& c)
    {
        StartGame();
        for (int row = 0; row < 8; ++row) {
            game->Words.SetCells(0, row, c.Words[static_cast<std::size_t>(row)]);
            game->Words.SetCells(1, row, c.Meanings[static_cast<std::size_t>(row)]);
        }
        BeginPlay(5);
        ASSERT_NE(PartnerOf(0), 8) << "the scramble must move the words off their meanings";
    }
};

// When all eight words, or all eight meanings, read alike, the board shows a right answer on
// every row: word i and meaning i are a pair, and eight such pairs clear the level.
TEST_P(LookAlikes, ClearTheLevelRowByRow)
{
    PlayLevelOf(GetParam());
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        ClickSlot(row);
        ClickSlot(row + 8);
        EXPECT_TRUE(game->PairMatched);
        Tick(DisplayTicks());
    }
    EXPECT_EQ(recorder->Beeps, 8);
    EXPECT_EQ(game->Level, 2);
}

INSTANTIATE_TEST_SUITE_P(BoardClicks, LookAlikes,
                         testing::Values(LookAlikeCase{"Words", {"same", "same", "same", "same", "same", "same", "same", "same"},
                                                       {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"}},
                                         LookAlikeCase{"Meanings", {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7"},
                                                       {"same", "same", "same", "same", "same", "same", "same", "same"}}),
                         [](const testing::TestParamInfo<LookAlikeCase>& info) { return std::string(info.param.Name); });

// Where the texts differ, the keys decide: a word pairs with its own meaning and with the meaning
// of every entry whose word reads the same, and with no other.
TEST_F(LookAlikes, KeysDecideWhereTheTextsDiffer)
{
    PlayLevelOf({"TwoWords", {"cat", "cat", "cat", "cat", "dog", "dog", "dog", "dog"},
                 {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"}});
    for (int left = 0; left < 8; ++left) {
        SCOPED_TRACE(left);
        int pairs = 0;
        for (int right = 8; right < 16; ++right) {
            game->PickCount = 0;
            game->WordShowing = false;
            game->PairMatched = false;
            ClickSlot(left);
            ClickSlot(right);
            pairs += game->PairMatched ? 1 : 0;
            if (right == PartnerOf(left)) {
                EXPECT_TRUE(game->PairMatched);
            }
        }
        EXPECT_EQ(pairs, 4);
    }
}

// A chain of look-alike entries, (A, x), (A, y) and (B, y): the A of (A, x) picked with the y of
// (A, y) reads as (A, y) and scores. No entry (A, y) is left then, so the other A with the other
// y is no pair at all; the rest still clears as (A, x) and (B, y).
TEST_F(LookAlikes, ChainPickedInTheStrandingOrderStillClears)
{
    PlayLevelOf({"Chain", {"A", "A", "B", "w3", "w4", "w5", "w6", "w7"}, {"x", "y", "y", "m3", "m4", "m5", "m6", "m7"}});
    std::int32_t scored = 0;
    const auto pick = [this, &scored](int left, int right) {
        const std::int32_t before = game->Score;
        ClickSlot(left);
        ClickSlot(right);
        scored = game->Score - before;
        const bool matched = game->PairMatched;
        Tick(DisplayTicks());
        return matched;
    };

    EXPECT_TRUE(pick(PartnerOf(8 + 0), 8 + 1)) << "A and y read as (A, y)";
    EXPECT_FALSE(pick(StandingSlot(0, "A"), 8 + 2)) << "no (A, y) is left";
    EXPECT_EQ(scored, -2 * 25) << "no points for it";
    EXPECT_EQ(recorder->Beeps, 1) << "no beep for it";

    EXPECT_TRUE(pick(StandingSlot(0, "A"), 8 + 0)) << "the A left over pairs with x";
    EXPECT_TRUE(pick(StandingSlot(0, "B"), 8 + 2));
    for (int key = 3; key < 8; ++key)
        EXPECT_TRUE(pick(PartnerOf(8 + key), 8 + key));
    EXPECT_EQ(game->Level, 2) << "the level should have cleared";
    EXPECT_EQ(recorder->Beeps, 8);
}

}
