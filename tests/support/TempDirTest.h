#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// Runs each test in a fresh, empty temporary directory as the current directory,
// so the data files the game opens by bare name are the test's own.
class TempDirTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Whole-file helpers for fixtures and checks.
    static void WriteFile(const std::string& name, const std::string& bytes);
    static std::string ReadFile(const std::string& name);

private:
    QTemporaryDir dir_;
    QString previous_;
};
