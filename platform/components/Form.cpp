/*
 * Gives the program's windows their frame, their show, hide and close sequences, and their file
 * drops. The virtual handlers called here run under the application's guard, so an exception in
 * one is reported and the sequence around it continues. A close from the window system is turned
 * into Close, which hides a dialog but ends the program for the main window.
 */
#include "platform/components/Form.h"

#include "platform/components/Application.h"
#include "platform/components/Palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace {

// The local files a drag carries; other URLs (web pages, mail) are no word files.
std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toLocal8Bit().toStdString());
    }
    return files;
}

} // namespace

TForm::TForm(Kind kind)
    : QWidget(nullptr, kind == Kind::MainWindow ? Qt::Window : Qt::Dialog)
    , kind_(kind)
{
    // With the customise hint the title bar has just the buttons asked for here.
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

void TForm::SetDescription(const std::string& description)
{
    // Qt tells a listening screen reader of the change itself.
    setAccessibleDescription(QString::fromStdString(description));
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

void TForm::setVisible(bool visible)
{
    if (visible && !controlsMade_) {
        // Set before the controls are made, so that a nested call cannot make them twice.
        controlsMade_ = true;
        MakeControls();
        // The new controls leave dropped files to the window, as the others do.
        if (fileDropHandler_)
            AcceptFileDrops(fileDropHandler_);
    }
    QWidget::setVisible(visible);
}

void TForm::Show()
{
    // Read before show() changes it: FormShow runs only when the window was hidden, not when a
    // visible one is raised.
    const bool wasVisible = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasVisible)
        Application->Guard([this] { FormShow(); });
}

void TForm::BringToFront()
{
    // Qt counts a minimised window as visible, so restoring one does not run FormShow.
    if (isMinimized())
        showNormal();
    Show();
}

void TForm::Hide()
{
    if (!isVisible())
        return;
    // FormHide finds the window already hidden, and a second Hide returns above without running it
    // again.
    hide();
    Application->Guard([this] { FormHide(); });
}

void TForm::Close()
{
    if (kind_ == Kind::MainWindow) {
        // FormClose runs while the window is still up; hiding and the quit request follow even if
        // it fails.
        Application->Guard([this] { FormClose(); });
        hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

void TForm::Release()
{
    // The form may be destroyed before the action runs; the pointer is then null and nothing
    // happens.
    Application->WhenHandlersReturn([form = QPointer<TForm>(this)] {
        if (form)
            form->Close();
    });
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Ignored so that Qt does not hide the window itself, which would bypass FormHide and
    // FormClose.
    event->ignore();
    // This guard is the outer one: with no other handler running, the count is 1 here and 2 inside
    // FormClose. Terminate is called at 1, so the exit is posted only when this guard returns.
    Application->Guard([this] { Close(); });
}

void TForm::AcceptFileDrops(std::function<void(const std::string& fileName)> handler)
{
    fileDropHandler_ = std::move(handler);
    // An empty handler turns drops off for the window.
    setAcceptDrops(static_cast<bool>(fileDropHandler_));
    // A drop goes to the innermost control that takes drops: a text box would take the file for
    // text to insert, as its name.
    for (QWidget* control : findChildren<QWidget*>())
        control->setAcceptDrops(false);
}

void TForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted on entering.
    if (fileDropHandler_ && !LocalFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = LocalFiles(event->mimeData());
    if (!fileDropHandler_ || files.empty())
        return;
    event->acceptProposedAction();
    // Guarded file by file: if the first of two fails, its error is reported and the second is
    // still handed over.
    for (const std::string& file : files)
        Application->Guard([this, &file] { fileDropHandler_(file); });
}
