#include "app/GameRules.h"
#include "app/Unit1.h"
#include "app/UntimedPlay.h"

#include "platform/accessibility/Accessible.h"
#include "platform/components/Label.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/TrackBar.h"
#include "platform/system/RunTime.h"
#include "speech/Speech.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/ReviewWindow.h"
#include "windows/Unit4.h"
#include "windows/ProgressWindow.h"

#include <algorithm>

namespace {
// Slots are cleared in pairs, so more than this many present means none is cleared yet.
constexpr long AllSlotsPresent = 14;

// Until the first level starts, the splash picture stays up and there are no words to hide
// or to show again.
bool BeforeFirstGame(const TForm1& game)
{
    return game.Level == 0;
}
}

void TForm1::PauseGame()
{
    Paused = true;
    UpdateClock();
    if (!BeforeFirstGame(*this))
        PaintBoard();
}

void TForm1::ResumeGame()
{
    if (PauseHolds > 0) {
        ResumeAfterHold = true;
        return;
    }
    Paused = false;
    UpdateClock();
    if (!Hidden && !BeforeFirstGame(*this))
        ShowAllWords();
    // Untimed, a first pick stays up until the second: the pause only covered it.
    else if (Hidden && Untimed && Running && PickCount == 1)
        DrawWord(Picks[0]);
}

void TForm1::HoldPause()
{
    // Only the first hold notes whether the game was running. A second one, taking the count from
    // 1 to 2, would find Paused already set and wrongly record that the player had paused.
    if (PauseHolds++ > 0)
        return;
    ResumeAfterHold = !Paused;
    PauseGame();
}

void TForm1::ReleasePause()
{
    // A release without a hold leaves the count at 0. With two holds the first release goes from 2
    // to 1 and stops here. The count must reach 0 before ResumeGame is called, or that would
    // merely note the request again.
    if (PauseHolds == 0 || --PauseHolds > 0)
        return;
    if (ResumeAfterHold)
        ResumeGame();
}

void TForm1::SpeedChange(TObject*)
{
    // Also affects a word already on show, since the clock compares against this value at each
    // tick: position 10 gives 40, and the word goes at tick 41.
    ShowDuration = Speed->Position() * ShowTicksPerSpeedStep;
}

void TForm1::ToggleSpeech()
{
    SetSpeechOn(!SpeechOn());
    RenameFaceUpWords();
    SayWordUnderRing();
    DescribeSpeech();
    Announce(SpeechOn() ? "Speech on" : "Speech off");
}

void TForm1::TellStatus()
{
    if (BeforeFirstGame(*this)) {
        Announce("No game yet. N starts one");
        return;
    }
    const std::string standing = "Level " + LevelShow->Caption() + ", score " + ScoreView->Caption();
    if (!Running) {
        Announce("Game over. " + standing);
        return;
    }
    if (Untimed) {
        Announce(standing + ", untimed" + (Paused ? ", paused" : ""));
        return;
    }
    // The game ends at the step after the one that empties the bar; a step lasts at least a tick.
    const std::int32_t stepTicks = std::max(StepLength + 1, 1);
    const std::int32_t ticksLeft = (Time->Position() + 1) * stepTicks - std::min(TickCount, stepTicks - 1);
    const std::int32_t seconds = (ticksLeft + TicksPerSecond / 2) / TicksPerSecond;
    Announce(standing + ", time left " + IntToStr(Time->Percent()) + "%, about " + IntToStr(seconds)
        + (seconds == 1 ? " second" : " seconds") + (Paused ? ", paused" : ""));
}

void TForm1::ShowProgress()
{
    ProgressWindow->Show();
}

void TForm1::DescribeSpeech()
{
    if (openingSaid_)
        return;
    SetDescription(std::string(SpeechOn() ? "Russian words are spoken when revealed. V turns speech off."
                                          : "Speech is off. V turns it on, to hear Russian words when revealed.")
                   + " " + DescribePlayMode(Untimed));
}

// A screen reader says a window's description each time the window becomes active again: after a
// side window, the board's button is what the player needs to hear, not the opening words again.
void TForm1::FormDeactivate()
{
    openingSaid_ = true;
    SetDescription("");
}

void TForm1::QuitMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Quit->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::QuitMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Quit->SetBevelOuter(TBevelCut::bvRaised);
    Close();
}

void TForm1::NewMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    New->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::NewMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    New->SetBevelOuter(TBevelCut::bvRaised);
    NewGame();
}

void TForm1::ScoresMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Scores->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::ScoresMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Scores->SetBevelOuter(TBevelCut::bvRaised);
    PauseGame();
    GameOver->SayGameOver->SetVisible(false);
    GameOver->Show();
}

void TForm1::AlphaBMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    AlphaB->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::AlphaBMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    AlphaB->SetBevelOuter(TBevelCut::bvRaised);
    Paused = true;
    PauseGame();
    Alpha->Show();
}

void TForm1::PauseMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Pause->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::PauseMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Pause->SetBevelOuter(TBevelCut::bvRaised);
    // Pausing before the words are hidden starts the play phase, so a pause cannot be used
    // to study the words without the clock running.
    if (!BeforeFirstGame(*this) && std::count(Present.begin(), Present.end(), true) > AllSlotsPresent)
        ScrambleLeft();
    Paused = true;
    UpdateClock();
    if (Running)
        Announce("Paused. C continues");
}

void TForm1::ContinueMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Continue->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::ContinueMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Continue->SetBevelOuter(TBevelCut::bvRaised);
    Paused = false;
    UpdateClock();
    if (Running)
        Announce("The game goes on");
}

void TForm1::HideAllButtonsMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    HideAllButtons->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::HideAllButtonsMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    HideAllButtons->SetBevelOuter(TBevelCut::bvRaised);
    ScrambleLeft();
}

void TForm1::ShowReview()
{
    PauseGame();
    Review->Show();
}

void TForm1::HelpMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Help->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::HelpMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Help->SetBevelOuter(TBevelCut::bvRaised);
    PauseGame();
    HelpView->Show();
}
