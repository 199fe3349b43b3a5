#include "platform/components/Image.h"

#include "platform/components/Announcement.h"
#include "platform/components/Application.h"
#include "platform/components/Palette.h"
#include "platform/components/PictureButton.h"
#include "platform/components/PngReader.h"
#include "platform/system/PlatformError.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <utility>

namespace {
QImage DecodedPicture(const QString& name)
{
    return PngReader(name).read().convertToFormat(QImage::Format_RGB32);
}
}

TImage::TImage(QWidget* parent)
    : QWidget(parent)
    , canvas_(picture_, [this] { update(); })
{
}

void TImage::LoadPicture(const std::string& path)
{
    decoding_.reset();
    const QString name = QString::fromStdString(path);
    // The header alone gives the size and shows that the picture can be read.
    const QSize size = PngReader(name).size();
    if (!size.isValid())
        throw FileOpenError(path);
    picture_ = QImage();
    pendingSurface_ = QSize();
    pendingPicture_ = name;
    canvas_.Begin(std::make_shared<const TPictureSource>(name), size);
    resize(size);
    update();
}

void TImage::LoadPictureAside(const std::string& path)
{
    LoadPicture(path);
    decoding_ = std::make_unique<TWorkAside>([this, name = pendingPicture_] { decoded_ = DecodedPicture(name); });
}

void TImage::MakePicture() const
{
    if (!pendingSurface_.isEmpty()) {
        picture_ = QImage(pendingSurface_, QImage::Format_RGB32);
        picture_.fill(surfaceColor_);
        pendingSurface_ = QSize();
    }
    if (pendingPicture_.isEmpty())
        return;
    if (decoding_) {
        decoding_->Finish();
        decoding_.reset();
        picture_ = std::exchange(decoded_, QImage());
    } else {
        picture_ = DecodedPicture(pendingPicture_);
    }
    pendingPicture_.clear();
}

TCanvas& TImage::Canvas()
{
    MakePicture();
    return canvas_;
}

const TCanvas& TImage::Canvas() const
{
    MakePicture();
    return canvas_;
}

void TImage::CreateSurface(int width, int height, TColor color)
{
    decoding_.reset();
    pendingPicture_.clear();
    picture_ = QImage();
    pendingSurface_ = QSize(width, height);
    surfaceColor_ = ToQColor(color);
    canvas_.Begin(surfaceColor_, pendingSurface_);
    update();
}

TRect TImage::ClientRect() const
{
    return TRect{0, 0, width(), height()};
}

std::vector<TPictureButton*> TImage::Buttons() const
{
    const QList<TPictureButton*> buttons = findChildren<TPictureButton*>(Qt::FindDirectChildrenOnly);
    return {buttons.begin(), buttons.end()};
}

void TImage::SetFocusedButton(TPictureButton* button)
{
    if (button == focused_)
        return;
    focused_ = button;
    update();
    if (focused_ == nullptr || !HoldsTheKeyboard())
        return;
    if (AnnouncementsHeld())
        PresentFocusAgain();
    else
        PresentFocus();
}

void TImage::PresentFocus()
{
    presentingFocusAgain_ = false;
    presented_ = focused_;
    presentedName_ = focused_->Name();
    // What the game has still to say goes with the focus: said apart, it would cut the name short.
    focused_->Face()->MarkPresented(TakeAnnouncement());
    Announce(focused_->Face(), QAccessible::Focus);
}

void TImage::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

bool TImage::HoldsTheKeyboard() const
{
    return Focused() && isActiveWindow();
}

void TImage::PresentFocusAgain()
{
    if (presentingFocusAgain_)
        return;
    presentingFocusAgain_ = true;
    Application->WhenHandlersReturn([picture = QPointer<TImage>(this)] {
        TellWhenNotHeld([picture] {
            // The focus may have been presented meanwhile, by a move of the ring.
            if (!picture || !picture->presentingFocusAgain_)
                return;
            picture->presentingFocusAgain_ = false;
            if (picture->focused_ == nullptr)
                return;
            // Only a button under the keyboard is presented as taking the focus, where a screen
            // reader is reading; a face it already presents would be ignored, so the button takes
            // a new one.
            if (!picture->HoldsTheKeyboard())
                return;
            // A screen reader takes a face of the name it presents there for the same object and
            // says nothing; what the game has to say then goes as a notice.
            if (picture->presented_ == picture->focused_ && picture->presentedName_ == picture->focused_->Name())
                return;
            if (picture->focused_->Face()->Presented())
                picture->focused_->NewFace();
            picture->PresentFocus();
        });
    });
}

void TImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the picture's focus after this returns; the button under the
    // ring is what has it. The reader's focus was elsewhere, so the button is presented whatever
    // it was last presented as.
    presented_ = nullptr;
    PresentFocusAgain();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!pendingSurface_.isEmpty()) {
        painter.fillRect(rect(), surfaceColor_);
    } else if (const qreal ratio = devicePixelRatioF(); ratio != 1.0) {
        MakePicture();
        const QImage& device = canvas_.PictureAt(ratio);
        painter.drawImage(QRectF(rect()), device, QRectF(device.rect()));
    } else {
        MakePicture();
        painter.drawImage(rect(), picture_);
    }
    if (focused_ == nullptr)
        return;
    // Yellow with a black edge inside, so that the ring shows on light faces and dark ones.
    const TRect& r = focused_->Rect();
    const QRect ring(r.Left, r.Top, r.Width(), r.Height());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawRect(ring.adjusted(3, 3, -4, -4));
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    DeliverMouseUp(this, OnMouseUp, event);
}
