/*
 * Turns a failed integrity test into a deferred shutdown, so the caller keeps running after a
 * failure.
 */
#include "words/VerifyWordList.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "wordlib/WordListFile.h"

void VerifyWordList(TStringList& list, const std::string& fileName)
{
    if (!PassesIntegrityTest(list, fileName))
        QuitForFailedTest();
}

void QuitForFailedTest()
{
    Form1->Release();
    Application->Terminate();
}
