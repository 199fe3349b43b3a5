#include "../history/GameRecords.h"
#include "../words/WordListFixture.h"
#include "app/GameFolderLock.h"
#include "app/Unit1.h"
#include "history/LearnerHistory.h"
#include "platform/components/Application.h"
#include "platform/components/Panel.h"
#include "platform/system/FolderLock.h"
#include "platform/system/Random.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "tools/words/WordsCommands.h"
#include "tools/words/WordsTool.h"
#include "windows/ScoreLog.h"
#include "wordlib/Dealing.h"
#include "wordlib/WordListFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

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

// The environment of a program run with the fault shim preloaded and the fault chosen.
QProcessEnvironment FaultEnvironment(const std::string& fault)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", WRITE_FAULT_SHIM);
    environment.insert("QUILLMERE_WRITE_FAULT", QString::fromStdString(fault));
    // The sanitizer runtime wants to be loaded first; the shim comes before it and hands each
    // call on to it.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    return environment;
}

// A program started with this has SIGXFSZ as a fresh login has it, ending the process, whatever
// this test ignores: what it does under a size limit is its own doing.
void WithDefaultSizeSignal(QProcess& program)
{
    program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
}

// Runs quillmere-words with the fault shim preloaded and the fault chosen.
ToolRun RunToolWithFault(const std::string& fault, const QStringList& arguments)
{
    QProcess program;
    WithDefaultSizeSignal(program);
    program.setProcessEnvironment(FaultEnvironment(fault));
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

using NewFileFault = TempDirTest;

// A file still to be made in a folder that holds no new file is refused for that reason, not
// for the missing file that writing in place would meet.
TEST_F(NewFileFault, MissingFileInAReadOnlyFolderIsRefusedForTheFolder)
{
    WriteFile(Pack, NumberedPack(1, 3));

    const ToolRun run = RunToolWithFault("no-new-file", { "import", Pack, "-o", "list.txt" });

    EXPECT_EQ(run.Status, 3) << run.Err;
    EXPECT_EQ(run.Err,
        "quillmere-words: Cannot write file \"list.txt\": no new file can be made in its folder: Permission denied\n");
    EXPECT_EQ(FilesHere(), (Files { { Pack, NumberedPack(1, 3) } }));
}

using LibraryFault = TempDirTest;

// Without SQLite installed the history cannot be used, and is said so, with its file, as any other
// unusable history; what needs no history does without the library.
TEST_F(LibraryFault, MissingSqliteIsToldAsAnUnusableHistory)
{
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 1200, { FoundAtOnce("дом", "house") }));
    }
    const ToolRun history = RunToolWithFault("no-library:libsqlite3.so.0", { "history", "--dir", "." });
    EXPECT_EQ(history.Exit, QProcess::NormalExit);
    EXPECT_EQ(history.Status, ExitFileError) << history.Err;
    EXPECT_EQ(history.Err,
        "quillmere-words: The history of your games in \"./Quillmere history.sqlite\" cannot be used: the SQLite "
        "library cannot be loaded (libsqlite3.so.0: cannot open shared object file: No such file or directory).\n");

    WriteFile(Pack, NumberedPack(1, 3));
    const ToolRun import = RunToolWithFault("no-library:libsqlite3.so.0", { "import", Pack, "-o", "list.txt" });
    EXPECT_EQ(import.Status, 0) << import.Err;
}

// What a save killed between writing its new file and renaming it leaves: the old file, and the
// new one under the save's own name.
Files CutOffSaveLeftovers(const std::string& fileName)
{
    const std::string oldList = ImportedList(NumberedPack(1, 3), fileName);
    WriteFile(Pack, NumberedPack(100, 3));
    const Files before = FilesHere();
    const ToolRun run
        = RunToolWithFault("cut-before-rename", { "import", Pack, "-o", QString::fromStdString(fileName) });
    EXPECT_EQ(run.Exit, QProcess::CrashExit);
    Files leftovers;
    for (const auto& [name, bytes] : FilesHere()) {
        if (before.count(name) == 0)
            leftovers[name] = bytes;
    }
    EXPECT_EQ(ReadFile(fileName), oldList);
    return leftovers;
}

using CutOffSave = TempDirTest;

