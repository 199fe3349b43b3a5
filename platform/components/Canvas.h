#pragma once

#include "platform/components/PictureSource.h"
#include "platform/system/Types.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

// The drawing surface of a picture: solid fills and plain pixel-block copies.
class TCanvas {
public:
    TCanvas(QImage& picture, std::function<void()> changed);

    // What the surface holds before anything is drawn on it: one of the program's pictures, or a
    // colour, of the given size.
    void Begin(std::shared_ptr<const TPictureSource> picture, QSize size);
    void Begin(QColor colour, QSize size);

    TColor BrushColor = clWhite;

    void FillRect(const TRect& rect);
    // Copies the source rectangle onto the destination rectangle, replacing the pixels there;
    // whatever falls outside this picture is not drawn.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

    TColor Pixels(int x, int y) const;
    const QImage& Picture() const { return picture_; }
    // The surface's device pixels at a device pixel ratio: the same fills and copies made at that
    // resolution, from the pictures at that ratio, so that nothing is a 100% picture blown up.
    const QImage& PictureAt(qreal ratio) const;

private:
    // A rectangle of the surface holding a colour, or the pixels of a picture: picture pixel
    // (x, y) + Offset shows at surface pixel (x, y).
    struct Piece {
        QRect Place;
        std::shared_ptr<const TPictureSource> Source;
        QPoint Offset;
        QColor Fill;
    };
    // Lays the pieces over everything that lay within `covered`.
    void Cover(const QRect& covered, std::vector<Piece> pieces);
    static void Draw(QImage& device, qreal ratio, const Piece& piece);

    QImage& picture_;
    std::function<void()> changed_;
    QRect bounds_;
    // Since the last fill or copy that covered the whole surface, in the order they were made;
    // each piece covered by a later one is gone.
    std::vector<Piece> pieces_;
    mutable QImage device_;
    mutable qreal deviceRatio_ = 0;
};
