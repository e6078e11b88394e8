#include "html/ZnacznikiTekstu.h"

#include <limits>

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString ZnacznikObrazka = QStringLiteral("[img");

bool Cyfra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits as a non-negative 32-bit number; -1 when they do not fit.
int Liczba(QStringView cyfry) {
    qint64 n = 0;
    for (QChar c : cyfry) {
        n = n * 10 + (c.unicode() - u'0');
        if (n > std::numeric_limits<qint32>::max())
            return -1;
    }
    return static_cast<int>(n);
}

} // namespace

QStringList PodzielWiersze(const QString& tekst) {
    QStringList wiersze;
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        wiersze.append(tekst.mid(poczatek, i - poczatek));
        if (c == QLatin1Char('\r') && i + 1 < n && tekst.at(i + 1) == QLatin1Char('\n'))
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < n)
        wiersze.append(tekst.mid(poczatek));
    return wiersze;
}

QString ZamienObrazki(const QString& tekst, const ElementObrazka& element) {
    // One walk: characters move to the result one by one, and a tag is recognised when the
    // result ends with "[img". Removing a malformed tag lets the three characters before it
    // join what follows into a new tag, which this finds the same way; nothing before the end
    // of an inserted element is ever part of a tag.
    const qsizetype n = tekst.size();
    const qsizetype dlugoscZnacznika = ZnacznikObrazka.size();
    QString wynik;
    wynik.reserve(n);
    qsizetype chronione = 0; // end of the last inserted element in the result
    const QChar* const z = tekst.constData();
    for (qsizetype i = 0; i < n;) {
        // Up to the next "g" nothing can complete a tag.
        qsizetype j = i;
        while (j < n && z[j] != QLatin1Char('g'))
            ++j;
        if (j == n) {
            wynik.append(z + i, n - i);
            break;
        }
        wynik.append(z + i, j + 1 - i);
        i = j + 1;
        const qsizetype p = wynik.size() - dlugoscZnacznika;
        if (p < chronione || !QStringView(wynik).sliced(p).startsWith(ZnacznikObrazka))
            continue;
        wynik.truncate(p);
        qsizetype k = i;
        while (k < n && Cyfra(z[k]))
            ++k;
        const int numer = k > i && k < n ? Liczba(QStringView(tekst).sliced(i, k - i)) : -1;
        if (numer < 0)
            continue; // only "[img" goes; the digits follow as text
        i = k + 1; // the character after the digits closes the tag, whatever it is
        if (!element)
            continue;
        const QString wstawka = element(numer);
        if (!wstawka.isEmpty()) {
            wynik += wstawka;
            chronione = wynik.size();
        }
    }
    return wynik;
}

namespace {

// The passes on lines, so that the conversion splits its text once.
QStringList ListyWWierszach(const QStringList& wiersze) {
    QStringList wynik;
    wynik.reserve(wiersze.size());
    QString lista; // the line being built from bullet lines
    bool wLiscie = false;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString& w = wiersze.at(i);
        if (w.startsWith(QLatin1Char('*'))) {
            if (!wLiscie)
                lista = QStringLiteral("<ul>");
            lista += QStringLiteral("<li>");
            lista += QStringView(w).mid(1);
            lista += QStringLiteral("</li>");
            wLiscie = true;
            if (i == wiersze.size() - 1)
                wynik.append(lista + QStringLiteral("</ul>"));
        } else if (wLiscie) {
            wynik.append(lista + QStringLiteral("</ul>"));
            wynik.append(w);
            wLiscie = false;
        } else {
            wynik.append(w);
        }
    }
    return wynik;
}

void NaglowkiWWierszach(QStringList& wiersze, const QString& znacznik, const QString& otwarcie,
                        const QString& zamkniecie) {
    for (QString& w : wiersze)
        if (w.startsWith(znacznik))
            w = otwarcie + w.mid(znacznik.size()) + zamkniecie;
}

QString PolaczWiersze(const QStringList& wiersze, const QString& koniec) {
    qsizetype dlugosc = 0;
    for (const QString& w : wiersze)
        dlugosc += w.size() + koniec.size();
    QString wynik;
    wynik.reserve(dlugosc);
    for (const QString& w : wiersze) {
        wynik += w;
        wynik += koniec;
    }
    return wynik;
}

