#include "words/WordPackFormat.h"

#include "words/WordPackField.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct NamedSeparator {
    std::string_view Name;
    char Separator;
};
constexpr std::array<NamedSeparator, 6> NamedSeparators = {{
    {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"space", ' '}, {"pipe", '|'}, {"colon", ':'},
}};

// Tried when no header names the separator.
constexpr std::array<char, 3> DetectedSeparators = {'\t', ',', ';'};

constexpr std::array<std::string_view, 4> MetaColumnKeys = {"guid column", "notetype column", "deck column",
                                                            "tags column"};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// The bytes just past the line end at pos (CR LF, CR or LF).
std::size_t PastLineEnd(std::string_view text, std::size_t pos)
{
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

std::size_t LineBreaksIn(std::string_view text)
{
    std::size_t breaks = 0;
    for (std::size_t pos = text.find_first_of("\r\n"); pos != std::string_view::npos;
         pos = text.find_first_of("\r\n", PastLineEnd(text, pos)))
        ++breaks;
    return breaks;
}

std::optional<char> SeparatorNamed(std::string_view value)
{
    // A single character names itself, so "#separator: " is a blank and "#separator::" a colon.
    if (value.size() == 1 && value[0] != '"')
        return value[0];
    const std::string name = Lowered(Trimmed(value));
    for (const NamedSeparator& named : NamedSeparators) {
        if (named.Name == name)
            return named.Separator;
    }
    return std::nullopt;
}

// Applies one "#key:value" header line; returns why it cannot be obeyed, or nothing.
std::optional<std::string> ApplyHeader(std::string_view line, PackLayout& layout, bool& separatorGiven)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string key = Lowered(Trimmed(line.substr(1, colon - 1)));
    const std::string_view value = line.substr(colon + 1);
    if (key == "separator") {
        const auto separator = SeparatorNamed(value);
        if (!separator)
            return "unknown separator \"" + std::string(value)
                   + "\"; use tab, comma, semicolon, space, pipe or colon, or the character itself";
        layout.Separator = *separator;
        separatorGiven = true;
    } else if (key == "html") {
        const std::string flag = Lowered(Trimmed(value));
        if (flag != "true" && flag != "false")
            return "\"#html:\" takes true or false, not \"" + std::string(value) + "\"";
        layout.Html = flag == "true";
    } else if (std::find(MetaColumnKeys.begin(), MetaColumnKeys.end(), key) != MetaColumnKeys.end()) {
        const std::string_view number = Trimmed(value);
        int column = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), column);
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || column < 1)
            return "\"#" + key + ":\" takes a column number from 1 up, not \"" + std::string(value) + "\"";
        layout.MetaColumns.push_back(column);
    }
    return std::nullopt;
}

bool IsBlank(const PackRecord& record)
{
    return std::all_of(record.Fields.begin(), record.Fields.end(),
                       [](const std::string& field) { return PlainFieldText(field).empty(); });
}

struct Split {
    std::vector<PackRecord> Records;
    std::optional<EntryFault> Fault;
    // Fields that open with a quote and are closed by one.
    std::size_t QuotedFields = 0;
};

Split SplitRecords(std::string_view text, std::size_t firstLine, char separator)
{
    const char delimiters[] = {separator, '\r', '\n'};
    const std::string_view fieldEnds(delimiters, sizeof delimiters);
    Split split;
    std::size_t pos = 0;
    std::size_t line = firstLine;
    while (pos < text.size()) {
        PackRecord record{line, {}};
        while (true) {
            std::string field;
            // A quote after blanks still opens a quoted field: "a, "b, c"" is two fields.
            std::size_t quote = pos;
            while (quote < text.size() && (text[quote] == ' ' || text[quote] == '\t') && text[quote] != separator)
                ++quote;
            if (quote < text.size() && text[quote] == '"') {
                pos = quote;
                ++pos;
                ++split.QuotedFields;
                while (true) {
                    const std::size_t quote = text.find('"', pos);
                    if (quote == std::string_view::npos) {
                        split.Records.clear();
                        split.Fault = EntryFault{record.Line, "a quoted field is never closed"};
                        return split;
                    }
                    const std::string_view part = text.substr(pos, quote - pos);
                    field += part;
                    line += LineBreaksIn(part);
                    pos = quote + 1;
                    if (pos >= text.size() || text[pos] != '"')
                        break;
                    field += '"';
                    ++pos;
                }
            }
            // Text after a closing quote is kept as written, as spreadsheets do.
            const std::size_t end = std::min(text.find_first_of(fieldEnds, pos), text.size());
            field += text.substr(pos, end - pos);
            record.Fields.push_back(std::move(field));
            pos = end;
            if (pos < text.size() && text[pos] == separator) {
                ++pos;
                continue;
            }
            if (pos < text.size())
                pos = PastLineEnd(text, pos);
            ++line;
            break;
        }
        if (!IsBlank(record))
            split.Records.push_back(std::move(record));
    }
    return split;
}

