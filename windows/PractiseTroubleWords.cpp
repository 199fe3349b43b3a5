#include "windows/PractiseTroubleWords.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "wordlib/PractiseEntries.h"

#include <string>

namespace {
// Ten: as many as the Progress window lists.
constexpr std::size_t TroubleWordsPractised = 10;
}

std::vector<TroubleWord> GameTroubleWords()
{
    try {
        return LearnerHistory(HistoryFile, LearnerHistory::Access::Read).TroubleWords(TroubleWordsPractised);
    } catch (const HistoryError&) {
        return {};
    }
}

bool CanPractise(const std::vector<TroubleWord>& trouble)
{
    return !trouble.empty() && !Form1->Running;
}

void PractiseTroubleWords(const std::vector<TroubleWord>& trouble)
{
    std::vector<ShownEntry> entries;
    for (const TroubleWord& word : trouble)
        entries.emplace_back(word.Word, word.Meaning);
    std::string report;
    // The game's files are in its current directory, under the lock it holds.
    for (const std::string& line : DescribePractised(PractiseEntries(entries, "")))
        report += line + "\n";
    Application->ShowMessage(report);
}
