/*
 * Lists the pairs of the last game that went wrong and speaks a row's word on a click or on Space.
 * FormShow rebuilds the list from the game record held by the main form, and reads the trouble
 * words for the practise button separately from the history. The list and words_ run in parallel,
 * so a row number in one is an index into the other. Hiding the window resumes the game.
 */
#include "windows/ReviewWindow.h"

#include "app/Unit1.h"
#include "platform/components/Button.h"
#include "platform/components/ListBox.h"
#include "platform/components/Palette.h"
#include "speech/Speech.h"
#include "windows/DialogControls.h"
#include "windows/PractiseTroubleWords.h"
#include "windows/ReviewRows.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/StressMarks.h"

TReviewWindow* Review = nullptr;

TReviewWindow::TReviewWindow()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Review");
    SetBounds(120, 60, 660, 440);
    SetColor(clNavy);
    SetFont(this, "MS Sans Serif", 11);
}

void TReviewWindow::MakeControls()
{
    Summary = MakeLabel(this, "Summary", 10, 8, 640, 24, "");
    SetFont(Summary, "Arial", 16, {.Bold = true});
    SetTextColor(Summary, clWhite);

    Rows = Place(new TListBox(this), "Rows", 10, 36, 640, 350);
    SetFont(Rows, "Arial", 16);
    SetBackground(Rows, clNavy);
    SetTextColor(Rows, clWhite);
    Rows->setAccessibleName("Pairs to look at again");
    // The list is the connection's context object, so the connection ends with it.
    QObject::connect(Rows, &QListWidget::itemClicked, Rows,
                     [this](QListWidgetItem* item) { RowsClick(Rows->row(item)); });

    Practise = Place(new TButton(this, "Practise trouble words"), "Practise", 10, 396, 220, 36);
    SetFont(Practise, "Arial", 16);
    Practise->OnClick = [this] { PractiseClick(Practise); };

    Ok = Place(new TButton(this, "Ok"), "Ok", 280, 396, 100, 36);
    SetFont(Ok, "Arial", 20);
    Ok->OnClick = [this] { OkClick(Ok); };
    Ok->Default = true;
    Ok->Cancel = true;
}

void TReviewWindow::FormShow()
{
    const std::vector<ReviewRow> rows = ReviewRowsOf(Form1->LastGame);
    Rows->clear();
    // Cleared together with the list; leftover words would make a click speak the wrong one.
    words_.clear();
    for (const ReviewRow& row : rows) {
        const std::string word = DecodeGlyphs(row.Word);
        const std::string meaning = DecodeGlyphs(row.Meaning);
        // A screen reader is given the words unmarked, as the board gives them, while the row's
        // own word goes to the game's voice marked.
        Rows->AddRow(Form1->ComposeWord(row.Word), meaning + "\n" + row.WhatWentWrong,
                     WithoutStressMarks(word + ", " + meaning + ": " + row.WhatWentWrong));
        words_.push_back(row.Word);
    }
    Summary->SetCaption(ReviewSummary(Form1->LastGame, rows.size()));
    // An unreadable history gives an empty list here, which leaves the practise button disabled
    // and the review itself intact.
    trouble_ = GameTroubleWords();
    Practise->SetEnabled(CanPractise(trouble_));
    Rows->setAccessibleDescription(QString::fromStdString(Summary->Caption()));
    Rows->setVisible(!rows.empty());
    // Selecting and focusing the first row lets Space speak at once, as FormKeyDown needs both.
    // With no rows the list is hidden and cannot take the focus, so Ok gets it.
    if (!rows.empty()) {
        Rows->setCurrentRow(0);
        Rows->setFocus();
    } else {
        Ok->setFocus();
    }
}

void TReviewWindow::FormHide()
{
    Form1->ResumeGame();
}

void TReviewWindow::FormDeactivate()
{
    Hide();
}

// Space says the word of the row with the keyboard, as a click on the row does.
void TReviewWindow::FormKeyDown(TKey& Key, TShiftState Shift)
{
    if (Key == keySpace && Shift == 0 && Rows->hasFocus() && Rows->CurrentRow() >= 0) {
        RowsClick(Rows->CurrentRow());
        // The key is cleared only when it was used here; other keys pass on unchanged.
        Key = keyNone;
    }
}

void TReviewWindow::RowsClick(int row)
{
    // Qt gives row -1 for an item that is not in the list, so the sign is tested before the cast
    // to an unsigned index.
    if (row >= 0 && static_cast<std::size_t>(row) < words_.size())
        Speak(DecodeGlyphs(words_[static_cast<std::size_t>(row)]));
}

void TReviewWindow::PractiseClick(TObject*)
{
    // These are the history's trouble words as read when the window was shown, not the pairs
    // listed in the rows.
    PractiseTroubleWords(trouble_);
}

void TReviewWindow::OkClick(TObject*)
{
    Hide();
}
