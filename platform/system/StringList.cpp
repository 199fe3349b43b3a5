/*
 * Holds a text as a vector of lines and converts it from and to file bytes. Loading splits the
 * bytes in SetText; saving joins the lines in Text, so a file with lone CR or LF ends comes back
 * with CR LF. Access by index passes CheckIndex first.
 */
#include "platform/system/StringList.h"

#include "platform/system/FileBytes.h"
#include "platform/system/PlatformError.h"

#include <algorithm>
#include <string_view>

const std::string& TStringList::Strings(int index) const
{
    CheckIndex(index);
    return lines_[static_cast<std::size_t>(index)];
}

void TStringList::SetStrings(int index, std::string line)
{
    CheckIndex(index);
    lines_[static_cast<std::size_t>(index)] = std::move(line);
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    lines_.erase(lines_.begin() + index);
}

void TStringList::DeleteRange(int index, int count)
{
    // An empty range is accepted whatever the index, as nothing is checked before this return.
    if (count == 0)
        return;
    CheckIndex(index);
    CheckIndex(index + count - 1);
    lines_.erase(lines_.begin() + index, lines_.begin() + index + count);
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw ListIndexError(index, Count());
}

void TStringList::LoadFromFile(const std::string& fileName)
{
    SetText(LoadFileBytes(fileName));
}

void TStringList::SetText(const std::string& bytes)
{
    lines_.clear();
    const std::string_view text(bytes);
    // Word lists run to hundreds of thousands of lines: one allocation for the list, not dozens.
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    auto start = text.begin();
    while (start != text.end()) {
        const auto end = std::find_if(start, text.end(), isLineEnd);
        // Two line ends in a row leave an empty line: "a\n\nb" becomes "a", "" and "b".
        lines_.emplace_back(start, end);
        if (end == text.end())
            break;
        start = end + 1;
        // Without this skip, the LF of "a\r\nb" would open an empty line.
        if (*end == '\r' && start != text.end() && *start == '\n')
            ++start;
    }
}

std::string TStringList::Text() const
{
    std::size_t length = 0;
    for (const std::string& line : lines_)
        length += line.size() + 2;
    // Sized in full beforehand, since the copying below writes through a plain pointer: "ab" and
    // "" need 4 + 2 = 6 bytes.
    std::string text(length, '\0');
    char* out = text.data();
    for (const std::string& line : lines_) {
        out = std::copy(line.begin(), line.end(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}

void TStringList::SaveToFile(const std::string& fileName) const
{
    SaveFileBytes(fileName, Text());
}
