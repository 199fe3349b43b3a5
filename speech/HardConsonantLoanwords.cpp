/*
 * Parses a tab-separated table, compiled into the program as one string, into a map that is built
 * once and shared by reference.
 */
#include "speech/HardConsonantLoanwords.h"

#include <string_view>

namespace {

constexpr std::string_view Table =
#include "assets/HardConsonantLoanwords.inc"
    ;

std::map<std::string, std::string> ReadTable()
{
    std::map<std::string, std::string> words;
    for (std::size_t at = 0; at < Table.size();) {
        std::size_t end = Table.find('\n', at);
        if (end == std::string_view::npos)
            end = Table.size();
        const std::string_view line = Table.substr(at, end - at);
        // After a last line without a newline this is Table.size() + 1, which still ends the loop.
        at = end + 1;
        const std::size_t tab = line.find('\t');
        // Empty lines have no tab, so they are passed over like the "#" lines.
        if (line.starts_with('#') || tab == std::string_view::npos)
            continue;
        // When a word occurs twice, emplace keeps the first entry.
        words.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return words;
}

} // namespace

// Read at the first word spoken, on the engine's thread, never at start-up.
const std::map<std::string, std::string>& HardConsonantLoanwords()
{
    static const std::map<std::string, std::string> words = ReadTable();
    return words;
}
