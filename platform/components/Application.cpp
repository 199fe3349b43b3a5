#include "platform/components/Application.h"

#include "platform/components/Form.h"
#include "platform/components/FormKeys.h"
#include "platform/components/Palette.h"
#include "platform/system/FileBytes.h"
#include "platform/system/SystemSound.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QWindow>

#include <stdexcept>
#include <utility>

namespace {
TApplication TheApplication;

// What the player does: none of it may reach a window before the start is finished.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Sees every event of the program before it is delivered: the main window's first paint, which
// goes out to the window system as the handling of that event ends, and the first input.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* mainWindow, std::function<bool()> finishStart)
        : QObject(qApp)
        , mainWindow_(mainWindow)
        , finishStart_(std::move(finishStart))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An input the start could not be finished for is dropped: the program is ending.
        if (IsInput(event->type()))
            return !finishStart_();
        if (watched == mainWindow_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(this, [this] { finishStart_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* mainWindow_;
    std::function<bool()> finishStart_;
    bool painted_ = false;
};
}

TApplication* Application = &TheApplication;

void TApplication::Initialize()
{
    // The windows are laid out for the classic Windows fonts; these are their metric-compatible
    // or closest free counterparts.
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QApplication::setFont(QFont(InstalledFamily("MS Sans Serif")));
    QApplication::setQuitOnLastWindowClosed(false);
    FailWritesBeyondSizeLimit();
    RouteKeysToForms();
    SetWindowSystemBeep(QApplication::beep);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* window) {
        if (window == nullptr)
            return;
        // A message box of ours is no reason to close a side window: the report of a
        // damaged score log would otherwise close the Scores window it was shown for.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TForm*>(widget);
            if (form != nullptr && widget->windowHandle() == window) {
                WindowActivated(form);
                return;
            }
        }
    });
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::Adopt(TForm* form, std::function<void()> destroy)
{
    if (mainForm_ == nullptr)
        mainForm_ = form;
    else if (mainForm_->FileDropHandler())
        // A file dropped on any window of the program goes where one dropped on the main window goes.
        form->AcceptFileDrops(mainForm_->FileDropHandler());
    destroyers_.push_back(std::move(destroy));
}

void TApplication::Run()
{
    if (terminated_ || mainForm_ == nullptr)
        return;
    if (!waitingSteps_.empty()) {
        firstFrameWatch_ = new FirstFrameWatch(mainForm_, [this] { return FinishStart(); });
        qApp->installEventFilter(firstFrameWatch_);
    }
    mainForm_->Show();
    mainFormShown_ = true;
    QApplication::exec();
}

void TApplication::SetWindowIcon(std::function<QIcon()> makeIcon)
{
    makeIcon_ = std::move(makeIcon);
    AfterFirstFrame([this] { ApplyWindowIcon(); });
}

void TApplication::ApplyWindowIcon()
{
    if (makeIcon_)
        QApplication::setWindowIcon(std::exchange(makeIcon_, {})());
}

void TApplication::AfterFirstFrame(std::function<void()> step)
{
    waitingSteps_.push_back(std::move(step));
    if (!showMainFormFirst_)
        FinishStart();
}

bool TApplication::FinishStart()
{
    if (startFailed_)
        return false;
    if (waitingSteps_.empty())
        return true;
    // Taken first: a step that runs a handler does not start the same steps again.
    const std::vector<std::function<void()>> steps = std::exchange(waitingSteps_, {});
    if (!mainFormShown_) {
        // Still at start-up: a failure is the start's, as with CreateForm.
        for (const auto& step : steps)
            step();
        return true;
    }
    try {
        for (const auto& step : steps)
            step();
    } catch (const std::exception& error) {
        AbandonStart(error);
        return false;
    } catch (...) {
        AbandonStart(std::runtime_error("An unexpected error occurred."));
        return false;
    }
    if (firstFrameWatch_ != nullptr) {
        qApp->removeEventFilter(firstFrameWatch_);
        // It may be the caller.
        firstFrameWatch_->deleteLater();
        firstFrameWatch_ = nullptr;
    }
    return true;
}

void TApplication::DestroyForms()
{
    while (!destroyers_.empty()) {
        destroyers_.back()();
        destroyers_.pop_back();
    }
    mainForm_ = nullptr;
    activeForm_ = nullptr;
    waitingSteps_.clear();
    makeIcon_ = nullptr;
    delete firstFrameWatch_;
    firstFrameWatch_ = nullptr;
    showMainFormFirst_ = false;
    mainFormShown_ = false;
    startFailed_ = false;
}

void TApplication::AbandonStart(const std::exception& error)
{
    // As when a window fails at start-up: the error is told, no window stays on screen, and the
    // program ends without handling anything more; the steps after it are not taken.
    startFailed_ = true;
    mainForm_->hide();
    ShowException(error);
    QCoreApplication::exit(0);
}

void TApplication::Guard(const std::function<void()>& handler)
{
    // Once the main window is up, any handler may reach any window: the start is finished first.
    if (mainFormShown_ && !FinishStart())
        return;
    RunGuarded(handler);
}

void TApplication::RunGuarded(const std::function<void()>& handler)
{
    if (startFailed_)
        return;
    // The report counts as part of the handler: a quit requested before the error must not take
    // the message box away before it has been read.
    ++runningHandlers_;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("An unexpected error occurred."));
    }
    --runningHandlers_;
    PostWaitingActions();
}

void TApplication::ShowException(const std::exception& error)
{
    ApplyWindowIcon();
    if (messageHandler_) {
        messageHandler_(error.what());
        return;
    }
    QMessageBox::critical(nullptr, QString::fromStdString(title_), QString::fromLocal8Bit(error.what()));
}

void TApplication::ShowMessage(const std::string& text)
{
    ApplyWindowIcon();
    if (messageHandler_) {
        messageHandler_(text);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), QString::fromStdString(title_), QString::fromStdString(text));
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Not QCoreApplication::quit(), which closes every window at once, in the middle of the
    // handler that asked.
    WhenHandlersReturn([this] {
        if (terminated_)
            QCoreApplication::exit(0);
    });
}

void TApplication::WhenHandlersReturn(std::function<void()> action)
{
    waitingActions_.push_back(std::move(action));
    PostWaitingActions();
}

void TApplication::PostWaitingActions()
{
    if (runningHandlers_ > 0 || waitingActions_.empty())
        return;
    QMetaObject::invokeMethod(
        qApp,
        [this, actions = std::exchange(waitingActions_, {})] {
            // An action waits on a handler that has run: when that handler needed no window still
            // waiting, neither does its action.
            for (const auto& action : actions)
                RunGuarded(action);
        },
        Qt::QueuedConnection);
}

void TApplication::WindowActivated(TForm* form)
{
    TForm* previous = activeForm_;
    activeForm_ = form;
    if (previous != nullptr && previous != form && previous->Visible())
        Guard([previous] { previous->FormDeactivate(); });
}

void TApplication::SetMessageHandler(std::function<void(const std::string&)> handler)
{
    messageHandler_ = std::move(handler);
}
