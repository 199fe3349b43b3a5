#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The room a word has on a button, in glyph strip pixels (face columns 4..307).
inline constexpr std::int32_t ButtonTextWidth = 304;

// A word and its meaning in glyph code, as they stand in a word list file.
struct GlyphEntry {
    std::string Word;
    std::string Meaning;
    bool operator==(const GlyphEntry&) const = default;
};

// Why a line of the source text cannot become an entry.
struct EntryFault {
    // Counted from 1.
    std::size_t Line = 0;
    std::string Message;

    // "line 12: ...".
    std::string Describe() const;
};

struct EntryConversion {
    // Empty when Fault is set: a text is converted whole or not at all.
    std::vector<GlyphEntry> Entries;
    std::optional<EntryFault> Fault;
};

// One word and its meaning converted together.
struct ConvertedEntry {
    // Empty when Fault is set.
    GlyphEntry Entry;
    // Why the two cannot be an entry, for example "empty meaning" or "word: U+4E2D '中' at character 1
    // has no glyph"; empty when they can.
    std::string Fault;
    // How the word was mended, such as "word \"водá\": the Latin letter á read as Cyrillic, so it is
    // вода́"; empty when it was taken as it is.
    std::string Note;
};

// "is too long for a button: at most 21 letters of this width fit", for a text in glyph code wider
// than a button.
std::string TooLongText(const std::string& glyphs);

// Converts a UTF-8 word and meaning into glyph code. Either fails when it is empty, holds a
// character without a glyph, or is wider than a button; the word is looked at first, and a word
// that mixes Latin letters with Cyrillic ones is mended or refused (MendMixedScript). Every
// converter of entries goes through here, so that all of them accept the same entries.
ConvertedEntry ConvertEntry(std::string_view word, std::string_view meaning);

// Converts a word alone as ConvertEntry converts the word of an entry: returns why it cannot be
// shown, or an empty text with its glyph code in `glyphs` and in `note` how it was mended.
std::string ConvertWord(std::string_view word, std::string& glyphs, std::string& note);

// Converts UTF-8 text of "word<TAB>meaning" lines (LF or CR LF line ends) into glyph-coded
// entries. A line fails when it has no tab, when its word or meaning is empty, holds a character
// without a glyph, or is wider than a button; the first failing line is reported.
EntryConversion ConvertEntries(std::string_view utf8Text);
