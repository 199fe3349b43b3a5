#pragma once

#include <map>
#include <string>

// Loanwords that keep a hard consonant before е (кафе́, оте́ль), which no spelling rule tells
// from the native words that soften it: each word, in small letters, and the same word with
// every such е written э, the spelling the speech engine reads with a hard consonant.
const std::map<std::string, std::string>& HardConsonantLoanwords();
