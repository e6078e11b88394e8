/*
 * Builds the text shown for a marked tree node and recognises sync conflict copies by file name
 * alone.
 */
#include "przepisy/OznaczeniaWezlow.h"

QString TekstWezlaDoPokazania(const DrzewoPrzepisow& drzewo, int wezel) {
    const int znaki = drzewo.Znaki(wezel);
    // A node with several marks shows one description, the first tested here.
    if (znaki & ZnakNazwaNieznana)
        return drzewo.Tekst(wezel) + QStringLiteral(" (") + OpisNazwyNieznanej +
               QLatin1Char(')');
    if (znaki & ZnakDowiazanieNaZewnatrz)
        return drzewo.Tekst(wezel) + QStringLiteral(" (") + OpisDowiazaniaNaZewnatrz +
               QLatin1Char(')');
    if (znaki & ZnakKonfliktSynchronizacji)
        return drzewo.Tekst(wezel) + QStringLiteral(" (") + OpisKonfliktu + QLatin1Char(')');
    return drzewo.Tekst(wezel);
}

bool CzyPlikKonfliktu(const QString& nazwa) {
    if (!nazwa.endsWith(QLatin1String(".txt")))
        return false;
    const qsizetype syncthing = nazwa.indexOf(QLatin1String(".sync-conflict-"));
    // The marker has 15 characters and needs text between it and ".txt": "a.sync-conflict-1.txt"
    // passes (16 < 17), "a.sync-conflict-.txt" does not (16 < 16).
    if (syncthing > 0 && syncthing + 15 < nazwa.size() - 4)
        return true;
    const qsizetype kopia = nazwa.indexOf(QLatin1String(" (conflicted copy "));
    return kopia > 0 && nazwa.endsWith(QLatin1String(").txt")) && kopia + 18 < nazwa.size() - 5;
}
