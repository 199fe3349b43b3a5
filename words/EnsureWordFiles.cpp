#include "words/EnsureWordFiles.h"

#include "app/Unit1.h"
#include "platform/system/FileBytes.h"
#include "platform/system/RunTime.h"
#include "windows/ScoreLog.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <filesystem>

std::string DataFileIn(const std::string& directory, const char* name)
{
    return directory.empty() ? std::string(name) : (std::filesystem::path(directory) / name).string();
}

TStringList NewWordListLines(const std::string& name, const TStringList& demoList)
{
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

void TForm1::EnsureWordFiles()
{
    for (const char* name : {WorkingList, ScoreLogName, NewWordsList})
        RemoveCutOffSaves(name);
    CreateMissingDataFiles({}, DemoWords.Lines);
    DemoWords.Clear();
}
