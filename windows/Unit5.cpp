/*
 * Builds the notice as three labels and an Ok button laid out by fixed numbers, and closes it by
 * Hide both on a click of Ok and when the window loses activation, so the object lives on after
 * closing.
 */
#include "windows/Unit5.h"

#include "platform/components/Button.h"
#include "platform/components/Label.h"
#include "platform/components/Palette.h"
#include "windows/DialogControls.h"
#include "wordlib/MakerInfo.h"

TNoWords* NoWords = nullptr;

TNoWords::TNoWords()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Out of words");
    SetBounds(242, 247, 247, 119);
    SetColor(clBtnFace);
    SetFont(this, "MS Sans Serif", 11);

    Label3 = MakeLabel(this, "Label3", 2, 6, 248, 16, "We're sorry, you've run out of new words.");
    SetFont(Label3, "MS Sans Serif", 13, {.Italic = true});
    SetTextColor(Label3, clPurple);

    Label1 = MakeLabel(this, "Label1", 4, 28, 240, 20, "Please purchase more words from");
    SetFont(Label1, "MS Sans Serif", 16);

    Label2 = MakeLabel(this, "Label2", 7, 48, 233, 29, MakerWebAddress);
    SetFont(Label2, "MS Sans Serif", 24, {.Bold = true});
    SetTextColor(Label2, clNavy);

    Button1 = Place(new TButton(this, "Ok"), "Button1", 84, 88, 75, 21);
    Button1->OnClick = [this] { Button1Click(Button1); };
    // With both set, the one button answers Return and Escape alike.
    Button1->Default = true;
    Button1->Cancel = true;
}

// No FormHide goes with this, so closing the notice resumes nothing.
void TNoWords::FormDeactivate()
{
    Hide();
}

void TNoWords::Button1Click(TObject*)
{
    Hide();
}
