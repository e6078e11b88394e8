#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Only the item itself is written, so only the chain of folders down to it is needed.
int WezelKlucza(DrzewoPrzepisow& drzewo, const QString& klucz) {
    const bool kategoria = klucz.startsWith(PrefiksKategorii);
    const QString sciezka = kategoria ? klucz.mid(PrefiksKategorii.size()) : klucz;
    const QStringList czesci = sciezka.split(QDir::separator());
    if (sciezka.isEmpty() || czesci.contains(QString()) || czesci.contains(QStringLiteral(".")) ||
        czesci.contains(QStringLiteral("..")))
        return -1;
    const QString pelna = FolderPrzepisow + sciezka;
    if (kategoria ? !QFileInfo(pelna).isDir() : !QFileInfo(pelna + QStringLiteral(".txt")).isFile())
        return -1;
    int wezel = DrzewoPrzepisow::Korzen;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        const bool ostatni = i == czesci.size() - 1;
        wezel =
            drzewo.Dodaj(wezel, czesci[i], ostatni && !kategoria ? WezelPrzepis : WezelKategoria);
    }
    return wezel;
}

} // namespace

int PolecenieHtml(const ArgumentyPolecenia& a) {
    if (a.Argumenty.size() != 1 || a.Argumenty.first().startsWith(QStringLiteral("-"))) {
        WypiszBlad(QStringLiteral("przepisy html: podaj jeden klucz przepisu lub kategorii "
                                  "(kategoria z przedrostkiem *kat*)\n"));
        return KodBledu;
    }
    if (!FolderPrzepisowIstnieje("html"))
        return KodBledu;
    DrzewoPrzepisow drzewo;
    const QString klucz = KluczZArgumentu(a.Argumenty.first());
    const int wezel = WezelKlucza(drzewo, klucz);
    if (wezel < 0) {
        WypiszBlad(QStringLiteral("przepisy html: nie ma takiego przepisu ani kategorii: ") +
                   klucz + QLatin1Char('\n'));
        return KodNicNieZnaleziono;
    }
    TDruk druk;
    druk.RodzajStylu = 1;
    UstalStylPolecenia(druk.StylPodgladu);
    QFile wyjscie;
    if (!wyjscie.open(stdout, QIODevice::WriteOnly))
        return KodBledu;
    const Wynik wynik = GenerujHTML(druk, drzewo, {wezel}, false, wyjscie);
    if (!wynik) {
        WypiszBlad(QStringLiteral("przepisy html: ") + wynik.Blad().Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    return KodZnaleziono;
}
