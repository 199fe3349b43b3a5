#include "platform/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    Application->SetTitle("Quillmere");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
