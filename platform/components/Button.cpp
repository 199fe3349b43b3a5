/*
 * Looks OnClick up at the moment of the click, so it may be set after construction or left empty.
 */
#include "platform/components/Button.h"

#include "platform/components/Application.h"

TButton::TButton(QWidget* parent, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->Guard(OnClick);
    });
}
