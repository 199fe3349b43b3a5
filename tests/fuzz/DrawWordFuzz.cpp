// DrawWord with any bytes as the word paints nothing outside the button of its slot.
#include "FuzzGame.h"
#include "app/Unit1.h"
#include "platform/components/Image.h"

#include <QImage>

#include <cstring>

namespace {

bool SameOutside(const QImage& before, const QImage& after, const TRect& button)
{
    const auto same = [&](int y, int from, int to) {
        return std::memcmp(before.constScanLine(y) + from * 4, after.constScanLine(y) + from * 4, (to - from) * 4) == 0;
    };
    for (int y = 0; y < before.height(); ++y) {
        const bool crossesButton = y >= button.Top && y < button.Bottom;
        if (crossesButton ? !same(y, 0, button.Left) || !same(y, button.Right, before.width())
                          : !same(y, 0, before.width()))
            return false;
    }
    return true;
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
    // Shared until the drawing changes the board, which then gets a copy of its own.
    const QImage before = game.Butts->Canvas().Picture();
    FUZZ_ASSERT(before.depth() == 32);
    game.DrawWord(slot);
    const QImage& after = game.Butts->Canvas().Picture();
    FUZZ_ASSERT(after.size() == before.size() && after.format() == before.format());
    FUZZ_ASSERT(SameOutside(before, after, game.ButtonRects[static_cast<std::size_t>(slot)]));
    return 0;
}
