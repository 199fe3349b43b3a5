#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Panel.h"
#include "platform/Random.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "tools/words/WordsTool.h"
#include "windows/ScoreLog.h"
#include "words/WordListFile.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

using Files = std::map<std::string, std::string>;

constexpr char Pack[] = "pack.tsv";

constexpr char Folder[] = "(a folder)";

// Every file in the current directory with its bytes.
Files FilesHere()
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files[entry.path().filename().string()] = entry.is_directory() ? Folder : ReadFile(entry.path().string());
    return files;
}

// "слово<i>" and "word <i>" for i from `first`: distinct, and narrow enough for a button.
std::string NumberedPack(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += "слово" + std::to_string(i) + "\tword " + std::to_string(i) + "\n";
    return text;
}

// Imports the pack in this process, without any fault, and returns the list it makes.
std::string ImportedList(const std::string& pack, const std::string& list)
{
    WriteFile(Pack, pack);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWordsTool({ "import", Pack, "-o", list }, out, err), 0) << err.str();
    return ReadFile(list);
}

struct ToolRun {
    QProcess::ExitStatus Exit;
    int Status;
    std::string Err;
};

// Runs quillmere-words with the fault shim preloaded and the fault chosen.
ToolRun RunToolWithFault(const std::string& fault, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", WRITE_FAULT_SHIM);
    environment.insert("QUILLMERE_WRITE_FAULT", QString::fromStdString(fault));
    // The sanitizer runtime wants to be loaded first; the shim comes before it and hands each
    // call on to it.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WORDS_TOOL), arguments);
    EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    return { program.exitStatus(), program.exitCode(), program.readAllStandardError().toStdString() };
}

struct WriteFaultCase {
    const char* Name;
    const char* Fault;
    // Entries in the new list: a few make a small file, many a large one.
    int Entries;
    int Status;
    // Part of the message; empty when the write succeeds.
    const char* Reason;
    bool Replaced;
};

class WriteFault : public TempDirTest, public testing::WithParamInterface<WriteFaultCase> { };

// The word tool replaces a supply under each injected fault. A failed write says so with the
// system's reason and leaves every file as it was, with no stray temporary file; a folder that
// cannot hold a new file is written in place.
TEST_P(WriteFault, EndsWithTheOldOrTheNewFileAndSaysWhy)
{
    const WriteFaultCase& c = GetParam();
    const std::string oldList = ImportedList(NumberedPack(1, 3), NewWordsList);
    const std::string newPack = NumberedPack(100, c.Entries);
    const std::string newList = ImportedList(newPack, "new list.txt");
    std::filesystem::remove("new list.txt");

    const ToolRun run = RunToolWithFault(c.Fault, { "import", Pack, "-o", NewWordsList });

    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    if (*c.Reason) {
        EXPECT_EQ(
            run.Err, std::string("quillmere-words: Cannot write file \"") + NewWordsList + "\": " + c.Reason + "\n");
    }
    EXPECT_EQ(FilesHere(), (Files { { Pack, newPack }, { NewWordsList, c.Replaced ? newList : oldList } }));
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, WriteFault,
    testing::Values(
        //             name                   fault        entries status reason                replaced
        WriteFaultCase { "DiskFullAtFirstByte", "ENOSPC:0", 3, 3, "No space left on device", false },
        // A small file that the disk takes only in part: the case once reported as "Unknown error".
        WriteFaultCase { "DiskFullingOnASmallFile", "ENOSPC:100", 3, 3, "No space left on device", false },
        WriteFaultCase { "DiskFullingOnALargeFile", "ENOSPC:40000", 2000, 3, "No space left on device", false },
        WriteFaultCase { "SyncFailsWithEio", "EIO-sync", 3, 3, "Input/output error", false },
        WriteFaultCase { "RenameFailsWithExdev", "EXDEV-rename", 3, 3, "Invalid cross-device link", false },
        WriteFaultCase { "NoTemporaryFilePossible", "no-new-file", 3, 0, "", true }),
    [](const testing::TestParamInfo<WriteFaultCase>& info) { return std::string(info.param.Name); });

using CutOffSave = TempDirTest;

// A save killed between writing the new file and renaming it leaves the new file under a
// temporary name; the next start removes exactly such leftovers of the three data files.
TEST_F(CutOffSave, NextStartRemovesWhatItLeft)
{
    const std::string oldList = ImportedList(NumberedPack(1, 3), NewWordsList);
    WriteFile(Pack, NumberedPack(100, 3));
    const ToolRun run = RunToolWithFault("cut-before-rename", { "import", Pack, "-o", NewWordsList });
    ASSERT_EQ(run.Exit, QProcess::CrashExit);
    Files left = FilesHere();
    ASSERT_EQ(left.size(), 3u) << "no temporary file left";
    EXPECT_EQ(left[NewWordsList], oldList);

    const Files kept = { { std::string(WorkingList) + ".abcde", "short" },
        { std::string(WorkingList) + ".abcdefg", "long" }, { std::string(WorkingList) + ".abc123", "digits" },
        { std::string(WorkingList) + "-abcdef", "no dot" }, { std::string("other.txt.abcdef"), "another file's" } };
    for (const auto& [name, bytes] : kept)
        WriteFile(name, bytes);
    WriteFile(std::string(ScoreLogName) + ".QwErTy", "Score = 1\r\n");
    std::filesystem::create_directory(std::string(NewWordsList) + ".abcdef");

    {
        TForm1 form;
    }

    Files expected = kept;
    expected[Pack] = left[Pack];
    expected[NewWordsList] = oldList;
    expected[WorkingList] = ReadFile(WorkingList);
    expected[ScoreLogName] = "";
    expected[std::string(NewWordsList) + ".abcdef"] = Folder;
    EXPECT_EQ(FilesHere(), expected);
}

using GameWriteFault = GameTest;

// A level start whose working list cannot be written reports the system's reason, and the
// list stays as it was.
TEST_F(GameWriteFault, LevelStartReportsTheReason)
{
    const std::string working = ReadFile(WorkingList);
    FeedRandom({ 0, 1, 2, 3, 4 });
    {
        const FileSizeLimit limit(1000);
        Application->Guard([this] { game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10); });
    }

    ASSERT_EQ(recorder->Messages.size(), 1u);
    EXPECT_EQ(recorder->Messages[0], std::string("Cannot write file \"") + WorkingList + "\": File too large");
    EXPECT_EQ(ReadFile(WorkingList), working);
}

} // namespace
