/*
 * Lines two day-by-day records up with a run of calendar days ending today, one slot in every list
 * per day. Game results are looked up by date and left empty on days without them, while word
 * counts carry forward from the latest entry on or before each day.
 */
#include "history/ProgressSeries.h"

#include <ctime>
#include <map>

std::string LocalDate(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm day {};
    localtime_r(&time, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

ProgressSeries LastDays(
    const std::vector<HistoryDay>& days, const std::vector<WordsDay>& words, std::int64_t now, int count)
{
    std::map<std::string, const HistoryDay*> games;
    // If a date occurs twice, the later entry wins. The map points into `days`, so it is only good
    // during this call.
    for (const HistoryDay& day : days)
        games[day.Date] = &day;
    ProgressSeries series;
    auto standing = words.begin();
    const WordsDay* latest = nullptr;
    for (int back = count - 1; back >= 0; --back) {
        // Noon of each day, so that a change of summer time moves no date.
        std::time_t time = static_cast<std::time_t>(now);
        std::tm day {};
        localtime_r(&time, &day);
        // mktime carries a day below 1 into earlier months: 3 March less 5 is day -2, which
        // becomes 26 February in a common year.
        day.tm_mday -= back;
        day.tm_hour = 12;
        day.tm_min = day.tm_sec = 0;
        day.tm_isdst = -1;
        time = std::mktime(&day);
        const std::string date = LocalDate(time);
        series.Days.push_back(date);

        const auto found = games.find(date);
        const HistoryDay* played = found == games.end() ? nullptr : found->second;
        series.BestTimed.push_back(
            played && played->BestTimedScore ? std::optional<double>(*played->BestTimedScore) : std::nullopt);
        series.MeanTimed.push_back(played ? played->MeanTimedScore : std::nullopt);
        series.Untimed.push_back(played && played->UntimedGames > 0);

        // This single forward pass needs `words` oldest first. Year-first, zero-padded dates
        // compare correctly as text, and the first turn also takes in entries older than the
        // charted span.
        while (standing != words.end() && standing->Date <= date)
            latest = &*standing++;
        series.Met.push_back(latest ? std::optional<double>(latest->Met) : std::nullopt);
        series.Learnt.push_back(latest ? std::optional<double>(latest->Learnt) : std::nullopt);
        series.Retired.push_back(latest ? std::optional<double>(latest->Retired) : std::nullopt);
    }
    return series;
}
