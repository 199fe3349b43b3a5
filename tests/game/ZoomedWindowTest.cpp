#include "GameDriver.h"
#include "platform/components/Image.h"
#include "platform/components/Panel.h"
#include "platform/components/Zoom.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>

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

// Every pixel of the board at 100% is a 2 x 2 block of one colour at 200%, the toolbar's words
// apart, which are drawn at the screen's resolution and not blown up.
TEST_F(ZoomedWindow, At200PercentTheBoardIsSharpAndTheTextFine)
{
    StartGame();
    ClickSlot(3);
    const QImage board = game->Butts->Canvas().Picture();
    SetZoom(200);
    const QImage shown = game->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1264, 906));
    const int top = game->Butts->y();
    int unlike = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                unlike += shown.pixel(2 * x + d.x(), 2 * (top + y) + d.y()) != board.pixel(x, y);
    EXPECT_EQ(unlike, 0);

    // A word of the toolbar at 200% has device pixels of their own, not 2 x 2 copies.
    const QRect newGame(2 * CentreOf(game->New) - QPoint(40, 12), QSize(80, 24));
    int finer = 0;
    for (int y = newGame.top(); y < newGame.bottom(); y += 2)
        for (int x = newGame.left(); x < newGame.right(); x += 2)
            finer += shown.pixel(x, y) != shown.pixel(x + 1, y) || shown.pixel(x, y) != shown.pixel(x, y + 1);
    EXPECT_GT(finer, 0);
}

} // namespace
