#pragma once

#include "wordlib/EntryConversion.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which columns of a word pack, counted from 1, hold the word, its meaning and its seen-count.
// A word or meaning column left unset is the first column that holds text of the note (not a
// column of ids, note types, decks or tags) and is not taken otherwise. Without a seen-count
// column every entry starts unseen. The columns given must differ from one another.
struct PackColumns {
    std::optional<int> Word;
    std::optional<int> Meaning;
    std::optional<int> SeenCount;
};

// An entry as a word list file holds it: word and meaning in glyph code, seen-count as text.
struct PackEntry {
    // The line of the word pack or word list file it stands on, counted from 1.
    std::size_t Line = 0;
    GlyphEntry Glyphs;
    std::string SeenCount = "0";

    bool operator==(const PackEntry&) const = default;
};

struct WordPack {
    std::vector<PackEntry> Entries;
    // Records that cannot be entries, by line, each with its reason; they are not in Entries.
    std::vector<EntryFault> BadEntries;
    // A fault of the whole text (see ReadPackTable); there are no entries then.
    std::optional<EntryFault> Fault;
    // How the text was read, for the learner, one sentence each without a full stop.
    std::vector<std::string> Notes;
};

// Reads a word pack: tab-, comma- or semicolon-separated UTF-8 text, or the plain-text export of
// a flashcard program with its '#' header lines (see ReadPackTable). Fields are cleaned up
// (PlainFieldText, or HtmlFieldText under "#html:true") and converted by ConvertEntry; a
// seen-count must be a whole number from 0 up, and an empty one counts as 0.
WordPack ReadWordPack(std::string_view utf8, const PackColumns& columns);

// The same, handing each entry to onEntry in order instead of keeping it, for packs too large to
// hold as entries: the result's Entries stay empty. A text with a Fault hands over no entry.
WordPack ReadWordPack(std::string_view utf8, const PackColumns& columns,
                      const std::function<void(PackEntry&&)>& onEntry);

struct PackTextOptions {
    // A third column with the seen-count.
    bool SeenCounts = false;
    // "#separator:tab" and "#html:false" lines first, as a flashcard program expects them.
    bool Header = false;
};

// Writes entries as tab-separated UTF-8 lines, each ending in LF, which ReadWordPack reads back
// to the same entries. A field is quoted only where reading it back needs it, and a text with a
// quoted field names its separator in a first line "#separator:tab".
std::string WritePackText(const std::vector<PackEntry>& entries, PackTextOptions options);
