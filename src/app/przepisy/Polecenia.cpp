/*
 * Both functions pass the byte length explicitly and write UTF-8, one to each standard stream.
 */
#include "Polecenia.h"

void Wypisz(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
}

void WypiszBlad(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
}
