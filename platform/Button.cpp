/*
 * Forwards Qt's click to OnClick, looked up at each click, so it may be assigned later.
 */
#include "platform/Button.h"

#include "platform/Application.h"

TButton::TButton(QWidget* parent, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->Guard(OnClick);
    });
}
