#include "wordlib/WordPackFormat.h"

#include "wordlib/WordPackField.h"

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
    return std::all_of(record.Fields.begin(), record.Fields.end(), IsBlankField);
}

// Splits text at one separator into records, one at a time, keeping only the record at hand.
class RecordSplitter {
public:
    RecordSplitter(std::string_view text, std::size_t firstLine, char separator)
        : text_(text), line_(firstLine), separator_(separator)
    {
    }

    // Reads the next record that is not blank; false at the end of the text or at a fault.
    bool Next()
    {
        while (pos_ < text_.size() && ReadRecord()) {
            if (!IsBlank(record_))
                return true;
        }
        return false;
    }

    const PackRecord& Record() const { return record_; }
    const std::optional<EntryFault>& Fault() const { return fault_; }
    // Fields read so far that open with a quote and are closed by one.
    std::size_t QuotedFields() const { return quotedFields_; }

private:
    // A field that undoing its quotes changed, held in unquoted_.
    struct UnquotedField {
        std::size_t Index;
        std::size_t Offset;
        std::size_t Length;
    };

    bool ReadRecord()
    {
        record_.Line = line_;
        record_.Fields.clear();
        unquoted_.clear();
        unquotedFields_.clear();
        while (true) {
            // A quote after blanks still opens a quoted field: "a, "b, c"" is two fields.
            std::size_t quote = pos_;
            while (quote < text_.size() && (text_[quote] == ' ' || text_[quote] == '\t') && text_[quote] != separator_)
                ++quote;
            if (quote < text_.size() && text_[quote] == '"') {
                if (!ReadQuotedField(quote + 1))
                    return false;
            } else {
                const std::size_t end = FieldEnd(pos_);
                record_.Fields.push_back(text_.substr(pos_, end - pos_));
                pos_ = end;
            }
            if (pos_ < text_.size() && text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size())
                pos_ = PastLineEnd(text_, pos_);
            ++line_;
            break;
        }
        for (const UnquotedField& field : unquotedFields_)
            record_.Fields[field.Index] = std::string_view(unquoted_).substr(field.Offset, field.Length);
        return true;
    }

    // Where the field text from pos on ends: at the separator, a line end or the end of the text.
    std::size_t FieldEnd(std::size_t pos) const
    {
        const auto end = std::find_if(text_.begin() + static_cast<std::ptrdiff_t>(pos), text_.end(),
                                      [this](char c) { return c == separator_ || c == '\r' || c == '\n'; });
        return static_cast<std::size_t>(end - text_.begin());
    }

    bool ReadQuotedField(std::size_t open)
    {
        ++quotedFields_;
        pos_ = open;
        std::size_t close = open;
        bool doubledQuotes = false;
        while (true) {
            close = text_.find('"', pos_);
            if (close == std::string_view::npos) {
                fault_ = EntryFault{record_.Line, "a quoted field is never closed"};
                return false;
            }
            line_ += LineBreaksIn(text_.substr(pos_, close - pos_));
            pos_ = close + 1;
            if (pos_ >= text_.size() || text_[pos_] != '"')
                break;
            doubledQuotes = true;
            ++pos_;
        }
        // Text after a closing quote is kept as written, as spreadsheets do.
        const std::size_t end = FieldEnd(pos_);
        if (!doubledQuotes && end == pos_) {
            record_.Fields.push_back(text_.substr(open, close - open));
            return true;
        }
        const std::size_t offset = unquoted_.size();
        for (std::size_t i = open; i < close; ++i) {
            unquoted_ += text_[i];
            // Every quote inside is the first of a doubled pair.
            if (text_[i] == '"')
                ++i;
        }
        unquoted_ += text_.substr(pos_, end - pos_);
        unquotedFields_.push_back({record_.Fields.size(), offset, unquoted_.size() - offset});
        record_.Fields.emplace_back();
        pos_ = end;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_;
    char separator_;
    PackRecord record_;
    std::string unquoted_;
    std::vector<UnquotedField> unquotedFields_;
    std::optional<EntryFault> fault_;
    std::size_t quotedFields_ = 0;
};

struct SplitRecordCount {
    std::size_t Line = 0;
    std::size_t Fields = 0;
};

// What splitting the text at one separator gives, counted without keeping the records.
struct SplitSurvey {
    std::optional<EntryFault> Fault;
    // Fields that open with a quote and are closed by one.
    std::size_t QuotedFields = 0;
    std::optional<std::size_t> FirstRecordLine;
    std::size_t RecordsWithTwoFields = 0;
    // Records the separator does not split at all.
    std::size_t RecordsWithOneField = 0;
    // The first record of two or more fields, and the first such record with another number of
    // fields.
    std::optional<SplitRecordCount> FirstSplit;
    std::optional<SplitRecordCount> FirstDiffering;
    // Records whose first field, the word, holds one of the other separators: a sign that the
    // text was split at the wrong one.
    std::size_t WordsHoldingAnotherSeparator = 0;

