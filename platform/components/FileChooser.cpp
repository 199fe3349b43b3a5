/*
 * Takes the file name from the installed handler when there is one, otherwise from a dialog over
 * the active window.
 */
#include "platform/components/FileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Being local to the function, the handler is constructed on first use, whatever the order of
// static initialisation.
std::function<std::optional<std::string>()>& ChooserHandler()
{
    static std::function<std::optional<std::string>()> handler;
    return handler;
}

} // namespace

std::optional<std::string> ChooseFileToOpen(const std::string& caption, const std::string& filter)
{
    if (ChooserHandler())
        return ChooserHandler()();
    const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(caption),
                                                      QString(), QString::fromStdString(filter));
    if (file.isEmpty())
        return std::nullopt;
    // Characters the local 8-bit encoding lacks do not survive this.
    return file.toLocal8Bit().toStdString();
}

void SetFileChooserHandler(std::function<std::optional<std::string>()> handler)
{
    ChooserHandler() = std::move(handler);
}
