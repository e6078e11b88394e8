#include "html/ZnacznikiTekstu.h"

#include "teksty/TekstPomocniczy.h"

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
    QString t = tekst;
    // Everything before this position has been looked at; a deleted tag can join the
    // three characters before it with what follows into a new tag, so the search backs up.
    qsizetype od = 0;
    qsizetype chronione = 0; // end of the last inserted element
    while (true) {
        const qsizetype p = t.indexOf(ZnacznikObrazka, od);
        if (p < 0)
            return t;
        qsizetype j = p + ZnacznikObrazka.size();
        while (j < t.size() && Cyfra(t.at(j)))
            ++j;
        const qsizetype cyfr = j - p - ZnacznikObrazka.size();
        const int numer = cyfr > 0 && j < t.size()
                              ? Liczba(QStringView(t).mid(p + ZnacznikObrazka.size(), cyfr))
                              : -1;
        if (numer < 0) {
            t.remove(p, ZnacznikObrazka.size());
            od = qMax(chronione, p - (ZnacznikObrazka.size() - 1));
            continue;
        }
        const QString wstawka = element ? element(numer) : QString();
        t.replace(p, j + 1 - p, wstawka);
        if (wstawka.isEmpty()) {
            od = qMax(chronione, p - (ZnacznikObrazka.size() - 1));
        } else {
            chronione = p + wstawka.size();
            od = chronione;
        }
    }
}

QString ZamienListy(const QString& tekst) {
    const QStringList wiersze = PodzielWiersze(tekst);
    QString wynik;
    wynik.reserve(tekst.size() + 32);
    bool lista = false;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString& w = wiersze.at(i);
        if (w.startsWith(QLatin1Char('*'))) {
            if (!lista)
                wynik += QStringLiteral("<ul>");
            wynik += QStringLiteral("<li>");
            wynik += QStringView(w).mid(1);
            wynik += QStringLiteral("</li>");
            lista = true;
            if (i == wiersze.size() - 1)
                wynik += QStringLiteral("</ul>") + Crlf;
        } else if (lista) {
            wynik += QStringLiteral("</ul>") + Crlf + w + Crlf;
            lista = false;
        } else {
            wynik += w + Crlf;
        }
    }
    return wynik;
}

QString ZamienNaglowki(const QString& tekst, const QString& znacznik, const QString& otwarcie,
                       const QString& zamkniecie) {
    QString wynik;
    wynik.reserve(tekst.size() + 16);
    for (const QString& w : PodzielWiersze(tekst)) {
        if (w.startsWith(znacznik)) {
            wynik += otwarcie;
            wynik += QStringView(w).mid(znacznik.size());
            wynik += zamkniecie + Crlf;
        } else
            wynik += w + Crlf;
    }
    return wynik;
}

QString ZamienKonceWierszy(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size() + 64);
    for (const QString& w : PodzielWiersze(tekst)) {
        wynik += w;
        if (!Przytnij(w).endsWith(QLatin1Char('>')))
            wynik += QStringLiteral("<br/>");
    }
    return wynik;
}

QString KonwertujTekst(const QString& tekst, const ElementObrazka& element) {
    QString t = ZamienObrazki(tekst, element);
    t = ZamienListy(t);
    t = ZamienNaglowki(t, QStringLiteral("==="), QStringLiteral("<h4>"), QStringLiteral("</h4>"));
    t = ZamienNaglowki(t, QStringLiteral("=="), QStringLiteral("<h3>"), QStringLiteral("</h3>"));
    return ZamienKonceWierszy(t);
}

QString ElementFotoTresc(const QString& zrodlo) {
    return QStringLiteral("<img class=\"fotoTresc\" src=\"") + zrodlo +
           QStringLiteral("\" alt=\"\" />");
}
