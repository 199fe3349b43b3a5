#include "history/LearnerHistory.h"

#include "HistoryFixture.h"
#include "support/FileSizeLimit.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <map>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace {

// The file's schema version, read past the class under test.
int UserVersion(const std::string& fileName)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

void Exec(const std::string& fileName, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(fileName.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::int64_t FixedClock()
{
    return NoonOfDay(6);
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dir))
        names.push_back(file.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A scripted week comes out day by day: games, timed best and mean, untimed games, words met once each.
TEST_F(HistoryTest, WeekOfGamesByDay)
{
    LearnerHistory history(FileIn(HistoryFile), LearnerHistory::Access::Keep, FixedClock);
    history.Record(
        Game(NoonOfDay(0), PlayMode::Timed, 1200, { FoundAtOnce("дом", "house"), FoundAtOnce("кот", "cat") }));
    history.Record(
        Game(NoonOfDay(0) + 600, PlayMode::Timed, 2400, { FoundAtOnce("дом", "house"), FoundAtOnce("лес", "forest") }));
    history.Record(Game(NoonOfDay(0) + 1200, PlayMode::Untimed, 9999, { FoundAtOnce("сыр", "cheese") }));
    history.Record(Game(NoonOfDay(2), PlayMode::Untimed, 500, { FoundAtOnce("дом", "house") }));
    history.Record(Game(NoonOfDay(6), PlayMode::Timed, -35, { FoundAtOnce("дом", "home") }));

    const std::vector<HistoryDay> days = history.Days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].Date, "2027-01-04");
    EXPECT_EQ(days[0].Games, 3);
    EXPECT_EQ(days[0].TimedGames, 2);
    EXPECT_EQ(days[0].BestTimedScore, 2400);
    EXPECT_DOUBLE_EQ(days[0].MeanTimedScore.value_or(0), 1800.0);
    EXPECT_EQ(days[0].UntimedGames, 1);
    EXPECT_EQ(days[0].WordsMet, 4);

    EXPECT_EQ(days[1].Date, "2027-01-06");
    EXPECT_EQ(days[1].Games, 1);
    EXPECT_EQ(days[1].BestTimedScore, std::nullopt) << "an untimed score is no timed score";
    EXPECT_EQ(days[1].UntimedGames, 1);
    EXPECT_EQ(days[1].WordsMet, 1);

    EXPECT_EQ(days[2].Date, "2027-01-10");
    EXPECT_EQ(days[2].BestTimedScore, -35);
    EXPECT_EQ(days[2].WordsMet, 1) << "another meaning is another entry";
}

// The entries most missed lately come first; an entry always found at the first try is no trouble.
TEST_F(HistoryTest, TroubleWordsMostMissedFirst)
{
    LearnerHistory history(FileIn(HistoryFile));
    for (int day = 0; day < 3; ++day) {
        history.Record(Game(NoonOfDay(day), PlayMode::Timed, 100,
            {
                Showing("дом", "house", 5, 0, true), // revealed again before it was found
                Showing("кот", "cat", 2, 1, true), // picked with a wrong partner
                Showing("лес", "forest", 1, 0, false), // never found
                FoundAtOnce("сыр", "cheese"),
            }));
    }
    // Once more, missed only by two of them, and at a second level for one.
    history.Record(Game(NoonOfDay(3), PlayMode::Untimed, 0,
        { Showing("кот", "cat", 3, 0, true), Showing("лес", "forest", 4, 2, true),
            Showing("лес", "forest", 2, 0, true, 2), FoundAtOnce("дом", "house") }));

    const std::vector<TroubleWord> trouble = history.TroubleWords(10);
    ASSERT_EQ(trouble.size(), 3u);
    // Rows: word, meaning, shown, missed; "лес" and "кот" both missed 4 times, "кот" at the higher rate.
    EXPECT_EQ(trouble[0].Word, "кот");
    EXPECT_EQ(trouble[0].Meaning, "cat");
    EXPECT_EQ(trouble[0].Shown, 4);
    EXPECT_EQ(trouble[0].Missed, 4);
    EXPECT_EQ(trouble[1].Word, "лес");
    EXPECT_EQ(trouble[1].Shown, 5);
    EXPECT_EQ(trouble[1].Missed, 4);
    EXPECT_DOUBLE_EQ(trouble[1].MissRate(), 0.8);
    EXPECT_EQ(trouble[2].Word, "дом");
    EXPECT_EQ(trouble[2].Missed, 3);

    EXPECT_EQ(history.TroubleWords(1).size(), 1u);
}

