#include "wordlib/WordPack.h"

#include "wordlib/CountText.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/MixedScript.h"
#include "wordlib/Utf8.h"
#include "wordlib/WordPackField.h"
#include "wordlib/WordPackFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

// The titles a spreadsheet or flashcard export puts above its columns, small letters only.
constexpr std::array<std::string_view, 22> ColumnTitles = {
    "russian", "english", "word", "words", "meaning", "meanings", "front", "back", "translation", "term",
    "definition", "русский", "английский", "слово", "слова", "значение", "значения", "перевод", "термин",
    "лицевая сторона", "оборотная сторона", "определение",
};

std::string SmallLetters(std::string_view text)
{
    std::string small;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = DecodeUtf8(text, pos);
        if (!decoded)
            return std::string(text);
        char32_t c = decoded->CodePoint;
        if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F))
            c += 0x20;
        small += EncodeUtf8(c);
        pos += decoded->Length;
    }
    return small;
}

bool IsColumnTitle(const std::string& field)
{
    const std::string small = SmallLetters(field);
    return std::find(ColumnTitles.begin(), ColumnTitles.end(), small) != ColumnTitles.end();
}

// Titles are words: "#1" or "OK!" is no title.
bool IsWordsAlone(const std::string& field)
{
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) {
        return c == ' ' || std::isalpha(static_cast<unsigned char>(c));
    });
}

bool ReadsAsTitles(const std::string& word, const std::string& meaning)
{
    return IsColumnTitle(word) || (IsColumnTitle(meaning) && !HasCyrillic(word));
}

// Titles when the next record's word is Russian.
bool MayReadAsTitles(const std::string& word, const std::string& meaning)
{
    return !HasCyrillic(word) && IsWordsAlone(word) && IsWordsAlone(meaning);
}

struct ChosenColumns {
    int Word = 0;
    int Meaning = 0;
    std::optional<int> SeenCount;
    // Fields beyond these are not read: the text says which columns to pass over, or the
    // learner chose the columns to read.
    bool OthersPassedOver = false;
};

ChosenColumns ChooseColumns(const PackColumns& columns, const PackLayout& layout)
{
    std::vector<int> taken = layout.MetaColumns;
    for (const auto& given : {columns.Word, columns.Meaning, columns.SeenCount}) {
        if (given)
            taken.push_back(*given);
    }
    const auto firstFree = [&taken] {
        int column = 1;
        while (std::find(taken.begin(), taken.end(), column) != taken.end())
            ++column;
        taken.push_back(column);
        return column;
    };
    ChosenColumns chosen;
    chosen.Word = columns.Word ? *columns.Word : firstFree();
    chosen.Meaning = columns.Meaning ? *columns.Meaning : firstFree();
    chosen.SeenCount = columns.SeenCount;
    chosen.OthersPassedOver = !layout.MetaColumns.empty() || columns.Word || columns.Meaning || columns.SeenCount;
    return chosen;
}

// Why the record lacks a column that is read from it, or an empty text when it has them all.
std::string MissingColumn(const PackRecord& record, const ChosenColumns& columns)
{
    struct Role {
        const char* Name;
        std::optional<int> Column;
    };
    const Role roles[] = {{"word", columns.Word}, {"meaning", columns.Meaning}, {"seen-count", columns.SeenCount}};
    for (const Role& role : roles) {
        if (role.Column && static_cast<std::size_t>(*role.Column) > record.Fields.size()) {
            const std::size_t found = record.Fields.size();
            return "too few fields: " + CountText(found, "field", "fields")
                   + " found, but the " + role.Name + " is taken from column " + std::to_string(*role.Column)
                   + "; put the word and its meaning in two columns, with a tab or a comma between them";
        }
    }
    return {};
}

// Why the record holds text in a column that is not read, or an empty text when it does not. A
// field the separator cut in two is lost that way ("собака,dog, hound").
std::string UnreadColumn(const PackRecord& record, const ChosenColumns& columns, bool html)
{
    if (columns.OthersPassedOver)
        return {};
    const std::size_t read = static_cast<std::size_t>(std::max(columns.Word, columns.Meaning));
    for (std::size_t column = read + 1; column <= record.Fields.size(); ++column) {
        const std::string_view field = record.Fields[column - 1];
        if (!(html ? HtmlFieldText(field) : PlainFieldText(field)).empty())
            return std::to_string(record.Fields.size()) + " fields, but only the word (column "
                   + std::to_string(columns.Word) + ") and the meaning (column " + std::to_string(columns.Meaning)
                   + ") are read, and column " + std::to_string(column)
                   + " holds text; quote a field that holds the separator, or choose the columns to read";
    }
    return {};
}

// The seen-count as a word list file writes it, or nothing when the text is not a whole number
// from 0 up within the game's 32-bit range.
std::optional<std::string> SeenCountText(const std::string& text)
{
    if (text.empty())
        return "0";
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0)
        return std::nullopt;
    return std::to_string(count);
}

std::string PackField(const std::string& text, bool firstOfLine)
{
    // A first field starting with '#' would be taken for a header line at the top of the text.
    const bool quoted = text.find_first_of("\t\"\r\n") != std::string::npos || (firstOfLine && text.starts_with('#'));
    if (!quoted)
        return text;
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

} // namespace

