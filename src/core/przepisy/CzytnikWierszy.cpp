/*
 * Loads a text into memory once, at construction, and then hands it out from the front. Reading a
 * line and reading the rest move the same position, so a caller may take a few header lines and
 * then the remainder. A failed load empties the buffer and sets the error flag, after which every
 * read returns nothing. Text that is already decoded has its own splitter, which keeps to the same
 * line ends.
 */
#include "przepisy/CzytnikWierszy.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

bool CzyZwyklyPlikTekstowy(const QString& plik) {
    const QFileInfo info(plik);
    // isFile follows links and is true only for regular files.
    return info.isFile() && info.size() <= NajwiekszyPlikTekstowy;
}

QString TekstZaDuzegoPliku(const QString& plik, qint64 rozmiar) {
    return QString::fromUtf16(u"Plik przepisu jest za duży, by go odczytać: %1 (%2 bajtów, "
                              u"najwięcej %3).")
        .arg(plik)
        .arg(rozmiar)
        .arg(NajwiekszyPlikTekstowy);
}

CzytnikWierszy::CzytnikWierszy(QByteArray tresc) : tresc_(std::move(tresc)) {}

CzytnikWierszy::CzytnikWierszy(QIODevice& urzadzenie) {
    // readAll hides an error after part of the content; read() reports it.
    const qint64 znany = urzadzenie.isSequential() ? 0 : urzadzenie.size() - urzadzenie.pos();
    // The known size in one read (plus a byte that shows a file grown meanwhile), else parts.
    qint64 porcja = znany > 0 ? std::min(znany, NajwiekszyPlikTekstowy) + 1 : 16 * 1024;
    for (;;) {
        const qsizetype byl = tresc_.size();
        // Never asks for more than one byte past the limit, and that byte is what trips the size
        // check below. The count stays at least 1, because a buffer already over the limit has
        // left the loop.
        const qint64 ile = std::min<qint64>(porcja, NajwiekszyPlikTekstowy + 1 - byl);
        porcja = 64 * 1024;
        tresc_.resize(byl + ile);
        const qint64 przeczytane = urzadzenie.read(tresc_.data() + byl, ile);
        // Cuts off the part the read did not fill; a failed read returns -1 and counts as 0.
        tresc_.resize(byl + std::max<qint64>(przeczytane, 0));
        if (przeczytane < 0) {
            tekstBledu_ = urzadzenie.errorString();
            blad_ = true;
            break;
        }
        if (tresc_.size() > NajwiekszyPlikTekstowy) {
            tekstBledu_ = QStringLiteral("Plik jest za duży.");
            blad_ = true;
            break;
        }
        // A short read of a file or buffer is its end; a pipe may still bring more.
        if (przeczytane == 0 || (przeczytane < ile && !urzadzenie.isSequential()))
            break;
    }
    // A file can carry an error although no read returned -1, so its state is asked as well; for
    // other devices the cast gives null.
    const auto* plik = qobject_cast<const QFileDevice*>(&urzadzenie);
    if (!blad_ && plik && plik->error() != QFileDevice::NoError) {
        tekstBledu_ = plik->errorString();
        blad_ = true;
    }
    if (blad_) {
        tresc_.clear();
        if (tekstBledu_.isEmpty())
            tekstBledu_ = QStringLiteral("Błąd odczytu.");
    }
}

QByteArray CzytnikWierszy::CzytajWiersz() {
    if (Koniec())
        return {};
    qsizetype i = pozycja_;
    while (i < tresc_.size() && tresc_.at(i) != '\r' && tresc_.at(i) != '\n')
        ++i;
    // The two separate checks take CR LF as one end: "a\r\n\nb" gives "a", "" and "b".
    QByteArray wiersz = tresc_.mid(pozycja_, i - pozycja_);
    if (i < tresc_.size() && tresc_.at(i) == '\r')
        ++i;
    if (i < tresc_.size() && tresc_.at(i) == '\n')
        ++i;
    pozycja_ = i;
    return wiersz;
}

QByteArray CzytnikWierszy::CzytajReszte() {
    if (Koniec())
        return {};
    QByteArray reszta = tresc_.mid(pozycja_);
    pozycja_ = tresc_.size();
    return reszta;
}

QByteArrayView CzytnikWierszy::CzytajReszteWidok() {
    if (Koniec())
        return {};
    const QByteArrayView reszta = QByteArrayView(tresc_).sliced(pozycja_);
    pozycja_ = tresc_.size();
    return reszta;
}

// The views point into the caller's characters, which must outlive the list. Empty text gives no
// lines, and "a\n" gives one, not two.
QList<QStringView> PodzielNaWiersze(QStringView tekst) {
    QList<QStringView> wiersze;
    qsizetype poczatek = 0;
    while (poczatek < tekst.size()) {
        qsizetype i = poczatek;
        while (i < tekst.size() && tekst[i] != u'\r' && tekst[i] != u'\n')
            ++i;
        wiersze.append(tekst.mid(poczatek, i - poczatek));
        if (i < tekst.size() && tekst[i] == u'\r')
            ++i;
        if (i < tekst.size() && tekst[i] == u'\n')
            ++i;
        poczatek = i;
    }
    return wiersze;
}