// A save killed before its rename leaves its new file under a hidden name of the save's own form,
// and the next start removes exactly such leftovers of the three data files. Every other name
// survives: the player's backups, the temporary names of earlier versions, names close to the
// form, another file's save and a folder.
TEST_F(CutOffSave, NextStartRemovesOnlyWhatASaveLeft)
{
    Files cutOff = CutOffSaveLeftovers(NewWordsList);
    ASSERT_EQ(cutOff.erase(GameLockName), 1u) << "the killed tool held the game's lock";
    ASSERT_EQ(cutOff.size(), 1u);
    const std::string leftover = cutOff.begin()->first;
    ASSERT_TRUE(leftover.starts_with(std::string(".") + NewWordsList + ".quillmere-save-")) << leftover;

    const std::string digits = leftover.substr(leftover.size() - 16);
    const std::vector<std::string> removed = {
        leftover,
        std::string(".") + WorkingList + ".quillmere-save-0123456789abcdef",
        std::string(".") + ScoreLogName + ".quillmere-save-" + digits,
    };
    const std::vector<std::string> kept = {
        std::string(NewWordsList) + ".backup",
        std::string(WorkingList) + ".before",
        std::string(ScoreLogName) + ".Backup",
        std::string(WorkingList) + ".AbCdEf",
        std::string(NewWordsList) + ".quillmere-save-" + digits,
        std::string(".") + NewWordsList + ".quillmere-save-" + digits.substr(1),
        std::string(".") + NewWordsList + ".quillmere-save-" + digits + "0",
        std::string(".") + NewWordsList + ".quillmere-save-0123456789ABCDEF",
        std::string(".") + NewWordsList + ".quillmere-save-0123456789abcdeg",
        std::string(".") + NewWordsList + ".quillmere-save-" + digits + ".txt",
        std::string(".other.txt.quillmere-save-") + digits,
        std::string("Quillmere new.txt copy"),
    };
    for (const std::string& name : removed)
        WriteFile(name, "left by a save");
    for (const std::string& name : kept)
        WriteFile(name, "the player's");
    const std::string folder = std::string(".") + WorkingList + ".quillmere-save-fedcba9876543210";
    std::filesystem::create_directory(folder);
    Files expected = FilesHere();
    for (const std::string& name : removed)
        expected.erase(name);

    {
        TForm1 form;
    }

    expected[WorkingList] = ReadFile(WorkingList);
    expected[ScoreLogName] = "";
    EXPECT_EQ(FilesHere(), expected);
}

// A word list that is a symbolic link is saved beside the file it points to, and that is where the
// next start looks for what a cut-off save left.
TEST_F(CutOffSave, OfALinkedFileIsRemovedBesideItsTarget)
{
    std::filesystem::create_directory("elsewhere");
    const std::string target = "elsewhere/supply.txt";
    ImportedList(NumberedPack(1, 3), target);
    std::filesystem::create_symlink(target, NewWordsList);
    WriteFile(Pack, NumberedPack(100, 3));
    const ToolRun run = RunToolWithFault("cut-before-rename", { "import", Pack, "-o", NewWordsList });
    ASSERT_EQ(run.Exit, QProcess::CrashExit);
    std::filesystem::remove(GameLockName);
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator("elsewhere"))
        leftovers.push_back(entry.path().filename().string());
    ASSERT_EQ(leftovers.size(), 2u) << "the list and the save the tool was killed in";
    const std::string player = "elsewhere/.supply.txt.quillmere-save-backup";
    WriteFile(player, "the player's");

    {
        TForm1 form;
    }

    EXPECT_TRUE(std::filesystem::is_symlink(NewWordsList));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator("elsewhere"))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string> { "supply.txt", ".supply.txt.quillmere-save-backup" }));
}

// The game's files before an addition under a fault: a working list of 52 entries and a supply of
// 2, and a word file of 50 new entries, so that add --now replaces both lists.
struct GameFiles {
    std::vector<Entry> Working = NumberedEntries(52);
    std::vector<Entry> Supply = NumberedEntries(2, "s");

