#pragma once

#include "platform/system/StringList.h"

#include <QPlainTextEdit>

#include <string>

// A multi-line text box. Text loaded from a file is single-byte text, shown one file line per line.
// Tab moves the focus on; it types no tab.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    // Replaces the text with the file's lines and shows them from the first line.
    void LoadFromFile(const std::string& fileName);
    void SetText(const std::string& utf8);

    // The lines last loaded or set; raises ListIndexError beyond them.
    int LineCount() const { return lines_.Count(); }
    const std::string& Line(int index) const { return lines_.Strings(index); }

private:
    TStringList lines_;
};
