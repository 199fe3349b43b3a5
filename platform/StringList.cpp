/*
 * Holds text as a list of lines and converts it to and from file bytes. Loading goes through
 * SetText, which replaces the whole list; saving writes what Text() joins. CR, LF and CRLF each
 * read as one break, but every line is written with CRLF, so a file may not come back byte for
 * byte.
 */
#include "platform/StringList.h"

#include "platform/FileBytes.h"
#include "platform/PlatformError.h"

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
    if (count == 0)
        return;
    CheckIndex(index);
    // Both ends are checked before anything is erased: with 5 lines, index 3 and count 3 fail here
    // on index 5.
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
    // A NUL byte ends the text. Without one, find gives npos and substr keeps everything.
    const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
    // Word lists run to hundreds of thousands of lines: one allocation for the list, not dozens.
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines_.emplace_back(text.substr(start));
            break;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Takes CRLF as one break, or "a\r\nb" would gain an empty line in the middle. A break at
        // the very end adds no empty last line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::string TStringList::Text() const
{
    std::size_t length = 0;
    for (const std::string& line : lines_)
        length += line.size() + 2;
    std::string text;
    text.reserve(length);
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TStringList::SaveToFile(const std::string& fileName) const
{
    SaveFileBytes(fileName, Text());
}