    // Every record that the separator splits at all has the same number of fields.
    bool SplitRecordsAlike() const { return !Fault && FirstSplit && !FirstDiffering; }
    // And it splits every record: a stray tab in one line of a comma-separated text does not.
    bool SplitsAlike() const { return SplitRecordsAlike() && RecordsWithOneField == 0; }
};

SplitSurvey SurveySplit(std::string_view text, std::size_t firstLine, char separator)
{
    SplitSurvey survey;
    RecordSplitter splitter(text, firstLine, separator);
    while (splitter.Next()) {
        const PackRecord& record = splitter.Record();
        if (!survey.FirstRecordLine)
            survey.FirstRecordLine = record.Line;
        const std::string_view word = record.Fields.front();
        if (std::any_of(DetectedSeparators.begin(), DetectedSeparators.end(),
                        [&](char other) { return other != separator && word.find(other) != std::string_view::npos; }))
            ++survey.WordsHoldingAnotherSeparator;
        if (record.Fields.size() < 2) {
            ++survey.RecordsWithOneField;
            continue;
        }
        ++survey.RecordsWithTwoFields;
        if (!survey.FirstSplit)
            survey.FirstSplit = SplitRecordCount{record.Line, record.Fields.size()};
        else if (!survey.FirstDiffering && record.Fields.size() != survey.FirstSplit->Fields)
            survey.FirstDiffering = SplitRecordCount{record.Line, record.Fields.size()};
    }
    survey.Fault = splitter.Fault();
    survey.QuotedFields = splitter.QuotedFields();
    return survey;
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
EntryFault Inconsistency(const SplitSurvey& survey, char separator)
{
    if (survey.FirstSplit && survey.FirstDiffering) {
        const SplitRecordCount& first = *survey.FirstSplit;
        const SplitRecordCount& differing = *survey.FirstDiffering;
        return {differing.Line, "no separator splits every line alike: split at " + SeparatorName(separator)
                                    + ", this line has " + std::to_string(differing.Fields) + " fields where line "
                                    + std::to_string(first.Line) + " has " + std::to_string(first.Fields)
                                    + "; quote a field that holds the separator"};
    }
    return {survey.FirstRecordLine.value_or(1), "no separator splits every line alike: put the word and its meaning "
                                                "in two columns, with a tab or a comma between them"};
}

// A tab whenever it splits every record alike: it is the least likely to stand inside a word or
// meaning, and what the export writes. Otherwise the comma or semicolon that does; when both do,
// the one whose fields are quoted most is the one the quotes were written for ("a;b",c splits at
// the semicolon as well as at the comma), and then the one that leaves the other out of the words.
// When none does, the one that splits the most records is taken: when it splits them alike, each
// record it does not split is reported on its own as too short, and otherwise the text is refused
// at the first line that breaks the pattern. When none splits any line, every record is reported
// as too short.
std::pair<char, std::optional<EntryFault>> DetectSeparator(std::string_view text, std::size_t firstLine)
{
    std::optional<std::pair<char, SplitSurvey>> consistent;
    std::optional<std::pair<char, SplitSurvey>> mostPairs;
    std::optional<std::pair<char, SplitSurvey>> unclosed;
    for (const char separator : DetectedSeparators) {
        SplitSurvey survey = SurveySplit(text, firstLine, separator);
        if (survey.SplitsAlike()) {
            if (separator == '\t')
                return {separator, std::nullopt};
            const bool better = !consistent || survey.QuotedFields > consistent->second.QuotedFields
                                || (survey.QuotedFields == consistent->second.QuotedFields
                                    && survey.WordsHoldingAnotherSeparator
                                           < consistent->second.WordsHoldingAnotherSeparator);
            if (better)
                consistent.emplace(separator, std::move(survey));
            continue;
        }
        if (survey.Fault && !unclosed) {
            unclosed.emplace(separator, std::move(survey));
            continue;
        }
        if (!survey.Fault && (!mostPairs || survey.RecordsWithTwoFields > mostPairs->second.RecordsWithTwoFields))
            mostPairs.emplace(separator, std::move(survey));
    }
    if (consistent)
        return {consistent->first, std::nullopt};
    // A quote that opens a field and is never closed explains the text better than lines that
    // no separator splits.
    if (unclosed && (!mostPairs || mostPairs->second.RecordsWithTwoFields == 0))
        return {unclosed->first, unclosed->second.Fault};
    const auto& [separator, survey] = *mostPairs;
    if (survey.RecordsWithTwoFields > 0 && !survey.SplitRecordsAlike())
        return {separator, Inconsistency(survey, separator)};
    return {separator, std::nullopt};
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

    table.Data = utf8.substr(pos);
    table.FirstLine = line;
    if (separatorGiven)
        table.Fault = SurveySplit(table.Data, line, table.Layout.Separator).Fault;
    else
        std::tie(table.Layout.Separator, table.Fault) = DetectSeparator(table.Data, line);
    return table;
}

void ForEachPackRecord(const PackTable& table, const std::function<void(const PackRecord&)>& onRecord)
{
    RecordSplitter splitter(table.Data, table.FirstLine, table.Layout.Separator);
    while (splitter.Next())
        onRecord(splitter.Record());
}
