#include "app/GameRules.h"
#include "app/Unit1.h"

#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/RunTime.h"
#include "platform/TrackBar.h"

void TForm1::NewGame()
{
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
    TickCount = 0;
    ShowTicks = 0;
    WordShowing = false;
    PairMatched = false;
    Paused = false;
    UpdateClock();
    Hidden = false;
    // The bonus shows at once rather than at the next score change.
    Score = AddWrapping(Score, LevelBonus);
    ScoreView->SetCaption(IntToStr(Score));
    StepLength = AddWrapping(StepLength, -StepShortening);
    Time->SetPosition(Time->Max());
    Level = AddWrapping(Level, 1);
    LevelShow->SetCaption(IntToStr(Level));
    ShowDuration = Speed->Position() * ShowTicksPerSpeedStep;
    // A dealing that fails leaves the level counted and the clock running over the old board.
    DealWords();
    ResetPresent();
    ShowAllWords();
    PickCount = 0;
}
