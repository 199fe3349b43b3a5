#pragma once

#include "platform/components/Form.h"

#include <array>
#include <cstddef>
#include <optional>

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
    // The chart's cards in the alphabet's order. The ring over one of them is the chart's focused
    // button; the first arrow key shows it on the first card.
    std::array<TPictureButton*, 33> Cards{};

    void FormHide() override;
    void FormDeactivate() override;
    void FormKeyDown(TKey& Key, TShiftState Shift) override;
    void Button1Click(TObject* Sender);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MoveCardRing(GridStep step);

private:
    std::optional<std::size_t> CardUnderRing() const;
};

extern TAlpha* Alpha;
