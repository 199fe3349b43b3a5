#pragma once

#include "history/LearnerHistory.h"
#include "platform/components/Form.h"

#include <array>
#include <vector>

class TButton;
class TLabel;
class TProgressChart;

// The Progress window: the last weeks' scores and words as charts, and the trouble words, each
// said on a click, which "Practise trouble words" brings into the next levels between games. It
// only reads the history, and holds the game paused while it is open.
class TProgressWindow : public TForm {
    Q_OBJECT
public:
    TProgressWindow();

    TLabel* ScoresHeading;
    TProgressChart* ScoresChart;
    TLabel* ScoresSummary;
    TLabel* WordsHeading;
    TProgressChart* WordsChart;
    TLabel* WordsSummary;
    TLabel* TroubleHeading;
    std::array<TButton*, 10> TroubleButtons {};
    TButton* Practise;
    TButton* Ok;

    // The moment the window takes as now: today is the charts' last day.
    HistoryClock Clock = SystemSeconds;

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void TroubleClick(std::size_t row);
    void PractiseClick(TObject* Sender);
    void OkClick(TObject* Sender);

private:
    void ShowHistory();

    std::vector<TroubleWord> trouble_;
};

extern TProgressWindow* ProgressWindow;
