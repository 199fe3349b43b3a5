#include "platform/components/DesktopIdentity.h"

#include "platform/components/PngReader.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

void ShowAsDesktopProgram(const std::string& applicationId)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(applicationId));
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addPixmap(QPixmap::fromImage(PngReader(sizes.next()).read()));
    QApplication::setWindowIcon(icon);
}
