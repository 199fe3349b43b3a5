#include "WordListFixture.h"

#include "app/Unit1.h"
#include "platform/components/Application.h"
#include "platform/system/PlatformError.h"
#include "platform/system/Random.h"
#include "support/GameTest.h"
#include "support/TempDirTest.h"
#include "windows/ScoreLog.h"
#include "wordlib/WordListFile.h"
#include "wordlib/WordListFormat.h"

#include <filesystem>
#include <map>

namespace {

using FirstStart = GameTest;

// In an empty directory the start creates the working list from the demo list (153 lines and a
// check line), an empty score log and a header-only supply; both lists pass their tests, and the
// first level deals from them without a fault.
TEST_F(FirstStart, CreatesTheThreeDataFiles)
{
    TStringList workingLines;
    workingLines.LoadFromFile(WorkingList);
    EXPECT_EQ(workingLines.Count(), 154);
    const WordListContent working = LoadWordList(WorkingList);
    EXPECT_TRUE(working.PassesTests);
    EXPECT_EQ(working.Notices, std::vector<std::string>(NoticeLines().begin(), NoticeLines().end()));
    EXPECT_EQ(working.Entries.size(), 50u);
    for (const Entry& entry : working.Entries)
        EXPECT_EQ(entry.Seen, "0") << entry.Word;

    EXPECT_TRUE(std::filesystem::is_regular_file(ScoreLogName));
    EXPECT_EQ(ReadFile(ScoreLogName), "");

    TStringList supplyLines;
    supplyLines.LoadFromFile(NewWordsList);
    EXPECT_EQ(supplyLines.Count(), 4);
    const WordListContent supply = LoadWordList(NewWordsList);
    EXPECT_TRUE(supply.PassesTests);
    EXPECT_EQ(supply.Notices, working.Notices);

    EXPECT_EQ(game->DemoWords.Lines.Count(), 0);

    FeedRandom({0, 1, 2, 3, 4});
    game->DealWords();
    EXPECT_TRUE(recorder->Messages.empty());
    EXPECT_FALSE(Application->Terminated());
}

using StartInDirectory = TempDirTest;

// A data file that exists is neither read nor changed, even when empty; each missing one is created.
TEST_F(StartInDirectory, LeavesExistingFilesAlone)
{
    using Files = std::map<std::string, std::string>;
    for (const Files& existing : {Files{{ScoreLogName, "Score = 1\r\n"}, {NewWordsList, "my supply"}},
                                  Files{{WorkingList, ""}, {ScoreLogName, "x"}, {NewWordsList, ""}},
                                  Files{{WorkingList, "damaged"}}}) {
        for (const char* name : {WorkingList, ScoreLogName, NewWordsList})
            std::filesystem::remove(name);
        for (const auto& [name, bytes] : existing)
            WriteFile(name, bytes);
        TForm1 form;

        for (const char* name : {WorkingList, ScoreLogName, NewWordsList}) {
            SCOPED_TRACE(name);
            const auto found = existing.find(name);
            if (found != existing.end())
                EXPECT_EQ(ReadFile(name), found->second);
            else
                EXPECT_TRUE(std::filesystem::is_regular_file(name));
        }
        if (!existing.count(WorkingList)) {
            TStringList created;
            created.LoadFromFile(WorkingList);
            EXPECT_EQ(created.Count(), 154);
        }
    }
}

// The files are created in the order working list, score log, supply: a file that cannot be
// created ends the start-up there, and only the files before it exist.
TEST_F(StartInDirectory, CreatesTheFilesInOrderAndStopsAtOneThatCannotBeCreated)
{
    const std::vector<const char*> order = {WorkingList, ScoreLogName, NewWordsList};
    for (std::size_t blocked = 0; blocked < order.size(); ++blocked) {
        SCOPED_TRACE(order[blocked]);
        for (const char* name : order)
            std::filesystem::remove_all(name);
        std::filesystem::create_directory(order[blocked]);
        try {
            TForm1 form;
            ADD_FAILURE() << "the start went on";
        } catch (const FileWriteError& error) {
            EXPECT_NE(std::string(error.what()).find(order[blocked]), std::string::npos) << error.what();
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i != blocked) {
                EXPECT_EQ(std::filesystem::exists(order[i]), i < blocked) << order[i];
            }
        }
    }
}

} // namespace
