#include "platform/accessibility/Accessible.h"
#include "platform/components/Application.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player's settings (whether speech is on) stay out of the tests' reach.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    InstallAccessibleInterfaces();
    Application->SetTitle("Quillmere");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
