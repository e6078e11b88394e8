#include "teksty/Zasoby.h"

#include "Platforma.h"

#include <QDir>
#include <QFileInfo>

QString FolderZasobow() {
    const QString obok = Platforma::Biezaca().FolderProgramu();
    if (QFileInfo(obok + QStringLiteral("Lng")).isDir())
        return obok;
    QString zainstalowany = QDir::toNativeSeparators(QStringLiteral(TP_FOLDER_ZASOBOW_INSTALACJI));
    if (!zainstalowany.endsWith(QDir::separator()))
        zainstalowany += QDir::separator();
    return zainstalowany;
}
