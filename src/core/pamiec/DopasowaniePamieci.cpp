#include "pamiec/DopasowaniePamieci.h"

#include "pamiec/PamiecSzukania.h"
#include "pamiec/PlikPamieci.h"
#include "pamiec/SzukanieWBloku.h"
#include "szukanie/WarunekSzukania.h"

#include <QDir>

#include <algorithm>

namespace {

// Sets znalezione[i] for every text of the block that holds igla (which holds no end byte,
// so a hit never spans two texts).
void Oznacz(const PlikPamieci& mapa, int sekcja, std::string_view igla,
            std::vector<std::uint8_t>& znalezione) {
    if (mapa.Wpisow() == 0)
        return;
    const std::string_view blok = mapa.Blok(sekcja);
    const quint64* od = mapa.Poczatki(sekcja);
    const std::size_t n = mapa.Wpisow();
    std::size_t poz = 0;
    for (;;) {
        const std::size_t h = ZnajdzWBloku(blok, poz, igla);
        if (h == std::string_view::npos)
            return;
        const auto i = static_cast<std::size_t>(std::upper_bound(od, od + n + 1, h) - od - 1);
        znalezione[i] = 1;
        poz = static_cast<std::size_t>(od[i + 1]);
    }
}

} // namespace

DopasowaniePamieci::DopasowaniePamieci(const PlikPamieci& mapa, const WarunekSzukania& warunek)
    : trafienia_(mapa.Wpisow(), 0) {
    const std::size_t n = mapa.Wpisow();
    if (warunek.Pusty()) {
        std::fill(trafienia_.begin(), trafienia_.end(), 1);
        return;
    }
    if (warunek.Zapytanie().WNazwach) {
        const QString& fraza = warunek.NazwaSzukana();
        const QByteArray igla = fraza.toUtf8();
        if (fraza.isValidUtf16()) {
            // A slash is in no file name: such a phrase finds no name.
            if (!igla.contains(KoniecTekstu[PamNazwa]))
                Oznacz(mapa, PamNazwa, std::string_view(igla.constData(), igla.size()),
                       trafienia_);
        } else {
            // UTF-8 cannot carry a broken phrase; the names are compared as the files' are.
            for (std::size_t i = 0; i < n; ++i) {
                const std::string_view k = mapa.Klucz(i);
                const QString klucz = QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size()));
                trafienia_[i] =
                    warunek.NazwaPasuje(klucz.mid(klucz.lastIndexOf(QDir::separator()) + 1));
            }
        }
    }
    if (!warunek.SzukaTresci())
        return;
    const WybraneSekcje& wybrane = warunek.Wybrane();
    const std::pair<bool, int> sekcje[] = {{wybrane.Skladniki, PamSkladniki},
                                           {wybrane.Tresc, PamTresc},
                                           {wybrane.Zrodlo, PamZrodlo}};
    // Per entry: how many required terms it holds, or whether it holds any term.
    std::vector<std::uint32_t> wymaganych(n, 0);
    std::uint32_t liczbaWymaganych = 0;
    std::vector<std::uint8_t> znalezione(n);
    for (const WarunekSzukania::Termin& t : warunek.Terminy()) {
        if (warunek.SaWymagane() && !t.Wymagany)
            continue;
        liczbaWymaganych += t.Wymagany ? 1 : 0;
        // An empty term never matches; one with a line break cannot, as texts hold none.
        if (t.Tekst.empty() || t.Tekst.find('\n') != std::string::npos)
            continue;
        std::fill(znalezione.begin(), znalezione.end(), 0);
        for (const auto& [wybrana, sekcja] : sekcje)
            if (wybrana)
                Oznacz(mapa, sekcja, t.Tekst, znalezione);
        for (std::size_t i = 0; i < n; ++i)
            wymaganych[i] += znalezione[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
        const bool tresc = warunek.SaWymagane() ? wymaganych[i] == liczbaWymaganych
                                                : wymaganych[i] > 0;
        trafienia_[i] = trafienia_[i] || tresc;
    }
}

bool DopasowaniePamieci::Pasuje(const WpisNowy& wpis, const WarunekSzukania& warunek) {
    if (warunek.Pusty())
        return true;
    if (warunek.Zapytanie().WNazwach && warunek.NazwaPasuje(wpis.Nazwa))
        return true;
    return warunek.SzukaTresci() && warunek.SekcjePasuja(wpis.Sekcje);
}
