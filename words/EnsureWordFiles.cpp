#include "words/EnsureWordFiles.h"

#include "app/Unit1.h"
#include "platform/FileBytes.h"
#include "platform/RunTime.h"
#include "windows/ScoreLog.h"
#include "words/WordListFile.h"
#include "words/WordListFormat.h"

#include <filesystem>

std::string DataFileIn(const std::string& directory, const char* name)
{
    return directory.empty() ? std::string(name) : (std::filesystem::path(directory) / name).string();
}

void CreateMissingDataFiles(const std::string& directory, const TStringList& demoList)
{
    const std::string workingList = DataFileIn(directory, WorkingList);
    if (!FileExists(workingList))
        WriteWordList(demoList, workingList);
    const std::string scoreLog = DataFileIn(directory, ScoreLogName);
    if (!FileExists(scoreLog))
        TStringList().SaveToFile(scoreLog);
    const std::string supply = DataFileIn(directory, NewWordsList);
    if (!FileExists(supply)) {
        TStringList header;
        for (const std::string& line : NoticeLines())
            header.Append(line);
        WriteWordList(header, supply);
    }
}

void TForm1::EnsureWordFiles()
{
    for (const char* name : {WorkingList, ScoreLogName, NewWordsList})
        RemoveCutOffSaves(name);
    CreateMissingDataFiles({}, DemoWords.Lines);
    DemoWords.Clear();
}
