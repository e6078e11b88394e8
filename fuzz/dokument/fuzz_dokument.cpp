// The document builder fed with a hostile name and hostile texts: the input's first line is
// a recipe's or category's name, the rest the texts the user typed. The user's texts may
// hold any HTML, so only what else the builder writes is checked: a name never adds a tag,
// an attribute or a quote, and a photo path never leaves its attribute.

#include "Fuzz.h"

#include "html/TDruk.h"
#include "przepisy/RecipeData.h"

namespace {

qsizetype Znaczniki(const QString& html) {
    return html.count(QLatin1Char('<')) + html.count(QLatin1Char('>')) +
           html.count(QLatin1Char('"')) + html.count(QLatin1Char('\''));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString wejscie = QString::fromUtf8(BajtyWejscia(dane, rozmiar));
    const qsizetype koniec = wejscie.indexOf(QLatin1Char('\n'));
    const QString nazwa = koniec < 0 ? wejscie : wejscie.left(koniec);
    const QString teksty = koniec < 0 ? QString() : wejscie.mid(koniec + 1);

    TP_SPRAWDZ(Znaczniki(TDruk::WierszKategorii(nazwa)) ==
               Znaczniki(TDruk::WierszKategorii(QString())));

    RecipeData przepis;
    const QStringList czesci = teksty.split(QChar(0));
    przepis.Skladniki = czesci.value(0);
    przepis.Tresc = czesci.value(1, teksty);
    przepis.IlePorcji = czesci.value(2);
    przepis.IleKalorii = czesci.value(3);
    przepis.Zrodlo = czesci.value(4);
    TDruk druk(Ksiazka::ZFolderu(QStringLiteral("/przepisy-fuzz")));
    TP_SPRAWDZ(Znaczniki(druk.WierszPrzepisu(nazwa, przepis, {})) ==
               Znaczniki(druk.WierszPrzepisu(QString(), przepis, {})));

    // A photo whose path is the name: its source is one attribute value, whole.
    const QString zrodlo = druk.ZrodloObrazka(QStringLiteral("/przepisy/") + nazwa + QStringLiteral(".jpg"));
    TP_SPRAWDZ(Znaczniki(zrodlo) == 0);
    // "#" and "?" would end the path part of the address; "&#39;" is the apostrophe's escape.
    TP_SPRAWDZ(!QString(zrodlo).remove(QStringLiteral("&#39;")).contains(QLatin1Char('#')) &&
               !zrodlo.contains(QLatin1Char('?')));
    ZdjeciaDokumentu zdjecia;
    zdjecia.Lista.push_back({0, QStringLiteral("/przepisy/") + nazwa + QStringLiteral(".jpg")});
    przepis.GlownyId = 0;
    const QString zeZdjeciem = druk.WierszPrzepisu(nazwa, przepis, zdjecia);
    TP_SPRAWDZ(Znaczniki(zeZdjeciem) == Znaczniki(druk.WierszPrzepisu(QString(), przepis, {})) +
                                             Znaczniki(QStringLiteral("<img class=\"foto\" src=\"\" alt=\"\" />")));
    return 0;
}
