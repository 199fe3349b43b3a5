#include "platform/components/Memo.h"

#include <QScrollBar>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in any dialog, also from a box the player can type in.
    setTabChangesFocus(true);
}

void TMemo::LoadFromFile(const std::string& fileName)
{
    TStringList loaded;
    loaded.LoadFromFile(fileName);
    lines_ = loaded;
    QStringList shown;
    for (int i = 0; i < lines_.Count(); ++i)
        shown << QString::fromLatin1(lines_.Strings(i));
    setPlainText(shown.join('\n'));
    verticalScrollBar()->setValue(0);
}

void TMemo::SetText(const std::string& utf8)
{
    lines_.SetText(utf8);
    setPlainText(QString::fromStdString(utf8));
}
