#pragma once

#include "platform/components/Keys.h"

#include <array>

// The player's zoom: every window of the program drawn larger by the same factor, on top of the
// desktop's own scale. Windows keep their sizes and positions in logical pixels, so layouts and
// clicks stay as they are; Qt maps the mouse and paints at the larger device pixel ratio.
inline constexpr std::array<int, 4> ZoomSteps {100, 125, 150, 200};

// The zoom in percent.
int Zoom();
// The step next to `percent` in the direction's sign (up for > 0); the same step at either end.
// A percent that is no step counts as 100.
int NextZoomStep(int percent, int direction);
// Scales every window to the step at once, and keeps it with the player's other settings.
void SetZoom(int percent);
// At start, before the windows are made: the zoom the player chose last. At 100% it costs a read
// of the settings and nothing else.
void ApplySavedZoom();

// Ctrl with + (or =, where + takes Shift), with - and with 0: a step up, a step down, and back to
// 100%, in every window of the program. True when the key is one of them.
bool ZoomByKey(TKey key, TShiftState shift);
