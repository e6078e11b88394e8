#include "przepisy/CzytnikWierszy.h"

#include <QIODevice>

CzytnikWierszy::CzytnikWierszy(QByteArray tresc) : tresc_(std::move(tresc)) {}

CzytnikWierszy::CzytnikWierszy(QIODevice& urzadzenie) {
    tresc_ = urzadzenie.readAll();
    // readAll cannot tell an empty file from a failed read; the device's error can.
    if (tresc_.isEmpty() && !urzadzenie.atEnd())
        blad_ = true;
}

QByteArray CzytnikWierszy::CzytajWiersz() {
    if (Koniec())
        return {};
    qsizetype i = pozycja_;
    while (i < tresc_.size() && tresc_.at(i) != '\r' && tresc_.at(i) != '\n')
        ++i;
    QByteArray wiersz = tresc_.mid(pozycja_, i - pozycja_);
    if (i < tresc_.size() && tresc_.at(i) == '\r')
        ++i;
    if (i < tresc_.size() && tresc_.at(i) == '\n')
        ++i;
    pozycja_ = i;
    return wiersz;
}
