/*
 * Keeps recorded games in an SQLite file and answers questions about them by SQL. A history opened
 * to keep goes through a damage check and then the schema steps it lacks; one opened to read is
 * refused unless its version already fits. Record writes a game in one transaction, and both it
 * and the opening move a damaged file to another name and start a new one. Errors leave as
 * HistoryError, and its SqliteFault kind carries the SQLite code by which damage is told from
 * other trouble. Calls go through the one sqlite object, which LoadSqlite must open first.
 */
#include "history/LearnerHistory.h"

#include "history/SqliteLibrary.h"
#include "wordlib/GlyphCode.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

// Each step brings the file from the version before it to its own, in a transaction of its own,
// so that a file is always at one version whole. Steps are only ever added at the end.
constexpr std::array<const char*, 2> SchemaSteps = {
    R"(CREATE TABLE games (
        id INTEGER PRIMARY KEY,
        started_at INTEGER NOT NULL,
        seconds_played INTEGER NOT NULL,
        mode TEXT NOT NULL CHECK (mode IN ('timed', 'untimed')),
        score INTEGER NOT NULL,
        level INTEGER NOT NULL);
    CREATE TABLE entries (
        id INTEGER PRIMARY KEY,
        word TEXT NOT NULL,
        meaning TEXT NOT NULL,
        UNIQUE (word, meaning));
    CREATE TABLE showings (
        game INTEGER NOT NULL REFERENCES games (id),
        entry INTEGER NOT NULL REFERENCES entries (id),
        level INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        wrong_picks INTEGER NOT NULL,
        found INTEGER NOT NULL,
        first_try INTEGER NOT NULL,
        retired INTEGER NOT NULL);
    CREATE INDEX showings_by_game ON showings (game);)",
    // Games left unfinished keep out of the timed scores, and entries only studied out of the
    // misses; what was recorded before could not tell, and counts as finished and played.
    R"(ALTER TABLE games ADD COLUMN finished INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE showings ADD COLUMN played INTEGER NOT NULL DEFAULT 1;)",
};
// The version is the number of steps, so adding a step raises it. A new file reports user_version
// 0 and a file that has had both steps reports 2.
constexpr int SchemaVersion = static_cast<int>(SchemaSteps.size());

// Opened by the first history a program opens (LoadSqlite); every call into it comes after that.
SqliteLibrary sqlite;

// Long enough for a reader beside the game to outwait a game's write.
constexpr int BusyMilliseconds = 5000;

