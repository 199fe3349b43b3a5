/*
 * Shows the learner's history as two charts with a summary each and up to ten buttons that speak
 * trouble words. Each time the window is shown it pauses the game, reads the history afresh and
 * refills controls that MakeControls has already built. The trouble words read then stay in
 * trouble_, which the button captions, the clicks and the practise button all share, so what is
 * spoken or practised is what the player sees. Hiding the window releases the pause.
 */
#include "windows/ProgressWindow.h"

#include "app/Unit1.h"
#include "history/HistoryText.h"
#include "history/ProgressSeries.h"
#include "platform/components/Button.h"
#include "platform/components/Palette.h"
#include "speech/Speech.h"
#include "windows/DialogControls.h"
#include "windows/PractiseTroubleWords.h"
#include "windows/ProgressChart.h"
#include "wordlib/StressMarks.h"

TProgressWindow* ProgressWindow = nullptr;

namespace {

const QColor BestColor(240, 190, 60);
const QColor MeanColor(80, 200, 200);
const QColor UntimedColor(200, 120, 230);
const QColor MetColor(150, 150, 240);
const QColor LearntColor(110, 220, 110);
const QColor RetiredColor(230, 120, 120);

// Ten buttons at five to a column make two columns.
constexpr int TroubleRows = 5;

} // namespace

TProgressWindow::TProgressWindow()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Progress");
    SetBounds(160, 80, 640, 560);
    SetColor(clBtnFace);
    SetFont(this, "MS Sans Serif", 11);
}

void TProgressWindow::MakeControls()
{
    ScoresHeading = MakeLabel(this, "ScoresHeading", 12, 8, 616, 18, "Timed scores, the last four weeks");
    SetFont(ScoresHeading, "MS Sans Serif", 13, {.Bold = true});
    // This and the words chart are named here because the chart's constructor calls them both
    // "Chart", which would not tell them apart for a screen reader.
    ScoresChart = Place(new TProgressChart(this), "ScoresChart", 12, 28, 616, 150);
    ScoresChart->setAccessibleName("Timed scores chart");
    ScoresSummary = MakeLabel(this, "ScoresSummary", 12, 182, 616, 32, "");
    ScoresSummary->setWordWrap(true);

    WordsHeading = MakeLabel(this, "WordsHeading", 12, 218, 616, 18, "Words");
    SetFont(WordsHeading, "MS Sans Serif", 13, {.Bold = true});
    WordsChart = Place(new TProgressChart(this), "WordsChart", 12, 238, 616, 120);
    WordsChart->setAccessibleName("Words chart");
    WordsSummary = MakeLabel(this, "WordsSummary", 12, 362, 616, 32, "");
    WordsSummary->setWordWrap(true);

    TroubleHeading = MakeLabel(
        this, "TroubleHeading", 12, 396, 616, 18, "Trouble words, the most missed lately first: click one to hear it");
    SetFont(TroubleHeading, "MS Sans Serif", 13, {.Bold = true});
    for (std::size_t row = 0; row < TroubleButtons.size(); ++row) {
        const int column = static_cast<int>(row) / TroubleRows;
        const int line = static_cast<int>(row) % TroubleRows;
        TButton* button = Place(new TButton(this, ""), "TroubleButton", 12 + 310 * column, 416 + 22 * line, 306, 21);
        button->setStyleSheet("text-align: left; padding-left: 4px");
        // The row is captured by value, as the loop variable is gone by the time of a click.
        button->OnClick = [this, row] { TroubleClick(row); };
        TroubleButtons[row] = button;
    }

    Practise = Place(new TButton(this, "Practise trouble words"), "Practise", 12, 526, 200, 28);
    Practise->OnClick = [this] { PractiseClick(Practise); };
    Ok = Place(new TButton(this, "Ok"), "Ok", 528, 526, 100, 28);
    Ok->OnClick = [this] { OkClick(Ok); };
    Ok->SetDefault();
    Ok->Cancel = true;
}

