/*
 * Converts between UTF-8 and the game's one-byte glyph codes. Two tables in code order define the
 * glyphs: GlyphText reads them directly, and CodesByText builds the reverse lookup from it, so
 * both directions always agree. EncodeGlyphs decodes a character, joins it with the marks that
 * follow, then looks up its code; DecodeGlyphs maps each byte back to text.
 */
#include "words/GlyphCode.h"

#include <array>
#include <cstdio>
#include <unordered_map>

namespace {

// A character's place in this string is its code minus FirstGlyphCode, so inserting or reordering
// characters would change the meaning of stored text.
constexpr std::string_view PrintableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// Codes 127..253, in code order.
constexpr std::array<std::string_view, 127> NonAsciiGlyphTexts = {
    "€",
    // 128..159
    "А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
    "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я",
    // 160..191
    "а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
    "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я",
    // 192, 193
    "Ё", "ё",
    // 194..203
    "А\u0301", "Е\u0301", "Ё\u0301", "И\u0301", "О\u0301", "У\u0301", "Ы\u0301", "Э\u0301", "Ю\u0301", "Я\u0301",
    // 204..213
    "а\u0301", "е\u0301", "ё\u0301", "и\u0301", "о\u0301", "у\u0301", "ы\u0301", "э\u0301", "ю\u0301", "я\u0301",
    // 214..226
    "«", "»", "—", "–", "…", "№", "„", "“", "”", "‘", "’", "·", "°",
    // 227..236
    "Є", "є", "І", "і", "Ї", "ї", "Ґ", "ґ", "Ў", "ў",
    // 237..253
    "é", "è", "ê", "ë", "á", "à", "â", "ä", "ç", "í", "ï", "ñ", "ó", "ô", "ö", "ú", "ü",
};
// The 95 ASCII glyphs and the 127 others must fill the code range exactly: 222 codes.
static_assert(PrintableAscii.size() + NonAsciiGlyphTexts.size() == GlyphCodeCount);

// Stressed Cyrillic letters have no single code point in Unicode, so their glyph texts keep this
// mark after the letter.
constexpr char32_t CombiningAcute = 0x0301;

struct Composition {
    char32_t Base;
    char32_t Mark;
    char32_t Composed;
};

// Canonical decompositions of the precomposed glyphs, so that text typed or pasted in
// NFD encodes like its NFC form.
constexpr std::array<Composition, 25> Compositions = {{
    {0x0415, 0x0308, 0x0401}, {0x0435, 0x0308, 0x0451}, // Ё ё
    {0x0418, 0x0306, 0x0419}, {0x0438, 0x0306, 0x0439}, // Й й
    {0x0406, 0x0308, 0x0407}, {0x0456, 0x0308, 0x0457}, // Ї ї
    {0x0423, 0x0306, 0x040E}, {0x0443, 0x0306, 0x045E}, // Ў ў
    {U'e', 0x0301, 0x00E9}, {U'e', 0x0300, 0x00E8}, {U'e', 0x0302, 0x00EA}, {U'e', 0x0308, 0x00EB},
    {U'a', 0x0301, 0x00E1}, {U'a', 0x0300, 0x00E0}, {U'a', 0x0302, 0x00E2}, {U'a', 0x0308, 0x00E4},
    {U'c', 0x0327, 0x00E7}, {U'i', 0x0301, 0x00ED}, {U'i', 0x0308, 0x00EF}, {U'n', 0x0303, 0x00F1},
    {U'o', 0x0301, 0x00F3}, {U'o', 0x0302, 0x00F4}, {U'o', 0x0308, 0x00F6},
    {U'u', 0x0301, 0x00FA}, {U'u', 0x0308, 0x00FC},
}};

// Length is the number of bytes read, by which the caller moves on.
struct DecodedCharacter {
    char32_t CodePoint;
    std::size_t Length;
};

// Strict UTF-8: overlong forms, surrogates and values beyond U+10FFFF are refused.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the lead byte unchecked, so pos must lie inside the text.
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. The bytes C0 AF give 0x2F, which is below
    // 0x80 and so refused as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before the loop could read past it.
    if (pos + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each further byte adds six bits: D0 96 starts as 0x10 and becomes 0x416, the letter Ж.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{value, length};
}

// The inverse of DecodeUtf8, without its checks: the code point must already be valid.
std::string EncodeUtf8(char32_t codePoint)
{
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::optional<char32_t> Compose(char32_t base, char32_t mark)
{
    for (const Composition& c : Compositions) {
        if (c.Base == base && c.Mark == mark)
            return c.Composed;
    }
    return std::nullopt;
}

// Built on first use and then kept. The keys are views of the string literals in the tables above,
// which live as long as the program, so nothing is copied.
const std::unordered_map<std::string_view, std::uint8_t>& CodesByText()
{
    static const auto codes = [] {
        std::unordered_map<std::string_view, std::uint8_t> map;
        for (unsigned code = FirstGlyphCode; code <= LastGlyphCode; ++code)
            map.emplace(GlyphText(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code));
        return map;
    }();
    return codes;
}

std::optional<std::uint8_t> CodeOf(const std::string& text)
{
    const auto& codes = CodesByText();
    const auto found = codes.find(text);
    if (found == codes.end())
        return std::nullopt;
    return found->second;
}

} // namespace

// Codes outside the range give an empty text, which no real glyph has, so callers can test for it.
// The range check must come first, as the subtractions below would wrap for smaller codes. Code
// 128 is past the 95 ASCII glyphs and gives entry 1 of the second table, "А".
std::string_view GlyphText(std::uint8_t code)
{
    if (code < FirstGlyphCode || code > LastGlyphCode)
        return {};
    if (code < FirstGlyphCode + PrintableAscii.size())
        return PrintableAscii.substr(code - FirstGlyphCode, 1);
    return NonAsciiGlyphTexts[code - FirstGlyphCode - PrintableAscii.size()];
}

std::string UnencodableCharacter::Describe() const
{
    char buffer[64];
    // No code point means that the bytes were not valid UTF-8, so only the raw byte can be shown.
    if (!CodePoint) {
        const unsigned byte = Character.empty() ? 0u : static_cast<unsigned char>(Character.front());
        std::snprintf(buffer, sizeof buffer, "invalid UTF-8 byte 0x%02X at byte %zu", byte, ByteOffset);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(*CodePoint));
    std::string text = buffer;
    // Control characters are left out of the message, where they would garble it.
    if (*CodePoint >= 0x20 && !(*CodePoint >= 0x7F && *CodePoint < 0xA0))
        text += " '" + Character + "'";
    return text + " at byte " + std::to_string(ByteOffset) + " has no glyph";
}

// All or nothing: the first character without a glyph clears the bytes gathered so far and is
// reported with its offset, counted from 0. Empty text gives empty bytes and no fault.
GlyphEncoding EncodeGlyphs(std::string_view utf8)
{
    GlyphEncoding result;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto first = DecodeUtf8(utf8, pos);
        if (!first) {
            result.Bytes.clear();
            result.Fault = UnencodableCharacter{start, std::nullopt, std::string(utf8.substr(start, 1))};
            return result;
        }
        char32_t codePoint = first->CodePoint;
        pos += first->Length;
        // Joins marks for as long as the table knows the pair. Malformed bytes after the letter
        // merely end the loop; the next round reports them at their own offset.
        while (pos < utf8.size()) {
            const auto mark = DecodeUtf8(utf8, pos);
            const auto composed = mark ? Compose(codePoint, mark->CodePoint) : std::nullopt;
            if (!composed)
                break;
            codePoint = *composed;
            pos += mark->Length;
        }
        const std::string letter = EncodeUtf8(codePoint);
        std::optional<std::uint8_t> code;
        // An acute that didn't compose may still belong to a stressed glyph. For е, U+0308, U+0301
        // the loop above makes ё, and ё with the acute is found here as code 206, so three code
        // points become one byte.
        if (pos < utf8.size()) {
            const auto next = DecodeUtf8(utf8, pos);
            if (next && next->CodePoint == CombiningAcute) {
                code = CodeOf(letter + EncodeUtf8(CombiningAcute));
                // The mark is consumed only if the stressed glyph exists. After б it stays unread,
                // б is encoded alone, and the next round refuses the mark.
                if (code)
                    pos += next->Length;
            }
        }
        if (!code)
            code = CodeOf(letter);
        if (!code) {
            result.Bytes.clear();
            result.Fault = UnencodableCharacter{start, codePoint, std::string(utf8.substr(start, pos - start))};
            return result;
        }
        result.Bytes += static_cast<char>(*code);
    }
    return result;
}

// Bytes without a glyph become U+FFFD, so the result can't always be encoded again. Text that was
// encoded from separate letters and marks comes back composed, except for the stressed letters.
std::string DecodeGlyphs(std::string_view glyphBytes)
{
    std::string out;
    for (const char byte : glyphBytes) {
        const std::string_view text = GlyphText(static_cast<std::uint8_t>(byte));
        out += text.empty() ? std::string_view("\uFFFD") : text;
    }
    return out;
}