// Lately is an entry's own last showings: misses older than those no longer count.
TEST_F(HistoryTest, TroubleLooksAtTheLastShowingsOnly)
{
    LearnerHistory history(FileIn(HistoryFile));
    int day = 0;
    for (int miss = 0; miss < 3; ++miss)
        history.Record(Game(NoonOfDay(day++), PlayMode::Timed, 0,
            { Showing("дом", "house", 6, 0, true), Showing("кот", "cat", 6, 0, true) }));
    for (int found = 0; found < TroubleShowings - 1; ++found)
        history.Record(
            Game(NoonOfDay(day++), PlayMode::Timed, 0, { FoundAtOnce("дом", "house"), FoundAtOnce("кот", "cat") }));
    history.Record(Game(NoonOfDay(day++), PlayMode::Timed, 0, { FoundAtOnce("дом", "house") }));

    const std::vector<TroubleWord> trouble = history.TroubleWords(10);
    ASSERT_EQ(trouble.size(), 1u) << "дом was found at the first try in each of its last showings";
    EXPECT_EQ(trouble[0].Word, "кот");
    EXPECT_EQ(trouble[0].Shown, TroubleShowings);
    EXPECT_EQ(trouble[0].Missed, 1);
}

// Words met, learnt (first try in each of their last three games) and retired, day by day.
TEST_F(HistoryTest, WordsByDayCountsMetLearntAndRetired)
{
    LearnerHistory history(FileIn(HistoryFile));
    history.Record(
        Game(NoonOfDay(0), PlayMode::Timed, 0, { FoundAtOnce("дом", "house"), Showing("кот", "cat", 4, 0, true) }));
    history.Record(Game(NoonOfDay(1), PlayMode::Timed, 0, { FoundAtOnce("дом", "house"), FoundAtOnce("кот", "cat") }));
    // A game whose second level missed it is no first-try game for it.
    history.Record(Game(NoonOfDay(1) + 60, PlayMode::Timed, 0,
        { FoundAtOnce("дом", "house"), FoundAtOnce("кот", "cat"), Showing("кот", "cat", 2, 1, true, 2),
            Showing("лес", "forest", 2, 0, true, 1, true) }));
    history.Record(Game(NoonOfDay(3), PlayMode::Timed, 0, { FoundAtOnce("кот", "cat") }));
    // Brought back after it retired.
    history.Record(Game(NoonOfDay(4), PlayMode::Timed, 0, { FoundAtOnce("лес", "forest") }));

    const std::vector<WordsDay> days = history.WordsByDay();
    struct Expected {
        const char* Date;
        int Met, Learnt, Retired;
    };
    const Expected expected[] = {
        { "2027-01-04", 2, 0, 0 },
        { "2027-01-05", 3, 1, 1 },
        { "2027-01-07", 3, 1, 1 },
        { "2027-01-08", 3, 1, 0 },
    };
    ASSERT_EQ(days.size(), std::size(expected));
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(expected[i].Date);
        EXPECT_EQ(days[i].Date, expected[i].Date);
        EXPECT_EQ(days[i].Met, expected[i].Met);
        EXPECT_EQ(days[i].Learnt, expected[i].Learnt);
        EXPECT_EQ(days[i].Retired, expected[i].Retired);
    }
}

