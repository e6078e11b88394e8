/*
 * Gives tests a platform whose user folders are subfolders of one temporary directory. The
 * constructor works out the paths, creates folders and then installs the object; the destructor
 * clears the installed platform with a null. The program folder and ANSI decoding still come from
 * the system's platform.
 */
#include "FolderTestowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PlatformaTestowa::PlatformaTestowa() : systemowa_(&PlatformaSystemowa()) {
    const QString k = Korzen();
    DaneUzytkownika = k + QStringLiteral("dane") + QDir::separator();
    Tymczasowy = k + QStringLiteral("tmp") + QDir::separator();
    // The shipped files stay where the test runs; everything written goes below the root.
    Program = systemowa_->FolderProgramu();
    Konfiguracja = k + QStringLiteral("konfiguracja") + QDir::separator();
    Stan = k + QStringLiteral("stan") + QDir::separator();
    Dokumenty = k + QStringLiteral("Dokumenty");
    Obrazy = k + QStringLiteral("Obrazy");
    // Stan is not in this list, so that folder does not exist until something creates it.
    for (const QString& f : {DaneUzytkownika, Tymczasowy, Konfiguracja, Dokumenty, Obrazy})
        QDir().mkpath(f);
    // Installed last, when every path is already set.
    Platforma::Ustaw(this);
}

PlatformaTestowa::~PlatformaTestowa() {
    Platforma::Ustaw(nullptr);
}

QString PlatformaTestowa::Korzen() const {
    return QDir::toNativeSeparators(katalog_.path()) + QDir::separator();
}

QString PlatformaTestowa::DekodujAnsi(const QByteArray& bajty) const {
    return systemowa_->DekodujAnsi(bajty);
}

bool PlatformaTestowa::OtworzWPowloce(const QString& sciezkaLubAdres) const {
    // The request is recorded even when Otwiera makes the call report failure.
    Otwarte.append(sciezkaLubAdres);
    return Otwiera;
}

QString PlatformaTestowa::Zapisz(const QString& wzgledna, const QByteArray& tresc) const {
    const QString sciezka = Korzen() + wzgledna;
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly))
        plik.write(tresc);
    return sciezka;
}
