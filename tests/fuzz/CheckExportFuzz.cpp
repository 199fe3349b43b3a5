// `check` and `export` of quillmere-words on any word list file, against what the game itself makes
// of the file. As the working list, check passes only on a list the game deals a level from, and
// the game deals only from a list that check found whole, with its two tests passed and entries
// enough; as any other list, check passes exactly when the game reads it without a fault: its two
// tests pass and every seen-count reads as a number, as the dealing reads it. Export writes one
// line per entry (after the line naming the separator, if any), and every entry that imports back
// is the entry of its line but for the blanks, which an import always tidies, and Latin look-alikes
// in a Russian word, which it reads as Cyrillic; every entry that
// is not blank either imports back or is refused by its line.
#include "FuzzGame.h"
#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/system/PlatformError.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "tools/words/WordsCommands.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/MixedScript.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordPack.h"
#include "wordlib/WordPackField.h"
#include "words/VerifyWordList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Whether the game deals a level from the working list: no fault raised and no quit asked for.
bool GameDeals(TForm1& game)
{
    try {
        game.DealWords();
    } catch (const PlatformError&) {
        return false;
    }
    return !Application->Terminated();
}

// Whether the game reads the list as a word list, its entries' seen-counts as the dealing reads
// them, without a fault.
bool GameReads(const std::string& name)
{
    try {
        TStringList list = ReadWordList(name);
        VerifyWordList(list, name);
        for (int line = 5; line < list.Count(); line += 3)
            StrToInt(list.Strings(line));
    } catch (const PlatformError&) {
        return false;
    }
    return !Application->Terminated();
}

bool Reports(const std::string& report, const std::string& line)
{
    return report.find("\n" + line) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1& game = FuzzGame();
    ResetFuzzGame();
    FuzzedDataProvider input(data, size);
    // The working list's name brings the check of its least size, and the game's dealing.
    const std::string name = input.ConsumeBool() ? WorkingList : "list.txt";
    // Half the lists get a fresh check line, so that the game gets past its check-line test.
    const bool sealed = input.ConsumeBool();
    RandSeed(input.ConsumeIntegral<std::uint32_t>());
    FeedRandom({});
    TStringList list;
    list.SetText(input.ConsumeRemainingBytesAsString());
    if (sealed)
        WriteWordList(list, name);
    else
        list.SaveToFile(name);
    list = ReadWordList(name);

    std::ostringstream checked;
    std::ostringstream checkFaults;
    const int checkStatus = CheckList(name, checked, checkFaults);
    FUZZ_ASSERT(checkStatus == ExitPassed || checkStatus == ExitFailed);
    const bool tooShort = list.Count() < 4;
    const std::string report = checked.str();
    if (!tooShort) {
        const std::string verdict = name + (checkStatus == ExitPassed ? ": passes\n" : ": FAILS\n");
        FUZZ_ASSERT(report.rfind(verdict, 0) == 0);
    }

    std::ostringstream exported;
    std::ostringstream exportFaults;
    const int exportStatus = ExportList({name, std::nullopt, {}}, exported, exportFaults);
    FUZZ_ASSERT(exportStatus == (tooShort ? ExitFailed : ExitPassed));

    if (name == WorkingList) {
        const bool dealt = GameDeals(game);
        FUZZ_ASSERT(checkStatus != ExitPassed || dealt);
        FUZZ_ASSERT(!dealt
                    || (Reports(report, "check line test:  passed") && Reports(report, "notice line test: passed")
                        && report.find(", enough for a working list") != std::string::npos));
    } else {
        FUZZ_ASSERT((checkStatus == ExitPassed) == GameReads(name));
    }
    if (tooShort)
        return 0;

    const std::size_t entries = static_cast<std::size_t>(list.Count() - 4) / 3;
    const std::string text = exported.str();
    const std::size_t headerLines = text.starts_with("#separator:tab\n") ? 1 : 0;
    FUZZ_ASSERT(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == headerLines + entries);

    const WordPack again = ReadWordPack(text, {1, 2, {}});
    if (again.Fault)
        return 0;
    const auto tidied
        = [](const std::string& glyphs) { return EncodeGlyphs(PlainFieldText(DecodeGlyphs(glyphs))).Bytes; };
    // A Russian word with Latin look-alikes in it comes back in Cyrillic letters alone.
    const auto tidiedWord = [](const std::string& glyphs) {
        return EncodeGlyphs(MendMixedScript(PlainFieldText(DecodeGlyphs(glyphs))).Word).Bytes;
    };
    const auto entryOfLine = [&](std::size_t line) {
        FUZZ_ASSERT(line > headerLines && line <= headerLines + entries);
        const int first = 3 + 3 * static_cast<int>(line - headerLines - 1);
        return GlyphEntry{tidiedWord(list.Strings(first)), tidied(list.Strings(first + 1))};
    };
    std::set<std::size_t> linesRead;
    for (const PackEntry& entry : again.Entries) {
        FUZZ_ASSERT(entry.Glyphs == entryOfLine(entry.Line));
        linesRead.insert(entry.Line);
    }
    for (const EntryFault& fault : again.BadEntries) {
        entryOfLine(fault.Line);
        linesRead.insert(fault.Line);
    }
    FUZZ_ASSERT(linesRead.size() == again.Entries.size() + again.BadEntries.size());
    // An entry whose word and meaning are both blank exports as a blank record, which an import
    // passes over like an empty line.
    for (std::size_t line = headerLines + 1; line <= headerLines + entries; ++line) {
        const GlyphEntry entry = entryOfLine(line);
        FUZZ_ASSERT(linesRead.contains(line) || (entry.Word.empty() && entry.Meaning.empty()));
    }
    return 0;
}
