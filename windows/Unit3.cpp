#include "windows/Unit3.h"

#include "app/Unit1.h"
#include "platform/components/Button.h"
#include "platform/components/Memo.h"
#include "platform/components/Palette.h"
#include "platform/components/Panel.h"
#include "platform/system/FileBytes.h"
#include "windows/DialogControls.h"
#include "wordlib/MakerInfo.h"


#include <string>

THelpView* HelpView = nullptr;

namespace {
constexpr char HelpTextResource[] = ":/HelpText.txt";

// The text names the web address by a placeholder, so that it always matches the address the labels show.
std::string HelpText()
{
    return QString::fromStdString(LoadFileBytes(HelpTextResource)).replace("{web-address}", MakerWebAddress).toStdString();
}
}

THelpView::THelpView()
    : TForm(Kind::Dialog)
{
    SetCaption("Quillmere - Help");
    SetBounds(195, 64, 551, 439);
    SetColor(clSilver);
    SetFont(this, "MS Sans Serif", 11);

    Panel2 = Place(new TPanel(this), "Panel2", 2, 0, 547, 290);
    Panel2->SetColor(clWhite);
    Panel2->SetBevelOuter(TBevelCut::bvLowered);
    Panel2->SetBevelWidth(2);

    Memo3 = Place(new TMemo(Panel2), "Memo3", 6, 4, 538, 280);
    Memo3->setFrameStyle(QFrame::NoFrame);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setAccessibleName("Help text");
    // The window opens with the text ready for typing.
    Memo3->setFocus();

    Label2 = MakeLabel(this, "Label2", 4, 290, 237, 29, "For more words, go to");
    SetFont(Label2, "MS Sans Serif", 24);
    SetTextColor(Label2, clMaroon);

    Label1 = MakeLabel(this, "Label1", 70, 320, 304, 37, MakerWebAddress);
    SetFont(Label1, "MS Sans Serif", 32, {.Bold = true});
    SetTextColor(Label1, clPurple);

    Label3 = MakeLabel(this, "Label3", 120, 362, 404, 24, "...and be sure to check out our other high quality");
    SetFont(Label3, "MS Sans Serif", 19);
    SetTextColor(Label3, clTeal);

    Label4 = MakeLabel(this, "Label4", 142, 386, 405, 24, "language learning products, while you are there.");
    SetFont(Label4, "MS Sans Serif", 19);
    SetTextColor(Label4, clTeal);

    Label5 = MakeLabel(this, "Label5", 28, 424, 472, 13, MakerNotice);

    Panel3 = Place(new TPanel(this), "Panel3", 432, 292, 111, 63);
    Panel3->SetColor(clGray);
    Panel3->SetBevelOuter(TBevelCut::bvLowered);

    Ok = Place(new TButton(Panel3, "Ok"), "Ok", 6, 8, 93, 43);
    SetFont(Ok, "MS Sans Serif", 32);
    Ok->OnClick = [this] { OkClick(Ok); };
    Ok->Default = true;
    Ok->Cancel = true;
}

// The text is laid out when the window first opens rather than at start-up. Typing into it is
// allowed and nothing reloads it afterwards, so notes last until the program ends.
void THelpView::FormShow()
{
    if (helpTextShown_)
        return;
    Memo3->SetText(HelpText());
    helpTextShown_ = true;
}

void THelpView::FormHide()
{
    Form1->ResumeGame();
}

void THelpView::FormDeactivate()
{
    Hide();
}

void THelpView::OkClick(TObject*)
{
    Hide();
}
