#include "app/GameRules.h"
#include "app/Unit1.h"

#include "platform/components/Panel.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "windows/ScoreLog.h"
#include "windows/Unit2.h"

void TForm1::EndGame()
{
    Running = false;
    UpdateClock();
    PaintBoard();
    try {
        TStringList log;
        log.LoadFromFile(ScoreLogName);
        // The clock takes the last time step's points only after this returns; the log and the
        // display already hold the final score, and the Scores window still sees the score before it.
        ScoreView->SetCaption(IntToStr(AddWrapping(Score, -TimeStepCost)));
        log.Append(ScoreLogLine(ScoreView->Caption(), LevelShow->Caption()));
        log.SaveToFile(ScoreLogName);
    } catch (...) {
        // The game has ended all the same, with or without its line.
        RecordGameFinished();
        throw;
    }
    RecordGameFinished();
    GameOver->Show();
}
