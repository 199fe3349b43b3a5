#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/PlatformError.h"
#include "support/PlatformRecorder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// A dialog that records its show, hide and deactivation handlers in order.
class RecordingForm : public TForm {
public:
    explicit RecordingForm(std::vector<std::string>& events, bool failOnShow = false)
        : TForm(Kind::Dialog)
        , events_(events)
        , failOnShow_(failOnShow)
    {
    }
    void FormShow() override
    {
        events_.push_back(std::string("show:") + (isVisible() ? "visible" : "hidden"));
        if (failOnShow_)
            throw ConvertError("x1", false);
    }
    void FormHide() override { events_.push_back("hide"); }
    void FormDeactivate() override
    {
        events_.push_back("deactivate");
        Hide();
    }

private:
    std::vector<std::string>& events_;
    bool failOnShow_;
};

class ApplicationGuard : public testing::Test {
protected:
    PlatformRecorder recorder;
};

// Whatever a handler raises ends the handler and becomes one message; nothing escapes.
TEST_F(ApplicationGuard, ReportsEveryErrorAndSwallowsIt)
{
    bool after = false;
    Application->Guard([&] {
        throw FileOpenError("Quillmere w50.txt");
        after = true;
    });
    Application->Guard([] { throw std::runtime_error("plain error"); });
    Application->Guard([] { throw 42; });
    EXPECT_FALSE(after);
    ASSERT_EQ(recorder.Messages.size(), 3u);
    EXPECT_NE(recorder.Messages[0].find("Quillmere w50.txt"), std::string::npos);
    EXPECT_EQ(recorder.Messages[1], "plain error");
}

// An action left to run once the handlers return runs under the guard too: its error is reported,
// and the actions after it still run.
TEST_F(ApplicationGuard, WaitingActionsRunUnderTheGuard)
{
    std::vector<std::string> journal;
    Application->Guard([&] {
        Application->WhenHandlersReturn([] { throw std::runtime_error("waiting error"); });
        Application->WhenHandlersReturn([&] { journal.push_back("second ran"); });
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"waiting error"});
    EXPECT_EQ(journal, std::vector<std::string>{"second ran"});
}

// A quit asked for inside a handler ends the event loop only once the handler has returned:
// events handled meanwhile, in the handler, find the loop still running, and then it ends.
TEST_F(ApplicationGuard, TerminateTakesEffectOnceTheHandlerHasReturned)
{
    QEventLoop loop;
    std::vector<std::string> journal;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            Application->Guard([&] {
                Application->Terminate();
                QCoreApplication::processEvents();
                journal.push_back(loop.isRunning() ? "running in the handler" : "ended in the handler");
            });
            // Ends the loop with another status if the quit has not ended it first.
            QMetaObject::invokeMethod(
                &loop,
                [&] {
                    if (loop.isRunning())
                        loop.exit(2);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    EXPECT_EQ(loop.exec(), 0) << "the quit should have ended the loop";
    EXPECT_EQ(journal, std::vector<std::string>{"running in the handler"});
    EXPECT_TRUE(Application->Terminated());
}

class FormEvents : public ApplicationGuard {
protected:
    std::vector<std::string> events;
};

// The show handler runs inside Show, with the window already visible, and only when it was hidden.
TEST_F(FormEvents, ShowAndHideRunTheirHandlersOncePerChange)
{
    RecordingForm form(events);
    form.Show();
    form.Show();
    form.Hide();
    form.Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"show:visible", "hide"}));
}

// A dialog that leaves a control until it is first shown, recording when it was made.
class LateControlForm : public TForm {
public:
    explicit LateControlForm(std::vector<std::string>& events)
        : TForm(Kind::Dialog)
        , events_(events)
    {
    }
    QWidget* Control = nullptr;

protected:
    void MakeControls() override
    {
        events_.push_back(std::string("make:") + (isVisible() ? "visible" : "hidden"));
        // A text box, which would take a dropped file for text to insert.
        Control = new QPlainTextEdit(this);
    }
    void FormShow() override { events_.push_back("show"); }

private:
    std::vector<std::string>& events_;
};

// The control is made once, while the window is still hidden, however the window is first shown:
// it shows with the window, the show handler finds it, and it leaves dropped files to the window.
TEST_F(FormEvents, ControlsLeftUntilShownAreThereWhenItShows)
{
    const std::vector<std::pair<const char*, void (*)(TForm&)>> ways = {
        {"Show", [](TForm& form) { form.Show(); }},
        {"show", [](TForm& form) { form.show(); }},
        {"BringToFront", [](TForm& form) { form.BringToFront(); }},
    };
    for (const auto& [name, show] : ways) {
        SCOPED_TRACE(name);
        events.clear();
        LateControlForm form(events);
        form.AcceptFileDrops([](const std::string&) { });
        EXPECT_EQ(form.Control, nullptr);
        show(form);
        ASSERT_NE(form.Control, nullptr);
        EXPECT_TRUE(form.Control->isVisible());
        EXPECT_FALSE(form.Control->acceptDrops()) << "a dropped file goes to the window";
        form.Hide();
        form.Show();
        EXPECT_EQ(events.front(), "make:hidden");
        EXPECT_EQ(std::count(events.begin(), events.end(), "make:hidden"), 1);
    }
}

// An error in the show handler is reported, and the window still opens.
TEST_F(FormEvents, FailingShowHandlerStillOpensTheWindow)
{
    RecordingForm form(events, true);
    form.Show();
    EXPECT_TRUE(form.Visible());
    ASSERT_EQ(recorder.Messages.size(), 1u);
    EXPECT_NE(recorder.Messages[0].find("'x1'"), std::string::npos);
}

// The close box hides a dialog through its hide handler; it is not destroyed.
TEST_F(FormEvents, CloseBoxHidesADialog)
{
    RecordingForm form(events);
    form.Show();
    QCloseEvent close;
    QCoreApplication::sendEvent(&form, &close);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(events.back(), "hide");
}

// A shown window is deactivated when another window of the program becomes active, not when the
// program loses the focus to another application, which the window system reports as no focus
// window at all.
TEST_F(FormEvents, DeactivationOnlyByAnotherWindowOfTheProgram)
{
    std::vector<std::string> mainEvents;
    RecordingForm side(events);
    RecordingForm main(mainEvents);
    main.Show();
    side.Show();
    const auto focusGoesTo = [](QWindow* window) { emit qApp->focusWindowChanged(window); };
    focusGoesTo(side.windowHandle());
    focusGoesTo(side.windowHandle());
    focusGoesTo(nullptr);
    EXPECT_TRUE(side.Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show:visible"}));

    focusGoesTo(main.windowHandle());
    EXPECT_FALSE(side.Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show:visible", "deactivate", "hide"}));
    EXPECT_EQ(mainEvents, (std::vector<std::string>{"show:visible"}));
}

}
