#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class QIODevice;

// Far above any recipe or settings file; a larger "text" is a mistake or an attack.
inline constexpr qint64 NajwiekszyPlikTekstowy = 64 * 1024 * 1024;

// True for a regular file, links followed, of at most NajwiekszyPlikTekstowy bytes. Pipes,
// devices and folders are not: reading them could block or never end.
bool CzyZwyklyPlikTekstowy(const QString& plik);

// The error for a text file over NajwiekszyPlikTekstowy, naming the file and its size.
QString TekstZaDuzegoPliku(const QString& plik, qint64 rozmiar);

// Reads a text file line by line the way the older program did: a line ends with CR LF, LF
// or a lone CR, and the last line needs no end. Lines come back as raw bytes so that each
// format decodes them with its own encoding.
class CzytnikWierszy {
public:
    explicit CzytnikWierszy(QByteArray tresc);
    // Reads the whole device. A read that fails part-way, or content longer than
    // NajwiekszyPlikTekstowy, leaves the reader in error with nothing to read.
    explicit CzytnikWierszy(QIODevice& urzadzenie);

    bool Koniec() const { return blad_ || pozycja_ >= tresc_.size(); }
    bool Blad() const { return blad_; }
    // Why the device could not be read; empty without an error.
    QString TekstBledu() const { return tekstBledu_; }
    // The next line without its end; an empty array at the end or on error.
    QByteArray CzytajWiersz();
    // Everything not read yet; the reader is at the end afterwards.
    QByteArray CzytajReszte();
    // The same without a copy, valid while the reader lives.
    QByteArrayView CzytajReszteWidok();
    // Back to the first line.
    void NaPoczatek() { pozycja_ = 0; }

private:
    QByteArray tresc_;
    qsizetype pozycja_ = 0;
    bool blad_ = false;
    QString tekstBledu_;
};

// Splits decoded text into lines by the same rule as CzytnikWierszy.
QList<QStringView> PodzielNaWiersze(QStringView tekst);
