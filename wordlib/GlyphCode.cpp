/*
 * Translates text between UTF-8 and the one-byte glyph code. The two tables of glyph texts are the
 * single source for both directions: GlyphText reads them by code, and CodeTable is filled by
 * running the codes back through GlyphText. EncodeGlyphs takes one character at a time, joins the
 * marks behind it through Compose, then asks CodeTable for the stressed or the plain code.
 * DecodeGlyphs strings the glyph texts together.
 */
#include "wordlib/GlyphCode.h"

#include "wordlib/Utf8.h"

#include <array>
#include <cstdio>
#include <unordered_map>

namespace {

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
// 95 ASCII characters and 127 others make 222, the number of codes from 32 to 253.
static_assert(PrintableAscii.size() + NonAsciiGlyphTexts.size() == GlyphCodeCount);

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


// Joins a letter and one mark, or returns nothing when the pair is not in the table. A Cyrillic
// vowel with U+0301 is not there, so that mark is left for EncodeGlyphs to read as stress.
std::optional<char32_t> Compose(char32_t base, char32_t mark)
{
    // Every mark composed is a combining diacritic; most characters are followed by none.
    if (mark < 0x0300 || mark > 0x036F)
        return std::nullopt;
    for (const Composition& c : Compositions) {
        if (c.Base == base && c.Mark == mark)
            return c.Composed;
    }
    return std::nullopt;
}

// Glyph codes by the character they show, a stressed vowel by its letter. Encoding a large word
// pack looks up every character, so the Latin and Cyrillic ones are found by index.
class CodeTable {
public:
    CodeTable()
    {
        for (unsigned code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
            const std::string_view text = GlyphText(static_cast<std::uint8_t>(code));
            // Read without a check, so each glyph text must be valid UTF-8 and not empty. Bytes
            // left over after the first character can only be the stress mark: "а" with U+0301
            // takes 4 bytes, its letter 2, so it counts as stressed.
            const auto letter = DecodeUtf8(text, 0);
            const bool stressed = letter->Length < text.size();
            if (letter->CodePoint < IndexedLimit)
                indexed_[stressed][letter->CodePoint] = static_cast<std::uint8_t>(code);
            else
                others_.emplace(Key(letter->CodePoint, stressed), static_cast<std::uint8_t>(code));
        }
    }

    std::optional<std::uint8_t> Find(char32_t letter, bool stressed) const
    {
        if (letter < IndexedLimit) {
            // No glyph has code 0, so it stands for none.
            const std::uint8_t code = indexed_[stressed][letter];
            return code == 0 ? std::nullopt : std::optional(code);
        }
        const auto found = others_.find(Key(letter, stressed));
        return found == others_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // Characters below this are found by index, one row for plain and one for stressed; those
    // above, such as € or №, go into the map.
    static constexpr char32_t IndexedLimit = 0x0500;

    static std::uint64_t Key(char32_t letter, bool stressed)
    {
        // The lowest bit holds the stress, so a letter's plain and stressed keys differ: a plain €
        // (U+20AC) gives 0x4158, a stressed one would give 0x4159.
        return (std::uint64_t{letter} << 1) | (stressed ? 1u : 0u);
    }

    std::array<std::array<std::uint8_t, IndexedLimit>, 2> indexed_{};
    std::unordered_map<std::uint64_t, std::uint8_t> others_;
};

const CodeTable& Codes()
{
    // Built once, at the first lookup, and shared by later ones.
    static const CodeTable codes;
    return codes;
}

} // namespace

std::string_view GlyphText(std::uint8_t code)
{
    if (code < FirstGlyphCode || code > LastGlyphCode)
        return {};
    if (code < FirstGlyphCode + PrintableAscii.size())
        return PrintableAscii.substr(code - FirstGlyphCode, 1);
    // Code 128, for example, gives index 128 - 32 - 95 = 1, the letter А.
    return NonAsciiGlyphTexts[code - FirstGlyphCode - PrintableAscii.size()];
}

std::string UnencodableCharacter::Describe() const
{
    // The longer of the two formats needs 58 bytes at most, with a 20-digit position and the
    // closing null.
    char buffer[64];
    if (!CodePoint) {
        const unsigned byte = Character.empty() ? 0u : static_cast<unsigned char>(Character.front());
        std::snprintf(buffer, sizeof buffer, "invalid UTF-8 byte 0x%02X at character %zu", byte, Position);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(*CodePoint));
    std::string text = buffer;
    // Control characters are left out of the message, where they would garble it.
    if (*CodePoint >= 0x20 && !(*CodePoint >= 0x7F && *CodePoint < 0xA0))
        text += " '" + Character + "'";
    return text + " at character " + std::to_string(Position) + " has no glyph";
}

GlyphEncoding EncodeGlyphs(std::string_view utf8)
{
    GlyphEncoding result;
    std::size_t pos = 0;
    // Counts characters for the fault message, while pos counts bytes. A letter and the marks
    // joined to it count as one.
    std::size_t position = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        ++position;
        const auto first = DecodeUtf8(utf8, pos);
        if (!first) {
            result.Bytes.clear();
            result.Fault = UnencodableCharacter{start, position, std::nullopt, std::string(utf8.substr(start, 1))};
            return result;
        }
        char32_t codePoint = first->CodePoint;
        pos += first->Length;
        // A mark is never ASCII, so ASCII that follows need not be decoded here.
        const auto markAt = [utf8](std::size_t at) {
            return at < utf8.size() && static_cast<unsigned char>(utf8[at]) >= 0x80 ? DecodeUtf8(utf8, at)
                                                                                    : std::nullopt;
        };
        auto mark = markAt(pos);
        // Marks are joined one after another, so е + U+0308 + U+0301 first becomes ё and then
        // stops with the stress mark still in `mark`. An invalid byte also ends the loop, and the
        // next round reports it as a character of its own.
        while (mark) {
            const auto composed = Compose(codePoint, mark->CodePoint);
            if (!composed)
                break;
            codePoint = *composed;
            pos += mark->Length;
            mark = markAt(pos);
        }
        std::optional<std::uint8_t> code;
        if (mark && mark->CodePoint == CombiningAcute) {
            code = Codes().Find(codePoint, true);
            if (code)
                pos += mark->Length;
        }
        // Also reached when the letter has no stressed glyph. The mark is not skipped then, so the
        // next round meets it alone and fails: "б" with U+0301 is reported as U+0301 at character
        // 2, not as a fault of б.
        if (!code)
            code = Codes().Find(codePoint, false);
        if (!code) {
            result.Bytes.clear();
            result.Fault = UnencodableCharacter{start, position, codePoint, std::string(utf8.substr(start, pos - start))};
            return result;
        }
        result.Bytes += static_cast<char>(*code);
    }
    return result;
}

std::string DecodeGlyphs(std::string_view glyphBytes)
{
    std::string out;
    for (const char byte : glyphBytes) {
        // The cast keeps codes from 128 up from turning negative where char is signed.
        const std::string_view text = GlyphText(static_cast<std::uint8_t>(byte));
        out += text.empty() ? std::string_view("\uFFFD") : text;
    }
    return out;
}
