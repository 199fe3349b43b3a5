#include "platform/components/PictureSource.h"

#include "platform/components/PngReader.h"

#include <QFile>

#include <cmath>
#include <utility>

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
