// Times the end of a game's write to the learner's history after a year of games (about 2,000),
// opening the file as the game does at every game's end, against the game's other end-of-game
// write, the score log's line (read whole, replaced safely); and the Progress window's reads.
//
//   history_bench [runs] [games]      (defaults 30 and 2000)

#include "BenchSupport.h"
#include "history/LearnerHistory.h"
#include "platform/system/FileBytes.h"
#include "wordlib/GlyphCode.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Small enough for words to recur: 2,000 games of 24 entries on average make about 48,000 entries,
// some 80 for each word.
constexpr int Vocabulary = 600;

// A game of one to five levels, eight entries a level from the vocabulary, now and then missed.
GameRecord YearGame(std::mt19937& random, std::int64_t startedAt)
{
    GameRecord game;
    game.StartedAt = startedAt;
    game.Mode = random() % 5 == 0 ? PlayMode::Untimed : PlayMode::Timed;
    game.Level = 1 + static_cast<std::int32_t>(random() % 5);
    game.Score = static_cast<std::int32_t>(random() % 20000);
    game.SecondsPlayed = 60 * game.Level;
    game.Finished = true;
    for (std::int32_t level = 1; level <= game.Level; ++level) {
        for (int row = 0; row < 8; ++row) {
            DealtEntryOutcome entry;
            // Drawn afresh for each row, so a word may turn up twice in one game.
            const int word = static_cast<int>(random() % Vocabulary);
            entry.Word = EncodeGlyphs("слово" + std::to_string(word)).Bytes;
            entry.Meaning = EncodeGlyphs("word " + std::to_string(word)).Bytes;
            entry.Level = level;
            entry.Reveals = 2 + static_cast<std::int32_t>(random() % 3);
            // A wrong pick and the finding of the entry are drawn separately: one entry in six has
            // a wrong pick, nine in ten are found, and an entry can have both.
            if (random() % 6 == 0)
                entry.PickedWith.push_back(EncodeGlyphs("other").Bytes);
            entry.Found = random() % 10 != 0;
            entry.Played = true;
            game.Entries.push_back(entry);
        }
    }
    return game;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    const int games = argc > 2 ? std::atoi(argv[2]) : 2000;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillmere-history-bench";
    // Leftovers of an interrupted run would add their games to the history, so the directory
    // starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string history = (dir / HistoryFile).string();
    const std::string log = (dir / "Quillmere log.txt").string();

    std::mt19937 random(2027);
    const std::int64_t yearAgo = SystemSeconds() - std::int64_t { 365 } * 86400;
    std::string logText;
    BenchClock::time_point start = BenchClock::now();
    {
        // One object stays open for the whole filling, unlike in the timed runs below, which open
        // the file anew each time. The block closes it before the file's size is taken.
        LearnerHistory filling(history);
        for (int game = 0; game < games; ++game) {
            // Spreads the starts evenly over the year: with 2,000 games they are 15,768 seconds
            // apart. Multiplying before dividing keeps the fraction of a step from being lost, and
            // the 64-bit product has ample room.
            filling.Record(YearGame(random, yearAgo + std::int64_t { 365 } * 86400 * game / games));
            // One line a game, so the log that serves as baseline has grown for as many games as
            // the history.
            logText += "Score = 1234             (level 3)\r\n";
        }
    }
    std::printf("a year of %d games written one by one in %.0f ms; the history holds %.1f MiB\n", games,
        MillisecondsSince(start), std::filesystem::file_size(history) / 1048576.0);
    SaveFileBytes(log, logText);

    std::vector<double> writes;
    std::vector<double> logWrites;
    std::vector<double> reads;
    for (int run = 0; run < runs; ++run) {
        // Made before the clock starts, so that inventing the game is not counted as writing it.
        const GameRecord game = YearGame(random, SystemSeconds());
        start = BenchClock::now();
        {
            // The block puts the closing of the history inside the measured time, along with the
            // opening.
            LearnerHistory ending(history);
            ending.Record(game);
        }
        writes.push_back(MillisecondsSince(start));

        start = BenchClock::now();
        // Follows the history write in the same turn, so that the two times at one index form a
        // pair for ReportPairedRatio. Both files grow by one game a run.
        SaveFileBytes(log, LoadFileBytes(log) + "Score = 1234             (level 3)\r\n");
        logWrites.push_back(MillisecondsSince(start));

        start = BenchClock::now();
        {
            const LearnerHistory reading(history, LearnerHistory::Access::Read);
            reading.Days();
            reading.WordsByDay();
            reading.TroubleWords(10);
        }
        reads.push_back(MillisecondsSince(start));
    }
    ReportPairedRatio("end-of-game history write (open, check, record, synced)", writes, logWrites, "ms");
    // The log write serves only as a yardstick here, being a different kind of work, so the
    // medians are compared without pairing.
    ReportRatio("Progress window's reads (open, days, words, trouble words)", Median(reads), Median(logWrites), "ms");
    // The quantile at 1.0 is the largest value, hence the slowest write.
    std::printf("end-of-game history write: 90th percentile %.1f ms, slowest %.1f ms\n", Quantile(writes, 0.9),
        Quantile(writes, 1.0));
    std::filesystem::remove_all(dir);
    return 0;
}
