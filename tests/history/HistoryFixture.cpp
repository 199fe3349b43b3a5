/*
 * Gives each test a randomly named directory and UTC as its local time zone, and undoes both
 * afterwards.
 */
#include "HistoryFixture.h"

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
    // Copied before setenv, which may invalidate the pointer getenv returned.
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
    // A variable that was unset is removed again, since an empty TZ is not the same as none.
    if (hadTz_)
        setenv("TZ", previousTz_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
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
