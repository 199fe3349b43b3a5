#include "platform/FileBytes.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace {

QString LocalName(const std::string& fileName)
{
    return QString::fromLocal8Bit(fileName);
}

// The new text waiting beside the file, wholly written and on the disk, not yet in its place.
std::unique_ptr<QSaveFile> WrittenBeside(const std::string& fileName, const std::string& bytes)
{
    auto saved = std::make_unique<QSaveFile>(LocalName(fileName));
    // A folder that holds no new file but whose data files are writable (Qt falls back only when
    // the temporary file is refused for lack of permission) is written in place, as the game
    // always was; everywhere else the old file is replaced only once the new one is whole.
    saved->setDirectWriteFallback(true);
    // Unbuffered, so that a full disk is met by the write itself and its reason is kept, even for
    // a file small enough to have waited in a buffer.
    if (!saved->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileWriteError(fileName, saved->errorString().toStdString());
    // A disk that fills part-way takes some bytes without complaint; only the next write meets the
    // full disk and gives its reason.
    for (std::size_t written = 0; written < bytes.size();) {
        const qint64 count = saved->write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (count <= 0)
            throw FileWriteError(fileName, saved->errorString().toStdString());
        written += static_cast<std::size_t>(count);
    }
    // commit() syncs too, but overlooks a failure and would put a file the disk has not taken in
    // place of the old one.
    if (fdatasync(saved->handle()) != 0) {
        const std::string reason = std::generic_category().message(errno);
        saved->cancelWriting();
        throw FileWriteError(fileName, reason);
    }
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
    // Read straight into the result: word lists can be megabytes, and a copy through a
    // QByteArray doubles that for nothing.
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    const qint64 read = file.read(bytes.data(), file.size());
    if (read < 0)
        throw FileOpenError(fileName);
    bytes.resize(static_cast<std::size_t>(read));
    // A file that grew since, or one whose size the system does not know in advance.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(fileName);
    bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    return bytes;
}

void SaveFileBytes(const std::string& fileName, const std::string& bytes)
{
    // Not through SaveFilesTogether, whose list would hold a copy of a text of many megabytes.
    const auto written = WrittenBeside(fileName, bytes);
    if (!written->commit())
        throw FileWriteError(fileName, written->errorString().toStdString());
}

void SaveFilesTogether(const std::vector<FileReplacement>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileReplacement& file : files)
        written.push_back(WrittenBeside(file.FileName, file.Bytes));
    // Only a file replaced before another can need its old bytes back, so the last one's are not read.
    std::vector<std::optional<std::string>> oldBytes;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        const std::string& fileName = files[i].FileName;
        oldBytes.push_back(QFile::exists(LocalName(fileName)) ? std::optional(LoadFileBytes(fileName)) : std::nullopt);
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

void RemoveCutOffSaves(const std::string& fileName)
{
    const QFileInfo file(LocalName(fileName));
    QDir folder = file.dir();
    const QRegularExpression temporaryName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z]{6}"));
    // A leftover that cannot be removed harms nothing, so a failure here does not stop the start.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporaryName.match(name).hasMatch())
            folder.remove(name);
    }
}
