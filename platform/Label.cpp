/*
 * A QLabel whose caption goes in and out as UTF-8 text.
 */
#include "platform/Label.h"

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
