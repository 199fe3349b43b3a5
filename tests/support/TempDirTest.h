#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// Whole-file helpers for fixtures and checks, byte for byte.
void WriteFile(const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& name);

// Runs each test in a fresh, empty temporary directory as the current directory,
// so the data files the game opens by bare name are the test's own.
class TempDirTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    QTemporaryDir dir_;
    QString previous_;
};
