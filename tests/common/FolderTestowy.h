#pragma once

#include "Platforma.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A platform whose user folders all lie in one temporary folder, so tests never see the
// real home. Installed for its lifetime.
class PlatformaTestowa : public Platforma {
public:
    PlatformaTestowa();
    ~PlatformaTestowa() override;

    QString FolderDanychUzytkownika() const override { return DaneUzytkownika; }
    QString FolderTymczasowy() const override { return Tymczasowy; }
    QString FolderProgramu() const override { return Program; }
    QString FolderKonfiguracjiProgramu() const override { return Konfiguracja; }
    QString FolderStanu() const override { return Stan; }
    QString DekodujAnsi(const QByteArray& bajty) const override;
    QString FolderDokumentow() const override { return Dokumenty; }
    QString FolderObrazow() const override { return Obrazy; }
    // Records what is opened; false, as a system without a program for it, while Otwiera
    // is false.
    bool OtworzWPowloce(const QString& sciezkaLubAdres) const override;

    // The root of everything above, ending with a separator.
    QString Korzen() const;
    // Writes a file (creating its folders) below the root; returns its full path.
    QString Zapisz(const QString& wzgledna, const QByteArray& tresc) const;

    QString DaneUzytkownika;
    QString Tymczasowy;
    QString Program;
    QString Konfiguracja;
    QString Stan;
    QString Dokumenty;
    QString Obrazy;
    mutable QStringList Otwarte;
    bool Otwiera = true;

private:
    QTemporaryDir katalog_;
    const Platforma* systemowa_;
};
