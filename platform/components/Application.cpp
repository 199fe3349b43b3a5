#include "platform/components/Application.h"

#include "platform/components/Form.h"
#include "platform/components/FormKeys.h"
#include "platform/system/FileBytes.h"
#include "platform/system/SystemSound.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWindow>

#include <utility>

namespace {
TApplication TheApplication;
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
    destroyers_.push_back(std::move(destroy));
}

void TApplication::Run()
{
    if (terminated_ || mainForm_ == nullptr)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::DestroyForms()
{
    while (!destroyers_.empty()) {
        destroyers_.back()();
        destroyers_.pop_back();
    }
    mainForm_ = nullptr;
    activeForm_ = nullptr;
}

void TApplication::Guard(const std::function<void()>& handler)
{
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
            for (const auto& action : actions)
                Guard(action);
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
