#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// Reads a text file line by line the way the older program did: a line ends with CR LF, LF
// or a lone CR, and the last line needs no end. Lines come back as raw bytes so that each
// format decodes them with its own encoding.
class CzytnikWierszy {
public:
    explicit CzytnikWierszy(QByteArray tresc);
    // Reads the whole device; a failed read leaves the reader in error.
    explicit CzytnikWierszy(QIODevice& urzadzenie);

    bool Koniec() const { return blad_ || pozycja_ >= tresc_.size(); }
    bool Blad() const { return blad_; }
    // The next line without its end; an empty array at the end or on error.
    QByteArray CzytajWiersz();
    // Back to the first line.
    void NaPoczatek() { pozycja_ = 0; }

private:
    QByteArray tresc_;
    qsizetype pozycja_ = 0;
    bool blad_ = false;
};
