// Times `quillmere-words import` of a large generated word pack and takes its peak memory,
// against a plain read and safe write of the same pack by a program of the same build, each run
// in a process of its own, runs interleaved.
//
//   word_pack_import_bench [entries] [runs]      (default 1000000 entries, 3 runs)

#include "BenchSupport.h"

#include "platform/system/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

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
    // The baseline: this program run again to read the pack and replace a file with it safely.
    if (argc == 4 && std::strcmp(argv[1], "--copy") == 0) {
        SaveFileBytes(argv[3], LoadFileBytes(argv[2]));
        return 0;
    }
    const int entries = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "cannot make a temporary directory\n");
        return 1;
    }
    const std::string pack = GeneratedPack(entries);
    std::ofstream("pack.tsv", std::ios::binary) << pack;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    std::vector<double> importMs, importMiB, copyMs, copyMiB;
    for (int run = 0; run < runs; ++run) {
        const ChildRun import = RunChild({WORDS_TOOL, "import", "pack.tsv", "-o", "list.txt"});
        const ChildRun copy = RunChild({self, "--copy", "pack.tsv", "copy.txt"});
        if (import.ExitStatus != 0 || copy.ExitStatus != 0) {
            std::fprintf(stderr, "a run failed: import %d, copy %d\n", import.ExitStatus, copy.ExitStatus);
            return 1;
        }
        importMs.push_back(import.WallMs);
        importMiB.push_back(import.PeakMiB);
        copyMs.push_back(copy.WallMs);
        copyMiB.push_back(copy.PeakMiB);
    }
    std::printf("pack: %d entries, %zu bytes; median of %d runs; baseline: the pack read and replaced safely\n",
                entries, pack.size(), runs);
    ReportRatio("import, time", Median(importMs), Median(copyMs), "ms");
    ReportRatio("import, peak memory", Median(importMiB), Median(copyMiB), "MiB");
    return 0;
}
