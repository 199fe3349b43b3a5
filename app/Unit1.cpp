/*
 * Builds the main window and leaves it idle, ready for a first New Game. The constructor creates
 * the controls from the toolbar down to the board, binds their events to TForm1's handlers, then
 * fills the layout tables and sets the starting state. Meanwhile EnsureWordFiles runs aside on the
 * same object and is joined at the end. The helpers make the three recurring kinds of control:
 * displays, hidden pictures and toolbar buttons.
 */
#include "app/Unit1.h"

#include "app/GameRules.h"
#include "app/UntimedPlay.h"
#include "platform/components/Application.h"
#include "platform/components/Image.h"
#include "platform/components/Label.h"
#include "platform/components/Palette.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/Timer.h"
#include "platform/components/TrackBar.h"
#include "platform/system/Random.h"
#include "platform/system/WorkAside.h"
#include "wordlib/DataFileSeeding.h"

#include <functional>
#include <string>

// Nothing in the constructor sets this pointer, so code reached from there has to work through
// this.
TForm1* Form1 = nullptr;

namespace {
// The name says what the display shows and the caption is its first value, as in "Level" and "1".
// No geometry is set here: the caller places the result.
TPanel* MakeDisplay(QWidget* parent, const char* name, const char* caption, int fontHeight, int bevelWidth)
{
    auto* display = new TPanel(parent);
    display->ReadAsDisplay(name);
    display->SetCaption(caption);
    display->SetBevelOuter(TBevelCut::bvLowered);
    display->SetBevelWidth(bevelWidth);
    display->SetColor(clBlack);
    SetTextColor(display, clLime);
    SetFont(display, "MS Sans Serif", fontHeight);
    return display;
}

// The picture stays hidden because it serves as a store of pixels: PaintBoard and ComposeWord copy
// from it onto other canvases.
TImage* MakePicture(QWidget* parent, const char* resource)
{
    auto* picture = new TImage(parent);
    picture->LoadPicture(resource);
    picture->hide();
    return picture;
}
}

