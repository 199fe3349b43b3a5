#include "platform/components/Announcement.h"
#include "platform/components/Form.h"
#include "platform/components/Image.h"
#include "platform/components/ListBox.h"
#include "platform/components/Zoom.h"
#include "platform/system/PlayerSettings.h"
#include "support/PlatformRecorder.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

namespace {

struct StepCase {
    int From;
    int Direction;
    int To;
};

TEST(ZoomSteps, GoUpAndDownTheStepsAndStopAtTheEnds)
{
    const StepCase cases[] = {
        {100, 1, 125}, {125, 1, 150}, {150, 1, 200}, {200, 1, 200},
        {200, -1, 150}, {150, -1, 125}, {125, -1, 100}, {100, -1, 100},
        // A percent that is no step counts as 100.
        {137, 1, 125}, {300, -1, 100}, {0, 0, 100},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(NextZoomStep(c.From, c.Direction), c.To) << c.From << " by " << c.Direction;
}

class Zooming : public testing::Test {
protected:
    void SetUp() override
    {
        form.SetBounds(10, 10, 200, 120);
        form.Show();
    }
    void TearDown() override { SetZoom(100); }

    void Press(int key, Qt::KeyboardModifiers modifiers)
    {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(&form, &event);
        }
    }

    PlatformRecorder recorder;
    TForm form {TForm::Kind::Dialog};
};

struct KeyCase {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Zoom; // after the key, from the zoom of the case before
    bool Taken;
};

TEST_F(Zooming, CtrlKeysStepEveryWindowLiveAndKeepTheStep)
{
    const KeyCase cases[] = {
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 125, true},
        {"Ctrl+Shift++", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150, true},
        {"Ctrl++ on the keypad", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200, true},
        {"Ctrl++ at the top", Qt::Key_Plus, Qt::ControlModifier, 200, true},
        {"+ alone", Qt::Key_Plus, Qt::NoModifier, 200, false},
        {"Ctrl+Alt+-", Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, 200, false},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 150, true},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 100, true},
        {"Ctrl+- at the bottom", Qt::Key_Minus, Qt::ControlModifier, 100, true},
    };
    for (const KeyCase& c : cases) {
        Press(c.Key, c.Modifiers);
        EXPECT_EQ(Zoom(), c.Zoom) << c.Name;
        EXPECT_EQ(form.size(), QSize(200, 120)) << c.Name;
        EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), c.Zoom / 100.0) << c.Name;
        // A screen reader hears the new step.
        EXPECT_EQ(TakeAnnouncement(), c.Taken ? "Zoom " + std::to_string(c.Zoom) + "%" : "") << c.Name;
    }
    EXPECT_EQ(PlayerSettings().value("Zoom").toInt(), 100);
    Press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(PlayerSettings().value("Zoom").toInt(), 125);
}

// Ctrl++ is typed with Shift on the key of =; a player who lets go of Shift first releases the key
// as =. The key is up all the same, and the next Ctrl++ takes the next step.
TEST_F(Zooming, CtrlPlusReleasedAsEqualsIsUp)
{
    constexpr quint32 EqualsKey = 21; // its X key code
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const int expected : {125, 150}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, ctrlShift, EqualsKey, 0, 0);
        QApplication::sendEvent(&form, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Equal, Qt::ControlModifier, EqualsKey, 0, 0);
        QApplication::sendEvent(&form, &release);
        EXPECT_EQ(Zoom(), expected);
    }
}

TEST_F(Zooming, TheSavedStepIsTakenAtStartAndAnythingElseIsIgnored)
{
    struct SavedCase {
        const char* Saved;
        int Zoom;
    };
    for (const SavedCase& c : {SavedCase {"150", 150}, {"300", 100}, {"abc", 100}, {"", 100}, {"200", 200}}) {
        SetZoom(100);
        PlayerSettings().setValue("Zoom", c.Saved);
        ApplySavedZoom();
        EXPECT_EQ(Zoom(), c.Zoom) << '"' << c.Saved << '"';
        EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), c.Zoom / 100.0) << '"' << c.Saved << '"';
    }
}

// A list row's picture in a zoomed window is the picture's own device pixels, not the 100% one
// smoothed up: a checkerboard of single pixels stays a checkerboard of 2 x 2 blocks.
TEST_F(Zooming, AListRowShowsItsPictureAtTheWindowsRatio)
{
    SetZoom(200);
    TImage picture(&form);
    picture.CreateSurface(8, 4, clWhite);
    picture.Canvas().BrushColor = clNavy;
    for (int y = 0; y < 4; ++y)
        for (int x = (y % 2); x < 8; x += 2)
            picture.Canvas().FillRect({x, y, x + 1, y + 1});
    TListBox list(&form);
    list.AddRow(picture.Canvas(), "row", "row");
    const QImage shown = list.item(0)->icon().pixmap(QSize(8, 4), 2.0).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, picture.Canvas().PictureAt(2.0));
    EXPECT_EQ(list.RowPicture(0).convertToFormat(QImage::Format_RGB32), picture.Canvas().Picture());
}

// A line of text drawn at 100%, in a font of the size and the hinting, made the first time that
// font is drawn.
QImage Text(int pixelSize, QFont::HintingPreference hinting)
{
    QImage image(320, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setHintingPreference(hinting);
    painter.setFont(font);
    painter.drawText(4, 30, "Quillmere, quillmere.example");
    return image;
}

// Qt draws the fonts it makes while it scales unhinted. Back at 100%, a font first drawn after the
// zoom is hinted as the desktop asks (Debian's fontconfig hints slightly), as before any zoom.
// The size is drawn nowhere else, so that its fonts are made here.
TEST_F(Zooming, TextIsHintedAgainBackAt100)
{
    ASSERT_NE(Text(23, QFont::PreferVerticalHinting), Text(23, QFont::PreferNoHinting)) << "the font takes no hinting";
    for (const int back : {200, 125}) {
        SetZoom(back);
        SetZoom(100);
    }
    EXPECT_NE(Text(29, QFont::PreferDefaultHinting), Text(29, QFont::PreferNoHinting));
}

} // namespace
