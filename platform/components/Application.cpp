#include "platform/components/Application.h"

#include "platform/components/Form.h"
#include "platform/components/FormKeys.h"
#include "platform/system/FileBytes.h"
#include "platform/system/SystemSound.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWindow>

#include <stdexcept>
#include <utility>

namespace {
TApplication TheApplication;

// What the player does: none of it may reach a window before all the windows are made.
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
    FirstFrameWatch(QWidget* mainWindow, std::function<bool()> createForms)
        : QObject(qApp)
        , mainWindow_(mainWindow)
        , createForms_(std::move(createForms))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An input the windows could not be made for is dropped: the program is ending.
        if (IsInput(event->type()))
            return !createForms_();
        if (watched == mainWindow_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(this, [this] { createForms_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* mainWindow_;
    std::function<bool()> createForms_;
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
    QApplication::setFont(QFont("MS Sans Serif"));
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
    if (!waitingForms_.empty()) {
        firstFrameWatch_ = new FirstFrameWatch(mainForm_, [this] { return CreateWaitingForms(); });
        qApp->installEventFilter(firstFrameWatch_);
    }
    mainForm_->Show();
    mainFormShown_ = true;
    QApplication::exec();
}

bool TApplication::CreateWaitingForms()
{
    if (startFailed_)
        return false;
    if (waitingForms_.empty())
        return true;
    // Taken first: a constructor that runs a handler does not start the same windows again.
    const std::vector<std::function<void()>> forms = std::exchange(waitingForms_, {});
    if (!mainFormShown_) {
        // Still at start-up: a failure is the start's, as with CreateForm.
        for (const auto& create : forms)
            create();
        return true;
    }
    try {
        for (const auto& create : forms)
            create();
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
    waitingForms_.clear();
    delete firstFrameWatch_;
    firstFrameWatch_ = nullptr;
    showMainFormFirst_ = false;
    mainFormShown_ = false;
    startFailed_ = false;
}

void TApplication::AbandonStart(const std::exception& error)
{
    // As when a window fails at start-up: the error is told, no window stays on screen, and the
    // program ends without handling anything more; the windows after it are not made.
    startFailed_ = true;
    mainForm_->hide();
    ShowException(error);
    QCoreApplication::exit(0);
}

void TApplication::Guard(const std::function<void()>& handler)
{
    // Once the main window is up, any handler may reach any window: those still waiting come first.
    if (mainFormShown_ && !CreateWaitingForms())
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
    if (messageHandler_) {
        messageHandler_(error.what());
        return;
    }
    QMessageBox::critical(nullptr, QString::fromStdString(title_), QString::fromLocal8Bit(error.what()));
}

void TApplication::ShowMessage(const std::string& text)
{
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