    GameFiles()
    {
        WriteWordList(WordListLines(Working), WorkingList);
        WriteWordList(WordListLines(Supply), NewWordsList);
        WriteFile(ScoreLogName, "");
        WriteFile(Pack, NumberedPack(1000, 50));
    }
};

struct AddFaultCase {
    const char* Name;
    const char* Fault;
    // A file size limit for the run, or 0.
    rlim_t SizeLimit;
    // The message names the file that failed, with the system's reason, and what changed.
    std::vector<std::string> ErrParts;
    // The supply is replaced first, the working list second: 0, 1 or 2 of them stand replaced.
    std::size_t FilesReplaced;
    // With --now both lists are written, without it the supply alone.
    bool Now = true;
    // 3: the files are as the message says; 4: added, only not yet sure to be on the disk.
    int Status = 3;
};
void PrintTo(const AddFaultCase& c, std::ostream* out)
{
    *out << c.Name;
}

const std::string WorkingFile = std::string("./") + WorkingList;
const std::string SupplyFile = std::string("./") + NewWordsList;

const AddFaultCase AddFaultCases[] = {
    { "SecondRenameFails", "EXDEV-rename-at:2", 0,
        { "Cannot write file \"" + WorkingFile + "\": Invalid cross-device link. Nothing added." }, 0 },
    { "PuttingBackFailsToo", "EXDEV-rename-from:2", 0,
        { "Cannot write file \"" + WorkingFile + "\": Invalid cross-device link; putting back",
            "Cannot write file \"" + SupplyFile + "\": Invalid cross-device link",
            "\"" + SupplyFile + "\" was written all the same: it holds the 4 entries new at its front, and at its "
                                 "end the 46 entries that were to make room in the working list, which stand there "
                                 "too. The working list is as it was: the 46 entries meant for it were not added." },
        1 },
    // A folder that does not sync stops no rename: both files stand replaced, in step.
    { "FolderSyncFails", "EIO-folder-sync", 0,
        { "Cannot write file \"" + SupplyFile
                + "\": its folder could not be synced: Input/output error; every file was replaced all the same",
            "The words were added all the same, but a power cut" },
        2, true, 4 },
    { "FolderSyncFailsOnTheNewWordsAlone", "EIO-folder-sync", 0,
        { "Cannot write file \"" + SupplyFile + "\": its folder could not be synced: Input/output error",
            "The words were added all the same, but a power cut" },
        1, false, 4 },
    // The supply, replaced but not synced, is put back when the working list fails; a put-back
    // not synced either is put back all the same.
    { "SecondRenameFailsAndFoldersDoNotSync", "EIO-folder-sync,EXDEV-rename-at:2", 0,
        { "Cannot write file \"" + WorkingFile + "\": Invalid cross-device link. Nothing added." }, 0 },
    { "ReadOnlySecondFile", "read-only:Quillmere w50.txt", 0,
        { "Cannot write file \"" + WorkingFile + "\": Permission denied. Nothing added." }, 0 },
    // Written in place, each file has its new length reserved before either is touched.
    { "FolderHoldsNoNewFileAndASizeLimit", "no-new-file", 1000,
        { "Cannot write file \"" + WorkingFile + "\": File too large. Nothing added." }, 0 },
    { "FolderHoldsNoNewFileAndDiskFull", "no-new-file,ENOSPC:1000", 0,
        { "Cannot write file \"" + WorkingFile + "\": No space left on device. Nothing added." }, 0 },
    // The supply, under 1000 bytes, is written whole beside the old one; the working list is not.
    { "FileSizeLimitOnTheSecondFile", "", 1000,
        { "Cannot write file \"" + WorkingFile + "\": File too large. Nothing added." }, 0 },
    { "DiskFullOnTheSecondFile", "ENOSPC:1000", 0,
        { "Cannot write file \"" + WorkingFile + "\": No space left on device. Nothing added." }, 0 },
};

class AddFault : public TempDirTest, public testing::WithParamInterface<AddFaultCase> { };

