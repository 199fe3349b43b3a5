#pragma once

#include "speech/Speech.h"

#include <string>
#include <vector>

// Stands in for the message box, the beep and the speech engine while it lives, and records
// them; it also clears any quit request left by an earlier test, and turns speech on.
class PlatformRecorder {
public:
    PlatformRecorder();
    ~PlatformRecorder();
    PlatformRecorder(const PlatformRecorder&) = delete;
    PlatformRecorder& operator=(const PlatformRecorder&) = delete;

    std::vector<std::string> Messages;
    int Beeps = 0;
    int SoftBeeps = 0;
    // The marked texts that would have been spoken, in order.
    std::vector<std::string> Spoken;
    // What waits to learn that the texts it asked for were said; EndSaying tells it, heard or not.
    std::vector<SpeakingEnded> BeingSaid;
    void EndSaying(bool heard = true);
};
