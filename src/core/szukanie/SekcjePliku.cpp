#include "szukanie/SekcjePliku.h"

#include "Platforma.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/PlikPrzepisu.h"
#include "szukanie/WielkoscLiter.h"
#include "teksty/TekstPomocniczy.h"

namespace {

const QString Skladniki = QStringLiteral("{#{ingredients}#}");
const QString Przepis = QStringLiteral("{#{recipe}#}");
const QString Zrodlo = QStringLiteral("{#{source}#}");
const QString KoniecPliku = QStringLiteral("{#{eof}#}");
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
        qsizetype i = poz_;
        while (i < b_.size() && b_[i] != '\r' && b_[i] != '\n')
            ++i;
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
    DopiszBezWielkosciLiter(przyciety, sekcja);
    sekcja += ' ';
}

// The marker a line stands for (as the reader recognises it), or an empty text.
QString Znacznik(QByteArrayView przyciety) {
    // Only a line in braces can be one; the rest is not worth a QString.
    if (!przyciety.startsWith("{#{") || !przyciety.endsWith("}#}"))
        return {};
    return ZnacznikSekcji(QString::fromUtf8(przyciety));
}

StanPodzialu PodzielV2(Wiersze& wiersze, const WybraneSekcje& wybrane, SekcjeDoSzukania& s) {
    QString biezacy;
    QByteArrayView wiersz;
    while (wiersze.Nastepny(wiersz)) {
        const QByteArrayView przyciety = PrzytnijBajty(wiersz);
        const QString znacznik = Znacznik(przyciety);
        if (znacznik == KoniecPliku)
            return StanPodzialu::Gotowy;
        if (!znacznik.isEmpty() && znacznik != biezacy) {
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
    // The format is told by the reader's own test of the first line.
    CzytnikWierszy czytnik(pierwszy.toByteArray());
    if (RozpoznajFormat(czytnik) == 1)
        return PodzielV2(wiersze, wybrane, sekcje);
    Wiersze odPoczatku(bajty, koniecPliku);
    return PodzielStary(odPoczatku, wybrane, sekcje);
}
