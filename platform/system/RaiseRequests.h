#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// The way a later start of the program in the same folder reaches the copy already running
// there: a local stream socket named after the folder and the user. It lives in the abstract
// socket namespace, so it is no file, and it goes with the process, however that ends.
class TRaiseListener {
public:
    // Answers every request with the handler, on the event loop. When the name is taken (another
    // copy listens already), nothing is answered.
    explicit TRaiseListener(std::function<void()> onRaise);
    ~TRaiseListener();
    TRaiseListener(const TRaiseListener&) = delete;
    TRaiseListener& operator=(const TRaiseListener&) = delete;

private:
    void AcceptCallers();

    std::function<void()> onRaise_;
    int socket_ = -1;
    // Parent of the callers' connections too, so that none outlives the listener.
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Asks the copy listening for the current folder to bring its window to the front, and waits
// for it to say so; false when no copy listens or none answers.
bool AskRunningCopyToRaise();
