#pragma once

#include "history/GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

// The history's file in the game's folder, beside the word lists and the score log.
inline constexpr char HistoryFile[] = "Quillmere history.sqlite";

// A history that cannot be opened, read or written. The message says so in the player's words.
class HistoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Seconds since the epoch, UTC.
using HistoryClock = std::function<std::int64_t()>;
std::int64_t SystemSeconds();

// The games of one day, by the player's local calendar.
struct HistoryDay {
    // "2027-01-04"
    std::string Date;
    // Every game, finished or left.
    std::int32_t Games = 0;
    // Timed games played until they ended, the games the score log keeps: one left for a new game
    // or by quitting has a score the clock had not yet taken its due from.
    std::int32_t TimedGames = 0;
    // Of those timed games; nothing on a day without one.
    std::optional<std::int32_t> BestTimedScore;
    std::optional<double> MeanTimedScore;
    std::int32_t UntimedGames = 0;
    // Entries dealt that day, each counted once.
    std::int32_t WordsMet = 0;
};

// An entry's standing on a day, counted over every game up to its end.
struct WordsDay {
    std::string Date;
    // Entries ever dealt.
    std::int32_t Met = 0;
    // Entries found at the first try in each of the last LearntGames games that dealt them.
    std::int32_t Learnt = 0;
    // Entries a level start retired, never to be dealt again unless brought back.
    std::int32_t Retired = 0;
};

// An entry the player keeps missing. Word and Meaning are the texts the game shows (UTF-8).
struct TroubleWord {
    std::string Word;
    std::string Meaning;
    // Of the entry's last TroubleShowings showings in play (a level that ended while it was
    // studied tells nothing of it): how many, and how many were not found at the first try.
    std::int32_t Shown = 0;
    std::int32_t Missed = 0;

    double MissRate() const { return Shown > 0 ? static_cast<double>(Missed) / Shown : 0.0; }
};

// What "lately" means for a trouble word: its own last showings, however long ago they were, so
// that a player back from a break still sees what they were missing.
inline constexpr std::int32_t TroubleShowings = 10;
inline constexpr std::int32_t LearntGames = 3;

// The learner's history: every game recorded whole in one SQLite database, read by the Progress
// window and by quillmere-words. The game's folder lock keeps a second game away from it; a reader
// beside the game waits for a write to end.
class LearnerHistory {
public:
    enum class Access {
        // Made when missing, brought up to date, set aside and started afresh when damaged.
        Keep,
        // Read only: a missing file reads as no games; nothing is ever written or set aside.
        Read,
    };

    // Raises HistoryError when the file cannot be opened or made, was written by a later version of
    // the game, or (to a reader) is damaged or not yet brought up to date. The clock dates the name
    // a damaged file is set aside under; a game's own time is its StartedAt.
    explicit LearnerHistory(std::string fileName, Access access = Access::Keep, HistoryClock clock = SystemSeconds);
    ~LearnerHistory();
    LearnerHistory(const LearnerHistory&) = delete;
    LearnerHistory& operator=(const LearnerHistory&) = delete;

    // The name a damaged file was set aside under when this history was opened; empty when none was.
    const std::string& SetAsideAs() const { return setAsideAs_; }

    // Records the game whole or not at all, on the disk before it returns. A file found damaged
    // meanwhile is set aside and the game recorded in a fresh one. Raises HistoryError.
    void Record(const GameRecord& game);

    std::vector<HistoryDay> Days() const;
    std::vector<WordsDay> WordsByDay() const;
    // The entries most often missed lately, the most missed first; only entries missed at least once.
    std::vector<TroubleWord> TroubleWords(std::size_t count) const;

private:
    void OpenOrStartAfresh();
    void Open();
    void Close();
    void SetAside();
    void Migrate();
    void WriteGame(const GameRecord& game);

    std::string fileName_;
    Access access_;
    HistoryClock clock_;
    sqlite3* db_ = nullptr;
    bool empty_ = false;
    std::string setAsideAs_;
};
