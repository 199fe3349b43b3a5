#pragma once

#include "GameRecords.h"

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

// The file's bytes, for files a test must find unchanged.
std::string Bytes(const std::string& fileName);
void WriteBytes(const std::string& fileName, const std::string& bytes);
