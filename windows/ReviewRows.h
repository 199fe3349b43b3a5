#pragma once

#include "history/GameRecord.h"

#include <string>
#include <vector>

// A pair of a game to look at again: its word and meaning in glyph code, and what went wrong.
struct ReviewRow {
    std::string Word;
    std::string Meaning;
    std::string WhatWentWrong;
};

// The entries of the game that were picked with a wrong partner, revealed again before they
// were found, or never found once their level was played, in the order dealt.
std::vector<ReviewRow> ReviewRowsOf(const GameRecord& game);

// The line over the rows: how many pairs were found, and how many are listed.
std::string ReviewSummary(const GameRecord& game, std::size_t rows);
