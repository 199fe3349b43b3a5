#pragma once

// The desktop's "bell" event sound, or the window system's beep where no sound server answers.
void PlaySystemBell();

// The window system's beep, which the component layer hands over as the application starts: the
// operating-system services know no windows.
void SetWindowSystemBeep(void (*beep)());
