#pragma once

#include "platform/components/Label.h"

#include <QWidget>

#include <string>

// Gives a control of a side window its design name and its place in its parent.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// Labels draw their text from the top left corner, however tall the label is.
inline TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                         const std::string& caption)
{
    auto* label = Place(new TLabel(parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->SetCaption(caption);
    return label;
}
