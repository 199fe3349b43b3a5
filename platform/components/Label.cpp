/*
 * Converts captions between UTF-8 strings and the label's own text.
 */
#include "platform/components/Label.h"

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
}

void TLabel::SetCaption(const std::string& caption)
{
    setText(QString::fromStdString(caption));
}

std::string TLabel::Caption() const
{
    return text().toStdString();
}

void TLabel::SetCaptionElidedInMiddle(const std::string& caption)
{
    const QString whole = QString::fromStdString(caption);
    // Fitted to the font and width of this moment; Caption then returns the shortened text.
    setText(fontMetrics().elidedText(whole, Qt::ElideMiddle, width()));
    setAccessibleName(whole);
}
