/*
 * Builds failure descriptions from a phrase key or from ready text; the readable text is worked
 * out only when Tekst() is called.
 */
#include "teksty/BladOperacji.h"

#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"

OpisBledu OpisBledu::ZFrazy(QString klucz, QStringList argumenty, RodzajKomunikatu rodzaj,
                            QString tytul) {
    OpisBledu opis;
    opis.Fraza = std::move(klucz);
    opis.Argumenty = std::move(argumenty);
    opis.Rodzaj = rodzaj;
    opis.Tytul = std::move(tytul);
    return opis;
}

OpisBledu OpisBledu::ZTekstu(QString tekst, QString tytul, RodzajKomunikatu rodzaj) {
    OpisBledu opis;
    opis.Gotowy = std::move(tekst);
    opis.Rodzaj = rodzaj;
    opis.Tytul = std::move(tytul);
    return opis;
}

QString OpisBledu::Tekst() const {
    if (Fraza.isEmpty())
        return Gotowy;
    // The :: is needed: inside the struct plain Fraza means the key field, which hides the lookup
    // function.
    const QString szablon = ::Fraza(Fraza);
    return Argumenty.isEmpty() ? szablon : Formatuj(szablon, Argumenty);
}
