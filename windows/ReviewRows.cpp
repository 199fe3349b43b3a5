/*
 * Turns the record of a game into the rows and the heading of a review. Each dealt entry is
 * described by its faults, and one whose description comes out empty is left out. Words and
 * meanings stay in glyph code in a row, while the description is already decoded for display.
 */
#include "windows/ReviewRows.h"

#include "wordlib/GlyphCode.h"

#include <algorithm>

namespace {
std::string Quoted(const std::string& glyphs)
{
    return "'" + DecodeGlyphs(glyphs) + "'";
}

// 'a', 'b' and 'c': each text once, in the order first picked.
std::string PartnerList(const std::vector<std::string>& partners)
{
    // A linear search keeps the order of picking, which a sorted set would lose.
    std::vector<std::string> once;
    for (const std::string& partner : partners)
        if (std::find(once.begin(), once.end(), partner) == once.end())
            once.push_back(partner);
    std::string list;
    for (std::size_t i = 0; i < once.size(); ++i) {
        // Three partners read 'a', 'b' and 'c'; two read 'a' and 'b'; one stands without a
        // separator.
        if (i > 0)
            list += i + 1 == once.size() ? " and " : ", ";
        list += Quoted(once[i]);
    }
    return list;
}

// An empty result means nothing went wrong, and ReviewRowsOf relies on that. Several faults are
// joined in a fixed order, as in "picked with 'a'; found after 3 reveals".
std::string WhatWentWrong(const DealtEntryOutcome& entry)
{
    std::vector<std::string> faults;
    if (!entry.PickedWith.empty())
        faults.push_back("picked with " + PartnerList(entry.PickedWith));
    if (entry.RevealedAgain())
        faults.push_back("found after " + std::to_string(entry.Reveals) + " reveals");
    if (entry.Missed())
        faults.push_back("never found");
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}

std::string Pairs(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " pair" : " pairs");
}
}

std::vector<ReviewRow> ReviewRowsOf(const GameRecord& game)
{
    std::vector<ReviewRow> rows;
    for (const DealtEntryOutcome& entry : game.Entries) {
        std::string what = WhatWentWrong(entry);
        if (!what.empty())
            rows.push_back({entry.Word, entry.Meaning, std::move(what)});
    }
    return rows;
}

// The caller passes the number of rows ReviewRowsOf gave for the same game. A pair found after a
// mistake counts in both numbers, so they need not add up to the pairs dealt.
std::string ReviewSummary(const GameRecord& game, std::size_t rows)
{
    if (game.Entries.empty())
        return "No game has ended yet.";
    const auto found = static_cast<std::size_t>(
        std::count_if(game.Entries.begin(), game.Entries.end(), [](const DealtEntryOutcome& e) { return e.Found; }));
    if (rows == 0)
        return "No mistakes in this game: " + Pairs(found) + " found.";
    return Pairs(found) + " found; " + std::to_string(rows) + " to look at again:";
}
