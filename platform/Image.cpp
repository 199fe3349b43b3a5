#include "platform/Image.h"

#include "platform/Palette.h"
#include "platform/PlatformError.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
    , canvas_(picture_, [this] { update(); })
{
}

void TImage::LoadPicture(const std::string& path)
{
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull())
        throw FileOpenError(path);
    picture_ = loaded.convertToFormat(QImage::Format_RGB32);
    resize(picture_.size());
    update();
}

void TImage::CreateSurface(int width, int height, TColor color)
{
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
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    DeliverMouseUp(this, OnMouseUp, event);
}
