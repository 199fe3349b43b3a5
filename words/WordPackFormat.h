#pragma once

#include "words/EntryConversion.h"

#include <cstddef>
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
    // As written, unquoted; not yet cleaned up.
    std::vector<std::string> Fields;
};

struct PackTable {
    PackLayout Layout;
    // Blank records (empty lines, lines of empty fields) are left out.
    std::vector<PackRecord> Records;
    // A fault that spoils the whole text, such as an unknown header value or a quoted field that
    // is never closed; Records is then empty.
    std::optional<EntryFault> Fault;
};

// Splits UTF-8 text (a byte order mark and CR LF, LF or CR line ends allowed) into records.
// Leading lines starting with '#' are header lines of a flashcard export: "#key:value", or a
// comment when they hold no colon; "#separator:", "#html:" and "#guid/notetype/deck/tags
// column:" are obeyed and other keys ignored. Fields may be quoted with '"' ("" for a quote
// inside, blanks before the opening quote allowed), whatever the separator. Without a
// "#separator:" line the separator is the tab, comma or semicolon that gives every record it
// splits the same number of fields (see DetectSeparator); a text that none splits alike is refused
// at the first line that breaks the pattern.
PackTable ReadPackTable(std::string_view utf8);
