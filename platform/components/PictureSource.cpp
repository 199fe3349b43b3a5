#include "platform/components/PictureSource.h"

#include "platform/components/PngReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>

#include <cmath>
#include <utility>

namespace {
// The pictures drawn for other ratios lie in a resource file apart, beside the program in its
// build and among the game's data once installed (the program in /usr/libexec/quillmere, the data
// in /usr/share/games/quillmere); a window at 100% never opens it.
void OpenZoomedPictures()
{
    static bool opened = false;
    if (opened)
        return;
    opened = true;
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("."), QStringLiteral("../../share/games/quillmere")}) {
        const QString file = program.filePath(place + QStringLiteral("/zoomed-pictures.rcc"));
        if (QFile::exists(file) && QResource::registerResource(file))
            return;
    }
}
}

TPictureSource::TPictureSource(QString path)
    : path_(std::move(path))
{
}

const QImage& TPictureSource::At(qreal ratio) const
{
    const auto made = pictures_.find(ratio);
    if (made != pictures_.end())
        return made->second;
    if (ratio == 1.0)
        return pictures_[1.0] = PngReader(path_).read().convertToFormat(QImage::Format_RGB32);
    OpenZoomedPictures();
    const QImage& plain = At(1.0);
    const QSize size = DeviceRect(plain.rect(), ratio).size();
    QString larger = path_;
    larger.insert(larger.lastIndexOf('.'), QStringLiteral("@%1x").arg(ratio));
    QImage picture;
    if (QFile::exists(larger))
        picture = PngReader(larger).read().convertToFormat(QImage::Format_RGB32);
    if (picture.size() != size)
        picture = plain.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return pictures_[ratio] = std::move(picture);
}

QRect DeviceRect(const QRect& logical, qreal ratio)
{
    const auto device = [ratio](int x) { return static_cast<int>(std::lround(x * ratio)); };
    return QRect(QPoint(device(logical.left()), device(logical.top())),
                 QPoint(device(logical.left() + logical.width()) - 1, device(logical.top() + logical.height()) - 1));
}
