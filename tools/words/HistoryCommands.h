#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

struct HistoryRequest {
    // The game's data directory when unset.
    std::optional<std::string> Directory;
    bool Tsv = false;
};

struct TroubleRequest {
    std::optional<std::string> Directory;
    std::size_t Count = 10;
    // Place them where the next levels deal likeliest instead of listing them.
    bool PlayNow = false;
};

// The history's days and trouble words, as text or tab-separated lines.
int PrintHistory(const HistoryRequest& request, std::ostream& out, std::ostream& err);
int TroubleCommand(const TroubleRequest& request, std::ostream& out, std::ostream& err);