// add --now replaces the supply and the working list together. Whatever step fails, every entry
// the game had stands in at least one of the two files, both pass the game's tests, no save is
// left behind, and the message names the file that failed, the system's reason and what changed.
TEST_P(AddFault, LosesNoEntryOfTheGame)
{
    const AddFaultCase& c = GetParam();
    const GameFiles game;
    const Files before = FilesHere();

    ToolRun run {};
    {
        std::optional<FileSizeLimit> limit;
        if (c.SizeLimit > 0)
            limit.emplace(c.SizeLimit);
        QStringList arguments = { "add", Pack, "--dir", "." };
        if (c.Now)
            arguments.append("--now");
        run = RunToolWithFault(c.Fault, arguments);
    }

    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    for (const std::string& part : c.ErrParts)
        EXPECT_NE(run.Err.find(part), std::string::npos) << "\"" << part << "\" is not in:\n" << run.Err;

    const WordListContent working = LoadWordList(WorkingList);
    const WordListContent supply = LoadWordList(NewWordsList);
    EXPECT_TRUE(working.PassesTests);
    EXPECT_TRUE(supply.PassesTests);
    std::set<std::string> kept;
    for (const auto* list : { &working.Entries, &supply.Entries }) {
        for (const Entry& entry : *list)
            kept.insert(entry.Word);
    }
    for (const auto* list : { &game.Working, &game.Supply }) {
        for (const Entry& entry : *list)
            EXPECT_EQ(kept.count(entry.Word), 1u) << entry.Word << " is lost";
    }

    Files expected = before;
    for (const auto& [rank, name] : { std::pair<std::size_t, const char*> { 1, NewWordsList }, { 2, WorkingList } }) {
        if (c.FilesReplaced >= rank) {
            EXPECT_NE(ReadFile(name), before.at(name)) << name << " is replaced";
            expected[name] = ReadFile(name);
        }
    }
    if (c.FilesReplaced < 2) {
        EXPECT_EQ(working.Entries, game.Working) << "the working list, replaced last, is never left half-done";
    }
    EXPECT_EQ(FilesHere(), expected) << "no other file changed, and no save was left behind";
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, AddFault, testing::ValuesIn(AddFaultCases),
    [](const testing::TestParamInfo<AddFaultCase>& info) { return std::string(info.param.Name); });

struct TroubleFaultCase {
    const char* Name;
    const char* Fault;
    // The message says what stands.
    const char* ErrPart;
    // One failure is undone whole; a failed putting back leaves some entries in both lists.
    bool Unchanged;
};
void PrintTo(const TroubleFaultCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The three renames: the new words holding every entry, the working list, the new words without
// the entries taken from them.
const TroubleFaultCase TroubleFaultCases[] = {
    { "FirstRenameFails", "EXDEV-rename-at:1", "Nothing changed.", true },
    { "WorkingListRenameFails", "EXDEV-rename-at:2", "Nothing changed.", true },
    { "LastRenameFails", "EXDEV-rename-at:3", "Nothing changed.", true },
    { "PuttingBackFailsAfterTheWorkingList", "EXDEV-rename-from:2", "at least one of them, some in both", false },
    { "PuttingBackFailsAfterTheLast", "EXDEV-rename-from:3", "at least one of them, some in both", false },
};

// A run of the tool that moved entries both ways between the lists: no entry is lost, both lists
// pass the game's tests, and a failure that is put back leaves every file as it was.
void ExpectNoEntryLost(const TroubleFaultCase& c, const GameFiles& game, const Files& before, const ToolRun& run)
{
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, 3) << run.Err;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
    const WordListContent working = LoadWordList(WorkingList);
    const WordListContent supply = LoadWordList(NewWordsList);
    ASSERT_TRUE(working.PassesTests && supply.PassesTests);
    std::map<std::string, int> copies;
    for (const auto* list : { &working.Entries, &supply.Entries }) {
        for (const Entry& entry : *list)
            ++copies[entry.Word];
    }
    for (const auto* list : { &game.Working, &game.Supply }) {
        for (const Entry& entry : *list) {
            EXPECT_GE(copies[entry.Word], 1) << entry.Word << " is lost";
            if (c.Unchanged) {
                EXPECT_EQ(copies[entry.Word], 1) << entry.Word << " is in both lists";
            }
        }
    }
    if (c.Unchanged) {
        EXPECT_EQ(FilesHere(), before) << "every file as it was, and no save left behind";
    }
}

