/*
 * A scroll area that leaves its content's size alone.
 */
#include "platform/ScrollBox.h"

TScrollBox::TScrollBox(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(false);
}
