/*
 * Turns the rows that LearnerHistory's queries return into English sentences, keeping no state of
 * its own. Both weekly texts begin with WeekStart, which reduces a moment to the date of its local
 * Monday. Dates are then compared as strings, which works because year, month and day stand in
 * that order with leading zeros. ScoresFrom adds up one week's days, while WordsStandingText
 * relies on its days coming oldest first.
 */
#include "history/HistoryText.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace {

struct WeekScores {
    std::optional<std::int32_t> Best;
    double ScoreSum = 0;
    std::int32_t TimedGames = 0;
    std::int32_t UntimedGames = 0;

    std::optional<std::int64_t> Mean() const
    {
        if (TimedGames == 0)
            return std::nullopt;
        return std::llround(ScoreSum / TimedGames);
    }
};

// Takes the days from first up to but not including end; an empty end leaves the range open.
// WeekScoresText passes this week's Monday as last week's end, so no day counts in both.
WeekScores ScoresFrom(const std::vector<HistoryDay>& days, const std::string& first, const std::string& end)
{
    WeekScores week;
    for (const HistoryDay& day : days) {
        if (day.Date < first || (!end.empty() && day.Date >= end))
            continue;
        if (day.BestTimedScore && (!week.Best || *day.BestTimedScore > *week.Best))
            week.Best = day.BestTimedScore;
        // The mean times its games gives back the day's sum, so that each game weighs the same in
        // the week: one game of 100 and a day of three with mean 200 give 700 / 4 = 175, not 150.
        week.ScoreSum += day.MeanTimedScore.value_or(0) * day.TimedGames;
        week.TimedGames += day.TimedGames;
        week.UntimedGames += day.UntimedGames;
    }
    return week;
}

// "up from 9,800", "down from 9,800", "as 9,800"
std::string Against(std::int64_t now, std::int64_t before)
{
    const char* way = now > before ? "up from " : now < before ? "down from " : "the same as ";
    return way + GroupedNumber(before);
}

std::string GamesText(std::int32_t games, const char* kind)
{
    return std::to_string(games) + " " + kind + (games == 1 ? " game" : " games");
}

} // namespace

std::string GroupedNumber(std::int64_t number)
{
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 gets one at 4, then at 1. Position 0 ends the loop, so 123 stays whole.
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return (number < 0 ? "-" : "") + digits;
}

std::string MissedText(const TroubleWord& word)
{
    return "missed " + std::to_string(word.Missed) + " of its last " + std::to_string(word.Shown)
        + (word.Shown == 1 ? " showing (" : " showings (") + std::to_string(std::lround(100 * word.MissRate())) + "%)";
}

std::string WeekStart(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm day {};
    localtime_r(&time, &day);
    // Sunday is 0 in tm_wday and goes back six days; Monday goes back none. A day of the month
    // that drops to zero or below is carried into the month before by mktime.
    day.tm_mday -= (day.tm_wday + 6) % 7;
    // Noon keeps a change of summer time from moving the date.
    day.tm_hour = 12;
    day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    std::mktime(&day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

std::string WeekScoresText(const std::vector<HistoryDay>& days, std::int64_t now)
{
    const std::string thisWeek = WeekStart(now);
    const WeekScores current = ScoresFrom(days, thisWeek, "");
    const WeekScores last = ScoresFrom(days, WeekStart(now - 7 * 86400), thisWeek);
    std::string text;
    // Mean has a value wherever Best has one, because LearnerHistory::Days sets a best score only
    // on a day with at least one finished timed game.
    if (current.Best && last.Best)
        text = "Best timed score this week " + GroupedNumber(*current.Best) + ", " + Against(*current.Best, *last.Best)
            + " last week; mean " + GroupedNumber(*current.Mean()) + ", " + Against(*current.Mean(), *last.Mean())
            + ".";
    else if (current.Best)
        text = "Best timed score this week " + GroupedNumber(*current.Best) + ", mean " + GroupedNumber(*current.Mean())
            + "; no timed game last week.";
    else if (last.Best)
        text = "No timed game yet this week; last week's best " + GroupedNumber(*last.Best) + ", mean "
            + GroupedNumber(*last.Mean()) + ".";
    else
        text = "No timed game this week or last week.";
    if (current.UntimedGames > 0)
        text += " " + GamesText(current.UntimedGames, "untimed") + " this week.";
    return text;
}

std::string WordsStandingText(const std::vector<WordsDay>& days, std::int64_t now)
{
    if (days.empty())
        return "No words met yet.";
    const WordsDay& latest = days.back();
    std::string text = "Words met " + std::to_string(latest.Met) + ", learnt " + std::to_string(latest.Learnt)
        + ", retired " + std::to_string(latest.Retired) + ".";
    const std::string thisWeek = WeekStart(now);
    // Starts at zeros, so in the learner's first week every word met counts as new.
    WordsDay before;
    for (const WordsDay& day : days) {
        if (day.Date < thisWeek)
            before = day;
    }
    if (latest.Date >= thisWeek)
        text += " This week " + std::to_string(latest.Met - before.Met) + " met for the first time; learnt "
            + std::to_string(before.Learnt) + " when it began.";
    return text;
}
