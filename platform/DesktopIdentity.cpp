/*
 * Ties the program to its desktop entry by id and builds one window icon from every PNG found at
 * any depth under the compiled-in icons folder.
 */
#include "platform/DesktopIdentity.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

void ShowAsDesktopProgram(const std::string& applicationId)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(applicationId));
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
}
