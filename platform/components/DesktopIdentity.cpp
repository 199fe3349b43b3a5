#include "platform/components/DesktopIdentity.h"

#include "platform/components/Application.h"
#include "platform/components/PngReader.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

void ShowAsDesktopProgram(const std::string& applicationId)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(applicationId));
    Application->SetWindowIcon([] {
        QIcon icon;
        // Every file there is one size of the icon; a name filter would bring the regular
        // expression compiler into the start.
        QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
        while (sizes.hasNext())
            icon.addPixmap(QPixmap::fromImage(PngReader(sizes.next()).read()));
        return icon;
    });
}
