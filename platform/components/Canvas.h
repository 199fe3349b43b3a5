#pragma once

#include "platform/system/Types.h"

#include <QImage>

#include <functional>

// The drawing surface of a picture: solid fills and plain pixel-block copies.
class TCanvas {
public:
    TCanvas(QImage& picture, std::function<void()> changed);

    TColor BrushColor = clWhite;

    void FillRect(const TRect& rect);
    // Copies the source rectangle onto the destination rectangle, replacing the pixels there;
    // whatever falls outside this picture is not drawn.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

    TColor Pixels(int x, int y) const;
    const QImage& Picture() const { return picture_; }

private:
    QImage& picture_;
    std::function<void()> changed_;
};
