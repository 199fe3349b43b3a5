#pragma once

#include "platform/Form.h"

#include <array>

class TButton;
class TImage;
class TLabel;
class TPanel;
class TPictureButton;
class TScrollBox;

// The alphabet window: a chart of the Russian alphabet. Its cards are read by a screen reader,
// and the arrow keys move a ring over them.
class TAlpha : public TForm {
    Q_OBJECT
public:
    TAlpha();

    TScrollBox* ScrollBox1;
    TImage* Image1;
    TLabel* Label2;
    TLabel* Label1;
    TPanel* Panel1;
    TButton* Button1;
    // The chart's cards in the alphabet's order, and the ring over one of them; the first arrow
    // key shows the ring where it stands.
    std::array<TPictureButton*, 33> Cards{};
    int CardRingAt = 0;
    bool CardRingShown = false;

    void FormHide() override;
    void FormDeactivate() override;
    void FormKeyDown(TKey& Key, TShiftState Shift) override;
    void Button1Click(TObject* Sender);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MoveCardRing(int columns, int rows);
};

extern TAlpha* Alpha;
