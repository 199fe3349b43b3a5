#include "GameDriver.h"
#include "platform/components/Image.h"
#include "platform/components/Panel.h"
#include "platform/components/PictureSource.h"
#include "platform/components/Zoom.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <set>

namespace {

class ZoomedWindow : public GameDriver {
protected:
    void SetUp() override
    {
        GameDriver::SetUp();
        game->Show();
    }
    void TearDown() override
    {
        SetZoom(100);
        GameDriver::TearDown();
    }

    // A left click where the window system sees the place of the main window given in logical
    // pixels: in device pixels, as a pointer on the screen would click it.
    void ClickOnScreen(QPoint logical)
    {
        QWindow* window = game->windowHandle();
        const qreal ratio = window->devicePixelRatio();
        const QPointF device(std::floor(logical.x() * ratio), std::floor(logical.y() * ratio));
        const QPointF global = device + QPointF(window->handle()->geometry().topLeft());
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, device, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, device, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    QPoint CentreOf(TPanel* panel) const { return panel->mapTo(game, panel->rect().center()); }
    QPoint CentreOfSlot(int slot) const
    {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        return game->Butts->mapTo(game, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
};

TEST_F(ZoomedWindow, ClicksHitTheButtonsAtTheirScaledPlacesAtEveryStep)
{
    for (const int percent : ZoomSteps) {
        SetZoom(percent);
        ASSERT_EQ(game->size(), QSize(632, 453)) << percent << "%";
        ASSERT_DOUBLE_EQ(game->windowHandle()->devicePixelRatio(), percent / 100.0);
        ClickOnScreen(CentreOf(game->New));
        ASSERT_TRUE(game->Running) << "New Game at " << percent << "%";
        ClickOnScreen(CentreOf(game->HideAllButtons));
        ASSERT_TRUE(game->Hidden) << "Hide and Begin at " << percent << "%";
        // The last slot of each column, the farthest from the window's corner.
        for (const int slot : {7, 15}) {
            ClickOnScreen(CentreOfSlot(slot));
            EXPECT_EQ(FaceOf(slot), "revealed") << "slot " << slot << " at " << percent << "%";
        }
        EXPECT_EQ(FaceOf(6), "hidden") << percent << "%";
        Tick(DisplayTicks() + 1);
    }
}

QImage Picture(const QString& name)
{
    return QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_RGB32);
}

// A revealed face as the glyph renderer lays it out, made of the pictures drawn for the ratio:
// every glyph where its cell falls, in device pixels.
QImage FaceAt(const TForm1& game, const std::string& word, int ratio)
{
    const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
    QImage face = Picture(QStringLiteral("but_down") + suffix);
    const QImage strip = Picture(QStringLiteral("FontPic") + suffix);
    int width = 0;
    for (const char code : word)
        width += game.GlyphWidth[static_cast<std::uint8_t>(code) - 32];
    int x = (304 - width) / 2;
    for (const char code : word) {
        const int i = static_cast<std::uint8_t>(code) - 32;
        for (int row = 0; row < 36 * ratio; ++row)
            for (int column = 0; column < game.GlyphWidth[i] * ratio; ++column)
                face.setPixel((x + 4) * ratio + column, 5 * ratio + row,
                              strip.pixel(game.GlyphLeft[i] * ratio + column, row));
        x += game.GlyphWidth[i];
    }
    return face;
}

// At 200% the board is made of the pictures drawn for 200%, the glyphs in their places, and not of
// the 100% pictures blown up; the toolbar's words are drawn at the screen's resolution too.
TEST_F(ZoomedWindow, At200PercentTheBoardIsDrawnAtTheScreensResolution)
{
    StartGame();
    BeginPlay();
    ClickSlot(3);
    SetZoom(200);
    const QImage shown = game->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1264, 906));
    const auto slotOnScreen = [&](int slot) {
        const TRect r = game->ButtonRects[static_cast<std::size_t>(slot)];
        return shown.copy(2 * r.Left, 2 * (game->Butts->y() + r.Top), 2 * r.Width(), 2 * r.Height());
    };
    const QImage hidden = Picture(QStringLiteral("but_up@2x.png"));
    ASSERT_NE(hidden, Picture(QStringLiteral("but_up.png")).scaled(620, 90));
    EXPECT_EQ(slotOnScreen(0), hidden);
    EXPECT_EQ(slotOnScreen(15), hidden);
    EXPECT_EQ(slotOnScreen(3), FaceAt(*game, game->Words.Cells(0, 3), 2));
    // The gap between slots 0 and 1 is navy.
    EXPECT_EQ(shown.pixel(100, 2 * (game->Butts->y() + 45) + 1), QColor(0, 0, 128).rgb());

    // A word of the toolbar at 200% has device pixels of its own, not 2 x 2 copies.
    const QRect newGame(2 * CentreOf(game->New) - QPoint(40, 12), QSize(80, 24));
    int finer = 0;
    for (int y = newGame.top(); y < newGame.bottom(); y += 2)
        for (int x = newGame.left(); x < newGame.right(); x += 2)
            finer += shown.pixel(x, y) != shown.pixel(x + 1, y) || shown.pixel(x, y) != shown.pixel(x, y + 1);
    EXPECT_GT(finer, 0);
}

// At every ratio the game has pictures for, a face-down button is that ratio's picture, pixel for
// pixel, and a ratio without pictures of its own shows the 100% pixels as blocks, never smoothed.
TEST_F(ZoomedWindow, TheBoardTakesThePicturesOfItsRatio)
{
    StartGame();
    BeginPlay();
    const TRect r = game->ButtonRects[9];
    const QRect slot(r.Left, r.Top, r.Width(), r.Height());
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        const QImage board = game->Butts->Canvas().PictureAt(ratio);
        const QRect device = DeviceRect(slot, ratio);
        EXPECT_EQ(board.copy(device), Picture(QStringLiteral("but_up@%1x.png").arg(ratio))) << ratio;
    }
    // No colour of the face at 175% is a blend of two of the 100% face's.
    const QImage blocks = game->Butts->Canvas().PictureAt(1.75).copy(DeviceRect(slot, 1.75));
    const QImage plain = Picture(QStringLiteral("but_up.png"));
    std::set<QRgb> colours;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            colours.insert(plain.pixel(x, y));
    int blended = 0;
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            blended += !colours.contains(blocks.pixel(x, y));
    EXPECT_EQ(blended, 0);
}

} // namespace
