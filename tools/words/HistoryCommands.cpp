/*
 * Reports a learner's history and can turn its trouble words into practice. Both commands find the
 * history file in the requested directory, or in the game's own when none is given, and open it
 * for reading only. One prints days and trouble words as a table or as tab-separated lines; the
 * other lists trouble words or hands them to PractiseEntries. Only that last path changes the
 * game's files, so only it takes the game lock. Results go to out and faults to err, and the
 * return value is the exit status.
 */
#include "tools/words/HistoryCommands.h"

#include "history/HistoryText.h"
#include "history/LearnerHistory.h"
#include "platform/system/PlatformError.h"
#include "tools/words/WordsCommands.h"
#include "wordlib/GameDataDirectory.h"
#include "wordlib/GameLock.h"
#include "wordlib/PractiseEntries.h"
#include "wordlib/GameFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <ostream>

namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string DirectoryOf(const std::optional<std::string>& directory)
{
    return directory ? *directory : GameDataDirectory();
}

// Rounds to the nearest whole score, halves away from zero, so 412.5 gives "413". A day without a
// timed game gives an empty text, which keeps its column in the tab-separated output; PrintText
// puts "-" there instead.
std::string Mean(const HistoryDay& day)
{
    return day.MeanTimedScore ? std::to_string(std::llround(*day.MeanTimedScore)) : "";
}

std::string Best(const HistoryDay& day)
{
    return day.BestTimedScore ? std::to_string(*day.BestTimedScore) : "";
}

std::string Rate(const TroubleWord& word)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", word.MissRate());
    return text;
}

void PrintTsv(const std::vector<HistoryDay>& days, const std::vector<TroubleWord>& trouble, std::ostream& out)
{
    // Two tables with different columns share the output, parted by an empty line. Both headings
    // are printed even when no rows follow, so a script finds the same layout for an empty
    // history.
    out << "date\tgames\tbest timed score\tmean timed score\tuntimed games\twords met\n";
    for (const HistoryDay& day : days)
        out << day.Date << '\t' << day.Games << '\t' << Best(day) << '\t' << Mean(day) << '\t' << day.UntimedGames
            << '\t' << day.WordsMet << '\n';
    out << "\nword\tmeaning\tshown\tmissed\tmiss rate\n";
    for (const TroubleWord& word : trouble)
        out << word.Word << '\t' << word.Meaning << '\t' << word.Shown << '\t' << word.Missed << '\t' << Rate(word)
            << '\n';
}

void PrintTrouble(const std::vector<TroubleWord>& trouble, std::ostream& out)
{
    for (const TroubleWord& word : trouble)
        out << "  " << word.Word << " - " << word.Meaning << ": " << MissedText(word) << "\n";
}

void PrintText(const std::vector<HistoryDay>& days, const std::vector<TroubleWord>& trouble, std::ostream& out)
{
    // A stream forgets its width after one output, so it is set anew for each cell. The widths
    // below match the heading: after a ten-character date, 7 ends under "games" (column 17) and 12
    // under "best timed" (column 29). A changed heading needs its width changed too.
    const auto column = [&out](int width, const std::string& text) { out << std::setw(width) << text; };
    out << "date        games  best timed  mean timed  untimed  words met\n";
    for (const HistoryDay& day : days) {
        out << day.Date;
        column(7, std::to_string(day.Games));
        column(12, day.BestTimedScore ? Best(day) : "-");
        column(12, day.MeanTimedScore ? Mean(day) : "-");
        column(9, std::to_string(day.UntimedGames));
        column(11, std::to_string(day.WordsMet));
        out << "\n";
    }
    out << "\nTrouble words, the most missed lately first:\n";
    if (trouble.empty())
        out << "  none: every word was found at the first try in its last " << TroubleShowings << " showings\n";
    PrintTrouble(trouble, out);
}

} // namespace

int PrintHistory(const HistoryRequest& request, std::ostream& out, std::ostream& err)
{
    const std::string file = DataFileIn(DirectoryOf(request.Directory), HistoryFile);
    try {
        const LearnerHistory history(file, LearnerHistory::Access::Read);
        const std::vector<HistoryDay> days = history.Days();
        const std::vector<TroubleWord> trouble = history.TroubleWords(10);
        // Tab-separated output is chosen before the test for an empty history, so the sentence
        // meant for people never lands in a script's input.
        if (request.Tsv)
            PrintTsv(days, trouble, out);
        else if (days.empty())
            out << "No game recorded yet in " << Quoted(file) << ".\n";
        else
            PrintText(days, trouble, out);
        return ExitPassed;
    } catch (const HistoryError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
}

int TroubleCommand(const TroubleRequest& request, std::ostream& out, std::ostream& err)
{
    const std::string directory = DirectoryOf(request.Directory);
    const std::string file = DataFileIn(directory, HistoryFile);
    std::vector<TroubleWord> trouble;
    try {
        // The history object lives only for this statement; what follows works on the copied list,
        // and the history is no longer held when the game's files are changed.
        trouble = LearnerHistory(file, LearnerHistory::Access::Read).TroubleWords(request.Count);
    } catch (const HistoryError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
    // Having no trouble words is a good result for a listing and passes, but with PlayNow the
    // request could not be carried out, so the same empty list fails below.
    if (!request.PlayNow) {
        if (trouble.empty())
            out << "No trouble words: every word was found at the first try in its last " << TroubleShowings
                << " showings.\n";
        PrintTrouble(trouble, out);
        return ExitPassed;
    }
    if (trouble.empty()) {
        err << "No trouble words to practise. Nothing changed.\n";
        return ExitFailed;
    }
    // Held until the function returns, so it covers the whole of PractiseEntries. Listing returns
    // before this point and therefore works while the game runs.
    const auto lock = TakeGameLock(directory);
    if (!lock) {
        err << "Quillmere is running in this folder: close it first, or press \"Practise trouble words\" in its "
               "Progress window.\n";
        return ExitFailed;
    }
    std::vector<ShownEntry> entries;
    // Keeps the order in which the history gave the words; the counts are dropped, as only word
    // and meaning are needed to name an entry.
    for (const TroubleWord& word : trouble)
        entries.emplace_back(word.Word, word.Meaning);
    try {
        // The change is made before the first line is printed, so if PractiseEntries throws, no
        // line claims a success.
        for (const std::string& line : DescribePractised(PractiseEntries(entries, directory)))
            out << line << "\n";
        return ExitPassed;
    } catch (const PlatformError& error) {
        err << "quillmere-words: " << error.what() << "\n";
        return ExitFileError;
    }
}
