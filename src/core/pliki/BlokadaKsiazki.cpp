#include "pliki/BlokadaKsiazki.h"

#include "Platforma.h"
#include "pliki/ZapisAtomowy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// The locks this process holds: its windows share one per data root, as they share the
// process that owns it.
std::map<QString, std::weak_ptr<QLockFile>>& Wlasne() {
    static std::map<QString, std::weak_ptr<QLockFile>> wlasne;
    return wlasne;
}

QString Klucz(const QString& folderDanych) {
    const QString sciezka = QDir::cleanPath(QFileInfo(folderDanych).absoluteFilePath());
    return QString::fromLatin1(
        QCryptographicHash::hash(sciezka.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

BlokadaKsiazki::BlokadaKsiazki(const QString& folderDanych) : plik_(Plik(folderDanych)) {}

BlokadaKsiazki::~BlokadaKsiazki() = default;

QString BlokadaKsiazki::Plik(const QString& folderDanych) {
    return QDir::fromNativeSeparators(Platforma::Biezaca().FolderStanu()) +
           QStringLiteral("ksiazki/") + Klucz(folderDanych) + QStringLiteral(".lock");
}

QString BlokadaKsiazki::NazwaKanalu(const QString& folderDanych) {
    return QStringLiteral("tarvel-przepisy-") + Klucz(folderDanych);
}

bool BlokadaKsiazki::Zajmij() {
    if (zajeta_)
        return true;
    pid_ = 0;
    komputer_.clear();
    blad_.clear();
    const QString folder = QFileInfo(plik_).absolutePath();
    QDir().mkpath(folder);
    if (!FolderWlasnyUzytkownika(folder)) {
        blad_ = QDir::toNativeSeparators(folder) +
                QString::fromUtf16(u": folderu nie ma albo nie należy do użytkownika");
        return false;
    }
    if (auto wspolna = Wlasne()[plik_].lock()) {
        blokada_ = std::move(wspolna);
        zajeta_ = true;
        return true;
    }
    blokada_ = std::make_shared<QLockFile>(plik_);
    // Never stale by age: the window may stay open for weeks. A lock of a process that is gone
    // (on this computer) is taken over by QLockFile itself.
    blokada_->setStaleLockTime(0);
    if (blokada_->tryLock(0)) {
        Wlasne()[plik_] = blokada_;
        zajeta_ = true;
        return true;
    }
    const bool inny = blokada_->error() == QLockFile::LockFailedError;
    if (inny) {
        QString aplikacja;
        blokada_->getLockInfo(&pid_, &komputer_, &aplikacja);
    }
    blokada_.reset();
    if (inny)
        return false;
    blad_ =
        QDir::toNativeSeparators(plik_) + QString::fromUtf16(u": nie można utworzyć pliku blokady");
    return false;
}
