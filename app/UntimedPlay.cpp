/*
 * Keeps two modes apart: the player's stored choice, and Untimed, the mode of the game on the
 * board. They may differ until the next New Game, and the title and the spoken texts then mention
 * both. Finish ends an untimed game and opens its review.
 */
#include "app/UntimedPlay.h"

#include "app/Unit1.h"
#include "platform/components/Announcement.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/system/PlayerSettings.h"
#include "wordlib/MakerInfo.h"

#include <string>

namespace {
constexpr char UntimedKey[] = "Untimed";
}

bool UntimedPlayChosen()
{
    return PlayerSettings().value(UntimedKey, false).toBool();
}

void ChooseUntimedPlay(bool untimed)
{
    PlayerSettings().setValue(UntimedKey, untimed);
}

std::string DescribePlayMode(bool untimed)
{
    // With a timed game on the board and untimed play chosen, this gives "Timed play. Untimed from
    // the next New Game."
    std::string mode = untimed ? "Untimed play: no clock, F finishes the game." : "Timed play.";
    if (UntimedPlayChosen() != untimed)
        mode += UntimedPlayChosen() ? " Untimed from the next New Game." : " Timed from the next New Game.";
    else
        mode += untimed ? " T chooses the timed game." : " T chooses untimed play.";
    return mode;
}

void TForm1::ToggleUntimed()
{
    // Flips the stored choice and leaves Untimed alone, so the current game keeps its mode. During
    // a timed game, a first call announces untimed play from the next New Game; a second announces
    // that timed play goes on.
    ChooseUntimedPlay(!UntimedPlayChosen());
    ShowPlayMode();
    Announce(UntimedPlayChosen() == Untimed ? std::string(Untimed ? "Untimed play goes on" : "Timed play goes on")
                                            : std::string(UntimedPlayChosen() ? "Untimed play" : "Timed play")
                                                  + " from the next New Game");
}

// The time bar's place and the title show the mode of the game on the board; the title also
// tells of a choice that waits for the next New Game. The timed game's window stays as it was
// designed, its title apart.
void TForm1::ShowPlayMode()
{
    Time->setVisible(!Untimed);
    Finish->setVisible(Untimed);
    Panel2->SetCaption(Untimed ? "Untimed" : "Time Remaining:");
    std::string title = std::string("Quillmere  --  ") + (Untimed ? "Untimed  --  " : "") + MakerWebAddress;
    if (UntimedPlayChosen() != Untimed)
        title += UntimedPlayChosen() ? "  --  untimed from the next New Game" : "  --  timed from the next New Game";
    SetCaption(title);
    DescribeSpeech();
}

void TForm1::FinishGame()
{
    if (!Running || !Untimed)
        return;
    // Cleared before UpdateClock, which depends on it; a repeated call then stops at the guard
    // above.
    Running = false;
    UpdateClock();
    PaintBoard();
    RecordGameFinished();
}

void TForm1::FinishMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Finish->SetBevelOuter(TBevelCut::bvLowered);
}

void TForm1::FinishMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Finish->SetBevelOuter(TBevelCut::bvRaised);
    // FinishGame has the same guard, but without this one a release outside an untimed game would
    // still open the review. The bevel is raised first, so the button never stays pressed.
    if (!Running || !Untimed)
        return;
    FinishGame();
    ShowReview();
}
