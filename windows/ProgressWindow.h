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
// only reads the history, and holds the game paused while it is open. Its controls are made when
// it is first shown: the style sheet of the trouble words' buttons brings Qt's style sheet code.
class TProgressWindow : public TForm {
    Q_OBJECT
public:
    TProgressWindow();

    TLabel* ScoresHeading = nullptr;
    TProgressChart* ScoresChart = nullptr;
    TLabel* ScoresSummary = nullptr;
    TLabel* WordsHeading = nullptr;
    TProgressChart* WordsChart = nullptr;
    TLabel* WordsSummary = nullptr;
    TLabel* TroubleHeading = nullptr;
    std::array<TButton*, 10> TroubleButtons {};
    TButton* Practise = nullptr;
    TButton* Ok = nullptr;

    // The moment the window takes as now: today is the charts' last day.
    HistoryClock Clock = SystemSeconds;

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void TroubleClick(std::size_t row);
    void PractiseClick(TObject* Sender);
    void OkClick(TObject* Sender);

private:
    void MakeControls() override;
    void ShowHistory();

    std::vector<TroubleWord> trouble_;
};

extern TProgressWindow* ProgressWindow;