TForm1::TForm1()
    : TForm(Kind::MainWindow)
{
    // The data files are made while the window is built: it is mostly waiting on the disk. A file
    // that cannot be made still ends the construction here at its end, as the last step.
    DemoWords.Lines.LoadFromFile(DemoListResource);
    // Started after DemoWords is loaded, so that load never overlaps the work aside. Until Finish
    // returns, the files may be incomplete, and no step in between may count on them.
    TWorkAside wordFiles([this] { EnsureWordFiles(); });

    SetBounds(96, 30, 632, 453);
    SetColor(clNavy);
    SetFont(this, "MS Sans Serif", 11);

    Panel3 = new TPanel(this);
    Panel3->setGeometry(0, 0, 441, 23);
    Panel3->SetBevelOuter(TBevelCut::bvNone);
    Quit = MakeToolbarButton(Panel3, "Quit", 0, 31, 20);
    New = MakeToolbarButton(Panel3, "New Game", 38, 61, 20);
    Scores = MakeToolbarButton(Panel3, "Scores", 106, 43, 20);
    AlphaB = MakeToolbarButton(Panel3, "Alphabit", 150, 47, 20);
    Pause = MakeToolbarButton(Panel3, "Pause", 202, 37, 20);
    Continue = MakeToolbarButton(Panel3, "Continue", 240, 51, 20);
    HideAllButtons = MakeToolbarButton(Panel3, "Hide and Begin", 306, 85, 20);
    Help = MakeToolbarButton(Panel3, "Help", 406, 29, 20);
    using std::placeholders::_1;
    using std::placeholders::_2;
    using std::placeholders::_3;
    using std::placeholders::_4;
    using std::placeholders::_5;
    // Fixes this as the object and passes on the five event arguments: sender, button, shift
    // state, X and Y. The auto parameter lets one lambda serve each mouse handler with that
    // signature.
    const auto bind = [this](auto handler) { return std::bind(handler, this, _1, _2, _3, _4, _5); };
    Quit->OnMouseDown = bind(&TForm1::QuitMouseDown);
    Quit->OnMouseUp = bind(&TForm1::QuitMouseUp);
    New->OnMouseDown = bind(&TForm1::NewMouseDown);
    New->OnMouseUp = bind(&TForm1::NewMouseUp);
    Scores->OnMouseDown = bind(&TForm1::ScoresMouseDown);
    Scores->OnMouseUp = bind(&TForm1::ScoresMouseUp);
    AlphaB->OnMouseDown = bind(&TForm1::AlphaBMouseDown);
    AlphaB->OnMouseUp = bind(&TForm1::AlphaBMouseUp);
    Pause->OnMouseDown = bind(&TForm1::PauseMouseDown);
    Pause->OnMouseUp = bind(&TForm1::PauseMouseUp);
    Continue->OnMouseDown = bind(&TForm1::ContinueMouseDown);
    Continue->OnMouseUp = bind(&TForm1::ContinueMouseUp);
    HideAllButtons->OnMouseDown = bind(&TForm1::HideAllButtonsMouseDown);
    HideAllButtons->OnMouseUp = bind(&TForm1::HideAllButtonsMouseUp);
    Help->OnMouseDown = bind(&TForm1::HelpMouseDown);
    Help->OnMouseUp = bind(&TForm1::HelpMouseUp);

    Speed = new TTrackBar(this, 1, 19, 10);
    Speed->setGeometry(132, 22, 187, 23);
    Speed->OnChange = [this] { SpeedChange(Speed); };
    Speed->setAccessibleName("Time words stay shown");

    Panel2 = new TPanel(this);
    Panel2->setGeometry(4, 46, 627, 17);
    Panel2->SetBevelOuter(TBevelCut::bvLowered);
    Panel2->SetColor(clSilver);
    Panel2->SetCaption("Time Remaining:");
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel2->setIndent(0);
    Time = new TProgressBar(Panel2, 0, 43);
    // The bar runs from x = 627 - 1 - 544 = 82 to 626, one pixel inside the panel's right edge.
    // Finish ends at the same x, lying over the bar's right end, so ShowPlayMode shows one of the
    // two at a time.
    Time->setGeometry(627 - 1 - 544, 1, 544, 15);
    Time->setAccessibleName("Time remaining");
    Finish = MakeToolbarButton(Panel2, "Finish", 627 - 1 - 45, 45, 17);
    Finish->OnMouseDown = bind(&TForm1::FinishMouseDown);
    Finish->OnMouseUp = bind(&TForm1::FinishMouseUp);

    Panel4 = new TPanel(this);
    Panel4->setGeometry(440, 0, 191, 46);
    Panel4->SetBevelOuter(TBevelCut::bvNone);
    Label1 = new TLabel(Panel4);
    Label1->SetCaption("Level");
    Label1->move(8, 4);
    SetTextColor(Label1, clWhite);
    LevelShow = MakeDisplay(Panel4, "Level", "1", 24, 2);
    LevelShow->setGeometry(2, 18, 43, 31);
    ScoreView = MakeDisplay(Panel4, "Score", "5000", 32, 3);
    ScoreView->setGeometry(191 - 139, 0, 139, 46);
    ScoreView->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Butts = new TImage(this);
    // The top at 66 plus the height of 387 reaches 453, the window's height. The surface has the
    // control's size, and ButtonRects are coordinates on it; the lowest button ends at 385.
    Butts->setGeometry(0, 66, 632, 387);
    Butts->CreateSurface(632, 387, clNavy);
    Butts->OnMouseUp = bind(&TForm1::ButtsMouseUp);
    Butts->ReadAs(TImage::Reading::ToolBar);
    but_up = MakePicture(this, ":/but_up.png");
    but_down = MakePicture(this, ":/but_down.png");
    FontPic = MakePicture(this, ":/FontPic.png");
    textspace = new TImage(this);
    // The size of one button's face: ButtonRects are 310 wide and 45 high. ComposeWord builds a
    // word here before DrawWord copies it to the board.
    textspace->resize(310, 45);
    textspace->CreateSurface(310, 45, clNavy);
    textspace->hide();
    // Made after Butts, so it lies over the middle of the board until the first PaintBoard hides
    // it.
    Begin = new TImage(this);
    Begin->LoadPictureAside(":/Begin.png");
    Begin->setGeometry(112, 152, 400, 200);
    Begin->setAccessibleName("Quillmere");
    // Set before ShowPlayMode, which compares it with the stored choice. The two agree here, so
    // the title starts without a note about the next New Game. Time, Finish and Panel2 must exist
    // by now.
    Untimed = UntimedPlayChosen();
    ShowPlayMode();

    // A learner's own word file comes in by a drop on the window or by Ctrl+O (FormKeyDown).
    AcceptFileDrops([this](const std::string& fileName) { FormFileDrop(fileName); });

    Timer1 = new TTimer(this, 10);
    Timer1->OnTimer = [this] { Timer1Timer(Timer1); };

    // Fills the button rectangles and glyph positions that PaintBoard and DrawWord read; nothing
    // may be drawn before it.
    InitLayout();
    ResetPresent();
    InitSlotButtons();
    InitToolbarKeys();
    // The board has the keyboard when the window appears: the arrow keys and Space are its.
    Butts->setFocus();
    // Without this, ShowDuration would keep its initial 0 until something else set it.
    ShowDuration = Speed->Position() * ShowTicksPerSpeedStep;
    StepLength = StartingStepLength;
    Level = 0;
    PickCount = 0;
    Paused = true;
    Running = false;
    // Depends on Running, Paused and Untimed, so it follows their assignment, and it needs Timer1
    // to exist.
    UpdateClock();
    // Seeds the generator from which ScrambleLeft draws its permutation.
    Randomize();
    wordFiles.Finish();
}

// Makes a panel that acts as a push button, at the top of its parent. Raised is its resting look;
// pressing shows only through the mouse handlers, which the caller must attach.
TPanel* TForm1::MakeToolbarButton(QWidget* parent, const char* caption, int left, int width, int height)
{
    auto* button = new TPanel(parent);
    button->setGeometry(left, 0, width, height);
    button->SetCaption(caption);
    button->ReadAsPushButton();
    button->SetBevelWidth(2);
    button->SetBevelOuter(TBevelCut::bvRaised);
    SetBackground(button, clSilver);
    return button;
}