// A game left for a new one keeps its score out of the timed scores, as the score log does, and an
// entry only studied before its game ended is neither missed nor a break in its first tries.
TEST_F(HistoryTest, LeftGamesAndStudiedEntriesTellNothing)
{
    LearnerHistory history(FileIn(HistoryFile));
    for (int game = 0; game < LearntGames; ++game)
        history.Record(Game(NoonOfDay(0) + game, PlayMode::Timed, 1000 + game,
            { FoundAtOnce("дом", "house"), Showing("кот", "cat", 3, 0, true) }));
    GameRecord left = Game(NoonOfDay(0) + 60, PlayMode::Timed, 5000, { FoundAtOnce("дом", "house") });
    left.Finished = false;
    DealtEntryOutcome studied = Showing("дом", "house", 0, 0, false, 2);
    studied.Played = false;
    left.Entries.push_back(studied);
    studied.Word = Showing("лес", "forest", 0, 0, false).Word;
    studied.Meaning = Showing("лес", "forest", 0, 0, false).Meaning;
    left.Entries.push_back(studied);
    history.Record(left);

    const std::vector<HistoryDay> days = history.Days();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Games, LearntGames + 1);
    EXPECT_EQ(days[0].TimedGames, LearntGames);
    EXPECT_EQ(days[0].BestTimedScore, 1000 + LearntGames - 1);
    EXPECT_DOUBLE_EQ(days[0].MeanTimedScore.value_or(0), 1000 + (LearntGames - 1) / 2.0);
    EXPECT_EQ(days[0].WordsMet, 3) << "a studied entry was met";

    const std::vector<TroubleWord> trouble = history.TroubleWords(10);
    ASSERT_EQ(trouble.size(), 1u);
    EXPECT_EQ(trouble[0].Word, "кот");
    EXPECT_EQ(trouble[0].Shown, LearntGames);
    const std::vector<WordsDay> words = history.WordsByDay();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Met, 3);
    EXPECT_EQ(words[0].Learnt, 1) << "дом was found at the first try in each of its games in play";
}

// A history of the first version is brought up to date with its games, which count as finished and
// played, as they were counted when they were written.
TEST_F(HistoryTest, FirstVersionBroughtUpToDate)
{
    const std::string file = FileIn(HistoryFile);
    {
        LearnerHistory history(file);
        GameRecord left = Game(NoonOfDay(0), PlayMode::Timed, 700, { Showing("кот", "cat", 3, 0, true) });
        left.Finished = false;
        history.Record(left);
    }
    Exec(file,
        "ALTER TABLE games DROP COLUMN finished; ALTER TABLE showings DROP COLUMN played; PRAGMA user_version = 1");
    {
        LearnerHistory history(file);
        history.Record(Game(NoonOfDay(1), PlayMode::Timed, 300, { FoundAtOnce("кот", "cat") }));
    }
    const int current = UserVersion(file);
    EXPECT_GT(current, 1);
    const LearnerHistory history(file, LearnerHistory::Access::Read);
    const std::vector<HistoryDay> days = history.Days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].BestTimedScore, 700);
    EXPECT_EQ(days[1].BestTimedScore, 300);
    const std::vector<TroubleWord> trouble = history.TroubleWords(10);
    ASSERT_EQ(trouble.size(), 1u);
    EXPECT_EQ(trouble[0].Shown, 2);
    EXPECT_EQ(trouble[0].Missed, 1);
}

// A new file gets the current schema; a file from a later version is left exactly as it is.
TEST_F(HistoryTest, SchemaVersionAndLaterVersions)
{
    const std::string file = FileIn(HistoryFile);
    {
        LearnerHistory history(file);
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 10, { FoundAtOnce("дом", "house") }));
    }
    const int current = UserVersion(file);
    EXPECT_GE(current, 1);
    {
        LearnerHistory again(file);
        EXPECT_EQ(again.Days().size(), 1u) << "opening a history again keeps its games";
    }

    Exec(file, ("PRAGMA user_version = " + std::to_string(current + 1)).c_str());
    const std::string later = Bytes(file);
    EXPECT_THROW(LearnerHistory { file }, HistoryError);
    EXPECT_THROW((LearnerHistory { file, LearnerHistory::Access::Read }), HistoryError);
    EXPECT_EQ(Bytes(file), later);
    EXPECT_EQ(FilesIn(Dir()), std::vector<std::string> { HistoryFile }) << "nothing set aside";
}

// A migration that fails part way leaves the file at its old version, whole.
TEST_F(HistoryTest, FailedMigrationChangesNothing)
{
    const std::string file = FileIn(HistoryFile);
    // Not our schema, but a table the first step would make.
    Exec(file, "CREATE TABLE showings (x); INSERT INTO showings VALUES (42)");
    const std::string before = Bytes(file);

    EXPECT_THROW(LearnerHistory { file }, HistoryError);
    EXPECT_EQ(UserVersion(file), 0);
    EXPECT_EQ(Bytes(file), before);
}

