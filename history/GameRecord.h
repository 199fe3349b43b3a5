#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What happened in one game, as the game hands it to the learner's history and the Review window.
// Plain values only, so that the word tool reads the history without a window.

// One entry on one level that dealt it. Word and meaning are the entry's lines as the word list
// files hold them (glyph code), so an entry keeps its history when its seen-count changes or it
// moves between the two files.
struct DealtEntryOutcome {
    std::string Word;
    std::string Meaning;
    std::int32_t Level = 0;
    // Reveals of either of its two buttons, the finding pick's included.
    std::int32_t Reveals = 0;
    // The texts its buttons were picked with when the pick was no pair, in the order picked.
    std::vector<std::string> PickedWith;
    bool Found = false;
    // The level start that dealt it retired it: it had been shown more than the retirement limit,
    // and an entry of the new words took its place in the working list.
    bool Retired = false;
    // Its level's words were hidden for play; an entry only studied before the game ended was
    // never missed.
    bool Played = false;

    bool FoundFirstTry() const { return Found && Reveals <= 2 && PickedWith.empty(); }
    bool RevealedAgain() const { return Found && Reveals > 2; }
    bool Missed() const { return Played && !Found; }
};

enum class PlayMode { Timed, Untimed };

struct GameRecord {
    // Seconds since the epoch, UTC, when the game's first level was dealt.
    std::int64_t StartedAt = 0;
    std::int64_t SecondsPlayed = 0;
    PlayMode Mode = PlayMode::Timed;
    std::int32_t Score = 0;
    std::int32_t Level = 0;
    // The game came to its end, rather than being left for a new game or by quitting: a timed
    // game's score is then the one the score log keeps.
    bool Finished = false;
    std::vector<DealtEntryOutcome> Entries;
};
