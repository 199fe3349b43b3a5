/*
 * Finds Latin letters typed inside Cyrillic words and swaps them for the Cyrillic letters they
 * look like. MendMixedScript decodes the word, cuts it into runs of letters and mends only runs
 * that hold a Cyrillic letter. One Latin letter without a look-alike refuses the word, and the
 * word is replaced only once the last run has passed.
 */
#include "wordlib/MixedScript.h"

#include "wordlib/Utf8.h"

#include <array>
#include <optional>
#include <vector>

namespace {

struct LookAlike {
    char32_t Latin;
    std::string_view Cyrillic;
};

// Accented Latin vowels stand for stressed Cyrillic ones, written as letter and U+0301, the form
// EncodeGlyphs reads as stress. A letter missing here, such as small k, makes a mixed word fail.
constexpr std::array<LookAlike, 27> LookAlikes = {{
    {U'a', "а"}, {U'e', "е"}, {U'o', "о"}, {U'p', "р"}, {U'c', "с"}, {U'x', "х"}, {U'y', "у"},
    {U'A', "А"}, {U'B', "В"}, {U'E', "Е"}, {U'K', "К"}, {U'M', "М"}, {U'H', "Н"}, {U'O', "О"},
    {U'P', "Р"}, {U'C', "С"}, {U'T', "Т"}, {U'X', "Х"}, {U'Y', "У"},
    {0x00E1, "а\u0301"}, {0x00E9, "е\u0301"}, {0x00F3, "о\u0301"}, {0x00FD, "у\u0301"},
    {0x00C1, "А\u0301"}, {0x00C9, "Е\u0301"}, {0x00D3, "О\u0301"}, {0x00DD, "У\u0301"},
}};

bool IsLatinLetter(char32_t c)
{
    // × and ÷ lie among the accented letters but are none.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7
                                                                     && c != 0x00F7);
}

std::optional<std::string_view> CyrillicFor(char32_t latin)
{
    for (const LookAlike& lookAlike : LookAlikes) {
        if (lookAlike.Latin == latin)
            return lookAlike.Cyrillic;
    }
    return std::nullopt;
}

// Stops at the first invalid byte and returns the characters before it with `valid` false.
// HasCyrillic judges by those alone.
std::vector<DecodedCharacter> Characters(std::string_view text, bool& valid)
{
    std::vector<DecodedCharacter> characters;
    valid = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = DecodeUtf8(text, pos);
        if (!decoded) {
            valid = false;
            return characters;
        }
        characters.push_back(*decoded);
        pos += decoded->Length;
    }
    return characters;
}

} // namespace

bool HasCyrillic(std::string_view text)
{
    bool valid = true;
    for (const DecodedCharacter& c : Characters(text, valid)) {
        if (IsCyrillic(c.CodePoint))
            return true;
    }
    return false;
}

ScriptMending MendMixedScript(std::string_view word)
{
    ScriptMending mending {std::string(word), {}, {}};
    bool valid = true;
    const std::vector<DecodedCharacter> characters = Characters(word, valid);
    // Invalid UTF-8 goes back unchanged and without a fault here; EncodeGlyphs is what reports
    // such bytes.
    if (!valid)
        return mending;
    // Each run of letters is looked at on its own: "TV-шоу" and a tag around a word mix nothing.
    std::string mended;
    std::string letters;
    std::size_t runStart = 0;
    while (runStart < characters.size()) {
        // Combining marks belong to the run, so a decomposed accent does not cut a word in two.
        const auto isLetter = [](char32_t c) { return IsCyrillic(c) || IsLatinLetter(c) || (c >= 0x0300 && c <= 0x036F); };
        std::size_t runEnd = runStart;
        while (runEnd < characters.size() && isLetter(characters[runEnd].CodePoint))
            ++runEnd;
        if (runEnd == runStart) {
            mended += EncodeUtf8(characters[runStart].CodePoint);
            ++runStart;
            continue;
        }
        // Settled for the whole run before any letter is changed, since the Latin letter may come
        // first, as in "cобака" with a Latin c.
        bool cyrillic = false;
        for (std::size_t i = runStart; i < runEnd; ++i)
            cyrillic = cyrillic || IsCyrillic(characters[i].CodePoint);
        for (std::size_t i = runStart; i < runEnd; ++i) {
            const char32_t c = characters[i].CodePoint;
            const std::string text = EncodeUtf8(c);
            if (!cyrillic || !IsLatinLetter(c)) {
                mended += text;
                continue;
            }
            const auto lookAlike = CyrillicFor(c);
            if (!lookAlike) {
                // The position counts from the start of the word, not of the run: in "TV-шоs" the
                // s is character 6.
                mending.Fault = "the Latin letter '" + text + "' at character " + std::to_string(i + 1)
                                + " stands among Cyrillic ones; type the word on a Russian keyboard layout";
                return mending;
            }
            mended += *lookAlike;
            letters += (letters.empty() ? "" : ", ") + text;
        }
        runStart = runEnd;
    }
    if (letters.empty())
        return mending;
    mending.Word = std::move(mended);
    // A comma in the list means that more than one letter was replaced.
    mending.Mended = "the Latin " + std::string(letters.find(',') == std::string::npos ? "letter " : "letters ")
                     + letters + " read as Cyrillic";
    return mending;
}
