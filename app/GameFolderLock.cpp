/*
 * Taking the folder lock decides whether this start may go on. When the lock is held, the holder's
 * name chooses between a refusal and a request to the running game. The listener is the other end
 * of that request, in the game that holds the lock.
 */
#include "app/GameFolderLock.h"

#include "platform/components/Application.h"
#include "platform/components/Form.h"
#include "platform/system/RaiseRequests.h"
#include "wordlib/GameLock.h"

#include <cstdio>
#include <string>

namespace {
constexpr char AlreadyRunning[] = "Quillmere is already running in this folder";

// Said where the start was asked from, and to a player who started the game from a menu.
std::unique_ptr<TFolderLock> Refuse(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    Application->ShowMessage(why);
    return nullptr;
}
}

std::unique_ptr<TFolderLock> LockGameFolder()
{
    std::string holder;
    if (auto lock = TakeGameLock({}, &holder))
        return lock;
    // Tested before the raise request, which is meant for a running game and not for the word
    // tool.
    if (holder == WordToolName)
        return Refuse(std::string(WordToolName)
                      + " is changing the game's files in this folder: start Quillmere again once it is done");
    if (AskRunningCopyToRaise()) {
        // No message box here: the player sees the running game's window come forward, so a line
        // on stderr is enough.
        std::fprintf(stderr, "%s: its window is brought to the front\n", AlreadyRunning);
        return nullptr;
    }
    return Refuse(AlreadyRunning);
}

std::unique_ptr<TRaiseListener> ListenForLaterStarts()
{
    return std::make_unique<TRaiseListener>([] {
        Application->Guard([] {
            // With no main window there is nothing to raise, and the request is dropped.
            if (TForm* window = Application->MainForm())
                window->BringToFront();
        });
    });
}
