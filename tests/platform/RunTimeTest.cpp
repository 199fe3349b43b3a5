/*
 * Checks integer conversion both ways, trimming and the random generator through their results
 * alone. The conversion cases are rows of one table, and each row holds either the expected value
 * or the expected wording of the error. The generator tests call FeedRandom before they draw,
 * because its state outlives a single call.
 */
#include "platform/system/PlatformError.h"
#include "platform/system/Random.h"
#include "platform/system/RunTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// text, whether it converts, the value, and otherwise what the report says of the text
struct NumberCase {
    std::string text;
    bool valid;
    std::int32_t value;
    // Rows that leave out the fourth initialiser get this wording; only the out-of-range rows
    // replace it.
    std::string fault = "is not a valid integer value";
};

class StrToIntCases : public testing::TestWithParam<NumberCase> { };

TEST_P(StrToIntCases, AcceptsOnlySignedDecimal32)
{
    const NumberCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(StrToInt(c.text), c.value);
        return;
    }
    try {
        StrToInt(c.text);
        FAIL() << "'" << c.text << "' converted";
    } catch (const ConvertError& error) {
        // The whole message is compared: "12a" must give "'12a' is not a valid integer value".
        EXPECT_EQ(error.what(), "'" + c.text + "' " + c.fault);
    }
}

// "99999999999x" is both too large and malformed, and the malformed wording must win. Cases are
// named by index because texts such as "-" cannot be part of a test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntCases,
    testing::Values(NumberCase{"0", true, 0}, NumberCase{"21", true, 21}, NumberCase{"-35", true, -35},
                    NumberCase{"+7", true, 7}, NumberCase{"007", true, 7},
                    NumberCase{"2147483647", true, std::numeric_limits<std::int32_t>::max()},
                    NumberCase{"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"2147483648", false, 0, "is out of range for a 32-bit integer"},
                    NumberCase{"-2147483649", false, 0, "is out of range for a 32-bit integer"},
                    NumberCase{"99999999999x", false, 0},
                    NumberCase{"", false, 0}, NumberCase{"-", false, 0}, NumberCase{"+", false, 0},
                    NumberCase{"+-1", false, 0}, NumberCase{" 1", false, 0}, NumberCase{"1 ", false, 0},
                    NumberCase{"12a", false, 0}, NumberCase{"0x10", false, 0}),
    [](const testing::TestParamInfo<NumberCase>& info) { return "Case" + std::to_string(info.index); });

TEST(IntToStr, SignedDecimalWithoutPadding)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-35), "-35");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(StrToInt(IntToStr(4870)), 4870);
}

TEST(Trim, StripsBlanksAndControlCharactersAtBothEnds)
{
    EXPECT_EQ(Trim("  5000      "), "5000");
    EXPECT_EQ(Trim("\t-35\r\x01"), "-35");
    EXPECT_EQ(Trim(" a b "), "a b");
    EXPECT_EQ(Trim("   "), "");
    // A byte above 0x7F is negative where char is signed, so a signed comparison with the blank
    // would strip it.
    EXPECT_EQ(Trim("\xE0 "), "\xE0");
}

// Fed values come first and are counted; then the generator's own values, all non-negative.
TEST(RandomGenerator, FedValuesFirstThenNonNegativeDraws)
{
    FeedRandom({13, 25});
    EXPECT_EQ(Random(), 13);
    EXPECT_EQ(Random(), 25);
    for (int i = 0; i < 1000; ++i)
        ASSERT_GE(Random(), 0);
    // Two fed values and 1000 generated ones make 1002.
    EXPECT_EQ(RandomDraws(), 1002);
}

TEST(RandomGenerator, SameSeedSameSequence)
{
    // With nothing fed, the draws below come from the seed.
    FeedRandom({});
    RandSeed(42);
    const std::int32_t first = Random();
    const std::int32_t second = Random();
    RandSeed(42);
    EXPECT_EQ(Random(), first);
    EXPECT_EQ(Random(), second);
}

}
