#pragma once

#include "platform/Form.h"
#include "words/AddWords.h"

#include <string>

class TButton;
class TLabel;
class TMemo;

// Shows what a learner's word file holds against the game's word lists, and adds its new entries
// to the new words or to the next levels. The game is paused while it is open.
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
    // dialog. Raises PlatformError when a file cannot be read or made.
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
};

extern TWordFileDialog* WordFileDialog;
