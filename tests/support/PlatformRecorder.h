#pragma once

#include <string>
#include <vector>

// Stands in for the message box and the beep while it lives, and records them;
// it also clears any quit request left by an earlier test.
class PlatformRecorder {
public:
    PlatformRecorder();
    ~PlatformRecorder();
    PlatformRecorder(const PlatformRecorder&) = delete;
    PlatformRecorder& operator=(const PlatformRecorder&) = delete;

    std::vector<std::string> Messages;
    int Beeps = 0;
};
