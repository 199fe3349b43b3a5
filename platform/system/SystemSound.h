#pragma once

// The desktop's "bell" event sound, or the window system's beep where no sound server answers.
void PlaySystemBell();
