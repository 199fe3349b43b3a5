#include "app/Unit1.h"

#include "platform/RunTime.h"
#include "windows/ScoreLog.h"
#include "words/WordListFile.h"
#include "words/WordListFormat.h"

void TForm1::EnsureWordFiles()
{
    if (!FileExists(WorkingList))
        WriteWordList(DemoWords.Lines, WorkingList);
    DemoWords.Clear();
    if (!FileExists(ScoreLogName))
        TStringList().SaveToFile(ScoreLogName);
    if (!FileExists(NewWordsList)) {
        TStringList header;
        for (const std::string& line : NoticeLines())
            header.Append(line);
        WriteWordList(header, NewWordsList);
    }
}
