#include "wordlib/MakerInfo.h"
#include "wordlib/WordListFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>

namespace {

// The value the check line must hold, worked out in 64 bits and reduced modulo 2^32 by hand.
std::int64_t ExpectedCheck(std::int32_t length)
{
    constexpr std::int64_t TwoTo32 = std::int64_t{1} << 32;
    std::int64_t value = (std::int64_t{length} * CheckMultiplier + CheckAddend) % TwoTo32;
    if (value < 0)
        value += TwoTo32;
    return value >= TwoTo32 / 2 ? value - TwoTo32 : value;
}

class CheckValueOf : public testing::TestWithParam<std::int32_t> { };

// The product and the sum wrap in 32 bits; the text is plain signed decimal.
TEST_P(CheckValueOf, IsTheWrappedValueInDecimal)
{
    EXPECT_EQ(CheckValue(GetParam()), std::to_string(ExpectedCheck(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CheckValueOf,
                         testing::Values(0, 1, 2, 1082, 2147, 2148, 4294, 65536, std::numeric_limits<std::int32_t>::max(),
                                         -1, std::numeric_limits<std::int32_t>::min()));

// Ordinary files of a few kilobytes must reach the wrap, or the negative check lines go untested in use.
TEST(CheckValue, WrapsToNegativeForFilesOfAFewKilobytes)
{
    int negative = 0;
    for (std::int32_t length = 1000; length <= 8000; ++length) {
        const std::string text = CheckValue(length);
        if (text.front() == '-')
            ++negative;
        ASSERT_EQ(text, std::to_string(ExpectedCheck(length))) << "length " << length;
    }
    EXPECT_GT(negative, 0);
}

// Notice lines are single-byte text lines: printable ASCII only, so no line end, NUL or character
// set can damage them; the first has the dated copyright form.
TEST(NoticeLines, AreOneLineOfPrintableAsciiEach)
{
    const auto& lines = NoticeLines();
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"([A-Za-z]{9} \d\d/\d\d/\d{4}, .+)"))) << lines[0];
    EXPECT_NE(lines[0].find(MakerName), std::string::npos);
    EXPECT_NE(lines[0].find(MakerWebAddress), std::string::npos);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::regex_match(line, std::regex("[ -~]+")));
    }
}

} // namespace