// The number of fields of every record that the separator splits at all, at least two; nothing
// when the records differ or none is split. A record of one field holds no separator, and is
// reported on its own as too short.
std::optional<std::size_t> SplitFieldCount(const Split& split)
{
    std::optional<std::size_t> count;
    for (const PackRecord& record : split.Records) {
        if (record.Fields.size() < 2)
            continue;
        if (count && *count != record.Fields.size())
            return std::nullopt;
        count = record.Fields.size();
    }
    return split.Fault ? std::nullopt : count;
}

std::size_t RecordsWithTwoFields(const Split& split)
{
    return static_cast<std::size_t>(std::count_if(split.Records.begin(), split.Records.end(),
                                                  [](const PackRecord& record) { return record.Fields.size() >= 2; }));
}

// Records whose first field, the word, holds one of the other separators: a sign that the text
// was split at the wrong one.
std::size_t WordsHoldingAnotherSeparator(const Split& split, char separator)
{
    return static_cast<std::size_t>(
        std::count_if(split.Records.begin(), split.Records.end(), [separator](const PackRecord& record) {
            return std::any_of(DetectedSeparators.begin(), DetectedSeparators.end(), [&](char other) {
                return other != separator && record.Fields.front().find(other) != std::string::npos;
            });
        }));
}

std::string SeparatorName(char separator)
{
    for (const NamedSeparator& named : NamedSeparators) {
        if (named.Separator == separator)
            return std::string(named.Name) + "s";
    }
    return std::string("\"") + separator + "\"";
}

// Why the separator that splits the most records does not split them all alike.
EntryFault Inconsistency(const Split& split, char separator)
{
    const PackRecord* first = nullptr;
    for (const PackRecord& record : split.Records) {
        if (record.Fields.size() < 2)
            continue;
        if (first == nullptr) {
            first = &record;
        } else if (record.Fields.size() != first->Fields.size()) {
            return {record.Line, "no separator splits every line alike: split at " + SeparatorName(separator)
                                     + ", this line has " + std::to_string(record.Fields.size())
                                     + " fields where line " + std::to_string(first->Line) + " has "
                                     + std::to_string(first->Fields.size())
                                     + "; quote a field that holds the separator"};
        }
    }
    return {split.Records.empty() ? 1 : split.Records.front().Line, "no separator splits every line alike"};
}

// A tab whenever it splits every record alike: it is the least likely to stand inside a word or
// meaning, and what the export writes. Otherwise the comma or semicolon that does; when both do,
// the one whose fields are quoted most is the one the quotes were written for ("a;b",c splits at
// the semicolon as well as at the comma), and then the one that leaves the other out of the words.
// When none does, the text is refused at the first line that breaks the pattern; when none
// splits any line, every record is reported as too short.
std::pair<char, Split> DetectSeparator(std::string_view text, std::size_t firstLine)
{
    std::optional<std::pair<char, Split>> consistent;
    std::optional<std::pair<char, Split>> mostPairs;
    std::optional<std::pair<char, Split>> unclosed;
    for (const char separator : DetectedSeparators) {
        Split split = SplitRecords(text, firstLine, separator);
        if (SplitFieldCount(split)) {
            if (separator == '\t')
                return {separator, std::move(split)};
            const bool better
                = !consistent || split.QuotedFields > consistent->second.QuotedFields
                  || (split.QuotedFields == consistent->second.QuotedFields
                      && WordsHoldingAnotherSeparator(split, separator)
                             < WordsHoldingAnotherSeparator(consistent->second, consistent->first));
            if (better)
                consistent.emplace(separator, std::move(split));
            continue;
        }
        if (split.Fault && !unclosed) {
            unclosed.emplace(separator, std::move(split));
            continue;
        }
        if (!split.Fault && (!mostPairs || RecordsWithTwoFields(split) > RecordsWithTwoFields(mostPairs->second)))
            mostPairs.emplace(separator, std::move(split));
    }
    if (consistent)
        return std::move(*consistent);
    // A quote that opens a field and is never closed explains the text better than lines that
    // no separator splits.
    if (unclosed && (!mostPairs || RecordsWithTwoFields(mostPairs->second) == 0))
        return std::move(*unclosed);
    auto& [separator, split] = *mostPairs;
    if (RecordsWithTwoFields(split) > 0) {
        split.Fault = Inconsistency(split, separator);
        split.Records.clear();
    }
    return std::move(*mostPairs);
}

} // namespace

PackTable ReadPackTable(std::string_view utf8)
{
    if (utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());

    PackTable table;
    bool separatorGiven = false;
    std::size_t pos = 0;
    std::size_t line = 1;
    while (pos < utf8.size() && utf8[pos] == '#') {
        const std::size_t end = std::min(utf8.find_first_of("\r\n", pos), utf8.size());
        if (auto fault = ApplyHeader(utf8.substr(pos, end - pos), table.Layout, separatorGiven)) {
            table.Fault = EntryFault{line, std::move(*fault)};
            return table;
        }
        pos = end < utf8.size() ? PastLineEnd(utf8, end) : end;
        ++line;
    }

    const std::string_view data = utf8.substr(pos);
    Split split;
    if (separatorGiven)
        split = SplitRecords(data, line, table.Layout.Separator);
    else
        std::tie(table.Layout.Separator, split) = DetectSeparator(data, line);
    table.Records = std::move(split.Records);
    table.Fault = std::move(split.Fault);
    return table;
}