class TroubleFault : public TempDirTest, public testing::WithParamInterface<TroubleFaultCase> { };

// trouble --now moves entries both ways between the lists: one from the new words into the working
// list, and those it takes the place of out to the new words. Whatever fails, no entry is lost,
// both lists pass the game's tests, and a failure that is put back leaves every file as it was.
TEST_P(TroubleFault, LosesAndDoublesNoEntry)
{
    const TroubleFaultCase& c = GetParam();
    const GameFiles game;
    {
        LearnerHistory history(HistoryFile);
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 0,
            { Showing("sw1", "sm1", 4, 0, true), Showing("w47", "m47", 4, 0, true), Showing("w3", "m3", 0, 1, false) }));
    }
    const Files before = FilesHere();

    const ToolRun run = RunToolWithFault(c.Fault, { "trouble", "--now", "--dir", "." });

    ExpectNoEntryLost(c, game, before, run);
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, TroubleFault, testing::ValuesIn(TroubleFaultCases),
    [](const testing::TestParamInfo<TroubleFaultCase>& info) { return std::string(info.param.Name); });

// The three renames of add --now bringing forward an entry that waits in the new words: the new
// words holding every entry, the working list, the new words without the entry brought forward.
const TroubleFaultCase BroughtForwardFaultCases[] = {
    { "FirstRenameFails", "EXDEV-rename-at:1", "Nothing added.", true },
    { "WorkingListRenameFails", "EXDEV-rename-at:2", "Nothing added.", true },
    { "LastRenameFails", "EXDEV-rename-at:3", "Nothing added.", true },
    { "PuttingBackFailsAfterTheWorkingList", "EXDEV-rename-from:2", "The working list is as it was", false },
    { "PuttingBackFailsAfterTheLast", "EXDEV-rename-from:3", "brought forward stands in the new words as well",
        false },
};

class BroughtForwardFault : public TempDirTest, public testing::WithParamInterface<TroubleFaultCase> { };

// Whatever fails while add --now brings a waiting entry forward, no entry is lost, both lists pass
// the game's tests, and a failure that is put back leaves every file as it was.
TEST_P(BroughtForwardFault, LosesAndDoublesNoEntry)
{
    const TroubleFaultCase& c = GetParam();
    const GameFiles game;
    WriteFile(Pack, "w2000\tm2000\nsw1\tsm1\n");
    const Files before = FilesHere();

    const ToolRun run = RunToolWithFault(c.Fault, { "add", Pack, "--now", "--dir", "." });

    ExpectNoEntryLost(c, game, before, run);
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, BroughtForwardFault, testing::ValuesIn(BroughtForwardFaultCases),
    [](const testing::TestParamInfo<TroubleFaultCase>& info) { return std::string(info.param.Name); });

struct LockProbe {
    int Status;
    QProcess::ExitStatus Exit;
};

// Takes the game's lock as the game does, under the fault; "die" ends the probe by SIGKILL while
// it holds the lock. Status 1: another game holds it.
LockProbe ProbeLock(const std::string& fault, const QStringList& arguments = {})
{
    QProcess program;
    program.setProcessEnvironment(FaultEnvironment(fault));
    program.start(QStringLiteral(FOLDER_LOCK_PROBE), arguments);
    EXPECT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    return { program.exitCode(), program.exitStatus() };
}

