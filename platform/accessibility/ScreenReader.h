#pragma once

#include <functional>

// Whether a screen reader may be reading the program: Qt offers the controls to assistive
// technologies only once one has asked for them, as a screen reader does when it starts.
bool ScreenReaderRunning();

// Test seam: the probe answers instead of Qt; an empty probe gives the question back to Qt.
void SetScreenReaderProbe(std::function<bool()> probe);
