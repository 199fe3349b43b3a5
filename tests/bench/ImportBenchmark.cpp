// Reports how long quillmere-words takes to import a large word pack: reading the pack alone,
// and the whole import with the word list written and checked afterwards.
//
//   word_pack_import_bench [entries]      (default 100000)

#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"
#include "words/WordPack.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Words of 3 to 10 Cyrillic letters, a third of them with a stress mark, and English-like meanings.
std::string GeneratedPack(int entries)
{
    constexpr const char* Letters[] = {"б", "в", "г", "д", "ж", "з", "к", "л", "м", "н", "п", "р", "с", "т"};
    constexpr const char* Vowels[] = {"а", "е", "и", "о", "у", "я", "ю", "ё"};
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    std::string text;
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t length = 3 + next(8);
        for (std::uint32_t j = 0; j < length; ++j) {
            text += j % 2 ? Vowels[next(8)] : Letters[next(14)];
            if (j == 1 && i % 3 == 0 && text.compare(text.size() - 2, 2, "ё") != 0)
                text += "\u0301";
        }
        text += "\tmeaning number " + std::to_string(i) + "\n";
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "cannot make a temporary directory\n");
        return 1;
    }
    const std::string pack = GeneratedPack(entries);
    std::ofstream("pack.tsv", std::ios::binary) << pack;

    const Clock::time_point readStart = Clock::now();
    const WordPack read = ReadWordPack(pack, {});
    const double readMs = MillisecondsSince(readStart);

    std::ostringstream out;
    std::ostringstream err;
    const Clock::time_point importStart = Clock::now();
    const int importStatus = RunWordsTool({"import", "pack.tsv", "-o", "list.txt"}, out, err);
    const double importMs = MillisecondsSince(importStart);

    const Clock::time_point checkStart = Clock::now();
    const int checkStatus = RunWordsTool({"check", "list.txt"}, out, err);
    const double checkMs = MillisecondsSince(checkStart);

    std::printf("pack: %d entries, %zu bytes; %zu read, %zu bad\n", entries, pack.size(), read.Entries.size(),
                read.BadEntries.size());
    std::printf("reading the pack:            %9.1f ms\n", readMs);
    std::printf("import, list written:        %9.1f ms (status %d)\n", importMs, importStatus);
    std::printf("check of the written list:   %9.1f ms (status %d)\n", checkMs, checkStatus);
    if (importStatus != ExitPassed || checkStatus != ExitPassed)
        std::fprintf(stderr, "%s", err.str().c_str());
    return importStatus == ExitPassed && checkStatus == ExitPassed ? 0 : 1;
}
