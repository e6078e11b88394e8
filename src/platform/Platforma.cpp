/*
 * Hands out the platform object in use and gives the base answers for the user's folders and the
 * old settings, which are looked for in the registry on Windows and absent elsewhere.
 */
#include "Platforma.h"

#include "StareUstawieniaRejestru.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Not owned: the object passed to Ustaw must outlive its use here. Null brings the system's
// platform back.
const Platforma* zastepcza = nullptr;
}

const Platforma& Platforma::Biezaca() {
    return zastepcza ? *zastepcza : PlatformaSystemowa();
}

void Platforma::Ustaw(const Platforma* platforma) {
    zastepcza = platforma;
}

std::unique_ptr<StareUstawienia> Platforma::OtworzStareUstawienia() const {
#ifdef Q_OS_WIN
    return StareUstawieniaRejestru::Otworz();
#else
    return nullptr;
#endif
}

QString Platforma::FolderDokumentow() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Platforma::FolderObrazow() const {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString Platforma::FolderStanu() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString baza = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value would depend on the working directory, so it counts as unset: "state" gives
    // .local/state under the home folder.
    if (baza.isEmpty() || QDir::isRelativePath(baza))
        baza = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::toNativeSeparators(baza + QStringLiteral("/Tarvel Przepisy/"));
#else
    // The local (not roaming) application data, beside the program's data folder but not in it.
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Tarvel Przepisy (stan)/"));
#endif
}
