#include "platform/StringList.h"

#include "platform/FileBytes.h"
#include "platform/PlatformError.h"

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
    const std::string text = bytes.substr(0, bytes.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines_.push_back(text.substr(start));
            break;
        }
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::string TStringList::Text() const
{
    std::string text;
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
