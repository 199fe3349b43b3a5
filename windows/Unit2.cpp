#include "windows/Unit2.h"

#include "app/Unit1.h"
#include "platform/components/Button.h"
#include "platform/components/Memo.h"
#include "platform/components/Palette.h"
#include "platform/components/Panel.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "windows/DialogControls.h"
#include "windows/ScoreLog.h"

#include <cstdint>
#include <string>

TGameOver* GameOver = nullptr;

namespace {
// Characters 9 to 23 of a log line: the score text and some of the blanks after it.
std::string ScoreField(const std::string& line)
{
    // "Score = " takes the first 8 characters, so the line for a score of 120 gives "120" and 12
    // of its blanks. A line of 8 characters or fewer gives an empty text; the length test also
    // keeps substr from throwing when the start lies past the end.
    return line.size() > 8 ? line.substr(8, 15) : std::string();
}
}

TGameOver::TGameOver()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Scores");
    SetBounds(211, 162, 564, 312);
    SetColor(clPurple);
    SetFont(this, "MS Sans Serif", 11);

    SayGameOver = MakeLabel(this, "SayGameOver", 30, 20, 249, 55, "Game Over");
    SetFont(SayGameOver, "Arial", 48);
    SetTextColor(SayGameOver, clSilver);

    Label2 = MakeLabel(this, "Label2", 310, 4, 158, 16, "Previous Game Score Log");
    SetFont(Label2, "MS Sans Serif", 13);
    SetTextColor(Label2, clSilver);

    HighScore = MakeLabel(this, "HighScore", 12, 92, 280, 55, "High Score!!!");
    SetFont(HighScore, "Arial", 48);
    SetTextColor(HighScore, clWhite);
    SetBackground(HighScore, clPurple);
    HighScore->SetVisible(false);

    Label4 = MakeLabel(this, "Label4", 20, 284, 266, 20, "Click \"New Game\" to start a new game");
    SetFont(Label4, "MS Sans Serif", 16);
    SetTextColor(Label4, clTeal);

    Button1 = Place(new TButton(this, "Ok"), "Button1", 92, 238, 133, 41);
    SetFont(Button1, "Arial", 37);
    Button1->OnClick = [this] { Button1Click(Button1); };
    Button1->Default = true;
    Button1->Cancel = true;

    // Under the announcement, where the window has room.
    ReviewButton = Place(new TButton(this, "Review"), "Review", 92, 149, 133, 28);
    SetFont(ReviewButton, "Arial", 16);
    ReviewButton->OnClick = [this] { ReviewButtonClick(ReviewButton); };

    // In the room between the announcement and Ok.
    Progress = Place(new TButton(this, "Progress"), "Progress", 92, 180, 133, 30);
    SetFont(Progress, "Arial", 16);
    Progress->OnClick = [this] { ProgressClick(Progress); };

    Panel1 = Place(new TPanel(this), "Panel1", 310, 22, 251, 287);
    Panel1->SetColor(clBlack);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(3);

    // Without wrapping, every line of the list is exactly one line of the log.
    ScoreView = Place(new TMemo(Panel1), "ScoreView", 10, 10, 239, 267);
    ScoreView->setReadOnly(true);
    ScoreView->setLineWrapMode(QPlainTextEdit::NoWrap);
    ScoreView->setFrameStyle(QFrame::NoFrame);
    ScoreView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScoreView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScoreView->setFocusPolicy(Qt::ClickFocus);
    SetBackground(ScoreView, clBlack);
    SetTextColor(ScoreView, clTeal);
    SetFont(ScoreView, "Arial", 16, {.Bold = true});
    ScoreView->SetText("Memo1");
    ScoreView->setAccessibleName(QString::fromStdString(Label2->Caption()));
}

void TGameOver::FormShow()
{
    ScoreView->LoadFromFile(ScoreLogName);
    HighScore->SetVisible(true);
    for (int i = 0; i < ScoreView->LineCount(); ++i) {
        std::int32_t logged = 0;
        try {
            logged = StrToInt(Trim(ScoreField(ScoreView->Line(i))));
        } catch (const ConvertError& error) {
            throw DataFileError(ScoreLogName, i + 1, error.what());
        }
        // At the end of a game Score still holds the 10 points the last clock step takes off.
        // Summed in 64 bits, since a logged score may lie at the top of the 32-bit range.
        if (std::int64_t{logged} + 10 > Form1->Score)
            HighScore->SetVisible(false);
    }
    // The log keeps the timed games only, so that their scores compare.
    if (Form1->Untimed && Form1->Level > 0)
        HighScore->SetVisible(false);
    if (HighScore->Visible())
        Beep();
    DescribeTheEnd();
}

// A screen reader reads a dialog's description as it opens, and skips its labels of fewer than
// three words, such as "Game Over".
void TGameOver::DescribeTheEnd()
{
    std::string said;
    if (SayGameOver->Visible())
        said = SayGameOver->Caption() + ". Final score " + Form1->ScoreView->Caption() + ", level "
            + Form1->LevelShow->Caption() + ".";
    if (HighScore->Visible())
        said += (said.empty() ? "" : " ") + HighScore->Caption();
    SetDescription(said);
}

void TGameOver::FormHide()
{
    Form1->ResumeGame();
    // Put back for the next opening, should something have hidden it.
    SayGameOver->SetVisible(true);
    HighScore->SetVisible(false);
}

void TGameOver::FormDeactivate()
{
    Hide();
}

void TGameOver::Button1Click(TObject*)
{
    Hide();
}

// The Scores window goes first, so that its hiding resumes nothing the review has paused.
void TGameOver::ReviewButtonClick(TObject*)
{
    Hide();
    Form1->ShowReview();
}

void TGameOver::ProgressClick(TObject*)
{
    Form1->ShowProgress();
}