void TProgressWindow::FormShow()
{
    // Paired with ReleasePause in FormHide; a change to one needs the same change to the other.
    Form1->HoldPause();
    ShowHistory();
}

// Works without a readable history too. The lists start empty, so after a HistoryError the charts
// show only what was read before it, no old trouble words remain, and the error text takes the
// place of the scores summary.
void TProgressWindow::ShowHistory()
{
    trouble_.clear();
    std::vector<HistoryDay> days;
    std::vector<WordsDay> words;
    std::string fault;
    try {
        const LearnerHistory history(HistoryFile, LearnerHistory::Access::Read);
        days = history.Days();
        words = history.WordsByDay();
        trouble_ = history.TroubleWords(TroubleButtons.size());
    } catch (const HistoryError& error) {
        fault = error.what();
    }
    // The clock is read once, so the charts and both summaries agree on which day is today even
    // when midnight passes in between.
    const std::int64_t now = Clock();
    const ProgressSeries series = LastDays(days, words, now);
    ScoresChart->SetDays(series.Days);
    ScoresChart->SetSeries({ { "best", BestColor, series.BestTimed }, { "mean", MeanColor, series.MeanTimed } });
    ScoresChart->SetMarks(series.Untimed, "untimed games", UntimedColor);
    WordsChart->SetDays(series.Days);
    WordsChart->SetSeries({ { "met", MetColor, series.Met },
        { "learnt: found at the first try in their last three games", LearntColor, series.Learnt },
        { "retired", RetiredColor, series.Retired } });

    const std::string scores = fault.empty() ? WeekScoresText(days, now) : fault;
    ScoresSummary->SetCaption(scores);
    // The chart is only painted, so the text shown under it also serves as its description for a
    // screen reader.
    ScoresChart->SetSummary(scores);
    const std::string standing = fault.empty() ? WordsStandingText(words, now) : "";
    WordsSummary->SetCaption(standing);
    WordsChart->SetSummary(standing);

    for (std::size_t row = 0; row < TroubleButtons.size(); ++row) {
        TButton* button = TroubleButtons[row];
        // With three trouble words, buttons 0 to 2 are shown and filled and the other seven are
        // hidden.
        button->setVisible(row < trouble_.size());
        if (row >= trouble_.size())
            continue;
        const TroubleWord& word = trouble_[row];
        const std::string caption = word.Word + " - " + word.Meaning + ": " + MissedText(word);
        button->setText(QString::fromStdString(caption));
        // Unmarked for a screen reader, as the board's words are; a click gives the voice the mark.
        button->setAccessibleName(QString::fromStdString(WithoutStressMarks(caption)));
    }
    // "None" is claimed only when the history was read; after a fault an empty list says nothing
    // about the player's words. The other branch sets the usual heading again, since an earlier
    // showing may have replaced it.
    if (trouble_.empty() && fault.empty())
        TroubleHeading->SetCaption(days.empty() ? "Trouble words: none yet, as no game has been played"
                                                : "Trouble words: none, every word was found at the first try lately");
    else
        TroubleHeading->SetCaption("Trouble words, the most missed lately first: click one to hear it");
    Practise->SetEnabled(CanPractise(trouble_));
    // Tells a screen reader why the button is disabled during a game.
    Practise->setAccessibleDescription(Form1->Running ? "Between games only" : "");
}

void TProgressWindow::FormHide()
{
    Form1->ReleasePause();
}

void TProgressWindow::FormDeactivate()
{
    Hide();
}

void TProgressWindow::TroubleClick(std::size_t row)
{
    // There may be fewer words than buttons, so the row is checked against the list. The word is
    // spoken with its stress marks, unlike the accessible name.
    if (row < trouble_.size())
        Speak(trouble_[row].Word);
}

void TProgressWindow::PractiseClick(TObject*)
{
    PractiseTroubleWords(trouble_);
}

void TProgressWindow::OkClick(TObject*)
{
    Hide();
}
