// The importer on any text: every entry it makes is glyph code that fits a button, and writing
// the entries out and importing them again gives the same entries.
#include "FuzzGame.h"
#include "wordlib/EntryConversion.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"
#include "wordlib/WordPack.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool IsButtonText(const std::string& glyphs)
{
    for (const char code : glyphs) {
        // A plain char may be signed, so codes above 127 are made unsigned before the lookup.
        if (GlyphText(static_cast<std::uint8_t>(code)).empty())
            return false;
    }
    return !glyphs.empty() && GlyphWordWidth(glyphs) <= ButtonTextWidth;
}

// Draws 0 to 4: 0 becomes no column, while 3 stays column 3. Separate draws may pick the same
// column twice.
std::optional<int> ColumnChoice(FuzzedDataProvider& input)
{
    const int column = input.ConsumeIntegralInRange(0, 4);
    return column == 0 ? std::nullopt : std::optional<int>(column);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    PackColumns columns;
    // Braces evaluate left to right, so an input gives the same columns on each run.
    if (input.ConsumeBool())
        columns = { ColumnChoice(input), ColumnChoice(input), ColumnChoice(input) };
    const PackTextOptions options { .SeenCounts = input.ConsumeBool(), .Header = input.ConsumeBool() };
    // Takes all the bytes left, so the choices above must be drawn first.
    const WordPack pack = ReadWordPack(input.ConsumeRemainingBytesAsString(), columns);
    if (pack.Fault)
        FUZZ_ASSERT(pack.Entries.empty());
    for (const PackEntry& entry : pack.Entries) {
        FUZZ_ASSERT(IsButtonText(entry.Glyphs.Word));
        FUZZ_ASSERT(IsButtonText(entry.Glyphs.Meaning));
    }

    // The columns match the written layout: a third is named only when counts were written.
    const WordPack again = ReadWordPack(
        WritePackText(pack.Entries, options), options.SeenCounts ? PackColumns { 1, 2, 3 } : PackColumns { 1, 2, {} });
    // Only a pack without entries may be refused when read back.
    FUZZ_ASSERT(!again.Fault || pack.Entries.empty());
    FUZZ_ASSERT(again.BadEntries.empty());
    // Must hold before the loop, which indexes both lists with i.
    FUZZ_ASSERT(again.Entries.size() == pack.Entries.size());
    for (std::size_t i = 0; i < pack.Entries.size(); ++i) {
        FUZZ_ASSERT(again.Entries[i].Glyphs == pack.Entries[i].Glyphs);
        // A count of 7 written without counts comes back as "0".
        FUZZ_ASSERT(again.Entries[i].SeenCount == (options.SeenCounts ? pack.Entries[i].SeenCount : "0"));
    }
    return 0;
}
