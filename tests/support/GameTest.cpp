#include "support/GameTest.h"

#include "platform/Application.h"
#include "platform/Timer.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WordFileDialog.h"

void GameTest::SetUp()
{
    TempDirTest::SetUp();
    recorder = std::make_unique<PlatformRecorder>();
    Application->CreateForm(Form1);
    Application->CreateForm(GameOver);
    Application->CreateForm(HelpView);
    Application->CreateForm(Alpha);
    Application->CreateForm(NoWords);
    Application->CreateForm(WordFileDialog);
    game = Form1;
    game->Timer1->OnTimer = nullptr;
}

void GameTest::TearDown()
{
    Application->DestroyForms();
    game = nullptr;
    recorder.reset();
    TempDirTest::TearDown();
}

void GameTest::Tick(int n)
{
    for (int i = 0; i < n; ++i)
        game->Timer1Timer(game->Timer1);
}
