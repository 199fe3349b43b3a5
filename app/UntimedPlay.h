#pragma once

#include <string>

// Whether the player chose untimed play, kept with the other settings; timed until changed. A
// choice takes effect at the next New Game.
bool UntimedPlayChosen();
void ChooseUntimedPlay(bool untimed);

// The mode of the game on the board and the one chosen, as a screen reader hears them.
std::string DescribePlayMode(bool untimed);