QString KonceWWierszach(const QStringList& wiersze) {
    QString wynik;
    qsizetype dlugosc = 0;
    for (const QString& w : wiersze)
        dlugosc += w.size() + 5;
    wynik.reserve(dlugosc);
    for (const QString& w : wiersze) {
        wynik += w;
        // The line trimmed of characters up to the blank must not end with a tag.
        qsizetype k = w.size();
        while (k > 0 && w.at(k - 1).unicode() <= 0x20)
            --k;
        if (k == 0 || w.at(k - 1) != QLatin1Char('>'))
            wynik += QStringLiteral("<br/>");
    }
    return wynik;
}

const QString Naglowek4 = QStringLiteral("===");
const QString Naglowek3 = QStringLiteral("==");

} // namespace

QString ZamienListy(const QString& tekst) {
    return PolaczWiersze(ListyWWierszach(PodzielWiersze(tekst)), Crlf);
}

QString ZamienNaglowki(const QString& tekst, const QString& znacznik, const QString& otwarcie,
                       const QString& zamkniecie) {
    QStringList wiersze = PodzielWiersze(tekst);
    NaglowkiWWierszach(wiersze, znacznik, otwarcie, zamkniecie);
    return PolaczWiersze(wiersze, Crlf);
}

QString ZamienKonceWierszy(const QString& tekst) {
    return KonceWWierszach(PodzielWiersze(tekst));
}

QString KonwertujTekst(const QString& tekst, const ElementObrazka& element) {
    // The five passes in one walk over the lines: what each pass would write out and split
    // again is decided line by line instead (the fuzz entry holds the two ways equal).
    // Without "[" there is no photo tag: the walk would only copy the text.
    const QString t = tekst.contains(QLatin1Char('[')) ? ZamienObrazki(tekst, element) : tekst;
    QString wynik;
    wynik.reserve(t.size() + t.size() / 4 + 16);
    const QStringView widok(t);
    const qsizetype n = widok.size();
    bool lista = false;
    qsizetype poczatek = 0;
    while (poczatek < n) {
        qsizetype koniec = poczatek;
        while (koniec < n && widok[koniec] != QLatin1Char('\r') &&
               widok[koniec] != QLatin1Char('\n'))
            ++koniec;
        const QStringView w = widok.mid(poczatek, koniec - poczatek);
        // The next line starts after CR LF, CR or LF; a break at the very end starts none.
        poczatek = koniec;
        if (poczatek < n) {
            if (widok[poczatek] == QLatin1Char('\r') && poczatek + 1 < n &&
                widok[poczatek + 1] == QLatin1Char('\n'))
                ++poczatek;
            ++poczatek;
        }
        const bool ostatni = poczatek >= n;
        if (w.startsWith(QLatin1Char('*'))) {
            if (!lista)
                wynik += QStringLiteral("<ul>");
            wynik += QStringLiteral("<li>");
            wynik += w.mid(1);
            wynik += QStringLiteral("</li>");
            lista = true;
            if (ostatni)
                wynik += QStringLiteral("</ul>");
            continue; // a list line ends with a tag: no break
        }
        if (lista) {
            wynik += QStringLiteral("</ul>");
            lista = false;
        }
        if (w.startsWith(Naglowek4)) {
            wynik += QStringLiteral("<h4>");
            wynik += w.mid(Naglowek4.size());
            wynik += QStringLiteral("</h4>");
        } else if (w.startsWith(Naglowek3)) {
            wynik += QStringLiteral("<h3>");
            wynik += w.mid(Naglowek3.size());
            wynik += QStringLiteral("</h3>");
        } else {
            wynik += w;
            qsizetype k = w.size();
            while (k > 0 && w[k - 1].unicode() <= 0x20)
                --k;
            if (k == 0 || w[k - 1] != QLatin1Char('>'))
                wynik += QStringLiteral("<br/>");
        }
    }
    return wynik;
}

QString ElementFotoTresc(const QString& zrodlo) {
    return QStringLiteral("<img class=\"fotoTresc\" src=\"") + zrodlo +
           QStringLiteral("\" alt=\"\" />");
}
