#include "platform/FileBytes.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QSaveFile>

#include <memory>
#include <optional>

namespace {

QString LocalName(const std::string& fileName)
{
    return QString::fromLocal8Bit(fileName);
}

// The new text waiting beside the file, not yet in its place.
std::unique_ptr<QSaveFile> WrittenBeside(const FileReplacement& file)
{
    auto saved = std::make_unique<QSaveFile>(LocalName(file.FileName));
    const auto size = static_cast<qint64>(file.Bytes.size());
    // commit() overlooks a buffered write that fails as it is flushed (a full disk) and would
    // put the cut-off file in place of the old one.
    if (!saved->open(QIODevice::WriteOnly) || saved->write(file.Bytes.data(), size) != size || !saved->flush())
        throw FileWriteError(file.FileName, saved->errorString().toStdString());
    return saved;
}

void PutBack(const std::string& fileName, const std::optional<std::string>& oldBytes)
{
    if (oldBytes)
        SaveFileBytes(fileName, *oldBytes);
    else
        QFile::remove(LocalName(fileName));
}

} // namespace

std::string LoadFileBytes(const std::string& fileName)
{
    QFile file(LocalName(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(fileName);
    return bytes.toStdString();
}

void SaveFileBytes(const std::string& fileName, const std::string& bytes)
{
    SaveFilesTogether({{fileName, bytes}});
}

void SaveFilesTogether(const std::vector<FileReplacement>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileReplacement& file : files)
        written.push_back(WrittenBeside(file));
    // Only a file replaced before another can need its old bytes back.
    std::vector<std::optional<std::string>> oldBytes;
    for (const FileReplacement& file : files) {
        oldBytes.push_back(QFile::exists(LocalName(file.FileName)) && files.size() > 1
                               ? std::optional(LoadFileBytes(file.FileName))
                               : std::nullopt);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (written[i]->commit())
            continue;
        const std::string reason = written[i]->errorString().toStdString();
        for (std::size_t j = 0; j < i; ++j)
            PutBack(files[j].FileName, oldBytes[j]);
        throw FileWriteError(files[i].FileName, reason);
    }
}
