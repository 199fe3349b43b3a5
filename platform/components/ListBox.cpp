#include "platform/components/ListBox.h"

#include <QImage>
#include <QPixmap>

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
}

void TListBox::AddRow(const QImage& picture, const std::string& text, const std::string& readAs)
{
    // The picture stays as drawn on the row with the keyboard, untinted by the selection.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Selected);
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
    return item(row)->icon().pixmap(iconSize()).toImage();
}
