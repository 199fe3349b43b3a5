// Writes a scripted week of games into a history file, the last day today (or the day given in
// seconds since the epoch), for the Progress window's screenshot and for trying it by hand:
//   scripted_week FILE [NOW]
#include "GameRecords.h"
#include "history/LearnerHistory.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Words of the demo list; the first three are the ones the player keeps missing.
const std::vector<std::pair<std::string, std::string>> Words = {
    { "спаси́бо", "thank you" },
    { "пожа́луйста", "please" },
    { "я́блоко", "apple" },
    { "дом", "house" },
    { "вода́", "water" },
    { "хлеб", "bread" },
    { "молоко́", "milk" },
    { "кни́га", "book" },
    { "шко́ла", "school" },
    { "го́род", "city" },
    { "друг", "friend" },
    { "семья́", "family" },
    { "ма́ма", "mum" },
    { "оте́ц", "father" },
    { "сестра́", "sister" },
    { "брат", "brother" },
};

GameRecord DayGame(std::int64_t startedAt, PlayMode mode, std::int32_t score, int day, int levels)
{
    std::vector<DealtEntryOutcome> entries;
    for (int level = 1; level <= levels; ++level) {
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t w = (i + static_cast<std::size_t>(level + day) * 3) % Words.size();
            const auto& [word, meaning] = Words[w];
            // The first three are missed often; the others less as the week goes on.
            const bool missed = w < 3 ? (day + level + static_cast<int>(i)) % 3 != 0
                                      : (static_cast<int>(w) + day + level) % (3 + day) == 0;
            entries.push_back(missed ? Showing(word, meaning, 4, 1, true, level) : FoundAtOnce(word, meaning, level));
        }
    }
    GameRecord game = Game(startedAt, mode, score, std::move(entries));
    game.Level = levels;
    game.SecondsPlayed = 120 + 60 * levels;
    return game;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: scripted_week FILE [NOW]\n";
        return 2;
    }
    const std::int64_t now = argc == 3 ? std::atoll(argv[2]) : SystemSeconds();
    try {
        LearnerHistory history(argv[1], LearnerHistory::Access::Keep, [now] { return now; });
        // Two weeks: the one before sets the mark that this week is measured against.
        for (int day = 0; day < 14; ++day) {
            const std::int64_t morning = now - std::int64_t { 86400 } * (13 - day) - 3600;
            if (day % 4 == 2)
                continue;
            const int games = 1 + day % 3;
            for (int game = 0; game < games; ++game) {
                const std::int32_t score = 2500 + 450 * day + 700 * game - 300 * (day % 2);
                history.Record(DayGame(morning + 900 * game, PlayMode::Timed, score, day, 1 + (day + game) % 3));
            }
            if (day % 5 == 3)
                history.Record(DayGame(morning + 3000, PlayMode::Untimed, 9000, day, 2));
        }
    } catch (const HistoryError& error) {
        std::cerr << error.what() << "\n";
        return 3;
    }
    return 0;
}
