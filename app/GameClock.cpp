#include "app/GameRules.h"
#include "app/Unit1.h"

#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/Timer.h"
#include "platform/system/RunTime.h"

void TForm1::UpdateClock()
{
    // Untimed play needs the clock only for the display time of a turn's second pick.
    Timer1->SetEnabled(Running && !Paused && (!Untimed || PickCount == 2));
    NamePhase();
}

void TForm1::Timer1Timer(TObject*)
{
    if (Paused || !Running)
        return;

    if (!Untimed && ++TickCount > StepLength) {
        TickCount = 0;
        if (Time->Position() > 0) {
            Time->SetPosition(Time->Position() - 1);
        } else {
            PauseGame();
            ScoreView->SetCaption(IntToStr(Score));
            EndGame();
        }
        Score = AddWrapping(Score, -TimeStepCost);
        ScoreView->SetCaption(IntToStr(Score));
    }

    // Also in the tick that ended the game: a word revealed just before the end is hidden again.
    // Untimed, a first pick stays up until the second.
    if (WordShowing && (!Untimed || PickCount == 2)) {
        ++ShowTicks;
        if (ShowTicks > ShowDuration) {
            ShowTicks = 0;
            WordShowing = false;
            PickCount = 0;
            // A found pair is cleared before the repaint, so the repaint blanks its slots; when it
            // was the last one, the next level is face up and must not be painted over.
            if (PairMatched)
                RemoveMatchedPair();
            if (Hidden)
                PaintBoard();
            PairMatched = false;
            UpdateClock();
        }
    }
}
