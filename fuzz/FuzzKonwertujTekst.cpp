// Fuzz entry for the recipe markup converter. Any bytes are a recipe text; the conversion
// must end, keep no line break, and leave no photo tag behind.
#include "html/ZnacznikiTekstu.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

int FuzzKonwertujTekst(const uint8_t* dane, size_t rozmiar) {
    const QString tekst =
        QString::fromUtf8(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    // Even numbers have a photo; its element carries a tag of its own, which must survive.
    const auto element = [](int numer) {
        return numer % 2 == 0 ? QStringLiteral("<img src=\"a[img1]b\" />") : QString();
    };
    const QString wynik = KonwertujTekst(tekst, element);
    if (wynik.contains(QLatin1Char('\r')) || wynik.contains(QLatin1Char('\n')))
        std::abort();
    // The one-split conversion equals the five passes run one after another on the text.
    QString krok = ZamienListy(ZamienObrazki(tekst, element));
    krok = ZamienNaglowki(krok, QStringLiteral("==="), QStringLiteral("<h4>"),
                          QStringLiteral("</h4>"));
    krok =
        ZamienNaglowki(krok, QStringLiteral("=="), QStringLiteral("<h3>"), QStringLiteral("</h3>"));
    if (ZamienKonceWierszy(krok) != wynik)
        std::abort();
    // Without photos no "[img" may remain anywhere.
    if (ZamienObrazki(tekst, {}).contains(QStringLiteral("[img")))
        std::abort();
    // Every line of a text without tags leaves something.
    if (wynik.isEmpty() && !tekst.isEmpty() && !tekst.contains(QStringLiteral("[img")))
        std::abort();
    return 0;
}
