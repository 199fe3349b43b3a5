#include "platform/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every window shows the program's own icon, compiled in at the smallest and the largest size
// the desktop asks for, and the desktop learns which entry the windows belong to.
TEST(DesktopIdentity, EveryWindowShowsTheProgramsIcon)
{
    ShowAsDesktopProgram("example.quillmere.Quillmere");

    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.quillmere.Quillmere");
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << sizes.size() << " sizes";
    EXPECT_TRUE(sizes.contains(QSize(256, 256))) << sizes.size() << " sizes";
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    const QImage small = window.windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_GT(qAlpha(small.pixel(8, 8)), 0) << "the middle of the 16-pixel icon is transparent";
}

}
