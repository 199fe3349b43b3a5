/*
 * Fills gaps among the game's data files: a file is written only when FileExists does not find it,
 * and what an existing one holds is not looked at. The word lists take their first lines from
 * NewWordListLines.
 */
#include "wordlib/DataFileSeeding.h"

#include "platform/system/RunTime.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

TStringList NewWordListLines(const std::string& name, const TStringList& demoList)
{
    // Any name but WorkingList gets the notice lines alone; demoList is then unused.
    if (name == WorkingList)
        return demoList;
    TStringList header;
    for (const std::string& line : NoticeLines())
        header.Append(line);
    return header;
}

void CreateMissingDataFiles(const std::string& directory, const TStringList& demoList)
{
    const std::string workingList = DataFileIn(directory, WorkingList);
    if (!FileExists(workingList))
        WriteWordList(NewWordListLines(WorkingList, demoList), workingList);
    const std::string scoreLog = DataFileIn(directory, ScoreLogName);
    if (!FileExists(scoreLog))
        TStringList().SaveToFile(scoreLog);
    const std::string supply = DataFileIn(directory, NewWordsList);
    if (!FileExists(supply))
        WriteWordList(NewWordListLines(NewWordsList, demoList), supply);
}
