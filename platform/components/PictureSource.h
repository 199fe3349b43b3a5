#pragma once

#include <QImage>
#include <QString>

#include <map>

// One of the program's pictures at every device pixel ratio: drawn for that ratio where the
// program has it so ("Name@2x.png" beside "Name.png"), otherwise its own pixels made larger,
// each into a block of device pixels, never smoothed.
class TPictureSource {
public:
    explicit TPictureSource(QString path);

    // The picture's pixels at the ratio: round(width * ratio) by round(height * ratio).
    const QImage& At(qreal ratio) const;

private:
    QString path_;
    mutable std::map<qreal, QImage> pictures_;
};

// The device pixels that a rectangle of logical pixels covers at the ratio: its edges rounded,
// so that rectangles side by side stay side by side.
QRect DeviceRect(const QRect& logical, qreal ratio);
