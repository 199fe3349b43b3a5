#include "platform/FileBytes.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <system_error>
#include <unistd.h>

std::string LoadFileBytes(const std::string& fileName)
{
    QFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(fileName);
    return bytes.toStdString();
}

void SaveFileBytes(const std::string& fileName, const std::string& bytes)
{
    QSaveFile file(QString::fromLocal8Bit(fileName));
    // A folder that holds no new file but whose data files are writable (Qt falls back only when
    // the temporary file is refused for lack of permission) is written in place, as the game
    // always was; everywhere else the old file is replaced only once the new one is whole.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a full disk is met by the write itself and its reason is kept, even for
    // a file small enough to have waited in a buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileWriteError(fileName, file.errorString().toStdString());
    // A disk that fills part-way takes some bytes without complaint; only the next write meets the
    // full disk and gives its reason.
    for (std::size_t written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (count <= 0)
            throw FileWriteError(fileName, file.errorString().toStdString());
        written += static_cast<std::size_t>(count);
    }
    // commit() syncs too, but overlooks a failure and would put a file the disk has not taken in
    // place of the old one.
    if (fdatasync(file.handle()) != 0) {
        const std::string reason = std::generic_category().message(errno);
        file.cancelWriting();
        throw FileWriteError(fileName, reason);
    }
    if (!file.commit())
        throw FileWriteError(fileName, file.errorString().toStdString());
}

void RemoveCutOffSaves(const std::string& fileName)
{
    const QFileInfo file(QString::fromLocal8Bit(fileName));
    QDir folder = file.dir();
    const QRegularExpression temporaryName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z]{6}"));
    // A leftover that cannot be removed harms nothing, so a failure here does not stop the start.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporaryName.match(name).hasMatch())
            folder.remove(name);
    }
}
