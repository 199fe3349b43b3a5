#pragma once

#include "platform/system/StringList.h"

// An invisible text control used only to hold lines.
class TRichEdit {
public:
    TStringList Lines;
    void Clear() { Lines.Clear(); }
};
