/*
 * Fills a list with picture rows and reads them back. AddRow puts the picture, the shown text and
 * the text for screen readers into one item, and the Row functions take them from there by row
 * number, which must be that of an existing row.
 */
#include "platform/components/ListBox.h"

#include "platform/components/Canvas.h"

#include <QImage>
#include <QPixmap>

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
}

void TListBox::AddRow(const TCanvas& canvas, const std::string& text, const std::string& readAs)
{
    // The picture stays as drawn on the row with the keyboard, untinted by the selection; in a
    // zoomed window the icon shows the pixels drawn for its ratio.
    const QImage& picture = canvas.Picture();
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
        icon.addPixmap(QPixmap::fromImage(picture), mode);
    if (const qreal ratio = devicePixelRatioF(); ratio != 1.0) {
        QPixmap sharp = QPixmap::fromImage(canvas.PictureAt(ratio));
        sharp.setDevicePixelRatio(ratio);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
            icon.addPixmap(sharp, mode);
    }
    // Made with the list as its parent, the item is appended at the end and belongs to the list.
    auto* item = new QListWidgetItem(icon, QString::fromStdString(text), this);
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(readAs));
    if (iconSize().width() < picture.width() || iconSize().height() < picture.height())
        setIconSize(picture.size());
}

std::string TListBox::RowText(int row) const
{
    return item(row)->text().toStdString();
}

std::string TListBox::RowReadAs(int row) const
{
    return item(row)->data(Qt::AccessibleTextRole).toString().toStdString();
}

QImage TListBox::RowPicture(int row) const
{
    // Asked for at ratio 1.0, so that the 100% pixels come back rather than those drawn for a
    // zoomed window.
    return item(row)->icon().pixmap(iconSize(), 1.0).toImage();
}
