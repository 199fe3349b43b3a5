#pragma once

#include "history/LearnerHistory.h"

#include <vector>

// The trouble words of the history in the game's folder, for the windows that offer to practise
// them; none when the history cannot be read.
std::vector<TroubleWord> GameTroubleWords();

// Whether "Practise trouble words" may be pressed: between games, with words to practise. A game
// deals from the lists as they stand at each level.
bool CanPractise(const std::vector<TroubleWord>& trouble);

// Places the trouble words where the next levels are likeliest to deal them, as
// "quillmere-words trouble --now" does, and tells the player what it did. Raises PlatformError
// naming the file that failed; no entry is lost.
void PractiseTroubleWords(const std::vector<TroubleWord>& trouble);
