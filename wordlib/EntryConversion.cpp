/*
 * Turns UTF-8 words and meanings into glyph code that fits a button, or into a text saying why
 * not. ConvertEntries splits the text into lines and ConvertLine splits each at its tab;
 * ConvertEntry then takes the word through ConvertWord, which mends mixed scripts first, and the
 * meaning straight to EncodeSide. Faults travel back as strings, an empty one meaning success.
 */
#include "wordlib/EntryConversion.h"

#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"
#include "wordlib/MixedScript.h"

#include <algorithm>
#include <utility>

namespace {

// Fills glyphs with the glyph code of one side of an entry. Returns why that side cannot be
// used, or an empty text when it can.
std::string EncodeSide(std::string_view text, std::string_view side, std::string& glyphs)
{
    if (text.empty())
        return "empty " + std::string(side);
    GlyphEncoding encoded = EncodeGlyphs(text);
    // The text itself is quoted only once it is known to hold glyph characters alone, which
    // are all printable.
    if (encoded.Fault)
        return std::string(side) + ": " + encoded.Fault->Describe();
    const std::int32_t width = GlyphWordWidth(encoded.Bytes);
    if (width > ButtonTextWidth)
        return std::string(side) + " \"" + std::string(text) + "\" " + TooLongText(encoded.Bytes);
    glyphs = std::move(encoded.Bytes);
    return {};
}

std::string ConvertLine(std::string_view line, GlyphEntry& entry)
{
    // Only the first tab separates; any later one stays in the meaning.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return "no tab between word and meaning";
    ConvertedEntry converted = ConvertEntry(line.substr(0, tab), line.substr(tab + 1));
    entry = std::move(converted.Entry);
    return converted.Fault;
}

} // namespace

std::string TooLongText(const std::string& glyphs)
{
    const auto letters = static_cast<std::int64_t>(glyphs.size());
    // Scales the letter count by button width over text width, rounding down: 10 letters that are
    // 1.25 times too wide give 8. The product is taken in 64 bits, and the divisor is at least 1
    // so that a zero width cannot divide.
    const std::int64_t fit = std::int64_t {ButtonTextWidth} * letters / std::max<std::int32_t>(GlyphWordWidth(glyphs), 1);
    return "is too long for a button: at most " + std::to_string(fit) + " letters of this width fit";
}

ConvertedEntry ConvertEntry(std::string_view word, std::string_view meaning)
{
    ConvertedEntry converted;
    converted.Fault = ConvertWord(word, converted.Entry.Word, converted.Note);
    if (converted.Fault.empty())
        converted.Fault = EncodeSide(meaning, "meaning", converted.Entry.Meaning);
    // The word may already be encoded when the meaning fails, so the entry is cleared to leave no
    // half-filled one.
    if (!converted.Fault.empty())
        converted.Entry = {};
    return converted;
}

std::string ConvertWord(std::string_view word, std::string& glyphs, std::string& note)
{
    const ScriptMending mending = MendMixedScript(word);
    if (!mending.Fault.empty())
        return "word \"" + std::string(word) + "\" mixes scripts: " + mending.Fault;
    // The mended spelling is what gets encoded and measured, while the note quotes the word as it
    // was given.
    std::string fault = EncodeSide(mending.Word, "word", glyphs);
    if (fault.empty() && !mending.Mended.empty())
        note = "word \"" + std::string(word) + "\": " + mending.Mended + ", so it is " + mending.Word;
    return fault;
}

std::string EntryFault::Describe() const
{
    return "line " + std::to_string(Line) + ": " + Message;
}

EntryConversion ConvertEntries(std::string_view utf8Text)
{
    EntryConversion result;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < utf8Text.size()) {
        ++lineNumber;
        std::size_t end = utf8Text.find('\n', start);
        // A last line without a newline still counts; start then passes the end and the loop
        // stops. A newline at the very end adds no empty line, but a blank line in between is a
        // fault, having no tab.
        if (end == std::string_view::npos)
            end = utf8Text.size();
        std::string_view line = utf8Text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;

        GlyphEntry entry;
        std::string fault = ConvertLine(line, entry);
        if (!fault.empty()) {
            // One bad line discards the entries before it, so a result holds either every line's
            // entry or only the first fault.
            result.Entries.clear();
            result.Fault = EntryFault{lineNumber, std::move(fault)};
            return result;
        }
        result.Entries.push_back(std::move(entry));
    }
    return result;
}
