// A request's path and query on any bytes: a page asked for names only parts that cannot
// reach outside the tree, the parts survive being written into an address and read back,
// and a posted form reads without failing any other way than by saying no.

#include "Fuzz.h"

#include "serwer/ZadanieStrony.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = BajtyWejscia(dane, rozmiar);
    // The first '?' splits, as in a request line.
    const qsizetype pytajnik = bajty.indexOf('?');
    const QByteArray sciezka = pytajnik < 0 ? bajty : bajty.left(pytajnik);
    const QByteArray zapytanie = pytajnik < 0 ? QByteArray() : bajty.mid(pytajnik + 1);
    const ZadanieStrony z = CzytajZadanie(sciezka, zapytanie);

    if (z.Strona == ZadanieStrony::Bledne) {
        TP_SPRAWDZ(z.Status == 400 || z.Status == 404 || z.Status == 414);
        TP_SPRAWDZ(z.Czesci.isEmpty());
    } else {
        TP_SPRAWDZ(z.Status == 200);
        TP_SPRAWDZ(sciezka.size() <= NajdluzszaSciezka);
        for (const QString& c : z.Czesci) {
            TP_SPRAWDZ(!c.isEmpty() && c != QLatin1String(".") && c != QLatin1String(".."));
            TP_SPRAWDZ(!c.contains(QLatin1Char('/')) && !c.contains(QLatin1Char('\\')));
            for (QChar znak : c)
                TP_SPRAWDZ(znak.unicode() >= 0x20 && znak.unicode() != 0x7f);
        }
        if (z.Porcje)
            TP_SPRAWDZ(*z.Porcje >= 1 && *z.Porcje <= NajwiecejPorcji);
        const bool zKluczem = z.Strona == ZadanieStrony::Kategoria ||
                              z.Strona == ZadanieStrony::Przepis ||
                              z.Strona == ZadanieStrony::Gotowanie;
        TP_SPRAWDZ(zKluczem == !z.Czesci.isEmpty() || z.Strona == ZadanieStrony::Zdjecie);
        if (zKluczem) {
            const QString przedrostek = z.Strona == ZadanieStrony::Kategoria ? QStringLiteral("/kategoria")
                                        : z.Strona == ZadanieStrony::Przepis ? QStringLiteral("/przepis")
                                                                             : QStringLiteral("/gotowanie");
            const QString adres = AdresWezla(przedrostek, z.Czesci);
            if (adres.size() <= NajdluzszaSciezka) {
                const ZadanieStrony znow = CzytajZadanie(adres.toLatin1(), {});
                TP_SPRAWDZ(znow.Strona == z.Strona);
                TP_SPRAWDZ(znow.Czesci == z.Czesci);
            }
        }
    }
    // The same bytes as a posted form.
    const auto pary = CzytajPary(bajty);
    if (pary)
        for (const auto& [nazwa, wartosc] : *pary) {
            TP_SPRAWDZ(!nazwa.contains(QChar(0)));
            TP_SPRAWDZ(!wartosc.contains(QChar(0)));
        }
    return 0;
}
