/*
 * Keeps two records of the same drawing: the 100% image, painted at once, and a list of pieces
 * that can be replayed at another device pixel ratio. Begin resets the list but does not touch the
 * image or report a change; fills and copies update both and then call the change callback.
 * PictureAt replays the list into a cached image, which later drawing keeps up to date.
 */
#include "platform/components/Canvas.h"

#include "platform/components/Palette.h"

#include <QPainter>

#include <algorithm>

namespace {
QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}
}

// The image is held by reference and must outlive the canvas.
TCanvas::TCanvas(QImage& picture, std::function<void()> changed)
    : picture_(picture)
    , changed_(std::move(changed))
{
}

void TCanvas::Begin(std::shared_ptr<const TPictureSource> picture, QSize size)
{
    bounds_ = QRect(QPoint(0, 0), size);
    pieces_ = {{bounds_, std::move(picture), {}, {}}};
    // Ratio 0 marks the cached image as absent: Cover then skips it, and PictureAt builds it
    // afresh.
    deviceRatio_ = 0;
    device_ = QImage();
}

void TCanvas::Begin(QColor colour, QSize size)
{
    bounds_ = QRect(QPoint(0, 0), size);
    pieces_ = {{bounds_, nullptr, {}, colour}};
    deviceRatio_ = 0;
    device_ = QImage();
}

void TCanvas::FillRect(const TRect& rect)
{
    QPainter painter(&picture_);
    painter.fillRect(ToQRect(rect), ToQColor(BrushColor));
    painter.end();
    // The painter clips to the image by itself; the piece list has to be clipped here.
    const QRect place = ToQRect(rect) & bounds_;
    Cover(place, {{place, nullptr, {}, ToQColor(BrushColor)}});
    changed_();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    if (dest.Width() <= 0 || dest.Height() <= 0)
        return;
    QPainter painter(&picture_);
    // Source mode replaces the pixels instead of blending them by their alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ToQRect(dest), source.picture_, ToQRect(sourceRect));
    painter.end();
    // Source and destination have the same size: a source pixel moves by the difference.
    const QPoint shift = ToQRect(dest).topLeft() - ToQRect(sourceRect).topLeft();
    const QRect covered = (ToQRect(sourceRect) & source.bounds_).translated(shift) & ToQRect(dest) & bounds_;
    std::vector<Piece> pieces;
    for (const Piece& piece : source.pieces_) {
        // Copying from (10, 0) to (50, 0) gives a shift of (40, 0). A piece with offset (0, 0)
        // gets (-40, 0), so surface pixel 55 still shows picture pixel 15.
        const QRect place = piece.Place.translated(shift) & covered;
        if (!place.isEmpty())
            pieces.push_back({place, piece.Source, piece.Offset - shift, piece.Fill});
    }
    Cover(covered, std::move(pieces));
    changed_();
}

void TCanvas::Cover(const QRect& covered, std::vector<Piece> pieces)
{
    if (covered.isEmpty())
        return;
    // Only pieces wholly inside the covered area go. One that sticks out stays, and the new pieces
    // hide the rest of it by being drawn later, so the order of the list matters.
    std::erase_if(pieces_, [&covered](const Piece& piece) { return covered.contains(piece.Place); });
    for (Piece& piece : pieces) {
        if (deviceRatio_ != 0)
            Draw(device_, deviceRatio_, piece);
        pieces_.push_back(std::move(piece));
    }
}

const QImage& TCanvas::PictureAt(qreal ratio) const
{
    if (ratio == deviceRatio_)
        return device_;
    // The returned reference is to this one cache, so a call with another ratio replaces what an
    // earlier caller was given.
    device_ = QImage(DeviceRect(bounds_, ratio).size(), QImage::Format_RGB32);
    for (const Piece& piece : pieces_)
        Draw(device_, ratio, piece);
    deviceRatio_ = ratio;
    return device_;
}

// Each piece lands on the device pixels its rectangle covers, copied pixel for pixel: where
// rounding makes the source a pixel larger or smaller than the place, that pixel is left out.
void TCanvas::Draw(QImage& device, qreal ratio, const Piece& piece)
{
    QPainter painter(&device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect place = DeviceRect(piece.Place, ratio);
    if (piece.Source == nullptr) {
        painter.fillRect(place, piece.Fill);
        return;
    }
    const QImage& picture = piece.Source->At(ratio);
    const QRect from = DeviceRect(piece.Place.translated(piece.Offset), ratio);
    // A place of 13 by 10 and a source of 12 by 11 copy 12 by 10 pixels, unscaled.
    const QSize size = place.size().boundedTo(from.size());
    painter.drawImage(QRect(place.topLeft(), size), picture, QRect(from.topLeft(), size));
}

TColor TCanvas::Pixels(int x, int y) const
{
    // The mask drops the alpha byte: 0xFF112233 becomes 0x112233. The point must lie within the
    // picture.
    return static_cast<TColor>(picture_.pixel(x, y) & 0xFFFFFF);
}
