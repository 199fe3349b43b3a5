#include "app/Unit1.h"

#include "platform/components/Image.h"

#include <string>

namespace {
// Where the game stands, in the words a screen reader says with the board.
std::string Phase(const TForm1& game)
{
    if (!game.Running)
        return "between games";
    const std::string mode = game.Untimed ? "untimed, " : "";
    if (game.Paused)
        return mode + "paused";
    return mode + (game.Hidden ? "finding pairs" : "studying");
}
}

// The board reads as a tool bar, whose name a screen reader says with the focused button when the
// player asks where the focus is, and not at each move of the ring.
void TForm1::NamePhase()
{
    const QString name = QString::fromStdString("Board, " + Phase(*this));
    // A screen reader is told of every name set, changed or not.
    if (Butts->accessibleName() != name)
        Butts->setAccessibleName(name);
}
