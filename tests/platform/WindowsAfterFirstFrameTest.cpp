#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/PlatformError.h"
#include "support/PlatformRecorder.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What happened, in order, across the windows of one start.
std::vector<std::string> Journal;
// The side window whose constructor fails, if any.
int FailingWindow = 0;

// A main window that notes its first paint and its presses, and can act at its first paint, as
// an input or a handler that comes before anything queued then would.
class MainWindow : public TForm {
public:
    MainWindow()
        : TForm(Kind::MainWindow)
    {
        resize(200, 100);
        Journal.push_back("main made");
    }
    static inline std::function<void(MainWindow*)> AtFirstPaint;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TForm::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        Journal.push_back("main painted");
        if (AtFirstPaint)
            AtFirstPaint(this);
    }
    void mousePressEvent(QMouseEvent*) override { Journal.push_back("main pressed"); }

private:
    bool painted_ = false;
};

template <int N>
class SideWindow : public TForm {
public:
    SideWindow()
        : TForm(Kind::Dialog)
    {
        if (N == FailingWindow)
            throw FileOpenError("side " + std::to_string(N));
        Journal.push_back("side " + std::to_string(N) + " made");
    }
};

MainWindow* Main = nullptr;
SideWindow<1>* First = nullptr;
SideWindow<2>* Second = nullptr;

QIcon JournalIcon()
{
    Journal.push_back("icon made");
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

class WindowsAfterFirstFrame : public testing::Test {
protected:
    void SetUp() override
    {
        // A start of its own: the application forgets the windows other tests left active.
        Application->DestroyForms();
        Journal.clear();
        MainWindow::AtFirstPaint = nullptr;
        FailingWindow = 0;
    }
    void TearDown() override { Application->DestroyForms(); }

    // Starts the program as the game does and runs its event loop until both side windows are
    // made, or the start has ended without them.
    void Start()
    {
        Application->ShowMainFormFirst();
        Application->SetWindowIcon(JournalIcon);
        Application->CreateForm(Main);
        Application->CreateFormLater(First);
        Application->CreateFormLater(Second);
        EXPECT_EQ(Journal, std::vector<std::string>{"main made"}) << "a side window was made before the loop";
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [] {
            if (Second != nullptr)
                QCoreApplication::exit(0);
        });
        done.start(1);
        QTimer tooLong;
        tooLong.setSingleShot(true);
        QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        tooLong.start(5000);
        Application->Run();
        EXPECT_TRUE(tooLong.isActive()) << "the start took more than five seconds";
    }

    PlatformRecorder recorder;
};

// The side windows are made once the main window has been drawn, in the order they were asked
// for, with no input or handler to hurry them.
TEST_F(WindowsAfterFirstFrame, AreMadeAfterTheMainWindowIsDrawn)
{
    Start();
    EXPECT_EQ(Journal, (std::vector<std::string>{"main made", "main painted", "icon made", "side 1 made", "side 2 made"}));
}

// Whatever comes before they are made, an input or a handler run under the guard, finds every
// window made: they are made first, in their order.
TEST_F(WindowsAfterFirstFrame, AreMadeBeforeTheFirstInputOrHandler)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow*)> act;
        const char* acted;
    };
    const std::vector<Case> cases = {
        {"a press", [](MainWindow* window) { QTest::mousePress(window, Qt::LeftButton); }, "main pressed"},
        {"a handler",
         [](MainWindow*) {
             Application->Guard([] { Journal.push_back(Second != nullptr ? "handler ran" : "handler ran too soon"); });
         },
         "handler ran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal.clear();
        MainWindow::AtFirstPaint = c.act;
        Start();
        EXPECT_EQ(Journal, (std::vector<std::string>{"main made", "main painted", "icon made", "side 1 made", "side 2 made", c.acted}));
        Application->DestroyForms();
    }
}

// A side window that cannot be made ends the program as a failed start does: its error is told,
// the main window goes, the windows after it are not made, and no handler runs any more.
TEST_F(WindowsAfterFirstFrame, OneThatFailsEndsTheStart)
{
    FailingWindow = 1;
    Start();
    EXPECT_EQ(Journal, (std::vector<std::string>{"main made", "main painted", "icon made"}));
    EXPECT_EQ(recorder.Messages.size(), 1u);
    EXPECT_EQ(Second, nullptr);
    EXPECT_FALSE(Main->isVisible());
    bool ran = false;
    Application->Guard([&] { ran = true; });
    EXPECT_FALSE(ran);
}

}

// A message box shown before the first frame, as when the folder's game already runs, has the
// program's icon all the same.
TEST_F(WindowsAfterFirstFrame, TheIconComesSoonerForAMessageBox)
{
    Application->ShowMainFormFirst();
    Application->SetWindowIcon(JournalIcon);
    EXPECT_TRUE(Journal.empty());
    Application->ShowMessage("Quillmere is already running in this folder");
    EXPECT_EQ(Journal, std::vector<std::string>{"icon made"});
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}
