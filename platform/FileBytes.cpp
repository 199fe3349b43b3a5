#include "platform/FileBytes.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QSaveFile>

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
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(fileName, file.errorString().toStdString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw FileWriteError(fileName, file.errorString().toStdString());
    // commit() overlooks a buffered write that fails as it is flushed (a full disk) and would
    // put the cut-off file in place of the old one.
    if (!file.flush() || !file.commit())
        throw FileWriteError(fileName, file.errorString().toStdString());
}
