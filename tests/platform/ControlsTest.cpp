#include "platform/components/Image.h"
#include "platform/components/Palette.h"
#include "platform/components/Panel.h"
#include "support/PlatformRecorder.h"
#include "support/TempDirTest.h"

#include <QFont>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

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

struct PressRelease {
    const char* Name;
    const char* Pressed;
    Qt::MouseButton Button;
    QPoint ReleaseAt; // in the window
    const char* Receiver; // "" when no control gets the release
    QPoint ReceivedAt; // in the receiver
};
void PrintTo(const PressRelease& c, std::ostream* out)
{
    *out << c.Name;
}

// Two panels and a picture control side by side in one window, as on the main window's toolbar
// and board, each recording the releases reported to it.
class ReleaseTarget : public testing::TestWithParam<PressRelease> {
protected:
    void SetUp() override
    {
        window.resize(300, 130);
        AddControl("left panel", new TPanel(&window), QRect(10, 10, 60, 20));
        AddControl("right panel", new TPanel(&window), QRect(100, 10, 60, 20));
        AddControl("image", new TImage(&window), QRect(10, 50, 200, 60));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class Control>
    void AddControl(const std::string& name, Control* control, const QRect& place)
    {
        control->setGeometry(place);
        control->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            received.push_back({name, QPoint(x, y)});
        };
        controls[name] = control;
    }

    QPoint CentreOf(const std::string& name) const
    {
        return controls.at(name)->geometry().center();
    }

    PlatformRecorder recorder;
    QWidget window;
    std::map<std::string, QWidget*> controls;
    std::vector<std::pair<std::string, QPoint>> received;
};

// Only a left press captures the pointer; the release of any other button is reported to the
// control under the pointer, in that control's own coordinates, or to none.
TEST_P(ReleaseTarget, LeftReleaseToThePressedControlOthersToTheOneUnderThePointer)
{
    const PressRelease& c = GetParam();
    QTest::mousePress(window.windowHandle(), c.Button, {}, CentreOf(c.Pressed));
    QTest::mouseRelease(window.windowHandle(), c.Button, {}, c.ReleaseAt);
    if (*c.Receiver == '\0') {
        EXPECT_TRUE(received.empty()) << "reported to " << received.front().first;
        return;
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, c.Receiver);
    EXPECT_EQ(received[0].second, c.ReceivedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReleaseTarget,
    testing::Values(
        // name, pressed control, button, release in the window, receiver, release in the receiver
        PressRelease{"LeftOnOtherPanel", "left panel", Qt::LeftButton, {120, 15}, "left panel", {110, 5}},
        PressRelease{"LeftOnImage", "image", Qt::LeftButton, {20, 20}, "image", {10, -30}},
        PressRelease{"LeftOnNothing", "left panel", Qt::LeftButton, {250, 20}, "left panel", {240, 10}},
        PressRelease{"RightOnSamePanel", "left panel", Qt::RightButton, {12, 12}, "left panel", {2, 2}},
        PressRelease{"RightOnOtherPanel", "left panel", Qt::RightButton, {120, 15}, "right panel", {20, 5}},
        PressRelease{"RightPanelToImage", "right panel", Qt::RightButton, {100, 60}, "image", {90, 10}},
        PressRelease{"RightImageToPanel", "image", Qt::RightButton, {15, 12}, "left panel", {5, 2}},
        PressRelease{"MiddleImageToPanel", "image", Qt::MiddleButton, {150, 25}, "right panel", {50, 15}},
        PressRelease{"RightOnWindowBackground", "image", Qt::RightButton, {250, 20}, "", {}},
        PressRelease{"RightOutsideTheWindow", "left panel", Qt::RightButton, {-30, 200}, "", {}}),
    [](const testing::TestParamInfo<PressRelease>& info) { return std::string(info.param.Name); });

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

// A surface shows its colour on screen before anything is drawn on it, and what is drawn on it
// afterwards, the rest still in its colour.
TEST(ImageSurface, ShowsItsColourAndThenWhatIsDrawn)
{
    TImage image(nullptr);
    image.resize(10, 4);
    image.CreateSurface(10, 4, clNavy);
    const auto shown = [&image](int x, int y) { return image.grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(shown(0, 0), ToQColor(clNavy));
    EXPECT_EQ(shown(9, 3), ToQColor(clNavy));

    image.Canvas().BrushColor = clLime;
    image.Canvas().FillRect(TRect{0, 0, 3, 4});
    EXPECT_EQ(shown(2, 1), ToQColor(clLime));
    EXPECT_EQ(shown(3, 1), ToQColor(clNavy));
}

using PictureAside = TempDirTest;

// A picture decoded aside shows as one decoded when painted; a picture or surface given after it
// takes its place, however far the decoding aside has got.
TEST_F(PictureAside, ShowsAsDecodedInTurnAndGivesWayToALaterPicture)
{
    for (const auto& [name, color] : {std::pair{"red.png", Qt::red}, std::pair{"blue.png", Qt::blue}}) {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(color);
        ASSERT_TRUE(picture.save(name, "png"));
    }
    const auto shown = [](TImage& image) { return image.grab().toImage().pixelColor(7, 5); };

    TImage aside(nullptr);
    aside.LoadPictureAside("red.png");
    EXPECT_EQ(aside.size(), QSize(8, 6));
    EXPECT_EQ(shown(aside), QColor(Qt::red));

    TImage replaced(nullptr);
    replaced.LoadPictureAside("red.png");
    replaced.LoadPicture("blue.png");
    EXPECT_EQ(shown(replaced), QColor(Qt::blue));

    TImage surface(nullptr);
    surface.LoadPictureAside("red.png");
    surface.CreateSurface(8, 6, clNavy);
    surface.Canvas().BrushColor = clLime;
    surface.Canvas().FillRect(TRect{0, 0, 1, 1});
    EXPECT_EQ(shown(surface), ToQColor(clNavy));

    // Destroyed before anything needed it, the picture's decoding is waited for, not left running.
    TImage unused(nullptr);
    unused.LoadPictureAside("blue.png");
}

// A font is named by the family the system draws for it: the family itself when installed, else
// its first installed substitute, else the name as given, for Qt to find a fallback.
TEST(FontFamily, IsTheOneDrawn)
{
    QFont::insertSubstitutions("Quillmere Absent Serif", {"Quillmere Absent Sans", "DejaVu Sans", "Liberation Sans"});
    // Qt keeps substitutes in lower case, and matches families so.
    EXPECT_EQ(InstalledFamily("Quillmere Absent Serif").toLower(), "dejavu sans");
    EXPECT_EQ(InstalledFamily("Liberation Sans"), "Liberation Sans");
    EXPECT_EQ(InstalledFamily("Quillmere Absent Mono"), "Quillmere Absent Mono");
}
