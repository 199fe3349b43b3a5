#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// Asks the X server to send a held key's repeats as presses alone, without the release it
// otherwise sends before each, which Qt passes on as a real release when it has not yet read the
// press after it. A press of a key that is still down is then a repeat. Nothing to ask elsewhere:
// Wayland and the offscreen platform repeat no key, or mark their repeats.
void AskForRepeatsWithoutReleases();

// Whether the key at a place of the keyboard (the window system's code of the key, as a key event
// carries it) is down at this moment, as the X server knows it now rather than as the events read
// so far tell; nothing where it cannot be asked.
std::optional<bool> KeyIsDown(quint32 nativeScanCode);

// Test seam: the answer comes from the function; an empty one asks the window system again.
void SetKeyStateProbe(std::function<std::optional<bool>(quint32)> probe);
