#pragma once

#include <functional>
#include <memory>

class QLocalServer;

// The way a later start of the program in the same folder reaches the copy already running
// there: a local socket named after the folder and the user. It lives in the abstract socket
// namespace, so it is no file, and it goes with the process, however that ends.
class TRaiseListener {
public:
    // Answers every request with the handler, on the event loop. When the name is taken (another
    // copy listens already), nothing is answered.
    explicit TRaiseListener(std::function<void()> onRaise);
    ~TRaiseListener();
    TRaiseListener(const TRaiseListener&) = delete;
    TRaiseListener& operator=(const TRaiseListener&) = delete;

private:
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onRaise_;
};

// Asks the copy listening for the current folder to bring its window to the front, and waits
// for it to say so; false when no copy listens or none answers.
bool AskRunningCopyToRaise();
