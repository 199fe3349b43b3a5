// quillmere-demolist: turns the demo word list, UTF-8 "word<TAB>meaning" lines, into the lines
// of the built-in demo list: the three notice lines, then word, meaning and "0" for every entry,
// each line ending in CR LF. Run by the build; any fault stops it.
//
// Usage: quillmere-demolist <DemoWords.tsv> <DemoWords.txt>

#include "wordlib/CountText.h"
#include "wordlib/EntryConversion.h"
#include "wordlib/WordListFormat.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The dealing needs 49 entries in the working list that the demo list seeds.
constexpr std::size_t LeastEntries = 49;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "quillmere-demolist: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return Fail("usage: quillmere-demolist <DemoWords.tsv> <DemoWords.txt>");
    const std::string sourceName = argv[1];
    const std::string targetName = argv[2];

    std::ifstream source(sourceName, std::ios::binary);
    if (!source)
        return Fail(sourceName + ": cannot be read");
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());

    const EntryConversion conversion = ConvertEntries(text);
    if (conversion.Fault)
        return Fail(sourceName + ":" + std::to_string(conversion.Fault->Line) + ": " + conversion.Fault->Message);
    if (conversion.Entries.size() < LeastEntries)
        return Fail(sourceName + ": "
                    + CountText(conversion.Entries.size(), "entry", "entries")
                    + "; the demo list needs at least " + std::to_string(LeastEntries));

    std::string lines;
    for (const std::string& notice : NoticeLines())
        lines += notice + "\r\n";
    for (const GlyphEntry& entry : conversion.Entries)
        lines += entry.Word + "\r\n" + entry.Meaning + "\r\n" + "0\r\n";

    std::ofstream target(targetName, std::ios::binary | std::ios::trunc);
    target << lines;
    target.close();
    if (!target) {
        std::remove(targetName.c_str());
        return Fail(targetName + ": cannot be written");
    }
    return 0;
}