// The lock probe, run from a copy under the given program file name, holding the game's lock in
// the current directory until it goes.
class LockHeldBy {
public:
    explicit LockHeldBy(const std::string& programName)
        : copy_(std::filesystem::temp_directory_path() / ("quillmere-probe-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(copy_);
        copy_ /= programName;
        std::filesystem::copy_file(FOLDER_LOCK_PROBE, copy_, std::filesystem::copy_options::overwrite_existing);
        program_.start(QString::fromStdString(copy_.string()), { "hold" });
        EXPECT_TRUE(program_.waitForReadyRead(60000)) << program_.errorString().toStdString();
        EXPECT_EQ(program_.readLine().trimmed().toStdString(), "held");
    }
    ~LockHeldBy()
    {
        program_.closeWriteChannel();
        program_.waitForFinished(60000);
        std::filesystem::remove_all(copy_.parent_path());
    }

private:
    std::filesystem::path copy_;
    QProcess program_;
};

using LockHolder = GameTest;

// The lock tells who holds it. A game started while the word tool changes the files says that the
// tool does, and does not play; the tool finding another tool says so, and finding a game, names
// the game. Nothing is written.
TEST_F(LockHolder, IsNamedInTheMessage)
{
    WriteFile(Pack, NumberedPack(1, 3));
    const Files before = FilesHere();
    const std::vector<std::string> add = { "add", Pack, "--dir", "." };
    {
        const LockHeldBy tool("quillmere-words");
        EXPECT_EQ(LockGameFolder(), nullptr);
        EXPECT_EQ(recorder->Messages,
            std::vector<std::string> {
                "quillmere-words is changing the game's files in this folder: start Quillmere again once it is done" });
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunWordsTool(add, out, err), 1);
        EXPECT_EQ(err.str(),
            "Another quillmere-words is changing the game's files in this folder: run it again once that is done.\n");
    }
    {
        const LockHeldBy game("quillmere");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunWordsTool(add, out, err), 1);
        EXPECT_EQ(err.str(), "Quillmere is running in this folder: close it first, or drop the file on its window.\n");
    }
    EXPECT_EQ(FilesHere(), before);
}

using StaleLock = TempDirTest;

