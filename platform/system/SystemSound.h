#pragma once

// The desktop's "bell" event sound, or the window system's beep where no sound server answers.
void PlaySystemBell();

// The desktop's soft "message" event sound; silent where no sound server answers, since the
// window system's one beep is the bell's.
void PlaySoftChime();

// The window system's beep, which the component layer hands over as the application starts: the
// operating-system services know no windows.
void SetWindowSystemBeep(void (*beep)());
