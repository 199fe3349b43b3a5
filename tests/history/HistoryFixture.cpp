#include "HistoryFixture.h"

#include "words/GlyphCode.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

void HistoryTest::SetUp()
{
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() / ("quillmere-history-" + std::to_string(random()));
    std::filesystem::create_directories(dir_);
    if (const char* tz = std::getenv("TZ")) {
        hadTz_ = true;
        previousTz_ = tz;
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

void HistoryTest::TearDown()
{
    std::filesystem::remove_all(dir_);
    if (hadTz_)
        setenv("TZ", previousTz_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

std::int64_t NoonOfDay(int day)
{
    constexpr std::int64_t Monday4January2027 = 1799064000; // 2027-01-04 12:00:00 UTC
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
    for (int pick = 0; pick < wrongPicks; ++pick)
        entry.PickedWith.push_back(EncodeGlyphs("?").Bytes);
    entry.Found = found;
    entry.Retired = retired;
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
    game.Entries = std::move(entries);
    return game;
}

std::string Bytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteBytes(const std::string& fileName, const std::string& bytes)
{
    std::ofstream(fileName, std::ios::binary) << bytes;
}
