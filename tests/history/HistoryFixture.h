#pragma once

#include "history/GameRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// Each test in a fresh temporary directory of its own, on the UTC calendar, so that a game's day
// is the same wherever the tests run.
class HistoryTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string FileIn(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string previousTz_;
    bool hadTz_ = false;
};

// Noon UTC of the day that many days after 2027-01-04 (a Monday).
std::int64_t NoonOfDay(int day);

// One showing of an entry given by its UTF-8 texts. wrongPicks counts picks with a wrong partner.
DealtEntryOutcome Showing(const std::string& word, const std::string& meaning, int reveals, int wrongPicks, bool found,
    std::int32_t level = 1, bool retired = false);
// An entry found at once: its two buttons revealed and paired.
DealtEntryOutcome FoundAtOnce(const std::string& word, const std::string& meaning, std::int32_t level = 1);

GameRecord Game(std::int64_t startedAt, PlayMode mode, std::int32_t score, std::vector<DealtEntryOutcome> entries);

// The file's bytes, for files a test must find unchanged.
std::string Bytes(const std::string& fileName);
void WriteBytes(const std::string& fileName, const std::string& bytes);