// A damaged file is set aside under a name of its own, byte for byte, and a fresh history started.
TEST_F(HistoryTest, DamagedFileIsSetAside)
{
    const std::string file = FileIn(HistoryFile);
    const std::string garbage = "SQLite format 3? not at all, this file was cut short by a bad disk";
    for (int copy = 1; copy <= 2; ++copy) {
        WriteBytes(file, garbage + std::to_string(copy));
        EXPECT_THROW((LearnerHistory { file, LearnerHistory::Access::Read }), HistoryError)
            << "a reader sets nothing aside";
        EXPECT_EQ(Bytes(file), garbage + std::to_string(copy));

        LearnerHistory history(file, LearnerHistory::Access::Keep, FixedClock);
        ASSERT_FALSE(history.SetAsideAs().empty());
        EXPECT_EQ(Bytes(history.SetAsideAs()), garbage + std::to_string(copy));
        history.Record(Game(NoonOfDay(0), PlayMode::Timed, 10, { FoundAtOnce("дом", "house") }));
        EXPECT_EQ(history.Days().size(), 1u);
    }
    // The same clock second twice: the second file does not take the first one's place.
    EXPECT_EQ(FilesIn(Dir()),
        (std::vector<std::string> { "Quillmere history damaged 2027-01-10 12.00.00 (2).sqlite",
            "Quillmere history damaged 2027-01-10 12.00.00.sqlite", HistoryFile }));
}

// A history that was never made reads as no games and is not made by reading.
TEST_F(HistoryTest, ReaderOfMissingHistory)
{
    LearnerHistory history(FileIn(HistoryFile), LearnerHistory::Access::Read);
    EXPECT_TRUE(history.Days().empty());
    EXPECT_TRUE(history.TroubleWords(10).empty());
    EXPECT_TRUE(FilesIn(Dir()).empty());
}

// A full disk refuses the game being written, keeps every game before it, and takes the next
// game once there is room again.
TEST_F(HistoryTest, FullDiskLosesOnlyTheGameBeingWritten)
{
    const std::string file = FileIn(HistoryFile);
    LearnerHistory history(file);
    history.Record(Game(NoonOfDay(0), PlayMode::Timed, 10, { FoundAtOnce("дом", "house") }));
    GameRecord big = Game(NoonOfDay(1), PlayMode::Timed, 20, {});
    for (int entry = 0; entry < 2000; ++entry)
        big.Entries.push_back(FoundAtOnce("слово" + std::to_string(entry), "word " + std::to_string(entry)));
    {
        const FileSizeLimit limit(std::filesystem::file_size(file) + 4096);
        EXPECT_THROW(history.Record(big), HistoryError);
    }
    ASSERT_EQ(history.Days().size(), 1u);
    EXPECT_EQ(history.Days()[0].Date, "2027-01-04");
    history.Record(big);
    EXPECT_EQ(history.Days().size(), 2u);
}

// Killed at any moment of its writes, the history opens again with every game whole or absent.
TEST_F(HistoryTest, KilledWhileWritingLeavesWholeGames)
{
    const std::string file = FileIn(HistoryFile);
    // Each game's entries say which game they belong to, so a cut-off game shows as one with fewer.
    constexpr int EntriesPerGame = 40;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LearnerHistory history(file);
            for (std::int64_t game = 0;; ++game) {
                GameRecord record = Game(NoonOfDay(0) + game, PlayMode::Timed, EntriesPerGame, {});
                for (int entry = 0; entry < EntriesPerGame; ++entry)
                    record.Entries.push_back(FoundAtOnce("слово" + std::to_string(entry), "word"));
                history.Record(record);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 7 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        LearnerHistory history(file);
        EXPECT_TRUE(history.SetAsideAs().empty()) << "a cut-off write is no damage";
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
        "SELECT g.id, count(s.game) FROM games g LEFT JOIN showings s ON s.game = g.id GROUP BY g.id", -1, &statement,
        nullptr);
    int games = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++games;
        EXPECT_EQ(sqlite3_column_int(statement, 1), EntriesPerGame) << "game " << sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_GT(games, 0);
}
