#pragma once

#include "wordlib/EntryConversion.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the text of a word pack is laid out: as the header lines of a flashcard export say, or
// as found from the text itself.
struct PackLayout {
    char Separator = '\t';
    // Fields hold HTML ("#html:true").
    bool Html = false;
    // Columns, counted from 1, that hold a note's id, note type, deck or tags rather than its text.
    std::vector<int> MetaColumns;
};

// One record of a word pack: a line, or several when a quoted field holds line breaks.
struct PackRecord {
    // The line the record starts on, counted from 1 over the whole text, header lines included.
    std::size_t Line = 0;
    // As written, unquoted; not yet cleaned up. They view the pack text, or the reader's own
    // buffer where undoing the quotes changed a field, and last only until the next record.
    std::vector<std::string_view> Fields;
};

struct PackTable {
    PackLayout Layout;
    // The text below the header lines, viewing the text given to ReadPackTable.
    std::string_view Data;
    // The line Data starts on, counted from 1.
    std::size_t FirstLine = 1;
    // A fault that spoils the whole text, such as an unknown header value or a quoted field that
    // is never closed; no record is read then.
    std::optional<EntryFault> Fault;
};

// Reads the layout of UTF-8 text (a byte order mark and CR LF, LF or CR line ends allowed) and
// checks that it splits into records. Leading lines starting with '#' are header lines of a
// flashcard export: "#key:value", or a comment when they hold no colon; "#separator:", "#html:"
// and "#guid/notetype/deck/tags column:" are obeyed and other keys ignored. Fields may be quoted
// with '"' ("" for a quote inside, blanks before the opening quote allowed), whatever the
// separator. Without a "#separator:" line the separator is the tab, comma or semicolon that splits
// every record into the same number of fields (see DetectSeparator); a text that none splits
// alike is refused at the first line that breaks the pattern.
PackTable ReadPackTable(std::string_view utf8);

// Splits a table without a fault into its records, handing each to onRecord in order. Blank
// records (empty lines, lines of empty fields) are left out. Nothing is kept between records, so
// that a large pack is read in the memory of its text.
void ForEachPackRecord(const PackTable& table, const std::function<void(const PackRecord&)>& onRecord);