// A lock left by a game that was killed is no reason to refuse a start, even where the folder
// has since become read-only and the lock cannot be taken over: the game then plays without one,
// as in a folder where no lock can be made. A lock whose owner runs still keeps a start out.
TEST_F(StaleLock, InAReadOnlyFolderIsPlayedWithout)
{
    ASSERT_EQ(ProbeLock("", { "die" }).Exit, QProcess::CrashExit);
    ASSERT_TRUE(std::filesystem::exists(GameLockName)) << "the killed probe left its lock";

    EXPECT_EQ(ProbeLock("no-new-file").Status, 0);
    EXPECT_TRUE(std::filesystem::exists(GameLockName)) << "the folder did not let the lock go";
    EXPECT_EQ(ProbeLock("").Status, 0) << "a writable folder takes the stale lock over";

    const TFolderLock held(GameLockName);
    ASSERT_FALSE(held.HeldElsewhere());
    EXPECT_EQ(ProbeLock("no-new-file").Status, 1);
    EXPECT_EQ(ProbeLock("").Status, 1);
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

// The case whose fault LevelStartUnderFault has the shim inject once the game has started.
constexpr char LevelStartFault[] = "QUILLMERE_LEVEL_START_FAULT";

struct LevelStartFaultCase {
    const char* Name;
    const char* Fault;
    // A file size limit for the level start, or 0.
    rlim_t SizeLimit;
    // The working list is replaced first, then the supply: each stands new or as it was.
    bool WorkingReplaced;
    bool SupplyReplaced;
    // Parts of the one message; none when the level start says nothing.
    std::vector<std::string> MessageParts;
};
void PrintTo(const LevelStartFaultCase& c, std::ostream* out)
{
    *out << c.Name;
}

const std::string CannotWriteWorking = std::string("Cannot write file \"") + WorkingList + "\": ";
const std::string CannotWriteSupply = std::string("Cannot write file \"") + NewWordsList + "\": ";
const std::string NotSynced = "its folder could not be synced: Input/output error; every file was replaced all the "
                              "same, but is not yet sure to be on the disk. The level is dealt all the same.";

// The renames of a level start that takes from the supply: 1 replaces the working list, 2 the
// supply, 3 puts the working list back when 2 failed.
const LevelStartFaultCase LevelStartFaultCases[] = {
    { "WorkingListReplaceFails", "EIO-rename-at:1", 0, false, false, { CannotWriteWorking + "Input/output error" } },
    { "SupplyReplaceFails", "EIO-rename-at:2", 0, false, false, { CannotWriteSupply + "Input/output error" } },
    // A put-back follows only a failed supply, so this pair fails as the working list alone does.
    { "WorkingListReplaceAndPutBackFail", "EIO-rename-at:1+3", 0, false, false,
        { CannotWriteWorking + "Input/output error" } },
    { "SupplyReplaceAndPutBackFail", "EIO-rename-at:2+3", 0, true, false,
        { CannotWriteSupply + "Input/output error; putting back what was replaced before failed too: "
                + CannotWriteWorking + "Input/output error. ",
            std::string("\"") + WorkingList + "\" was written all the same, with the 8 entries taken from \""
                + NewWordsList + "\", which still holds them too: nothing is lost, but they stand in both lists. "
                  "The level was not dealt." } },
    // A put-back whose folder does not sync counts as put back.
    { "SupplyReplaceFailsAndFoldersDoNotSync", "EIO-rename-at:2,EIO-folder-sync", 0, false, false,
        { CannotWriteSupply + "Input/output error" } },
    { "DiskFull", "ENOSPC:100", 0, false, false, { CannotWriteWorking + "No space left on device" } },
    { "SyncFails", "EIO-sync", 0, false, false, { CannotWriteWorking + "Input/output error" } },
    { "ReadOnlyWorkingList", "read-only:Quillmere w50.txt", 0, false, false, { CannotWriteWorking + "Permission denied" } },
    { "ReadOnlySupply", "read-only:Quillmere new.txt", 0, false, false, { CannotWriteSupply + "Permission denied" } },
    // A folder that does not sync stops nothing: the level is dealt, and the player told once.
    { "WorkingListFolderSyncFails", "EIO-folder-sync-at:1", 0, true, true, { CannotWriteWorking + NotSynced } },
    { "SupplyFolderSyncFails", "EIO-folder-sync-at:2", 0, true, true, { CannotWriteSupply + NotSynced } },
    { "NoFolderSyncs", "EIO-folder-sync", 0, true, true, { CannotWriteWorking + NotSynced } },
    // Where no new file can be made, both are written in place, each once its new length is
    // reserved: a disk or a size limit without room refuses before a byte changes.
    { "FolderHoldsNoNewFile", "no-new-file", 0, true, true, {} },
    { "FolderHoldsNoNewFileAndDiskFull", "no-new-file,ENOSPC:400", 0, false, false,
        { CannotWriteWorking + "No space left on device" } },
    // Beyond the notice lines, which a write cut short would leave as they were.
    { "FolderHoldsNoNewFileAndASizeLimit", "no-new-file", 400, false, false, { CannotWriteWorking + "File too large" } },
    // A write in place that fails all the same says what it may have done.
    { "FolderHoldsNoNewFileAndTheWriteFails", "no-new-file,EIO-write", 0, false, false,
        { CannotWriteWorking
            + "Input/output error; no new file can be made in its folder, so it was written in place and may now be "
              "damaged" } },
    // The write meets the limit, which ends no game.
    { "SizeLimit", "", 500, false, false, { CannotWriteWorking + "File too large" } },
};

// The words of the lists' entries, each as often as it stands there.
std::multiset<std::string> WordsOf(std::initializer_list<const std::vector<Entry>*> lists)
{
    std::multiset<std::string> words;
    for (const auto* list : lists) {
        for (const Entry& entry : *list)
            words.insert(entry.Word);
    }
    return words;
}

class GameWriteFaultInChild : public GameTest, public testing::WithParamInterface<LevelStartFaultCase> { };

// Run by LevelStartUnderFault in a copy of this program with the fault shim preloaded: the level
// retires the 8 entries it deals and takes 8 from the supply. Whatever fails, each file is wholly
// old or wholly new, the level is dealt only when both are new, and every entry but the retired
// ones stands in one file or in both.
TEST_P(GameWriteFaultInChild, LevelStartLosesNoEntry)
{
    const LevelStartFaultCase& c = GetParam();
    if (qgetenv(LevelStartFault) != c.Name)
        GTEST_SKIP() << "runs only under the fault shim, started by LevelStartUnderFault";
    const std::vector<Entry> working = NumberedEntries(50, "", "20");
    const std::vector<Entry> supply = NumberedEntries(30, "s");
    WriteWordList(WordListLines(working), WorkingList);
    WriteWordList(WordListLines(supply), NewWordsList);
    const std::string workingBytes = ReadFile(WorkingList);
    const std::string supplyBytes = ReadFile(NewWordsList);
    const Files before = FilesHere();
    FeedRandom({ 0, 1, 2, 3, 4 });
    {
        // Not FileSizeLimit, which ignores SIGXFSZ itself: the game must do so on its own.
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        if (c.SizeLimit > 0)
            limited.rlim_cur = c.SizeLimit;
        setrlimit(RLIMIT_FSIZE, &limited);
        // The shim reads its fault at every call.
        qputenv("QUILLMERE_WRITE_FAULT", c.Fault);
        Application->Guard([this] { game->NewMouseUp(game->New, TMouseButton::mbLeft, 0, 10, 10); });
        qunsetenv("QUILLMERE_WRITE_FAULT");
        setrlimit(RLIMIT_FSIZE, &saved);
        // A notice that waited for the handler.
        QCoreApplication::processEvents();
    }

    if (c.MessageParts.empty()) {
        EXPECT_EQ(recorder->Messages, std::vector<std::string> {});
    } else {
        ASSERT_EQ(recorder->Messages.size(), 1u);
        for (const std::string& part : c.MessageParts)
            EXPECT_NE(recorder->Messages[0].find(part), std::string::npos)
                << "\"" << part << "\" is not in:\n" << recorder->Messages[0];
    }
    EXPECT_EQ(game->Level, c.WorkingReplaced && c.SupplyReplaced ? 1 : 0) << "dealt only once both are written";
    EXPECT_EQ(ReadFile(WorkingList) != workingBytes, c.WorkingReplaced);
    EXPECT_EQ(ReadFile(NewWordsList) != supplyBytes, c.SupplyReplaced);

    const WordListContent newWorking = LoadWordList(WorkingList);
    const WordListContent newSupply = LoadWordList(NewWordsList);
    EXPECT_TRUE(newWorking.PassesTests && newSupply.PassesTests);
    ASSERT_EQ(newWorking.Entries.size(), working.size());
    EXPECT_EQ(newSupply.Entries.size(), supply.size() - (c.SupplyReplaced ? RowsDealt : 0));
    const std::multiset<std::string> kept = WordsOf({ &newWorking.Entries, &newSupply.Entries });
    std::size_t retired = 0;
    for (const Entry& entry : working) {
        if (kept.count(entry.Word) == 0)
            ++retired;
        else
            EXPECT_EQ(kept.count(entry.Word), 1u) << entry.Word;
    }
    EXPECT_EQ(retired, c.WorkingReplaced ? std::size_t(RowsDealt) : 0u) << "only the dealt entries retire";
    for (const Entry& entry : supply) {
        const std::size_t inWorking = WordsOf({ &newWorking.Entries }).count(entry.Word);
        const std::size_t inSupply = WordsOf({ &newSupply.Entries }).count(entry.Word);
        EXPECT_GE(inWorking + inSupply, 1u) << entry.Word << " is lost";
        EXPECT_LE(inWorking, 1u) << entry.Word;
        EXPECT_LE(inSupply, 1u) << entry.Word;
    }
    Files expected = before;
    expected[WorkingList] = ReadFile(WorkingList);
    expected[NewWordsList] = ReadFile(NewWordsList);
    EXPECT_EQ(FilesHere(), expected) << "no other file changed, and no save was left behind";
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, GameWriteFaultInChild, testing::ValuesIn(LevelStartFaultCases),
    [](const testing::TestParamInfo<LevelStartFaultCase>& info) { return std::string(info.param.Name); });

class LevelStartUnderFault : public testing::TestWithParam<LevelStartFaultCase> { };

// A level start under a fault the fault shim injects: the test above, run in a copy of this program.
TEST_P(LevelStartUnderFault, LosesNoEntry)
{
    const LevelStartFaultCase& c = GetParam();
    QProcess program;
    WithDefaultSizeSignal(program);
    QProcessEnvironment environment = FaultEnvironment("");
    environment.insert(LevelStartFault, c.Name);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
        { QString("--gtest_filter=InjectedFaults/GameWriteFaultInChild.LevelStartLosesNoEntry/") + c.Name });
    ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    const std::string output = program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(InjectedFaults, LevelStartUnderFault, testing::ValuesIn(LevelStartFaultCases),
    [](const testing::TestParamInfo<LevelStartFaultCase>& info) { return std::string(info.param.Name); });

} // namespace
