/*
 * Gives windows a fixed size and a show, hide and close cycle that runs the form's own handlers
 * under the application's guard. Closing a dialog only hides it, so it can be shown again, while
 * closing the main window ends the program.
 */
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

TForm::TForm(Kind kind)
    : QWidget(nullptr, kind == Kind::MainWindow ? Qt::Window : Qt::Dialog)
    , kind_(kind)
{
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
    if (kind == Kind::MainWindow)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags &= ~Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void TForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetBounds(int left, int top, int clientWidth, int clientHeight)
{
    setFixedSize(clientWidth, clientHeight);
    move(left, top);
}

void TForm::SetColor(TColor color)
{
    SetBackground(this, color);
}

void TForm::Show()
{
    // FormShow runs only when the form was hidden; showing a visible form just brings it to the
    // front.
    const bool wasVisible = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasVisible)
        Application->Guard([this] { FormShow(); });
}

void TForm::Hide()
{
    if (!isVisible())
        return;
    hide();
    Application->Guard([this] { FormHide(); });
}

void TForm::Close()
{
    if (kind_ == Kind::MainWindow) {
        hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

void TForm::Release()
{
    // The close waits until running handlers have returned, and the QPointer turns null if the
    // form is destroyed in the meantime.
    Application->WhenHandlersReturn([form = QPointer<TForm>(this)] {
        if (form)
            form->Close();
    });
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window by itself; Close decides between hiding and ending the program.
    event->ignore();
    Application->Guard([this] { Close(); });
}
