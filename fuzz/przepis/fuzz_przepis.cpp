// The recipe reader on any bytes, and the round trip: what is read and then saved reads
// back as the same recipe, trimmed; a recipe that cannot come back whole is refused.

#include "Fuzz.h"

#include "przepisy/PlikPrzepisu.h"
#include "przepisy/RecipeData.h"

#include <QBuffer>

namespace {

WynikWczytania Czytaj(const QByteArray& bajty, bool gwiazdki) {
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return WczytajPrzepisZUrzadzenia(bufor, gwiazdki);
}

// What saving keeps of a text: CR LF line ends, no blanks or control characters at either
// end. Written here without the writer's code, as the oracle.
QString Zapisywany(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype a = 0;
    qsizetype b = tekst.size();
    while (a < b && tekst.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && tekst.at(b - 1).unicode() <= 0x20)
        --b;
    return tekst.mid(a, b - a).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

RecipeData Zapisywane(const RecipeData& d) {
    RecipeData wynik = d;
    for (QString RecipeData::*pole :
         {&RecipeData::Skladniki, &RecipeData::Tresc, &RecipeData::Zrodlo, &RecipeData::IlePorcji,
          &RecipeData::IleKalorii})
        wynik.*pole = Zapisywany(d.*pole);
    return wynik;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = BajtyWejscia(dane, rozmiar);
    for (const bool gwiazdki : {false, true}) {
        const WynikWczytania w = Czytaj(bajty, gwiazdki);
        if (!w.Udany()) {
            TP_SPRAWDZ(w.Stan == WynikWczytania::Blad);
            TP_SPRAWDZ(w.Dane == RecipeData());
            TP_SPRAWDZ(!w.Tekst.isEmpty());
            continue;
        }
        const RecipeData& d = w.Dane;
        TP_SPRAWDZ(d.PoziomCeny >= 0 && d.PoziomCeny <= 2);
        TP_SPRAWDZ(d.PoziomCzasu >= 0 && d.PoziomCzasu <= 2);

        const QByteArray zapis = TrescPlikuPrzepisu(d);
        const WynikWczytania ponownie = Czytaj(zapis, false);
        TP_SPRAWDZ(ponownie.Udany());
        const bool wracaCaly = ponownie.Dane == Zapisywane(d);
        // Refused exactly when the file could not give the recipe back.
        TP_SPRAWDZ(PowodOdmowyZapisu(d).isEmpty() == wracaCaly);
        if (!wracaCaly)
            continue;
        // Saving what was read back changes nothing more.
        TP_SPRAWDZ(TrescPlikuPrzepisu(ponownie.Dane) == zapis);
    }
    return 0;
}
