#include "szukanie/WarunekSzukania.h"

#include "OdczytPliku.h"
#include "szukanie/WielkoscLiter.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Files are read in pieces until the source section is over, and never beyond this much:
// recipes are a few kilobytes, and a huge file must not take the memory.
constexpr qint64 Porcja = 64 * 1024;
constexpr qint64 NajwiecejBajtow = 16 * 1024 * 1024;


// Reads the file in portions, each time handing all read so far (and whether that is the
// whole of what a search reads) to krok, until krok has its answer. No answer when the file
// is not open or cannot be read.
template <typename Krok>
std::optional<bool> CzytajPorcjami(PlikZwyklyDoOdczytu& plik, Krok krok) {
    if (!plik.Otwarty())
        return std::nullopt;
    // One buffer per thread, reused from file to file.
    thread_local QByteArray bajty;
    bajty.clear();
    for (;;) {
        const qint64 n = plik.Czytaj(bajty, std::min(Porcja, NajwiecejBajtow - bajty.size()));
        if (n < 0)
            return std::nullopt;
        const bool koniec = n == 0 || bajty.size() >= NajwiecejBajtow ||
                            (plik.Rozmiar() > 0 && bajty.size() >= plik.Rozmiar());
        if (const std::optional<bool> wynik = krok(bajty, koniec))
            return wynik;
    }
}

} // namespace

WarunekSzukania::WarunekSzukania(const ZapytanieSzukania& zapytanie)
    : zapytanie_(zapytanie), nazwaZlozona_(NazwaDoPorownania(zapytanie.Fraza)) {
    wybrane_ = {zapytanie.WSkladnikach, zapytanie.WPrzepisach, zapytanie.WZrodlach};
    for (const TerminSzukania& t : PodzielFraze(ZlozDoSzukania(zapytanie.Fraza))) {
        const QByteArray b = t.Tekst.toUtf8();
        Termin termin{std::string(b.constData(), static_cast<std::size_t>(b.size())), t.Wymagany};
        saWymagane_ = saWymagane_ || termin.Wymagany;
        // The same term twice decides nothing new; a long phrase of repeats stays quick.
        if (std::find_if(terminy_.begin(), terminy_.end(), [&](const Termin& o) {
                return o.Tekst == termin.Tekst && o.Wymagany == termin.Wymagany;
            }) == terminy_.end())
            terminy_.push_back(std::move(termin));
    }
    szybkiPrzeglad_ = !terminy_.empty();
    for (const Termin& t : terminy_) {
        if (saWymagane_ && !t.Wymagany)
            continue;
        if (t.Tekst.empty() && !t.Wymagany)
            continue;
        szybkiPrzeglad_ =
            szybkiPrzeglad_ && !t.Tekst.empty() &&
            std::all_of(t.Tekst.begin(), t.Tekst.end(), [](char c) {
                return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x80;
            });
    }
}

bool WarunekSzukania::Pasuje(const QString& sciezkaPliku, const QString& nazwaPliku) const {
    if (Pusty())
        return true;
    if (zapytanie_.WNazwach && NazwaPasuje(nazwaPliku))
        return true;
    return SzukaTresci() && TrescPasuje(sciezkaPliku);
}

bool WarunekSzukania::Pasuje(const FolderOtwarty& folder, const QString& nazwaPliku) const {
    if (Pusty())
        return true;
    if (zapytanie_.WNazwach && NazwaPasuje(nazwaPliku))
        return true;
    if (!SzukaTresci())
        return false;
    PlikZwyklyDoOdczytu plik(folder, nazwaPliku);
    return TrescPasuje(plik);
}

bool WarunekSzukania::NazwaPasuje(const QString& nazwaPliku) const {
    return NazwaDoPorownania(nazwaPliku).contains(nazwaZlozona_);
}

bool WarunekSzukania::TrescPasuje(const QString& sciezkaPliku) const {
    if (!SzukaTresci())
        return false;
    PlikZwyklyDoOdczytu plik(sciezkaPliku);
    return TrescPasuje(plik);
}

