/*
 * Removes cut-off saves before creating missing files from DemoWords, which is then emptied.
 */
#include "app/Unit1.h"

#include "platform/system/FileBytes.h"
#include "wordlib/DataFileSeeding.h"

void TForm1::EnsureWordFiles()
{
    for (const char* name : {WorkingList, ScoreLogName, NewWordsList})
        RemoveCutOffSaves(name);
    CreateMissingDataFiles({}, DemoWords.Lines);
    DemoWords.Clear();
}
