#include "wordlib/WordPackField.h"

#include "wordlib/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

// The named references that flashcard programs write, and those of the glyph code's punctuation.
struct NamedReference {
    std::string_view Name;
    std::string_view Text;
};
constexpr std::array<NamedReference, 19> NamedReferences = {{
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", NoBreakSpace},
    {"laquo", "«"}, {"raquo", "»"}, {"mdash", "—"}, {"ndash", "–"}, {"hellip", "…"}, {"bdquo", "„"},
    {"ldquo", "“"}, {"rdquo", "”"}, {"lsquo", "‘"}, {"rsquo", "’"}, {"middot", "·"}, {"deg", "°"},
    {"euro", "€"},
}};

// Characters the glyph code lacks that look like one it has. Since ё is always stressed, a
// stress mark on it says nothing, and the plain letter is what a learner expects to see.
struct LookAlike {
    std::string_view Text;
    std::string_view Glyph;
};
constexpr std::string_view StressMark = "\u0301";
constexpr std::array<LookAlike, 7> LookAlikes = {{
    {"\u2010", "-"}, {"\u2011", "-"}, {"\u2212", "-"}, {"ё\u0301", "ё"}, {"Ё\u0301", "Ё"},
    {"е\u0308\u0301", "ё"}, {"Е\u0308\u0301", "Ё"},
}};

// Tags that end a line or a block in a flashcard field: the text on either side is two words.
constexpr std::array<std::string_view, 17> SeparatingTags = {
    "br", "div", "p", "li", "ul", "ol", "tr", "td", "th", "table", "hr", "h1", "h2", "h3", "h4", "h5", "h6",
};

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The bytes of the white space character at pos, or 0 when there is none.
std::size_t BlankLength(std::string_view text, std::size_t pos)
{
    if (IsAsciiSpace(text[pos]))
        return 1;
    return text.substr(pos).starts_with(NoBreakSpace) ? NoBreakSpace.size() : 0;
}

bool IsAsciiLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The text of a reference written between '&' and ';', or nothing when it is not a valid one.
std::optional<std::string> ReferenceText(std::string_view name)
{
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return EncodeUtf8(value);
    }
    for (const NamedReference& reference : NamedReferences) {
        if (reference.Name == name)
            return std::string(reference.Text);
    }
    return std::nullopt;
}

std::string DecodeReferences(std::string_view text)
{
    // Longer than any reference that is decoded.
    constexpr std::size_t LongestReference = 10;
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        out += text.substr(pos, amp - pos);
        if (amp == std::string_view::npos)
            break;
        const std::size_t semicolon = text.substr(0, amp + 2 + LongestReference).find(';', amp + 1);
        const auto decoded = semicolon == std::string_view::npos
                                 ? std::nullopt
                                 : ReferenceText(text.substr(amp + 1, semicolon - amp - 1));
        if (decoded) {
            out += *decoded;
            pos = semicolon + 1;
        } else {
            out += '&';
            pos = amp + 1;
        }
    }
    return out;
}

// Where the tag opening at pos ends, past its '>'; quoted attribute values may hold a '>'.
std::optional<std::size_t> TagEnd(std::string_view html, std::size_t pos)
{
    char quote = 0;
    for (std::size_t i = pos + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::string TagName(std::string_view tag)
{
    std::size_t start = tag[1] == '/' ? 2 : 1;
    std::size_t end = start;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end])))
        ++end;
    std::string name(tag.substr(start, end - start));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool IsSeparatingTag(std::string_view tag)
{
    return std::find(SeparatingTags.begin(), SeparatingTags.end(), TagName(tag)) != SeparatingTags.end();
}

// The parts of an HTML field between its line breaks (<br>): in a flashcard, the senses of a word.
std::vector<std::string_view> LinesOfHtml(std::string_view html)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t pos = html.find('<'); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
        const auto end = TagEnd(html, pos);
        if (end && TagName(html.substr(pos, *end - pos)) == "br") {
            lines.push_back(html.substr(start, pos - start));
            start = *end;
            pos = *end - 1;
        }
    }
    lines.push_back(html.substr(start));
    return lines;
}

// Removes tags, comments and sound references; the text between them stays as it is written.
std::string StripMarkup(std::string_view html)
{
    constexpr std::string_view SoundStart = "[sound:";
    std::string out;
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::string_view rest = html.substr(pos);
        if (rest.starts_with("<!--")) {
            const std::size_t end = html.find("-->", pos + 4);
            if (end != std::string_view::npos) {
                pos = end + 3;
                continue;
            }
        } else if (rest.starts_with(SoundStart)) {
            const std::size_t end = html.find(']', pos + SoundStart.size());
            if (end != std::string_view::npos) {
                pos = end + 1;
                continue;
            }
        } else if (rest.size() >= 2 && rest[0] == '<' && (IsAsciiLetter(rest[1]) || rest[1] == '/' || rest[1] == '!')) {
            if (const auto end = TagEnd(html, pos)) {
                if (IsSeparatingTag(html.substr(pos, *end - pos)))
                    out += ' ';
                pos = *end;
                continue;
            }
        }
        out += html[pos];
        ++pos;
    }
    return out;
}

} // namespace

std::string PlainFieldText(std::string_view field)
{
    std::string out;
    bool pendingBlank = false;
    std::size_t pos = 0;
    while (pos < field.size()) {
        if (const std::size_t length = BlankLength(field, pos)) {
            pendingBlank = !out.empty();
            pos += length;
            continue;
        }
        if (pendingBlank)
            out += ' ';
        pendingBlank = false;
        // Every look-alike starts with a byte beyond ASCII.
        const std::string_view rest = field.substr(pos);
        const auto lookAlike = static_cast<unsigned char>(rest.front()) < 0x80
                                   ? LookAlikes.end()
                                   : std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                                  [rest](const LookAlike& l) { return rest.starts_with(l.Text); });
        if (lookAlike != LookAlikes.end()) {
            out += lookAlike->Glyph;
            pos += lookAlike->Text.size();
            // A repeated stress mark on ё says no more than one, and left behind it would stress
            // the plain letter again.
            while (lookAlike->Text.ends_with(StressMark) && field.substr(pos).starts_with(StressMark))
                pos += StressMark.size();
            continue;
        }
        out += field[pos];
        ++pos;
    }
    return out;
}

bool IsBlankField(std::string_view field)
{
    std::size_t pos = 0;
    while (pos < field.size()) {
        const std::size_t length = BlankLength(field, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string HtmlFieldText(std::string_view field)
{
    std::string text;
    for (const std::string_view line : LinesOfHtml(field)) {
        const std::string sense = PlainFieldText(DecodeReferences(StripMarkup(line)));
        if (sense.empty())
            continue;
        if (!text.empty())
            text += text.back() == ';' || text.back() == ',' ? " " : "; ";
        text += sense;
    }
    return text;
}