// Extended codes keep the primary code in their low byte, and Open turns them on. For example 779
// & 0xff is 11, which is SQLITE_CORRUPT.
bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Being a HistoryError, it reaches callers like any other failure, while OpenOrStartAfresh and
// Record catch it first to ask whether the file is damaged.
class SqliteFault : public HistoryError {
public:
    SqliteFault(const std::string& message, int code)
        : HistoryError(message)
        , code_(code)
    {
    }
    bool Damage() const { return IsDamage(code_); }

private:
    int code_;
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The connection's own message says more than the code, but there is no connection to ask when db
// is null. The message must be read before Close, which is why it is copied into the exception
// here.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& fileName)
{
    const std::string reason = db ? sqlite.ErrorMessage(db) : sqlite.CodeMessage(code);
    throw SqliteFault("The history of your games in " + Quoted(fileName) + " cannot be used: " + reason + ".", code);
}

// Owns one prepared statement from construction to destruction. It keeps only a reference to the
// file name, so that string must outlive it. Being a local, it is finalized as an exception
// unwinds, before a handler further out closes the connection.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const std::string& fileName)
        : db_(db)
        , fileName_(fileName)
    {
        const int code = sqlite.Prepare(db, sql, -1, &statement_, nullptr);
        // Throwing from the constructor skips the destructor, but nothing leaks: SQLite leaves the
        // statement null when preparing fails.
        if (code != SQLITE_OK)
            Fail(db_, code, fileName_);
    }
    ~Statement() { sqlite.Finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value)
    {
        Check(sqlite.BindInteger(statement_, index, value));
        return *this;
    }
    Statement& Bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go as soon
        // as Bind returns.
        Check(sqlite.BindText(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while there is a row to read.
    bool Step()
    {
        const int code = sqlite.Step(statement_);
        if (code == SQLITE_ROW)
            return true;
        if (code != SQLITE_DONE)
            Fail(db_, code, fileName_);
        return false;
    }
    // Steps to the end and resets, after which the statement can be bound and run again. WriteGame
    // reuses its statements for every entry this way.
    void Run()
    {
        while (Step()) { }
        sqlite.Reset(statement_);
    }
    std::int64_t Integer(int column) const { return sqlite.ColumnInteger(statement_, column); }
    double Real(int column) const { return sqlite.ColumnReal(statement_, column); }
    bool IsNull(int column) const { return sqlite.ColumnType(statement_, column) == SQLITE_NULL; }
    std::string Text(int column) const
    {
        // A NULL column reads as an empty string. The bytes are asked for after the text, so that
        // they measure the UTF-8 form that ColumnText returned.
        const auto* text = reinterpret_cast<const char*>(sqlite.ColumnText(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite.ColumnBytes(statement_, column))) : "";
    }

private:
    void Check(int code)
    {
        if (code != SQLITE_OK)
            Fail(db_, code, fileName_);
    }

    sqlite3* db_;
    const std::string& fileName_;
    sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* db, const char* sql, const std::string& fileName)
{
    const int code = sqlite.Execute(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(db, code, fileName);
}

// Rolls back unless committed, so that a failed write leaves nothing of itself.
class Transaction {
public:
    Transaction(sqlite3* db, const std::string& fileName)
        : db_(db)
        , fileName_(fileName)
    {
        // IMMEDIATE takes the write lock at the start, so waiting for another connection happens
        // here, before anything is written, and not halfway through.
        Execute(db_, "BEGIN IMMEDIATE", fileName_);
    }
    ~Transaction()
    {
        // The result is ignored because this may run while an exception is unwinding, when a
        // second throw would end the program. A COMMIT that fails leaves committed_ false and is
        // rolled back too.
        if (!committed_)
            sqlite.Execute(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit()
    {
        Execute(db_, "COMMIT", fileName_);
        committed_ = true;
    }

private:
    sqlite3* db_;
    const std::string& fileName_;
    bool committed_ = false;
};

std::string LocalTimeText(std::int64_t seconds, const char* format)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&time, &local);
    // The result must fit in 64 bytes with its terminator, since strftime leaves the buffer
    // unspecified otherwise. The stamp SetAside asks for takes 19 characters.
    char text[64];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Moves the file to the new name without ever replacing a file there.
bool MoveAside(const std::string& from, const std::string& to)
{
    // A hard link fails with EEXIST when the new name is taken, where a rename would replace the
    // file. The old name is removed only once the new one exists, and errno from a failed link is
    // left for SetAside to read.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

void LoadSqlite(const std::string& fileName)
{
    // Set only after the library has opened, so a failed load is tried again at the next opening.
    // The failure is a plain HistoryError and is not taken for a damaged file.
    static bool loaded = false;
    if (loaded)
        return;
    std::string fault;
    if (!sqlite.Open(fault))
        throw HistoryError("The history of your games in " + Quoted(fileName) + " cannot be used: " + fault + ".");
    loaded = true;
}

} // namespace

std::int64_t SystemSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

LearnerHistory::LearnerHistory(std::string fileName, Access access, HistoryClock clock)
    : fileName_(std::move(fileName))
    , access_(access)
    , clock_(std::move(clock))
{
    // The queries return nothing while empty_ is set, before they touch the null db_. The flag is
    // not cleared later, so this object goes on reading as no games even if the file appears.
    if (access_ == Access::Read && !std::filesystem::exists(fileName_)) {
        empty_ = true;
        return;
    }
    OpenOrStartAfresh();
}

LearnerHistory::~LearnerHistory()
{
    Close();
}

// Opens the file, and on damage sets it aside and opens a new one, once. Each failure path closes
// the connection itself, because the constructor calls this and a constructor that throws does not
// run the destructor.
void LearnerHistory::OpenOrStartAfresh()
{
    try {
        Open();
    } catch (const SqliteFault& fault) {
        Close();
        // Other trouble, such as a lock held too long, says nothing against the file, so it stays
        // where it is. A reader leaves even a damaged file in place.
        if (!fault.Damage() || access_ == Access::Read)
            throw;
        SetAside();
        try {
            Open();
        } catch (const HistoryError&) {
            Close();
            throw;
        }
    } catch (const HistoryError&) {
        Close();
        throw;
    }
}

void LearnerHistory::Open()
{
    LoadSqlite(fileName_);
    const int flags = access_ == Access::Keep ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // SQLite can hand back a connection even when opening fails. Fail reads the message from it,
    // and the Close in OpenOrStartAfresh releases it.
    const int code = sqlite.OpenFile(fileName_.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK)
        Fail(db_, code, fileName_);
    sqlite.ExtendedResultCodes(db_, 1);
    sqlite.BusyTimeout(db_, BusyMilliseconds);
    {
        // The check reports damage as rows of text with a successful code, so a first row other
        // than "ok" is turned into the fault that OpenOrStartAfresh recognises. The block
        // finalizes the statement before the settings and schema are changed.
        Statement check(db_, "PRAGMA quick_check", fileName_);
        if (check.Step() && check.Text(0) != "ok")
            throw SqliteFault("The history of your games in " + Quoted(fileName_) + " is damaged.", SQLITE_CORRUPT);
    }
    if (access_ == Access::Keep) {
        // Every commit is on the disk before it returns: a crash or a kill loses at most the game
        // being written, never one recorded before it.
        Execute(db_, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON", fileName_);
        Migrate();
        return;
    }
    // A reader cannot run the schema steps, and its queries name columns that the last step adds,
    // so it accepts only the exact version.
    Statement version(db_, "PRAGMA user_version", fileName_);
    version.Step();
    if (version.Integer(0) != SchemaVersion)
        throw HistoryError("The history of your games in " + Quoted(fileName_)
            + " is of another version of Quillmere: start the game once to bring it up to date.");
}

void LearnerHistory::Close()
{
    if (db_)
        sqlite.Close(db_);
    // Null makes a repeated Close harmless and tells Record that the file has to be opened again.
    db_ = nullptr;
}

// Expects the connection to be closed already. The date goes between stem and extension, as in
// "Quillmere history damaged 2027-01-04 10.15.00.sqlite", and further copies within the same
// second end in " (2)", " (3)" and so on before the extension.
void LearnerHistory::SetAside()
{
    const std::filesystem::path path(fileName_);
    const std::string stem = (path.parent_path() / path.stem()).string();
    const std::string stamp = LocalTimeText(clock_(), "%Y-%m-%d %H.%M.%S");
    for (int copy = 1;; ++copy) {
        const std::string name = stem + " damaged " + stamp + (copy > 1 ? " (" + std::to_string(copy) + ")" : "")
            + path.extension().string();
        // The journal's name must be free as well: SQLite finds a journal by its file's name, and
        // a stranger's journal beside the moved file would be taken for its own.
        if (std::filesystem::exists(name) || std::filesystem::exists(name + "-journal"))
            continue;
        if (!MoveAside(fileName_, name)) {
            // The name was taken between the check above and the link, so the next number is
            // tried.
            if (errno == EEXIST)
                continue;
            throw HistoryError("The history of your games in " + Quoted(fileName_)
                + " is damaged, and it cannot be set aside: " + std::strerror(errno) + ".");
        }
        // A journal left by a write that was cut off belongs to the damaged file and goes with it.
        MoveAside(fileName_ + "-journal", name + "-journal");
        setAsideAs_ = name;
        return;
    }
}

void LearnerHistory::Migrate()
{
    Statement version(db_, "PRAGMA user_version", fileName_);
    version.Step();
    const std::int64_t found = version.Integer(0);
    if (found > SchemaVersion)
        throw HistoryError("The history of your games in " + Quoted(fileName_)
            + " was written by a later version of Quillmere. It is left as it is, and games are "
              "not recorded in it.");
    // Step n brings version n to n + 1: a new file runs steps 0 and 1, a file at version 1 only
    // step 1. The version is raised in the same transaction as the tables, so an interrupted step
    // is run again from its start at the next opening.
    for (auto step = found; step < SchemaVersion; ++step) {
        Transaction transaction(db_, fileName_);
        Execute(db_, SchemaSteps[static_cast<std::size_t>(step)], fileName_);
        Execute(db_, ("PRAGMA user_version = " + std::to_string(step + 1)).c_str(), fileName_);
        transaction.Commit();
    }
}

void LearnerHistory::Record(const GameRecord& game)
{
    if (access_ != Access::Keep)
        throw HistoryError("The history of " + Quoted(fileName_) + " is open for reading only.");
    // A history that could not be opened before is tried afresh: the disk may have room again.
    if (!db_)
        OpenOrStartAfresh();
    // The transaction has been rolled back by the time the fault arrives here, so writing the
    // whole game again cannot record it twice. A second failure goes to the caller.
    try {
        WriteGame(game);
    } catch (const SqliteFault& fault) {
        if (!fault.Damage())
            throw;
        Close();
        SetAside();
        OpenOrStartAfresh();
        WriteGame(game);
    }
}

void LearnerHistory::WriteGame(const GameRecord& game)
{
    // Declared before the statements and so destroyed after them: when something throws, they are
    // finalized before the rollback.
    Transaction transaction(db_, fileName_);
    Statement(
        db_, "INSERT INTO games (started_at, seconds_played, mode, score, level, finished) VALUES (?, ?, ?, ?, ?, ?)",
        fileName_)
        .Bind(1, game.StartedAt)
        .Bind(2, game.SecondsPlayed)
        .Bind(3, std::string(game.Mode == PlayMode::Timed ? "timed" : "untimed"))
        .Bind(4, game.Score)
        .Bind(5, game.Level)
        .Bind(6, game.Finished ? 1 : 0)
        .Run();
    // Must be read before the loop, where each new entry changes the last row id.
    const std::int64_t gameId = sqlite.LastInsertRowid(db_);
    // An entry already in the table is ignored by the insert, which then leaves the last row id
    // unchanged. The id is therefore looked up by the pair itself, for new and known entries
    // alike.
    Statement addEntry(db_, "INSERT OR IGNORE INTO entries (word, meaning) VALUES (?, ?)", fileName_);
    Statement findEntry(db_, "SELECT id FROM entries WHERE word = ? AND meaning = ?", fileName_);
    Statement addShowing(db_,
        "INSERT INTO showings (game, entry, level, reveals, wrong_picks, found, first_try, retired, played) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        fileName_);
    for (const DealtEntryOutcome& entry : game.Entries) {
        // The tables hold the decoded text, the form in which TroubleWords hands it out.
        const std::string word = DecodeGlyphs(entry.Word);
        const std::string meaning = DecodeGlyphs(entry.Meaning);
        addEntry.Bind(1, word).Bind(2, meaning).Run();
        findEntry.Bind(1, word).Bind(2, meaning);
        findEntry.Step();
        const std::int64_t entryId = findEntry.Integer(0);
        // Finishes and resets the lookup after its row has been read; SQLite refuses to bind a
        // statement that is still in the middle of its rows.
        findEntry.Run();
        addShowing.Bind(1, gameId)
            .Bind(2, entryId)
            .Bind(3, entry.Level)
            .Bind(4, entry.Reveals)
            .Bind(5, static_cast<std::int64_t>(entry.PickedWith.size()))
            .Bind(6, entry.Found ? 1 : 0)
            .Bind(7, entry.FoundFirstTry() ? 1 : 0)
            .Bind(8, entry.Retired ? 1 : 0)
            .Bind(9, entry.Played ? 1 : 0)
            .Run();
    }
    transaction.Commit();
}

std::vector<HistoryDay> LearnerHistory::Days() const
{
    std::vector<HistoryDay> days;
    if (empty_)
        return days;
    // A comparison is 1 or 0 in SQLite, so sum counts the games that match. CASE without ELSE
    // gives NULL, which max and avg pass over: a finished timed game of 9800 and one left at 400
    // give two games, one timed game, and 9800 as both best and mean.
    Statement games(db_,
        "SELECT date(started_at, 'unixepoch', 'localtime') AS day, count(*), sum(mode = 'timed' AND finished), "
        "max(CASE WHEN mode = 'timed' AND finished THEN score END), "
        "avg(CASE WHEN mode = 'timed' AND finished THEN score END), "
        "sum(mode = 'untimed') FROM games GROUP BY day ORDER BY day",
        fileName_);
    while (games.Step()) {
        HistoryDay day;
        day.Date = games.Text(0);
        day.Games = static_cast<std::int32_t>(games.Integer(1));
        day.TimedGames = static_cast<std::int32_t>(games.Integer(2));
        // NULL means no finished timed game that day, and best and mean then both stay without a
        // value.
        if (!games.IsNull(3)) {
            day.BestTimedScore = static_cast<std::int32_t>(games.Integer(3));
            day.MeanTimedScore = games.Real(4);
        }
        day.UntimedGames = static_cast<std::int32_t>(games.Integer(5));
        days.push_back(day);
    }
    Statement met(db_,
        "SELECT day, count(DISTINCT entry) FROM (SELECT date(g.started_at, 'unixepoch', 'localtime') AS "
        "day, s.entry AS entry FROM showings s JOIN games g ON g.id = s.game) GROUP BY day ORDER BY day",
        fileName_);
    // Both results are ordered by the same date text, so one pass forward through the days matches
    // them. A day whose games have no showings keeps 0.
    auto day = days.begin();
    while (met.Step()) {
        const std::string date = met.Text(0);
        while (day != days.end() && day->Date < date)
            ++day;
        if (day != days.end() && day->Date == date)
            day->WordsMet = static_cast<std::int32_t>(met.Integer(1));
    }
    return days;
}

// Replays the games from the oldest on, keeping each entry's standing in a map and the totals in
// today. A day's totals are stored when the date changes.
std::vector<WordsDay> LearnerHistory::WordsByDay() const
{
    std::vector<WordsDay> days;
    if (empty_)
        return days;
    // One row per game and entry: found at the first try in the game when it was at every level
    // that dealt it for play; null when it was only studied there, which tells nothing of it.
    Statement rows(db_,
        "SELECT date(g.started_at, 'unixepoch', 'localtime'), s.entry, min(CASE WHEN s.played THEN s.first_try END), "
        "max(s.retired) FROM showings s JOIN games g ON g.id = s.game GROUP BY g.id, s.entry "
        "ORDER BY g.started_at, g.id",
        fileName_);
    struct Standing {
        std::deque<bool> LastGames;
        bool Learnt = false;
        bool Retired = false;
    };
    std::map<std::int64_t, Standing> entries;
    WordsDay today;
    while (rows.Step()) {
        const std::string date = rows.Text(0);
        if (date != today.Date) {
            if (!today.Date.empty())
                days.push_back(today);
            // Only the date is replaced. The counts carry on, since each day's figures cover
            // everything up to its end.
            today.Date = date;
        }
        auto [place, first] = entries.try_emplace(rows.Integer(1));
        Standing& standing = place->second;
        // try_emplace reports an insertion only the first time an entry is seen, so later games do
        // not count it again.
        today.Met += first ? 1 : 0;
        if (!rows.IsNull(2)) {
            standing.LastGames.push_back(rows.Integer(2) != 0);
            if (standing.LastGames.size() > static_cast<std::size_t>(LearntGames))
                standing.LastGames.pop_front();
        }
        // The window must be full: with LearntGames at 3, two good games are not enough. After the
        // results 1, 0, 1, 1 the window holds 0, 1, 1 and the entry is not learnt; one more 1
        // pushes the 0 out and it is.
        const bool learnt = standing.LastGames.size() == static_cast<std::size_t>(LearntGames)
            && std::find(standing.LastGames.begin(), standing.LastGames.end(), false) == standing.LastGames.end();
        // Adds only the change in standing: +1 when the entry becomes learnt, -1 when a learnt one
        // is missed again, otherwise 0.
        today.Learnt += (learnt ? 1 : 0) - (standing.Learnt ? 1 : 0);
        standing.Learnt = learnt;
        // An entry dealt again after it retired was brought back.
        const bool retired = rows.Integer(3) != 0;
        today.Retired += (retired ? 1 : 0) - (standing.Retired ? 1 : 0);
        standing.Retired = retired;
    }
    // The loop stores a day only when a later one begins, so the last is stored here.
    if (!today.Date.empty())
        days.push_back(today);
    return days;
}

std::vector<TroubleWord> LearnerHistory::TroubleWords(std::size_t count) const
{
    std::vector<TroubleWord> words;
    if (empty_ || count == 0)
        return words;
    // Numbers each entry's played showings from the newest back and keeps the first
    // TroubleShowings of them, so older misses drop out. Equal misses are ordered by rate: 2 of 4
    // comes before 2 of 10. The cast is needed because integer division would make both 0. After
    // that the more recently shown entry leads, and the texts settle what is still equal.
    Statement trouble(db_,
        "WITH recent AS (SELECT s.entry AS entry, s.first_try AS first_try, g.started_at AS at, "
        "row_number() OVER (PARTITION BY s.entry ORDER BY g.started_at DESC, s.game DESC, s.level DESC) "
        "AS n FROM showings s JOIN games g ON g.id = s.game WHERE s.played) "
        "SELECT e.word, e.meaning, count(*) AS shown, sum(NOT r.first_try) AS missed "
        "FROM recent r JOIN entries e ON e.id = r.entry WHERE r.n <= ? GROUP BY r.entry "
        "HAVING missed > 0 ORDER BY missed DESC, CAST(missed AS REAL) / shown DESC, max(r.at) DESC, "
        "e.word, e.meaning LIMIT ?",
        fileName_);
    trouble.Bind(1, TroubleShowings).Bind(2, static_cast<std::int64_t>(count));
    while (trouble.Step())
        words.push_back({ trouble.Text(0), trouble.Text(1), static_cast<std::int32_t>(trouble.Integer(2)),
            static_cast<std::int32_t>(trouble.Integer(3)) });
    return words;
}
