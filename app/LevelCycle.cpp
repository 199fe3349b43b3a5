#include "app/GameRules.h"
#include "app/UntimedPlay.h"
#include "app/Unit1.h"

#include "platform/accessibility/Accessible.h"
#include "platform/components/Announcement.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/TrackBar.h"
#include "platform/system/RunTime.h"

void TForm1::NewGame()
{
    RecordGameEnd();
    if (Untimed != UntimedPlayChosen())
        Announce(UntimedPlayChosen() ? "Untimed play" : "Timed play");
    Untimed = UntimedPlayChosen();
    ShowPlayMode();
    PaintBoard();
    StepLength = StartingStepLength;
    TickCount = 0;
    ShowTicks = 0;
    WordShowing = false;
    Score = StartingScore;
    PairMatched = false;
    Paused = false;
    Running = true;
    UpdateClock();
    Level = 0;
    PickCount = 0;
    StartLevel();
}

void TForm1::StartLevel()
{
    const std::int32_t timeLeft = Time->Position();
    TickCount = 0;
    ShowTicks = 0;
    WordShowing = false;
    PairMatched = false;
    Paused = false;
    Hidden = false;
    UpdateClock();
    // The bonus shows at once rather than at the next score change.
    Score = AddWrapping(Score, LevelBonus);
    ScoreView->SetCaption(IntToStr(Score));
    StepLength = AddWrapping(StepLength, -StepShortening);
    Time->SetPosition(Time->Max());
    Level = AddWrapping(Level, 1);
    LevelShow->SetCaption(IntToStr(Level));
    ShowDuration = Speed->Position() * ShowTicksPerSpeedStep;
    PlaceFocusRing(0);
    try {
        DealWords();
    } catch (...) {
        AbandonLevel(timeLeft);
        throw;
    }
    RecordDeal();
    ResetPresent();
    ShowAllWords();
    SayWordUnderRing();
    PickCount = 0;
    if (Level == 1)
        Announce("Level 1");
    else
        Announce("Level cleared. Level " + IntToStr(Level) + ", bonus " + IntToStr(LevelBonus));
}

// No level is played over a board that was not dealt. A game whose first level could not be
// dealt never began; a later level that could not be dealt ends the game as the time running out
// would, so the score of the levels played is logged.
void TForm1::AbandonLevel(std::int32_t timeLeft)
{
    if (Level == 1) {
        Score = 0;
        Level = 0;
        StepLength = StartingStepLength;
        Running = false;
        Paused = true;
        UpdateClock();
        return;
    }
    Score = AddWrapping(Score, -LevelBonus);
    StepLength = AddWrapping(StepLength, StepShortening);
    Level = AddWrapping(Level, -1);
    LevelShow->SetCaption(IntToStr(Level));
    Time->SetPosition(timeLeft);
    Hidden = true;
    PauseGame();
    ScoreView->SetCaption(IntToStr(Score));
    if (Untimed) {
        FinishGame();
        return;
    }
    EndGame();
    Score = AddWrapping(Score, -TimeStepCost);
    ScoreView->SetCaption(IntToStr(Score));
}
