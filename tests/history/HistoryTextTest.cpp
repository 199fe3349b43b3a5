/*
 * Checks the sentences made from day-by-day history rows: grouped numbers, the Monday that starts
 * a week, this week's scores against last week's, and the standing of words. The rows are built by
 * hand, so no history file is opened; the fixture matters for its UTC calendar, on which the
 * expected dates rest.
 */
#include "history/HistoryText.h"

#include "HistoryFixture.h"

namespace {

HistoryDay TimedDay(const char* date, std::int32_t best, double mean, std::int32_t games, std::int32_t untimed = 0)
{
    HistoryDay day;
    day.Date = date;
    // The total covers both kinds of game, so 3 timed and 1 untimed give 4.
    day.Games = games + untimed;
    day.TimedGames = games;
    day.BestTimedScore = best;
    day.MeanTimedScore = mean;
    day.UntimedGames = untimed;
    return day;
}

HistoryDay UntimedDay(const char* date, std::int32_t games)
{
    HistoryDay day;
    day.Date = date;
    day.Games = games;
    day.UntimedGames = games;
    return day;
}

} // namespace

TEST(HistoryText, NumbersGroupedByThousands)
{
    // number, text
    const std::pair<std::int64_t, const char*> cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1,000" },
        { 12450, "12,450" },
        { -35, "-35" },
        { -1234567, "-1,234,567" },
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(GroupedNumber(number), text) << number;
}

// Weeks run Monday to Sunday by the local calendar.
TEST_F(HistoryTest, WeekStartsOnMonday)
{
    EXPECT_EQ(WeekStart(NoonOfDay(0)), "2027-01-04");
    EXPECT_EQ(WeekStart(NoonOfDay(6) + 11 * 3600), "2027-01-04") << "Sunday, a minute before midnight";
    EXPECT_EQ(WeekStart(NoonOfDay(7) - 12 * 3600), "2027-01-11") << "Monday at midnight";
}

// The screen reader's sentence for the scores chart compares this week with the last, means weighed by games.
TEST_F(HistoryTest, WeekScoresAgainstLastWeek)
{
    // Day 13 is Sunday 2027-01-17, so this week runs from the 11th to the 17th and last week from
    // the 4th to the 10th.
    const std::int64_t sunday = NoonOfDay(13);
    const std::vector<HistoryDay> both = {
        TimedDay("2027-01-01", 50000, 50000, 1), // before last week: left out
        TimedDay("2027-01-05", 9800, 7000, 1),
        TimedDay("2027-01-07", 9000, 8000, 2),
        TimedDay("2027-01-11", 12450, 9000, 3, 1),
        TimedDay("2027-01-17", 4000, 5000, 1),
        UntimedDay("2027-01-17", 1),
    };
    // Means are weighed by timed games: (3 * 9000 + 5000) / 4 = 8000 this week, (7000 + 2 * 8000)
    // / 3 = 7667 rounded last week.
    EXPECT_EQ(WeekScoresText(both, sunday),
        "Best timed score this week 12,450, up from 9,800 last week; mean 8,000, up from 7,667. "
        "2 untimed games this week.");
    EXPECT_EQ(WeekScoresText({ both[1], both[2] }, sunday),
        "No timed game yet this week; last week's best 9,800, mean 7,667.");
    EXPECT_EQ(WeekScoresText({ both[4], both[5] }, sunday),
        "Best timed score this week 4,000, mean 5,000; no timed game last week. 1 untimed game this week.");
    EXPECT_EQ(WeekScoresText({ TimedDay("2027-01-06", 4000, 100, 1), both[4] }, sunday),
        "Best timed score this week 4,000, the same as 4,000 last week; mean 5,000, up from 100.");
    EXPECT_EQ(WeekScoresText({}, sunday), "No timed game this week or last week.");
}

TEST_F(HistoryTest, WordsStandingAfterTheLastDay)
{
    const std::vector<WordsDay> days
        = { { "2027-01-05", 16, 0, 0 }, { "2027-01-10", 40, 9, 1 }, { "2027-01-12", 52, 12, 2 } };
    // Day 8 is 2027-01-12, in the week from the 11th. The row of the 10th is the last before it,
    // so 52 - 40 = 12 were newly met and 9 were learnt at its start.
    EXPECT_EQ(WordsStandingText(days, NoonOfDay(8)),
        "Words met 52, learnt 12, retired 2. This week 12 met for the first time; learnt 9 when it began.");
    // Day 15 falls in the week from the 18th, which has no row, so only the latest totals are
    // told.
    EXPECT_EQ(WordsStandingText(days, NoonOfDay(15)), "Words met 52, learnt 12, retired 2.");
    EXPECT_EQ(WordsStandingText({}, NoonOfDay(8)), "No words met yet.");
}
