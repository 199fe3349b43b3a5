#include "platform/Image.h"
#include "platform/Panel.h"
#include "support/PlatformRecorder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Release {
    TMouseButton button;
    int x;
    int y;
};

class PanelMouse : public testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 100);
        panel = new TPanel(&host);
        panel->setGeometry(10, 10, 60, 20);
        panel->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
            releases.push_back({button, x, y});
        };
        host.show();
    }

    PlatformRecorder recorder;
    QWidget host;
    TPanel* panel = nullptr;
    std::vector<Release> releases;
};

// A left press captures the pointer: the release counts even when it happens outside the panel.
TEST_F(PanelMouse, LeftReleaseOutsideIsReportedToThePressedPanel)
{
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(200, 70));
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].button, TMouseButton::mbLeft);
    EXPECT_EQ(releases[0].x, 200);
}

// Other buttons do not capture: their release counts only over the panel.
TEST_F(PanelMouse, RightReleaseCountsOnlyOverThePanel)
{
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(200, 70));
    EXPECT_TRUE(releases.empty());
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(6, 6));
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].button, TMouseButton::mbRight);
}

class CanvasCopy : public testing::Test {
protected:
    void SetUp() override
    {
        target.CreateSurface(10, 4, clNavy);
        source.CreateSurface(6, 4, clWhite);
        source.Canvas().BrushColor = clLime;
        source.Canvas().FillRect(TRect{0, 0, 3, 4});
    }

    TImage target{nullptr};
    TImage source{nullptr};
};

// Copies are opaque and clipped to the destination picture: nothing wraps or spills.
TEST_F(CanvasCopy, OpaqueAndClippedAtBothEdges)
{
    target.Canvas().CopyRect(TRect{-2, 0, 4, 4}, source.Canvas(), TRect{0, 0, 6, 4});
    EXPECT_EQ(target.Canvas().Pixels(0, 0), clLime);
    EXPECT_EQ(target.Canvas().Pixels(1, 0), clWhite);
    EXPECT_EQ(target.Canvas().Pixels(3, 3), clWhite);
    EXPECT_EQ(target.Canvas().Pixels(4, 0), clNavy);

    target.Canvas().CopyRect(TRect{7, 0, 13, 4}, source.Canvas(), TRect{0, 0, 6, 4});
    EXPECT_EQ(target.Canvas().Pixels(7, 2), clLime);
    EXPECT_EQ(target.Canvas().Pixels(9, 2), clLime);
    EXPECT_EQ(target.Canvas().Pixels(6, 2), clNavy);
}

TEST_F(CanvasCopy, EmptyRectangleDrawsNothing)
{
    target.Canvas().CopyRect(TRect{3, 0, 3, 4}, source.Canvas(), TRect{0, 0, 0, 4});
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(target.Canvas().Pixels(x, 1), clNavy) << x;
}

}
