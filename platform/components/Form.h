#pragma once

#include "platform/components/Keys.h"
#include "platform/system/Types.h"

#include <QWidget>

#include <functional>
#include <string>

class QKeyEvent;

// A window of the program. The main window is a fixed-size window whose closing ends the
// program; the others are fixed-size dialogs that are only ever shown and hidden.
class TForm : public QWidget {
    Q_OBJECT
public:
    enum class Kind { MainWindow, Dialog };

    explicit TForm(Kind kind);

    void SetCaption(const std::string& caption);
    // Screen position and client size.
    void SetBounds(int left, int top, int clientWidth, int clientHeight);
    void SetColor(TColor color);
    // What a screen reader says of the window besides its title.
    void SetDescription(const std::string& description);

    // Makes the window visible and brings it to the front; the show handler runs before it returns.
    void Show();
    // Brings a window that may lie behind others, or be minimised, to the front as the active one.
    void BringToFront();
    // Makes the window invisible; the hide handler runs before it returns.
    void Hide();
    // Closes the window: for the main window this ends the program.
    void Close();
    // Asks for the window to be closed once the current event handler has returned.
    void Release();
    bool Visible() const { return isVisible(); }
    bool IsMainWindow() const { return kind_ == Kind::MainWindow; }

    // Files dropped on the window, its controls included, are handed to the handler one at a
    // time, by local path. Called once the window's controls are made; controls the window makes
    // when first shown are given the same.
    void AcceptFileDrops(std::function<void(const std::string& fileName)> handler);
    const std::function<void(const std::string&)>& FileDropHandler() const { return fileDropHandler_; }

    // Shows or hides the window; before the window is first shown, however it is shown, the
    // controls it leaves until then are made.
    void setVisible(bool visible) override;

    virtual void FormShow() { }
    virtual void FormHide() { }
    virtual void FormDeactivate() { }
    // Runs when the main window closes, before the program ends; what it throws is shown and the
    // program ends all the same.
    virtual void FormClose() { }
    // Every key pressed on the window comes here first, whichever control has the focus. A
    // handler that takes the key sets it to keyNone; the release of a taken key then comes to
    // FormKeyUp, once, even when another window has become active meanwhile, and its
    // auto-repeated presses are swallowed.
    virtual void FormKeyDown(TKey& /*Key*/, TShiftState /*Shift*/) { }
    virtual void FormKeyUp(TKey& /*Key*/, TShiftState /*Shift*/) { }
    // A taken key whose release will not come, because the program lost the keyboard while it
    // was down: what its press began is undone, and nothing runs.
    virtual void FormKeyLost(TKey /*Key*/) { }

    // Hands a key event of one of the window's controls to the key handlers, and to the default
    // (Return) and cancel (Escape) buttons when the handlers leave the key; true when taken.
    bool DeliverKey(QKeyEvent* event);

protected:
    // Makes the controls of a window that a player may never open and whose code would otherwise
    // stay resident from the start: list views, style sheets. The constructor makes the rest.
    virtual void MakeControls() { }

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool PressDialogButton(TKey key, TShiftState shift);

    Kind kind_;
    bool controlsMade_ = false;
    std::function<void(const std::string&)> fileDropHandler_;
};
