#include "Platforma.h"

#include "StareUstawieniaRejestru.h"

#include <QStandardPaths>

namespace {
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