WordPack ReadWordPack(std::string_view utf8, const PackColumns& columns,
                      const std::function<void(PackEntry&&)>& onEntry)
{
    WordPack pack;
    const PackTable table = ReadPackTable(utf8);
    if (table.Fault) {
        pack.Fault = table.Fault;
        return pack;
    }
    const ChosenColumns chosen = ChooseColumns(columns, table.Layout);
    const auto fieldText = [&table](const PackRecord& record, int column) {
        const std::string_view field = record.Fields[static_cast<std::size_t>(column - 1)];
        return table.Layout.Html ? HtmlFieldText(field) : PlainFieldText(field);
    };

    const auto readRecord = [&](const PackRecord& record) {
        if (std::string missing = MissingColumn(record, chosen); !missing.empty()) {
            pack.BadEntries.push_back({record.Line, std::move(missing)});
            return;
        }
        if (std::string unread = UnreadColumn(record, chosen, table.Layout.Html); !unread.empty()) {
            pack.BadEntries.push_back({record.Line, std::move(unread)});
            return;
        }
        ConvertedEntry converted = ConvertEntry(fieldText(record, chosen.Word), fieldText(record, chosen.Meaning));
        if (!converted.Fault.empty()) {
            pack.BadEntries.push_back({record.Line, std::move(converted.Fault)});
            return;
        }
        if (!converted.Note.empty())
            pack.Notes.push_back("line " + std::to_string(record.Line) + ": " + converted.Note);
        PackEntry entry{record.Line, std::move(converted.Entry)};
        if (chosen.SeenCount) {
            const std::string text = fieldText(record, *chosen.SeenCount);
            const auto count = SeenCountText(text);
            if (!count) {
                pack.BadEntries.push_back(
                    {record.Line, "seen-count \"" + text + "\" is not a whole number from 0 to 2147483647"});
                return;
            }
            entry.SeenCount = *count;
        }
        onEntry(std::move(entry));
    };
    const auto textOf = [&](const PackRecord& record, int column) {
        return static_cast<std::size_t>(column) <= record.Fields.size() ? fieldText(record, column) : std::string();
    };
    const auto noteHeader = [&](std::size_t line, const std::string& word, const std::string& meaning) {
        pack.Notes.push_back("line " + std::to_string(line) + " (\"" + word + "\", \"" + meaning
                             + "\") reads as column titles, so it was left out as a header row");
    };

    // A first record of Latin words alone is held until the next one shows whether it stands
    // above Russian words, as column titles do.
    struct HeldRecord {
        std::size_t Line;
        std::vector<std::string> Fields;
    };
    std::optional<HeldRecord> held;
    const auto readHeld = [&] {
        PackRecord record {held->Line, {held->Fields.begin(), held->Fields.end()}};
        readRecord(record);
        held.reset();
    };
    // Header lines of a flashcard export say what the columns are; the text below them is records.
    bool first = table.FirstLine == 1;
    ForEachPackRecord(table, [&](const PackRecord& record) {
        if (first) {
            first = false;
            const std::string word = textOf(record, chosen.Word);
            const std::string meaning = textOf(record, chosen.Meaning);
            if (ReadsAsTitles(word, meaning)) {
                noteHeader(record.Line, word, meaning);
                return;
            }
            if (MayReadAsTitles(word, meaning)) {
                held = HeldRecord {record.Line, {record.Fields.begin(), record.Fields.end()}};
                return;
            }
        } else if (held) {
            if (HasCyrillic(textOf(record, chosen.Word))) {
                const PackRecord titles {held->Line, {held->Fields.begin(), held->Fields.end()}};
                noteHeader(held->Line, textOf(titles, chosen.Word), textOf(titles, chosen.Meaning));
                held.reset();
            } else {
                readHeld();
            }
        }
        readRecord(record);
    });
    if (held)
        readHeld();
    return pack;
}

WordPack ReadWordPack(std::string_view utf8, const PackColumns& columns)
{
    std::vector<PackEntry> entries;
    WordPack pack = ReadWordPack(utf8, columns, [&entries](PackEntry&& entry) { entries.push_back(std::move(entry)); });
    pack.Entries = std::move(entries);
    return pack;
}

std::string WritePackText(const std::vector<PackEntry>& entries, PackTextOptions options)
{
    std::string records;
    bool quoted = false;
    const auto append = [&](const std::string& text, bool firstOfLine) {
        const std::string field = PackField(text, firstOfLine);
        quoted = quoted || field != text;
        records += field;
    };
    for (const PackEntry& entry : entries) {
        append(DecodeGlyphs(entry.Glyphs.Word), true);
        records += '\t';
        append(DecodeGlyphs(entry.Glyphs.Meaning), false);
        if (options.SeenCounts) {
            records += '\t';
            append(entry.SeenCount, false);
        }
        records += '\n';
    }
    if (options.Header)
        return "#separator:tab\n#html:false\n" + records;
    // Quoted fields may hold commas and semicolons in such a way that a reader guessing the
    // separator would split at them instead of at the tabs; and a first entry that reads as column
    // titles is read as an entry only below a header line.
    const bool titles = !entries.empty()
                        && (ReadsAsTitles(DecodeGlyphs(entries[0].Glyphs.Word), DecodeGlyphs(entries[0].Glyphs.Meaning))
                            || MayReadAsTitles(DecodeGlyphs(entries[0].Glyphs.Word),
                                               DecodeGlyphs(entries[0].Glyphs.Meaning)));
    return quoted || titles ? "#separator:tab\n" + records : records;
}
