#include "platform/StringList.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QSaveFile>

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
    QFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(fileName);
    SetText(bytes.toStdString());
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
    QSaveFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(fileName, file.errorString().toStdString());
    const std::string text = Text();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw FileWriteError(fileName, file.errorString().toStdString());
    // commit() overlooks a buffered write that fails as it is flushed (a full disk) and would
    // put the cut-off file in place of the old one.
    if (!file.flush() || !file.commit())
        throw FileWriteError(fileName, file.errorString().toStdString());
}
