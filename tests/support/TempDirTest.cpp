/*
 * Moves the process into the test's directory and back, and transfers whole files unconverted.
 */
#include "support/TempDirTest.h"

#include <QDir>

#include <fstream>
#include <iterator>

void TempDirTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
}

void TempDirTest::TearDown()
{
    // dir_ deletes the directory when destroyed, so the process leaves it first.
    QDir::setCurrent(previous_);
}

void WriteFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    EXPECT_TRUE(out.good()) << "cannot write " << name;
}

std::string ReadFile(const std::string& name)
{
    // A file that cannot be opened reads as empty.
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

