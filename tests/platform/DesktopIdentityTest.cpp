#include "platform/components/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every window shows the program's own icon, compiled in at the sizes title bars and task bars
// draw and no larger, and the desktop learns which entry the windows belong to, and with it the
// installed icon for larger views.
TEST(DesktopIdentity, EveryWindowShowsTheProgramsIcon)
{
    ShowAsDesktopProgram("example.quillmere.Quillmere");

    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.quillmere.Quillmere");
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 24, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side << " pixels missing from " << sizes.size() << " sizes";
    for (const QSize& size : sizes)
        EXPECT_LE(size.width(), 64) << "a window icon of " << size.width() << " pixels slows every start";
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    const QImage small = window.windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_GT(qAlpha(small.pixel(8, 8)), 0) << "the middle of the 16-pixel icon is transparent";
}

}
