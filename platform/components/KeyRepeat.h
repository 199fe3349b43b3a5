#pragma once

// Asks the X server to send a held key's repeats as presses alone, without the release it
// otherwise sends before each, which Qt passes on as a real release when it has not yet read the
// press after it. A press of a key that is still down is then a repeat. Nothing to ask elsewhere:
// Wayland and the offscreen platform repeat no key, or mark their repeats.
void AskForRepeatsWithoutReleases();
