#pragma once

#include "history/LearnerHistory.h"
#include "platform/components/Form.h"

#include <string>
#include <vector>

class TButton;
class TLabel;
class TListBox;

// The review of the last game that ended: the pairs to look at again, each word drawn as the
// board draws it, with its meaning and what went wrong. Choosing a row says its word. Its
// controls are made when it is first shown: the list view's code is the review's alone.
class TReviewWindow : public TForm {
    Q_OBJECT
public:
    TReviewWindow();

    TLabel* Summary = nullptr;
    TListBox* Rows = nullptr;
    TButton* Practise = nullptr;
    TButton* Ok = nullptr;

    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void FormKeyDown(TKey& Key, TShiftState Shift) override;
    void RowsClick(int row);
    void PractiseClick(TObject* Sender);
    void OkClick(TObject* Sender);

private:
    void MakeControls() override;

    // The words of the rows in glyph code, row by row.
    std::vector<std::string> words_;
    std::vector<TroubleWord> trouble_;
};

extern TReviewWindow* Review;
