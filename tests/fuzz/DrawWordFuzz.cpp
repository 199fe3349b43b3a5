// DrawWord with any bytes as the word paints nothing outside the button of its slot.
#include "FuzzGame.h"
#include "app/Unit1.h"
#include "platform/Image.h"

#include <QPainter>

namespace {

// The board with the slot's button blanked out.
QImage OutsideButton(const TForm1& game, int slot)
{
    QImage board = game.Butts->Canvas().Picture().copy();
    const TRect button = game.ButtonRects[static_cast<std::size_t>(slot)];
    QPainter(&board).fillRect(button.Left, button.Top, button.Width(), button.Height(), Qt::magenta);
    return board;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    TForm1& game = FuzzGame();
    const int slot = data[0] % 16;
    const bool left = slot < 8;
    game.Words.SetCells(left ? 0 : 1, left ? slot : slot - 8, BytesOf(data + 1, size - 1));
    const QImage before = OutsideButton(game, slot);
    game.DrawWord(slot);
    FUZZ_ASSERT(OutsideButton(game, slot) == before);
    return 0;
}
