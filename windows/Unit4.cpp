#include "windows/Unit4.h"

#include "app/Unit1.h"
#include "platform/components/Button.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Palette.h"
#include "platform/components/Panel.h"
#include "platform/components/PictureButton.h"
#include "platform/components/ScrollBox.h"
#include "speech/Speech.h"
#include "windows/AlphabetCards.h"
#include "windows/DialogControls.h"
#include "wordlib/MakerInfo.h"

#include <algorithm>

TAlpha* Alpha = nullptr;

namespace {
// A card says its example word: the letter heard in a word, stressed where its mark says.
void SayExample(std::size_t card)
{
    Speak(AlphabetCards[card].Letter.Example);
}
}

TAlpha::TAlpha()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Alphabit Info");
    SetBounds(136, 41, 632, 453);
    SetColor(clBtnFace);
    SetFont(this, "MS Sans Serif", 11);

    ScrollBox1 = Place(new TScrollBox(this), "ScrollBox1", 2, 0, 627, 411);
    SetBackground(ScrollBox1, clWhite);
    // The scrolled area reaches to the picture's far edges, margin included, like the box's own layout.
    auto* chartArea = new QWidget;
    SetBackground(chartArea, clWhite);
    Image1 = new TImage(chartArea);
    Image1->setObjectName("Image1");
    Image1->LoadPicture(":/Alphabet.png");
    Image1->setAccessibleName("Alphabet chart");
    Image1->ReadAs(TImage::Reading::List);
    Image1->move(4, 2);
    chartArea->resize(Image1->x() + Image1->width(), Image1->y() + Image1->height());
    ScrollBox1->setWidget(chartArea);
    for (std::size_t i = 0; i < AlphabetCards.size(); ++i) {
        Cards[i] = new TPictureButton(Image1, AlphabetCards[i].Rect);
        Cards[i]->SetName(SpokenCard(AlphabetCards[i].Letter));
        Cards[i]->OnPress = [i] { SayExample(i); };
    }
    Image1->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Image1MouseUp(Sender, Button, Shift, X, Y);
    };
    // The window opens on the chart, and the ring's moves scroll the box, so the box itself
    // takes no keys.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    Image1->setFocus();

    Label2 = MakeLabel(this, "Label2", 4, 428, 285, 20, "More handy learning tools are available at");
    SetFont(Label2, "MS Sans Serif", 16);

    Label1 = MakeLabel(this, "Label1", 296, 424, 185, 24, MakerWebAddress);
    SetFont(Label1, "MS Sans Serif", 19, {.Bold = true});
    SetTextColor(Label1, clPurple);

    Panel1 = Place(new TPanel(this), "Panel1", 516, 414, 113, 37);
    Panel1->SetColor(clGray);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);

    Button1 = Place(new TButton(Panel1, "Ok"), "Button1", 8, 2, 93, 29);
    SetFont(Button1, "MS Sans Serif", 24);
    Button1->OnClick = [this] { Button1Click(Button1); };
    Button1->Default = true;
    Button1->Cancel = true;
}

void TAlpha::FormHide()
{
    Form1->ResumeGame();
}

void TAlpha::FormDeactivate()
{
    Hide();
}

void TAlpha::Button1Click(TObject*)
{
    Hide();
}

void TAlpha::Image1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (const std::optional<std::size_t> card = AlphabetCardAt(X, Y))
        SayExample(*card);
}

void TAlpha::FormKeyDown(TKey& Key, TShiftState Shift)
{
    // The ring is the chart's: on the Ok button, Space presses Ok.
    if (Shift != 0 || !Image1->Focused())
        return;
    // Space says the card under the ring, as it picks the button under the board's ring.
    if (const std::optional<std::size_t> card = CardUnderRing(); Key == keySpace && card) {
        SayExample(*card);
        Key = keyNone;
        return;
    }
    if (const std::optional<GridStep> step = ArrowStep(Key)) {
        MoveCardRing(*step);
        Key = keyNone;
    }
}

std::optional<std::size_t> TAlpha::CardUnderRing() const
{
    const auto card = std::find(Cards.begin(), Cards.end(), Image1->FocusedButton());
    if (card == Cards.end())
        return std::nullopt;
    return static_cast<std::size_t>(card - Cards.begin());
}

// Like the board's ring: the first move shows it where it stands, on the first card.
void TAlpha::MoveCardRing(GridStep step)
{
    const std::optional<std::size_t> at = CardUnderRing();
    const int to = at ? StepWithin({ChartColumns, ChartRows, false}, static_cast<int>(*at), step) : 0;
    TPictureButton* card = Cards[static_cast<std::size_t>(to)];
    Image1->SetFocusedButton(card);
    ScrollBox1->ScrollToShow(Image1, card->Rect());
}
