#include "wordlib/GlyphStripTable.h"

#include <cstddef>

std::int32_t GlyphWordWidth(std::string_view glyphBytes)
{
    std::int32_t width = 0;
    for (const char byte : glyphBytes) {
        // The renderer's index arithmetic is 8-bit: codes below 32 wrap to high indices,
        // which lie beyond the table and take no room.
        const std::size_t index = static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte) - 32);
        if (index < GlyphStripTable.size())
            width += GlyphStripTable[index].Width;
    }
    return width;
}
