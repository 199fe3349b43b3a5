#include "platform/components/Canvas.h"

#include "platform/components/Palette.h"

#include <QPainter>

namespace {
QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}
}

TCanvas::TCanvas(QImage& picture, std::function<void()> changed)
    : picture_(picture)
    , changed_(std::move(changed))
{
}

void TCanvas::FillRect(const TRect& rect)
{
    QPainter painter(&picture_);
    painter.fillRect(ToQRect(rect), ToQColor(BrushColor));
    painter.end();
    changed_();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    if (dest.Width() <= 0 || dest.Height() <= 0)
        return;
    QPainter painter(&picture_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ToQRect(dest), source.picture_, ToQRect(sourceRect));
    painter.end();
    changed_();
}

TColor TCanvas::Pixels(int x, int y) const
{
    return static_cast<TColor>(picture_.pixel(x, y) & 0xFFFFFF);
}
