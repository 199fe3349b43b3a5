// Times a level's dealing against a plain read and safe write of the same word list files, on
// working lists of 49, 1,000 and 100,000 entries: once with nothing retired, once with every dealt
// entry retired and replaced from a supply of the same size.
//
//   deal_bench [runs]      (default 15)

#include "BenchSupport.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/system/FileBytes.h"
#include "windows/Unit5.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void WriteList(const std::string& fileName, int entries, const std::string& seen)
{
    TStringList list;
    for (const std::string& notice : NoticeLines())
        list.Append(notice);
    for (int i = 0; i < entries; ++i) {
        list.Append("word " + std::to_string(i));
        list.Append("meaning " + std::to_string(i));
        list.Append(seen);
    }
    WriteWordList(list, fileName);
}

void ReadAndWriteSafely(const std::string& fileName)
{
    SaveFileBytes(fileName, LoadFileBytes(fileName));
}

void Measure(int entries, bool retiring, int runs)
{
    // Entries dealt at 20 are retired; those of the supply come at 20 too, so every deal retires eight.
    const std::string seen = retiring ? "20" : "0";
    WriteList(WorkingList, entries, seen);
    if (retiring)
        WriteList(NewWordsList, std::max(entries, RowsDealt * (runs + 1)), seen);

    std::vector<double> deals;
    std::vector<double> baselines;
    for (int run = 0; run < runs; ++run) {
        BenchClock::time_point start = BenchClock::now();
        Form1->DealWords();
        deals.push_back(MillisecondsSince(start));

        start = BenchClock::now();
        ReadAndWriteSafely(WorkingList);
        if (retiring)
            ReadAndWriteSafely(NewWordsList);
        baselines.push_back(MillisecondsSince(start));
    }
    const std::string name = "deal, " + std::to_string(entries) + " entries" + (retiring ? ", 8 retired" : "");
    ReportRatio(name, Median(deals), Median(baselines), "ms");
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    Application->Initialize();
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "cannot make a temporary directory\n");
        return 1;
    }
    Application->CreateForm(Form1);
    Application->CreateForm(NoWords);

    std::printf("median of %d runs; baseline: the same files read and replaced safely\n", runs);
    for (const bool retiring : {false, true})
        for (const int entries : {49, 1000, 100000})
            Measure(entries, retiring, runs);
    Application->DestroyForms();
    return 0;
}
