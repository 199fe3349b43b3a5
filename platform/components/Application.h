#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

class QIcon;
class QObject;
class TForm;

// The program as a whole: its windows, its event loop, its error reports and its quit request.
class TApplication {
public:
    // Needs the QApplication to exist already.
    void Initialize();
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // Constructs a window and stores it in its global; the first one is the main window. The
    // others take dropped files as the main window does.
    template <class Form>
    void CreateForm(Form*& global)
    {
        global = new Form();
        Adopt(global, [&global] {
            delete global;
            global = nullptr;
        });
    }
    TForm* MainForm() const { return mainForm_; }
    // Runs a step of the start that the first frame does not need, in turn with the others given
    // here. In a program that shows its main window first, that is once the main window's first
    // frame has gone out, before the first input event or event handler, whichever comes first;
    // otherwise at once.
    void AfterFirstFrame(std::function<void()> step);
    // Constructs a window as CreateForm does, as such a step.
    template <class Form>
    void CreateFormLater(Form*& global)
    {
        AfterFirstFrame([this, &global] { CreateForm(global); });
    }
    // Holds the steps given to AfterFirstFrame back until the main window has been drawn.
    void ShowMainFormFirst() { showMainFormFirst_ = true; }
    // Gives every window the icon the function makes: after the first frame, or before a message
    // box that comes sooner, and at once when the main window is not to be shown first.
    void SetWindowIcon(std::function<QIcon()> makeIcon);

    // Shows the main window and runs the event loop until it closes or the quit takes effect.
    void Run();
    // Destroys the windows, the last created first, and forgets the steps still waiting: the next
    // window made starts the program afresh.
    void DestroyForms();

    // Runs an event handler; an error it raises ends it and is reported in a message box,
    // so that no exception ever reaches the window system's event loop.
    void Guard(const std::function<void()>& handler);
    void ShowException(const std::exception& error);
    // Tells the user something that is no error, in a message box.
    void ShowMessage(const std::string& text);

    // Asks the event loop to end once the current event handler has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Runs the action once control is back in the event loop with no event handler running, the
    // one that asked or any it runs inside. The quit waits the same way: until then every window
    // stays as it is, and a message box shown meanwhile stays up until it is dismissed.
    void WhenHandlersReturn(std::function<void()> action);

    // A window of the program became the active one.
    void WindowActivated(TForm* form);

    // Test seams: reports and messages go to a recorder instead of a message box; the quit request
    // can be cleared.
    void SetMessageHandler(std::function<void(const std::string&)> handler);
    void ResetTerminated() { terminated_ = false; }

private:
    void Adopt(TForm* form, std::function<void()> destroy);
    // Runs the steps still waiting; false when one of them failed: the program is ending, and no
    // handler may run.
    bool FinishStart();
    void AbandonStart(const std::exception& error);
    void WatchForFirstFrame();
    void RunGuarded(const std::function<void()>& handler);
    void ApplyWindowIcon();
    void PostWaitingActions();

    std::string title_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<std::function<void()>> destroyers_;
    std::vector<std::function<void()>> waitingSteps_;
    std::function<QIcon()> makeIcon_;
    bool showMainFormFirst_ = false;
    // Set once the main window is on its way to the screen: from then on a handler needs every window.
    bool mainFormShown_ = false;
    bool startFailed_ = false;
    QObject* firstFrameWatch_ = nullptr;
    std::function<void(const std::string&)> messageHandler_;
    bool terminated_ = false;
    int runningHandlers_ = 0;
    std::vector<std::function<void()>> waitingActions_;
};

extern TApplication* Application;
