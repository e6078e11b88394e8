/*
 * Resizes one panel of a two-panel splitter: from 300 and 500, asking 200 for the first leaves
 * 600.
 */
#include "kontrolki/Podzial.h"

#include <QSplitter>

void UstawWSplitterze(QSplitter* splitter, int indeks, int rozmiar) {
    QList<int> rozmiary = splitter->sizes();
    if (rozmiary.size() != 2)
        return;
    const int razem = rozmiary[0] + rozmiary[1];
    // indeks must be 0 or 1, since 1 - indeks picks the neighbour.
    rozmiary[indeks] = rozmiar;
    rozmiary[1 - indeks] = qMax(0, razem - rozmiar);
    splitter->setSizes(rozmiary);
}
