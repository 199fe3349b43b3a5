#include "app/Unit1.h"
#include "history/LearnerHistory.h"
#include "platform/components/Application.h"

void TForm1::RecordInHistory(const GameRecord& game)
{
    std::string told;
    try {
        LearnerHistory history(HistoryFile);
        if (!history.SetAsideAs().empty())
            told = "The history of your games was damaged. It was set aside as \"" + history.SetAsideAs()
                + "\", and a new one begins with this game. Your word lists and scores are as they were.";
        history.Record(game);
    } catch (const HistoryError& error) {
        if (HistoryFaultTold)
            return;
        HistoryFaultTold = true;
        told = std::string(error.what())
            + " Quillmere plays on, and keeps your word lists and scores as before, but this game is not "
              "in your progress.";
    }
    // Told after the end of the game has run its course: the Scores window opens as it always does.
    if (!told.empty())
        Application->WhenHandlersReturn([told] { Application->ShowMessage(told); });
}
