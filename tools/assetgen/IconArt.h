#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The pixel sizes of the icon's PNGs in the hicolor theme.
inline constexpr int IconPixelSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon: a face-down card of the board in blue and gold behind a cream face-up
// card with a navy Я. Up to 24 pixels the cards stand upright on whole pixels, so that the
// letter stays readable.
QImage MakeIcon(int pixelSize);

// The large design as an SVG document of filled paths, the letter as its outline.
QByteArray MakeIconSvg();

// Where the icon files lie in the source tree, relative to its root.
QString IconPngPath(int pixelSize);
QString IconSvgPath();
