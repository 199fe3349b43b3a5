/*
 * Builds finished game records from plain UTF-8 text, passing each word and meaning through the
 * glyph encoder so that entries hold encoded bytes.
 */
#include "GameRecords.h"

#include "wordlib/GlyphCode.h"

std::int64_t NoonOfDay(int day)
{
    constexpr std::int64_t Monday4January2027 = 1799064000; // 2027-01-04 12:00:00 UTC
    // The 64-bit factor keeps the product from overflowing int after day 24855; day 7 gives
    // 1799668800, noon on 2027-01-11.
    return Monday4January2027 + std::int64_t { 86400 } * day;
}

DealtEntryOutcome Showing(const std::string& word, const std::string& meaning, int reveals, int wrongPicks, bool found,
    std::int32_t level, bool retired)
{
    DealtEntryOutcome entry;
    entry.Word = EncodeGlyphs(word).Bytes;
    entry.Meaning = EncodeGlyphs(meaning).Bytes;
    entry.Level = level;
    entry.Reveals = reveals;
    // Only the number of wrong picks varies, not the partner: 2 adds the same encoded "?" twice.
    for (int pick = 0; pick < wrongPicks; ++pick)
        entry.PickedWith.push_back(EncodeGlyphs("?").Bytes);
    entry.Found = found;
    entry.Retired = retired;
    entry.Played = true;
    return entry;
}

DealtEntryOutcome FoundAtOnce(const std::string& word, const std::string& meaning, std::int32_t level)
{
    return Showing(word, meaning, 2, 0, true, level);
}

GameRecord Game(std::int64_t startedAt, PlayMode mode, std::int32_t score, std::vector<DealtEntryOutcome> entries)
{
    GameRecord game;
    game.StartedAt = startedAt;
    game.SecondsPlayed = 90;
    game.Mode = mode;
    game.Score = score;
    game.Level = 1;
    game.Finished = true;
    game.Entries = std::move(entries);
    return game;
}
