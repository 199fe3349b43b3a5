#pragma once

#include "platform/components/Form.h"
#include "wordlib/AddWords.h"

#include <string>

class TButton;
class TLabel;
class TMemo;

// Shows what a learner's word file holds against the game's word lists, and adds its new entries
// to the new words or to the next levels. It holds the game paused while it is open.
class TWordFileDialog : public TForm {
    Q_OBJECT
public:
    TWordFileDialog();

    TLabel* FileName;
    TLabel* Summary;
    TMemo* Details;
    TButton* AddToNewWords;
    TButton* PlayNow;
    TButton* Cancel;

    // Weighs the file against the game's word lists in the current directory and shows the
    // dialog; while the dialog is open, a further file is refused with a message. Raises
    // PlatformError when a file cannot be read or made, and then ends a pause held for it.
    void Offer(const std::string& fileName);

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void AddToNewWordsClick(TObject* Sender);
    void PlayNowClick(TObject* Sender);
    void CancelClick(TObject* Sender);

private:
    void Add(AddPlacement placement);

    WordFileOffer offer_;
    std::string offeredName_;
};

extern TWordFileDialog* WordFileDialog;
