/*
 * Moves two indexes inwards past blanks; when they meet, the result is empty.
 */
#include "teksty/TekstPomocniczy.h"

QString Przytnij(const QString& tekst) {
    qsizetype a = 0;
    qsizetype b = tekst.size();
    while (a < b && tekst.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && tekst.at(b - 1).unicode() <= 0x20)
        --b;
    return tekst.mid(a, b - a);
}
