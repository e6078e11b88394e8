#include "przepisy/OznaczeniaWezlow.h"

QString TekstWezlaDoPokazania(const DrzewoPrzepisow& drzewo, int wezel) {
    const int znaki = drzewo.Znaki(wezel);
    if (znaki & ZnakNazwaNieznana)
        return drzewo.Tekst(wezel) + QStringLiteral(" (") + OpisNazwyNieznanej +
               QLatin1Char(')');
    if (znaki & ZnakDowiazanieNaZewnatrz)
        return drzewo.Tekst(wezel) + QStringLiteral(" (") + OpisDowiazaniaNaZewnatrz +
               QLatin1Char(')');
    return drzewo.Tekst(wezel);
}
