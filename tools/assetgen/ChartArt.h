#pragma once

#include <QImage>

// Begin, 400 x 200: the splash shown over the navy board before the first game.
QImage MakeSplash();

// Alphabet, 600 x 550: the 33 letters with transliteration and an example word each.
QImage MakeAlphabetChart();
