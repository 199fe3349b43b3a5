#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

// Pixel size of the words on the buttons.
inline constexpr int GlyphPixelSize = 26;

struct GlyphCell {
    std::uint8_t Code;
    int Left;
    int Width;
};

struct GlyphStrip {
    QImage Picture;
    std::vector<GlyphCell> Cells;
};

// FontPic: every glyph code's glyph side by side on the revealed face's background. The cells
// are the same at every ratio, in the game's pixels; the glyphs are drawn at the ratio.
GlyphStrip RenderGlyphStrip(double ratio = 1);

// The text of glyph_table.inc for the strip's cells.
QByteArray GlyphTableText(const std::vector<GlyphCell>& cells);

// but_down, the face of a revealed button; its rows 5..40 are the strip's background.
QImage MakeRevealedFace(double ratio = 1);

// but_up, the face of a hidden button.
QImage MakeHiddenFace(double ratio = 1);
