#include "teksty/Zasoby.h"

#include "FolderInstalacji.h"
#include "Platforma.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString ZSeparatorem(const QString& folder) {
    const QString f = QDir::toNativeSeparators(QDir::cleanPath(folder));
    return f.endsWith(QDir::separator()) ? f : f + QDir::separator();
}

bool MaZasoby(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("Lng")).isDir();
}

} // namespace

QString FolderZasobow() {
    const QString program = Platforma::Biezaca().FolderProgramu();
    if (MaZasoby(program))
        return program;
    // Installed, the files lie at a fixed place relative to the executable, so a whole
    // installation can be moved or unpacked under any prefix.
    const QString wzgledny =
        ZSeparatorem(program + QStringLiteral(TP_ZASOBY_WZGLEDEM_PROGRAMU));
    if (MaZasoby(wzgledny))
        return wzgledny;
    // An executable copied away on its own still finds the installation it came from.
    const QString zainstalowany = ZSeparatorem(QStringLiteral(TP_FOLDER_ZASOBOW_INSTALACJI));
    return MaZasoby(zainstalowany) ? zainstalowany : wzgledny;
}
