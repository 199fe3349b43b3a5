/*
 * Plays the game for the tests through its own mouse handlers and reads the result back from the
 * window's fields and drawn pixels. StartGame comes first, as it deals the pair keys that
 * PartnerOf relies on; BeginPlay then leads to the phase in which ClickSlot picks words. Slots 0
 * to 7 are the left column and 8 to 15 the right. FaceOf judges a slot by its picture alone, while
 * a GameSnapshot gathers state and picture for comparison.
 */
#include "GameDriver.h"

#include "platform/components/Image.h"
#include "platform/components/Panel.h"
#include "platform/components/ProgressBar.h"
#include "platform/system/Random.h"

#include <QHashFunctions>

namespace {
QImage SlotPicture(const TForm1& game, int slot)
{
    const TRect r = game.ButtonRects[static_cast<std::size_t>(slot)];
    return game.Butts->Canvas().Picture().copy(r.Left, r.Top, r.Width(), r.Height());
}

// Glyphs never reach the five top rows of a face.
QImage FaceMargin(const QImage& face)
{
    return face.copy(0, 0, face.width(), 5);
}

// The same rows within the three pixels of the frame that untimed play draws round a pick.
QImage MarginInsideFrame(const QImage& face)
{
    // Rows 3 and 4 are all that is left between the frame above and the glyphs below.
    return face.copy(3, 3, face.width() - 6, 2);
}
}

void GameDriver::StartGame()
{
    game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10);
    // Equal row numbers in columns 2 and 3 give each left slot exactly one partner on the right.
    for (int row = 0; row < 8; ++row) {
        game->Words.SetCells(2, row, std::to_string(row));
        game->Words.SetCells(3, row, std::to_string(row));
    }
}

void GameDriver::BeginPlay(int permRow)
{
    // Fed before the click, so that the value is waiting when the handler runs.
    FeedRandom({permRow});
    game->HideAllButtonsMouseUp(game->HideAllButtons, TMouseButton::mbLeft, 0, 10, 10);
}

void GameDriver::PauseCommand()
{
    game->PauseMouseUp(game->Pause, TMouseButton::mbLeft, 0, 10, 10);
}

void GameDriver::ContinueCommand()
{
    game->ContinueMouseUp(game->Continue, TMouseButton::mbLeft, 0, 10, 10);
}

void GameDriver::ClickSlot(int slot)
{
    const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
    ReleaseAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void GameDriver::ReleaseAt(int x, int y)
{
    game->ButtsMouseUp(game->Butts, TMouseButton::mbLeft, 0, x, y);
}

// Looks up the slot's key in the opposite key column: slot 10 reads column 3, row 2, and a match
// in column 2, row 5 gives slot 5. A failed search marks the test as failed but does not stop it,
// so the caller receives -1.
int GameDriver::PartnerOf(int slot) const
{
    const bool left = slot < 8;
    const std::string& key = game->Words.Cells(left ? 2 : 3, left ? slot : slot - 8);
    for (int row = 0; row < 8; ++row)
        if (game->Words.Cells(left ? 3 : 2, row) == key)
            return left ? row + 8 : row;
    ADD_FAILURE() << "no partner for slot " << slot;
    return -1;
}

int GameDriver::StandingSlot(int column, const std::string& text) const
{
    for (int row = 0; row < 8; ++row) {
        const int slot = 8 * column + row;
        if (game->Present[static_cast<std::size_t>(slot)] && game->Words.Cells(column, row) == text)
            return slot;
    }
    ADD_FAILURE() << "no " << text << " standing";
    return 8 * column;
}

void GameDriver::ClearTheRestOfTheLevel()
{
    for (int slot = 0; slot < 8; ++slot) {
        if (!game->Present[static_cast<std::size_t>(slot)])
            continue;
        ClickSlot(slot);
        ClickSlot(PartnerOf(slot));
        // Lets the display time of this pair run out before the next pick.
        Tick(DisplayTicks());
    }
}

int GameDriver::DisplayTicks() const
{
    return game->ShowDuration + 1;
}

void GameDriver::LastTimeStepNext()
{
    game->Time->SetPosition(0);
    // A step falls on the tick after StepLength counted ones, so the very next tick finds the bar
    // empty.
    game->TickCount = game->StepLength;
}

std::string GameDriver::FaceOf(int slot) const
{
    const QImage face = SlotPicture(*game, slot);
    if (face == game->but_up->Canvas().Picture())
        return "hidden";
    if (FaceMargin(face) == FaceMargin(game->but_down->Canvas().Picture()))
        return "revealed";
    if (MarginInsideFrame(face) == MarginInsideFrame(game->but_down->Canvas().Picture()))
        return "framed";
    // Built in the face's own format, because images of different formats never compare equal.
    QImage navy(face.size(), face.format());
    navy.fill(QColor(0, 0, 128));
    if (face == navy)
        return "blank";
    return "mixed";
}

bool GameDriver::AllFaces(const std::string& face) const
{
    for (int slot = 0; slot < 16; ++slot)
        if (FaceOf(slot) != face)
            return false;
    return true;
}

GameSnapshot GameSnapshot::Of(const TForm1& game)
{
    std::string table;
    // The separator keeps "ab", "c" distinct from "a", "bc".
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col)
            table += game.Words.Cells(col, row) + "|";
    return GameSnapshot{game.TickCount, game.ShowTicks, game.PickCount, game.Score, game.StepLength, game.Level,
                        game.Time->Position(), game.WordShowing, game.Paused, game.PairMatched, game.Hidden,
                        game.Running, game.Present, game.ScoreView->Caption(), game.LevelShow->Caption(), table,
                        !game.Begin->isHidden(), game.Butts->Canvas().Picture()};
}

// Present and the word table are not printed, so two unequal snapshots can look alike here.
void PrintTo(const GameSnapshot& s, std::ostream* out)
{
    *out << "{ticks " << s.TickCount << ", showTicks " << s.ShowTicks << ", picks " << s.PickCount << ", score "
         << s.Score << " \"" << s.ScoreCaption << "\", level " << s.Level << " \"" << s.LevelCaption << "\", step "
         << s.StepLength << ", time " << s.TimePosition << ", showing " << s.WordShowing << ", paused " << s.Paused
         << ", matched " << s.PairMatched << ", hidden " << s.Hidden << ", running " << s.Running << ", splash "
         << s.SplashUp << ", board #" << qHashBits(s.Board.constBits(), static_cast<std::size_t>(s.Board.sizeInBytes())) << "}";
}
