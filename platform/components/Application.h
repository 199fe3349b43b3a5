#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

class TForm;

// The program as a whole: its windows, its event loop, its error reports and its quit request.
class TApplication {
public:
    // Needs the QApplication to exist already.
    void Initialize();
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // Constructs a window and stores it in its global; the first one is the main window.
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

    // Shows the main window and runs the event loop until it closes or the quit takes effect.
    void Run();
    // Destroys the windows, the last created first.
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
    void PostWaitingActions();

    std::string title_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<std::function<void()>> destroyers_;
    std::function<void(const std::string&)> messageHandler_;
    bool terminated_ = false;
    int runningHandlers_ = 0;
    std::vector<std::function<void()>> waitingActions_;
};

extern TApplication* Application;
