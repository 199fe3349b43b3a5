#pragma once

#include <QtGlobal>

#include <functional>

// Whether the key at a place of the keyboard (the window system's code of the key, as a key
// event carries it) is down at this moment, as the window system knows it now rather than as
// the events read so far tell. False where the window system cannot be asked (offscreen).
bool KeyIsDown(quint32 nativeScanCode);

// Test seam: the answer comes from the function; an empty one asks the window system again.
void SetKeyStateProbe(std::function<bool(quint32)> probe);
