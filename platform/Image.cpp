/*
 * Shows a picture that is decoded only when first painted or drawn on. Loading reads just the size
 * and remembers the name; painting and both Canvas methods decode first, so drawing lands on the
 * real picture.
 */
#include "platform/Image.h"

#include "platform/Palette.h"
#include "platform/PlatformError.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
    , canvas_(picture_, [this] { update(); })
{
}

void TImage::LoadPicture(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    // The header alone gives the size and shows that the picture can be read.
    const QSize size = QImageReader(name).size();
    if (!size.isValid())
        throw FileOpenError(path);
    // Drops the old pixels at once, so they take no memory while the new picture waits.
    picture_ = QImage();
    pendingPicture_ = name;
    resize(size);
    update();
}

void TImage::DecodePicture() const
{
    // An empty name means that picture_ is already up to date, drawings included.
    if (pendingPicture_.isEmpty())
        return;
    picture_ = QImage(pendingPicture_).convertToFormat(QImage::Format_RGB32);
    pendingPicture_.clear();
}

TCanvas& TImage::Canvas()
{
    DecodePicture();
    return canvas_;
}

const TCanvas& TImage::Canvas() const
{
    DecodePicture();
    return canvas_;
}

void TImage::CreateSurface(int width, int height, TColor color)
{
    // Without this, a picture still waiting would be decoded later over the new surface.
    pendingPicture_.clear();
    picture_ = QImage(width, height, QImage::Format_RGB32);
    picture_.fill(ToQColor(color));
    update();
}

TRect TImage::ClientRect() const
{
    return TRect{0, 0, width(), height()};
}

void TImage::paintEvent(QPaintEvent*)
{
    DecodePicture();
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes Qt send the matching release here too.
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    DeliverMouseUp(this, OnMouseUp, event);
}
