#pragma once

#include <QImage>

// Both are drawn in the game's pixels; at a ratio of device pixels to those, the picture is that
// much larger.

// Begin, 400 x 200: the splash shown over the navy board before the first game.
QImage MakeSplash(double ratio = 1);

// Alphabet, 600 x 550: the 33 letters with transliteration and an example word each.
QImage MakeAlphabetChart(double ratio = 1);