bool WarunekSzukania::TrescPasuje(PlikZwyklyDoOdczytu& plik) const {
    return CzytajPorcjami(plik, [this](const QByteArray& bajty, bool koniec) {
               StanPodzialu stan;
               const bool pasuje = BajtyPasuja(bajty, koniec, stan);
               return stan == StanPodzialu::Gotowy ? std::optional<bool>(pasuje) : std::nullopt;
           }).value_or(false);
}

bool WarunekSzukania::BajtyPasuja(QByteArrayView bajty, bool koniecPliku,
                                  StanPodzialu& stan) const {
    stan = StanPodzialu::Gotowy;
    if (koniecPliku && !MozliwePrzedPodzialem(bajty))
        return false;
    thread_local SekcjeDoSzukania sekcje;
    stan = PodzielNaSekcje(bajty, koniecPliku, wybrane_, sekcje);
    return stan == StanPodzialu::Gotowy && SekcjePasuja(sekcje);
}

bool WarunekSzukania::MozliwePrzedPodzialem(QByteArrayView bajty) const {
    // A word that is nowhere in the folded file is in none of its sections (the terms hold
    // no blank, so none spans two lines). Where no character folds into ASCII, the bytes
    // lower-cased are enough; otherwise (Polish letters lose their diacritics) the whole file
    // is folded, still far cheaper than dividing it. Older files are in another code page.
    if (!szybkiPrzeglad_ || !PlikV2(bajty))
        return true;
    thread_local std::string male;
    if (MozeDawacAscii(bajty)) {
        male.clear();
        DopiszZlozoneDoSzukania(bajty, male);
    } else {
        MaleAscii(bajty, male);
    }
    const auto jest = [](const std::string& tekst, const Termin& t) {
        return std::string_view(tekst).find(t.Tekst) != std::string_view::npos;
    };
    if (saWymagane_)
        return std::all_of(terminy_.begin(), terminy_.end(),
                           [&](const Termin& t) { return !t.Wymagany || jest(male, t); });
    return std::any_of(terminy_.begin(), terminy_.end(),
                       [&](const Termin& t) { return !t.Tekst.empty() && jest(male, t); });
}

bool WarunekSzukania::Znaleziony(const Termin& t, const SekcjeDoSzukania& sekcje) const {
    // An empty term never matches; a term with a line break cannot, as texts hold none.
    if (t.Tekst.empty())
        return false;
    const auto w = [&t](const std::string& s) {
        return std::string_view(s).find(t.Tekst) != std::string_view::npos;
    };
    return (wybrane_.Skladniki && w(sekcje.Skladniki)) || (wybrane_.Tresc && w(sekcje.Tresc)) ||
           (wybrane_.Zrodlo && w(sekcje.Zrodlo));
}

bool WarunekSzukania::SekcjePasuja(const SekcjeDoSzukania& sekcje) const {
    if (saWymagane_)
        return std::all_of(terminy_.begin(), terminy_.end(),
                           [&](const Termin& t) { return !t.Wymagany || Znaleziony(t, sekcje); });
    return std::any_of(terminy_.begin(), terminy_.end(),
                       [&](const Termin& t) { return Znaleziony(t, sekcje); });
}

bool SzukajWPliku(const QString& sciezkaPliku, const QString& fraza, bool wPrzepisach,
                  bool wSkladnikach, bool wZrodlach) {
    return WarunekSzukania({fraza, false, wPrzepisach, wSkladnikach, wZrodlach})
        .TrescPasuje(sciezkaPliku);
}

bool CzytajSekcje(PlikZwyklyDoOdczytu& plik, const WybraneSekcje& wybrane,
                  SekcjeDoSzukania& sekcje) {
    return CzytajPorcjami(plik, [&](const QByteArray& bajty, bool koniec) {
               return PodzielNaSekcje(bajty, koniec, wybrane, sekcje) == StanPodzialu::Gotowy
                          ? std::optional<bool>(true)
                          : std::nullopt;
           }).has_value();
}
