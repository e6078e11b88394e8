#include "pamiec/DopasowaniePamieci.h"

#include "pamiec/PamiecSzukania.h"
#include "pamiec/PlikPamieci.h"
#include "pamiec/SzukanieWBloku.h"
#include "szukanie/WarunekSzukania.h"

#include <QDir>

#include <algorithm>
#include <thread>

namespace {

// Sets znalezione[i] for every text i in [od, do_) of the block that holds igla (which holds
// no end byte, so a hit never spans two texts).
void OznaczCzesc(const PlikPamieci& mapa, int sekcja, std::string_view igla, std::size_t od,
                 std::size_t do_, std::vector<std::uint8_t>& znalezione) {
    const quint64* poczatki = mapa.Poczatki(sekcja);
    const std::string_view blok = mapa.Blok(sekcja).substr(0, poczatki[do_]);
    std::size_t poz = static_cast<std::size_t>(poczatki[od]);
    for (;;) {
        const std::size_t h = ZnajdzWBloku(blok, poz, igla);
        if (h == std::string_view::npos)
            return;
        const auto i = static_cast<std::size_t>(
            std::upper_bound(poczatki + od, poczatki + do_ + 1, h) - poczatki - 1);
        znalezione[i] = 1;
        poz = static_cast<std::size_t>(poczatki[i + 1]);
    }
}

// The same over the whole block; a large one in parts on the processor's cores, each part
// marking its own entries.
void Oznacz(const PlikPamieci& mapa, int sekcja, std::string_view igla,
            std::vector<std::uint8_t>& znalezione) {
    const std::size_t n = mapa.Wpisow();
    if (n == 0)
        return;
    constexpr std::size_t NaCzesc = 8 * 1024 * 1024;
    const std::size_t rdzenie = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t czesci =
        std::clamp<std::size_t>(mapa.Blok(sekcja).size() / NaCzesc, 1, std::min<std::size_t>(rdzenie, 8));
    if (czesci == 1) {
        OznaczCzesc(mapa, sekcja, igla, 0, n, znalezione);
        return;
    }
    std::vector<std::thread> watki;
    for (std::size_t c = 1; c < czesci; ++c)
        watki.emplace_back([&, c] {
            OznaczCzesc(mapa, sekcja, igla, n * c / czesci, n * (c + 1) / czesci, znalezione);
        });
    OznaczCzesc(mapa, sekcja, igla, 0, n / czesci, znalezione);
    for (std::thread& w : watki)
        w.join();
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
