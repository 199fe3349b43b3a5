// `check` and `export` of quillmere-words on any word list file: check says "passes" exactly when
// it exits 0; export writes one line per entry (after the line naming the separator, if any), and what imports back
// cleanly is the same entries but for the blanks, which an import always tidies.
#include "FuzzGame.h"
#include "platform/StringList.h"
#include "tools/words/WordsCommands.h"
#include "words/GlyphCode.h"
#include "words/WordListFile.h"
#include "words/WordPack.h"
#include "words/WordPackField.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnterFuzzDirectory();
    FuzzedDataProvider input(data, size);
    // The working list's name brings the check of its least size.
    const std::string name = input.ConsumeBool() ? WorkingList : "list.txt";
    TStringList list;
    list.SetText(input.ConsumeRemainingBytesAsString());
    list.SaveToFile(name);

    std::ostringstream checked;
    std::ostringstream checkFaults;
    const int checkStatus = CheckList(name, checked, checkFaults);
    FUZZ_ASSERT(checkStatus == ExitPassed || checkStatus == ExitFailed);
    const bool tooShort = list.Count() < 4;
    if (!tooShort) {
        const std::string verdict = name + (checkStatus == ExitPassed ? ": passes\n" : ": FAILS\n");
        FUZZ_ASSERT(checked.str().rfind(verdict, 0) == 0);
    }

    std::ostringstream exported;
    std::ostringstream exportFaults;
    const int exportStatus = ExportList({ name, std::nullopt, {} }, exported, exportFaults);
    FUZZ_ASSERT(exportStatus == (tooShort ? ExitFailed : ExitPassed));
    if (tooShort)
        return 0;
    const std::size_t entries = static_cast<std::size_t>(list.Count() - 4) / 3;
    const std::string text = exported.str();
    const std::size_t headerLines = text.starts_with("#separator:tab\n") ? 1 : 0;
    FUZZ_ASSERT(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == headerLines + entries);

    const WordPack again = ReadWordPack(text, { 1, 2, {} });
    if (again.Fault || !again.BadEntries.empty())
        return 0;
    const auto tidied
        = [](const std::string& glyphs) { return EncodeGlyphs(PlainFieldText(DecodeGlyphs(glyphs))).Bytes; };
    // An entry whose word and meaning are both blank exports as a blank record, which an import
    // passes over like an empty line.
    std::vector<GlyphEntry> expected;
    for (std::size_t i = 0; i < entries; ++i) {
        const int line = 3 + 3 * static_cast<int>(i);
        GlyphEntry entry { tidied(list.Strings(line)), tidied(list.Strings(line + 1)) };
        if (!entry.Word.empty() || !entry.Meaning.empty())
            expected.push_back(std::move(entry));
    }
    FUZZ_ASSERT(again.Entries.size() == expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_ASSERT(again.Entries[i].Glyphs == expected[i]);
    return 0;
}
