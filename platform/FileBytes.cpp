#include "platform/FileBytes.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QSaveFile>

std::string LoadFileBytes(const std::string& fileName)
{
    QFile file(QString::fromLocal8Bit(fileName));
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
    QSaveFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(fileName, file.errorString().toStdString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw FileWriteError(fileName, file.errorString().toStdString());
    // commit() overlooks a buffered write that fails as it is flushed (a full disk) and would
    // put the cut-off file in place of the old one.
    if (!file.flush() || !file.commit())
        throw FileWriteError(fileName, file.errorString().toStdString());
}
