#include "ustawienia/PrzeniesienieDanych.h"

#include "przepisy/PrzenoszeniePlikow.h"
#include "ustawienia/FolderyDanych.h"

QString CelPrzeniesieniaDanych(const QString& nowyFolder) {
    return nowyFolder.isEmpty()
               ? FolderUzytkownika(QStringLiteral("$User"), QStringLiteral("Tarvel Przepisy"))
               : nowyFolder;
}

Wynik SprawdzCelPrzeniesienia(const QString& cel) {
    if (!CzyFolderPusty(cel))
        return OpisBledu::ZFrazy(QStringLiteral("dirNotEmpty"), {cel});
    return {};
}

WynikPrzeniesienia PrzeniesFolderDanych(const QString& nowyFolder, const QString& cel) {
    WynikPrzeniesienia wynik;
    const QString stary = FolderDanych;
    try {
        wynik.Komunikaty.Dolacz(PrzeniesZawartosc(stary, cel));
    } catch (const BladOperacji& e) {
        wynik.Komunikaty.Potem(e.Opis());
        return wynik;
    }
    FolderDanych = nowyFolder;
    const Wynik zapis = ZapiszKonfiguracjeFolderow();
    if (zapis) {
        wynik.Stan = StanPrzeniesienia::Przeniesione;
        return wynik;
    }
    wynik.Komunikaty.Dolacz(zapis);
    FolderDanych = stary;
    try {
        wynik.Komunikaty.Dolacz(PrzeniesZawartosc(cel, stary));
    } catch (const BladOperacji& e) {
        // The data stay in the target, which nothing records: the user must know where.
        wynik.Komunikaty.Potem(e.Opis());
        return wynik;
    }
    wynik.Stan = StanPrzeniesienia::Cofniete;
    wynik.Komunikaty.Potem(OpisBledu::ZTekstu(
        QString::fromUtf16(u"Nie udało się zapisać nowego położenia danych w pliku:\n") +
        PlikKonfiguracjiFolderow() + QString::fromUtf16(u"\n\nDane pozostały w folderze:\n") +
        stary));
    return wynik;
}
