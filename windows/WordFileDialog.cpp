#include "windows/WordFileDialog.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/components/Button.h"
#include "platform/components/Label.h"
#include "platform/components/Memo.h"
#include "platform/components/Palette.h"
#include "platform/system/FileBytes.h"
#include "windows/DialogControls.h"

#include <filesystem>

TWordFileDialog* WordFileDialog = nullptr;

namespace {

// The game opens its word lists in its current directory.
const std::string GameDirectory;

std::string DetailsText(const WordFileOffer& offer)
{
    std::string text;
    const auto section = [&text](const std::string& heading, const std::vector<std::string>& lines) {
        if (lines.empty())
            return;
        text += heading + "\n";
        for (const std::string& line : lines)
            text += "  " + line + "\n";
    };
    section("Nothing can be added:", offer.Faults);
    std::vector<std::string> notes;
    for (const std::string& note : offer.Notes)
        notes.push_back(note + ".");
    section("How the file was read:", notes);
    section("What each choice does:", DescribeChoices(offer));
    std::vector<std::string> refused;
    for (const EntryFault& fault : offer.Refused)
        refused.push_back(fault.Describe());
    section("Refused, as the game cannot show them:", refused);
    std::vector<std::string> present;
    for (const PackEntry& entry : offer.AlreadyPresent)
        present.push_back(DescribeEntry(entry));
    section("Already present, left out:", present);
    std::vector<std::string> waiting;
    for (const WaitingEntry& entry : offer.Waiting)
        waiting.push_back(DescribeEntry(entry.InFile));
    section("Waiting in the new words already; \"Play from the next levels\" brings them forward:", waiting);
    return text;
}

} // namespace

TWordFileDialog::TWordFileDialog()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Add words");
    SetBounds(180, 120, 460, 300);
    SetColor(clBtnFace);
    SetFont(this, "MS Sans Serif", 11);

    FileName = MakeLabel(this, "FileName", 12, 10, 436, 18, "");
    SetFont(FileName, "MS Sans Serif", 13, {.Bold = true});
    Summary = MakeLabel(this, "Summary", 12, 32, 436, 18, "");
    SetFont(Summary, "MS Sans Serif", 13);

    Details = Place(new TMemo(this), "Details", 12, 56, 436, 190);
    Details->setReadOnly(true);
    Details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Details->setAccessibleName("Details of the word file");

    AddToNewWords = Place(new TButton(this, "Add to new words"), "AddToNewWords", 12, 258, 140, 30);
    AddToNewWords->OnClick = [this] { AddToNewWordsClick(AddToNewWords); };
    PlayNow = Place(new TButton(this, "Play from the next levels"), "PlayNow", 158, 258, 180, 30);
    PlayNow->OnClick = [this] { PlayNowClick(PlayNow); };
    // A learner adding words wants to play them, not to wait scores of levels for them.
    PlayNow->SetDefault();
    Cancel = Place(new TButton(this, "Cancel"), "Cancel", 348, 258, 100, 30);
    Cancel->OnClick = [this] { CancelClick(Cancel); };
    Cancel->Cancel = true;
}

void TWordFileDialog::Offer(const std::string& fileName)
{
    const std::string shownName = std::filesystem::path(fileName).filename().string();
    // One offer at a time: a second file dropped with the first, or while the dialog is open,
    // would otherwise replace the offer the player is reading.
    if (Visible()) {
        Application->ShowMessage("Quillmere adds one word file at a time, so \"" + shownName
                                 + "\" was left aside. Drop it on the window again once you are done with \""
                                 + offeredName_ + "\".");
        return;
    }
    offer_ = WeighWordFile(LoadFileBytes(fileName), GameDirectory);
    offeredName_ = shownName;
    FileName->SetCaptionElidedInMiddle(shownName);
    // A file refused whole holds no entry to count.
    Summary->SetCaption(offer_.Faults.empty() ? DescribeOffer(offer_) + "." : "Nothing can be added from this file.");
    Details->SetText(DetailsText(offer_));
    AddToNewWords->SetEnabled(offer_.Adds(AddPlacement::NewWords));
    PlayNow->SetEnabled(offer_.Adds(AddPlacement::PlayNow));
    // Each offer starts with the focus on the button Return presses. The window manager hands the
    // focus back to this dialog once more after the report over it has closed and the dialog is
    // hidden, and Qt then moves the hidden dialog's focus on to its next control: a few files
    // later, Return would have pressed Cancel.
    (PlayNow->isEnabled() ? PlayNow : Cancel)->setFocus();
    Show();
}

void TWordFileDialog::FormShow()
{
    // Pairs with ReleasePause in FormHide; a change to one needs the same change to the other.
    Form1->HoldPause();
}

void TWordFileDialog::FormHide()
{
    Form1->ReleasePause();
}

void TWordFileDialog::FormDeactivate()
{
    Hide();
}

void TWordFileDialog::AddToNewWordsClick(TObject*)
{
    Add(AddPlacement::NewWords);
}

void TWordFileDialog::PlayNowClick(TObject*)
{
    Add(AddPlacement::PlayNow);
}

void TWordFileDialog::CancelClick(TObject*)
{
    Hide();
}

// The two add buttons differ only in the placement they pass. The offer is used as it was weighed,
// so what is added is what the dialog shows.
void TWordFileDialog::Add(AddPlacement placement)
{
    // Added before the dialog closes: should a file not be written, the dialog stays up with the
    // report, and nothing has changed.
    const AddedWords added = AddWords(offer_, placement);
    std::string report;
    for (const std::string& line : DescribeAdded(added))
        report += line + "\n";
    // The report is read with the game still paused; it resumes when the dialog closes after it.
    Application->ShowMessage(report);
    Hide();
}
