#include "szukanie/SekcjePliku.h"

#include "Platforma.h"
#include "przepisy/PlikPrzepisu.h"
#include "szukanie/WielkoscLiter.h"
#include "teksty/TekstPomocniczy.h"

#include <cstring>

namespace {

const QString SeparatorStary = QStringLiteral("%#%");

// Lines as the recipe reader cuts them: CR LF, LF or a lone CR ends a line.
class Wiersze {
public:
    Wiersze(QByteArrayView b, bool koniecPliku) : b_(b), koniec_(koniecPliku) {}

    // False at the end of the bytes, and also when the last line may still go on (the
    // bytes are not the whole file): then Niepelny() is true.
    bool Nastepny(QByteArrayView& wiersz) {
        if (poz_ >= b_.size())
            return false;
        qsizetype i = KoniecWiersza(poz_);
        // A line without its end, or a CR that may have its LF in the next bytes.
        const bool bezKonca = i >= b_.size() || (i == b_.size() - 1 && b_[i] == '\r');
        if (bezKonca && !koniec_) {
            niepelny_ = true;
            return false;
        }
        wiersz = b_.sliced(poz_, i - poz_);
        if (i < b_.size() && b_[i] == '\r')
            ++i;
        if (i < b_.size() && b_[i] == '\n')
            ++i;
        poz_ = i;
        return true;
    }
    bool Niepelny() const { return niepelny_; }

private:
    // The first CR or LF from od, or the end of the bytes.
    qsizetype KoniecWiersza(qsizetype od) const {
        const char* p = b_.data();
        const qsizetype n = b_.size();
        qsizetype i = od;
        // Eight bytes at a time while none of them is below 0x0E (CR and LF are).
        constexpr quint64 Jedynki = 0x0101010101010101ULL;
        constexpr quint64 Osemki = 0x8080808080808080ULL;
        for (; i + 8 <= n; i += 8) {
            quint64 x;
            std::memcpy(&x, p + i, 8);
            if (((x - Jedynki * 0x0E) & ~x & Osemki) != 0)
                break;
        }
        while (i < n && p[i] != '\r' && p[i] != '\n')
            ++i;
        return i;
    }

    QByteArrayView b_;
    bool koniec_;
    qsizetype poz_ = 0;
    bool niepelny_ = false;
};

QByteArrayView PrzytnijBajty(QByteArrayView w) {
    qsizetype a = 0;
    qsizetype b = w.size();
    while (a < b && static_cast<unsigned char>(w[a]) <= 0x20)
        ++a;
    while (b > a && static_cast<unsigned char>(w[b - 1]) <= 0x20)
        --b;
    return w.sliced(a, b - a);
}

void Dopisz(QByteArrayView przyciety, std::string& sekcja) {
    DopiszZlozoneDoSzukania(przyciety, sekcja);
    sekcja += ' ';
}

// The ten marker lines of the format, as bytes.
enum ZnacznikWiersza { Brak, Naglowek, Skladniki, Przepis, Zrodlo, Inny, KoniecPliku };

struct ZnanyZnacznik {
    QByteArrayView Tekst;
    ZnacznikWiersza Rodzaj;
};

const QByteArray NaglowekBajty = QString::fromUtf16(NaglowekPrzepisuV2).toUtf8();
const ZnanyZnacznik Znaczniki[] = {
    {"{#{ingredients}#}", Skladniki},
    {"{#{recipe}#}", Przepis},
    {"{#{source}#}", Zrodlo},
    {"{#{cost}#}", Inny},
    {"{#{time}#}", Inny},
    {"{#{portions}#}", Inny},
    {"{#{calories}#}", Inny},
    {"{#{mainPhotoId}#}", Inny},
    {"{#{eof}#}", KoniecPliku},
    {NaglowekBajty, Naglowek},
};

// The marker a trimmed line stands for: exactly as the reader (ZnacznikSekcji), compared as
// bytes since every marker is plain ASCII.
ZnacznikWiersza Znacznik(QByteArrayView przyciety) {
    if (!przyciety.startsWith("{#{"))
        return Brak;
    for (const ZnanyZnacznik& z : Znaczniki)
        if (przyciety == z.Tekst)
            return z.Rodzaj;
    return Brak;
}

StanPodzialu PodzielV2(Wiersze& wiersze, const WybraneSekcje& wybrane, SekcjeDoSzukania& s) {
    ZnacznikWiersza biezacy = Brak;
    QByteArrayView wiersz;
    while (wiersze.Nastepny(wiersz)) {
        const QByteArrayView przyciety = PrzytnijBajty(wiersz);
        const ZnacznikWiersza znacznik = Znacznik(przyciety);
        if (znacznik == KoniecPliku)
            return StanPodzialu::Gotowy;
        // Unsearched sections share one kind: their lines are dropped either way.
        if (znacznik != Brak && znacznik != biezacy) {
            if (biezacy == Zrodlo)
                return StanPodzialu::Gotowy;
            biezacy = znacznik;
            continue;
        }
        if (biezacy == Skladniki) {
            if (wybrane.Skladniki)
                Dopisz(przyciety, s.Skladniki);
        } else if (biezacy == Przepis) {
            if (wybrane.Tresc)
                Dopisz(przyciety, s.Tresc);
        } else if (biezacy == Zrodlo) {
            if (wybrane.Zrodlo)
                Dopisz(przyciety, s.Zrodlo);
        }
    }
    return wiersze.Niepelny() ? StanPodzialu::PotrzebaWiecej : StanPodzialu::Gotowy;
}

StanPodzialu PodzielStary(Wiersze& wiersze, const WybraneSekcje& wybrane, SekcjeDoSzukania& s) {
    const Platforma& platforma = Platforma::Biezaca();
    std::string* const sekcje[] = {wybrane.Skladniki ? &s.Skladniki : nullptr,
                                   wybrane.Tresc ? &s.Tresc : nullptr,
                                   wybrane.Zrodlo ? &s.Zrodlo : nullptr};
    std::size_t numer = 0;
    QByteArrayView wiersz;
    while (wiersze.Nastepny(wiersz)) {
        const QString przyciety = Przytnij(platforma.DekodujAnsi(wiersz.toByteArray()));
        if (przyciety == SeparatorStary) {
            if (++numer == std::size(sekcje))
                return StanPodzialu::Gotowy;
            continue;
        }
        if (sekcje[numer])
            Dopisz(przyciety.toUtf8(), *sekcje[numer]);
    }
    return wiersze.Niepelny() ? StanPodzialu::PotrzebaWiecej : StanPodzialu::Gotowy;
}

} // namespace

StanPodzialu PodzielNaSekcje(QByteArrayView bajty, bool koniecPliku, const WybraneSekcje& wybrane,
                             SekcjeDoSzukania& sekcje) {
    sekcje.Skladniki.clear();
    sekcje.Tresc.clear();
    sekcje.Zrodlo.clear();
    Wiersze wiersze(bajty, koniecPliku);
    QByteArrayView pierwszy;
    if (!wiersze.Nastepny(pierwszy))
        return wiersze.Niepelny() ? StanPodzialu::PotrzebaWiecej : StanPodzialu::Gotowy;
    // The reader's test of the first line: the trimmed bytes are the header.
    if (PrzytnijBajty(pierwszy) == QByteArrayView(NaglowekBajty))
        return PodzielV2(wiersze, wybrane, sekcje);
    Wiersze odPoczatku(bajty, koniecPliku);
    return PodzielStary(odPoczatku, wybrane, sekcje);
}

bool PlikV2(QByteArrayView bajty) {
    // The reader's test of the first line: the trimmed bytes are the header.
    Wiersze wiersze(bajty, true);
    QByteArrayView pierwszy;
    return wiersze.Nastepny(pierwszy) && PrzytnijBajty(pierwszy) == QByteArrayView(NaglowekBajty);
}
