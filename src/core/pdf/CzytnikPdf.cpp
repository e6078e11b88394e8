/*
 * Opens a PDF far enough to know its pages and named destinations. Parser turns the bytes at one
 * position into a WartoscPdf. Wczytaj drives the rest in a fixed order: the last startxref, the
 * chain of tables with the newest first, the catalog, the page tree, then the destinations, the
 * later steps using what the earlier ones stored. Obiekt reads objects on demand by the offsets in
 * polozenia_ and keeps them in obiekty_. A failed step leaves its reason in blad_, except that
 * CzytajCele passes over destinations it cannot use.
 */
#include "pdf/CzytnikPdf.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Deeper nesting than this is not a browser's output; it ends the reading.
constexpr int NajglebszeZagniezdzenie = 32;
// A page tree or cross-reference chain longer than this is damaged or hostile.
constexpr int NajwiecejKrokow = 1'000'000;

bool Bialy(char z) {
    return z == ' ' || z == '\n' || z == '\r' || z == '\t' || z == '\f' || z == '\0';
}

// These end a word or name even with no white space between, so "/Type/Page" is read as two names.
bool Ogranicznik(char z) {
    return z == '(' || z == ')' || z == '<' || z == '>' || z == '[' || z == ']' || z == '{' ||
           z == '}' || z == '/' || z == '%';
}

// Gives -1 for anything but a hex digit, so callers test the sign before using the value.
int WartoscHex(char z) {
    if (z >= '0' && z <= '9')
        return z - '0';
    if (z >= 'a' && z <= 'f')
        return z - 'a' + 10;
    if (z >= 'A' && z <= 'F')
        return z - 'A' + 10;
    return -1;
}

// Reads values from a position in the file; every step checks the end of the bytes.
class Parser {
public:
    // Only a reference to the bytes is kept: they have to outlive the parser.
    Parser(const QByteArray& d, qint64 od) : d_(d), p_(od) {}

    qint64 Pozycja() const { return p_; }

    void PominBiale() {
        while (p_ < d_.size()) {
            if (Bialy(d_[p_])) {
                ++p_;
            } else if (d_[p_] == '%') {
                // Stops on the line end itself, which the outer loop then skips as white space.
                while (p_ < d_.size() && d_[p_] != '\n' && d_[p_] != '\r')
                    ++p_;
            } else {
                break;
            }
        }
    }

    // A bare word (keyword or number) at the position, without moving past it.
    QByteArray Slowo() {
        // The skipped white space stays skipped; only the word is left in place. That is why
        // Czytaj and Calkowita can add the word's length to p_ and land right behind it. At a
        // delimiter or at the end of the bytes the word is empty.
        PominBiale();
        qint64 k = p_;
        while (k < d_.size() && !Bialy(d_[k]) && !Ogranicznik(d_[k]))
            ++k;
        return d_.mid(p_, k - p_);
    }

    bool Czytaj(const char* slowo) {
        const QByteArray s = Slowo();
        // Whole words are compared, so "R" does not match the start of a longer word.
        if (s != slowo)
            return false;
        p_ += s.size();
        return true;
    }

    bool Calkowita(qint64& w) {
        const QByteArray s = Slowo();
        bool ok = false;
        w = s.toLongLong(&ok);
        // Eighteen characters at most keep the number, and a sum of two such numbers, within 64
        // bits. Leading zeros are fine ("0000000017" is 17), and a minus sign passes, so callers
        // check for negative values themselves.
        if (!ok || s.isEmpty() || s.size() > 18)
            return false;
        p_ += s.size();
        return true;
    }

    // The first byte chooses the reader. Nesting counts from 0 and the limit bounds the recursion:
    // depths 0 to 32 are read, 33 is refused. On failure the position may already have moved, so
    // the caller has to give up rather than try something else.
    bool Wartosc(WartoscPdf& w, int glebokosc = 0) {
        if (glebokosc > NajglebszeZagniezdzenie)
            return false;
        PominBiale();
        if (p_ >= d_.size())
            return false;
        const qint64 start = p_;
        bool ok = false;
        const char z = d_[p_];
        if (z == '/') {
            ok = Nazwa(w);
        } else if (z == '(') {
            ok = NapisDoslowny(w);
        } else if (z == '<' && p_ + 1 < d_.size() && d_[p_ + 1] == '<') {
            // "<<" is tested before the single "<", or a dictionary would be taken for a hex
            // string.
            ok = Slownik(w, glebokosc);
        } else if (z == '<') {
            ok = NapisHex(w);
        } else if (z == '[') {
            ok = Tablica(w, glebokosc);
        } else if (z == '+' || z == '-' || z == '.' || (z >= '0' && z <= '9')) {
            ok = LiczbaLubOdwolanie(w);
        } else {
            const QByteArray s = Slowo();
            // A stray delimiter such as ")" gives an empty word. Failing here is what keeps the
            // loops in Tablica and Slownik from standing still on it.
            if (s.isEmpty())
                return false;
            p_ += s.size();
            w.Typ = WartoscPdf::Inne;
            w.Tekst = s;
            ok = true;
        }
        // Copied only now, when p_ stands right behind the value: for "12 0 R" all six characters
        // are kept, for a plain 12 just the two digits.
        if (ok)
            w.Surowe = d_.mid(start, p_ - start);
        return ok;
    }

private:
    bool Nazwa(WartoscPdf& w) {
        ++p_;
        QByteArray n;
        while (p_ < d_.size() && !Bialy(d_[p_]) && !Ogranicznik(d_[p_])) {
            // "#" and two hex digits stand for one byte: "A#20B" becomes "A B", as 2 * 16 + 0 = 32
            // is a space. A "#" without two digits behind it stays as it is.
            if (d_[p_] == '#' && p_ + 2 < d_.size() && WartoscHex(d_[p_ + 1]) >= 0 &&
                WartoscHex(d_[p_ + 2]) >= 0) {
                n += char(WartoscHex(d_[p_ + 1]) * 16 + WartoscHex(d_[p_ + 2]));
                p_ += 3;
            } else {
                n += d_[p_++];
            }
        }
        w.Typ = WartoscPdf::Nazwa;
        w.Tekst = n;
        return true;
    }

    bool NapisDoslowny(WartoscPdf& w) {
        ++p_;
        // Inner brackets belong to the text when they are paired. "(a(b)c)" counts 1, 2, 1, 0 and
        // gives "a(b)c"; only the bracket that brings the count to 0 ends the string.
        int nawiasy = 1;
        QByteArray n;
        while (p_ < d_.size()) {
            const char z = d_[p_++];
            if (z == '\\') {
                if (p_ >= d_.size())
                    return false;
                const char e = d_[p_++];
                switch (e) {
                case 'n': n += '\n'; break;
                case 'r': n += '\r'; break;
                case 't': n += '\t'; break;
                case 'b': n += '\b'; break;
                case 'f': n += '\f'; break;
                // A backslash before a line end joins the two lines, so nothing is added, and CR
                // LF counts as one line end.
                case '\r':
                    if (p_ < d_.size() && d_[p_] == '\n')
                        ++p_;
                    break;
                case '\n': break;
                default:
                    if (e >= '0' && e <= '7') {
                        // One to three octal digits: "\053" goes 0, 5, 5 * 8 + 3 = 43, which is
                        // "+". Three digits can reach 511, hence the mask to one byte.
                        int v = e - '0';
                        for (int i = 0; i < 2 && p_ < d_.size() && d_[p_] >= '0' && d_[p_] <= '7';
                             ++i)
                            v = v * 8 + (d_[p_++] - '0');
                        n += char(v & 0xFF);
                    } else {
                        // Any other escaped character stands for itself. Escaped brackets come
                        // this way too and so do not touch the count.
                        n += e;
                    }
                }
            } else if (z == '(') {
                ++nawiasy;
                n += z;
            } else if (z == ')') {
                if (--nawiasy == 0) {
                    w.Typ = WartoscPdf::Napis;
                    w.Tekst = n;
                    return true;
                }
                n += z;
            } else {
                n += z;
            }
        }
        return false;
    }

    bool NapisHex(WartoscPdf& w) {
        ++p_;
        QByteArray n;
        int polowa = -1;
        while (p_ < d_.size()) {
            const char z = d_[p_++];
            if (z == '>') {
                // An odd last digit is taken as if a 0 followed: "<414>" gives the bytes 0x41 and
                // 0x40.
                if (polowa >= 0)
                    n += char(polowa * 16);
                w.Typ = WartoscPdf::Napis;
                w.Tekst = n;
                return true;
            }
            if (Bialy(z))
                continue;
            const int h = WartoscHex(z);
            if (h < 0)
                return false;
            if (polowa < 0) {
                polowa = h;
            } else {
                n += char(polowa * 16 + h);
                polowa = -1;
            }
        }
        return false;
    }

    // Keys are kept in the order read, repeated ones included; Pole then finds the first. A key
    // that is not a name, or one without a value, fails the whole dictionary.
    bool Slownik(WartoscPdf& w, int glebokosc) {
        p_ += 2;
        w.Typ = WartoscPdf::Slownik;
        while (true) {
            PominBiale();
            if (p_ + 1 < d_.size() && d_[p_] == '>' && d_[p_ + 1] == '>') {
                p_ += 2;
                return true;
            }
            WartoscPdf klucz;
            if (p_ >= d_.size() || d_[p_] != '/' || !Nazwa(klucz))
                return false;
            WartoscPdf wartosc;
            if (!Wartosc(wartosc, glebokosc + 1))
                return false;
            w.Klucze.push_back({klucz.Tekst, std::move(wartosc)});
        }
    }

    bool Tablica(WartoscPdf& w, int glebokosc) {
        ++p_;
        w.Typ = WartoscPdf::Tablica;
        while (true) {
            PominBiale();
            if (p_ < d_.size() && d_[p_] == ']') {
                ++p_;
                return true;
            }
            WartoscPdf e;
            // At the end of the bytes Wartosc fails, so an array that is never closed ends here.
            if (!Wartosc(e, glebokosc + 1))
                return false;
            w.Elementy.push_back(std::move(e));
        }
    }

    bool LiczbaLubOdwolanie(WartoscPdf& w) {
        const QByteArray s = Slowo();
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        p_ += s.size();
        w.Typ = WartoscPdf::Liczba;
        w.Wartosc = v;
        // "12 0 R": a whole number, another, and R.
        const qint64 powrot = p_;
        // Only a non-negative whole number can begin a reference; toInt refuses "1.5", and ok is
        // read after the call has set it.
        const bool calkowita = s.toInt(&ok) >= 0 && ok;
        if (calkowita) {
            qint64 gen = 0;
            if (Calkowita(gen) && gen >= 0 && gen <= 65535 && Czytaj("R")) {
                w.Typ = WartoscPdf::Odwolanie;
                w.Numer = s.toInt();
                w.Generacja = static_cast<int>(gen);
                return true;
            }
        }
        // Back to just behind the first number. In "[0 12 0 R]" the 0 is followed by 12 but then
        // by no R, so it stays a number, and the next call reads "12 0 R" from its start.
        p_ = powrot;
        return true;
    }

    const QByteArray& d_;
    qint64 p_;
};

} // namespace

// On a value that is not a dictionary Klucze is empty and the answer is nullptr, so the type need
// not be checked first. The pointer leads into this value and lasts only as long as Klucze is
// unchanged.
const WartoscPdf* WartoscPdf::Pole(const QByteArray& klucz) const {
    for (const auto& [k, w] : Klucze)
        if (k == klucz)
            return &w;
    return nullptr;
}

CzytnikPdf::CzytnikPdf(QByteArray dane) : dane_(std::move(dane)) {}

bool CzytnikPdf::Wczytaj() {
    if (!dane_.startsWith("%PDF-")) {
        blad_ = QStringLiteral("to nie jest plik PDF");
        return false;
    }
    // A file updated by appending has several of these, and the last one counts. The 9 added below
    // is the length of the word.
    const qsizetype sx = dane_.lastIndexOf("startxref");
    if (sx < 0) {
        blad_ = QStringLiteral("brak tablicy odsyłaczy");
        return false;
    }
    Parser p(dane_, sx + 9);
    if (!p.Calkowita(startxref_) || startxref_ < 0 || startxref_ >= dane_.size()) {
        blad_ = QStringLiteral("uszkodzone położenie tablicy odsyłaczy");
        return false;
    }
    if (!CzytajXref(startxref_))
        return false;
    const WartoscPdf* root = trailer_.Pole("Root");
    const WartoscPdf* size = trailer_.Pole("Size");
    if (!root || root->Typ != WartoscPdf::Odwolanie || !size || size->Typ != WartoscPdf::Liczba ||
        size->Wartosc < 1 || size->Wartosc > 8'388'607) {
        blad_ = QStringLiteral("uszkodzona stopka pliku");
        return false;
    }
    // New objects take numbers above every one in use, whatever the trailer claims.
    rozmiar_ = static_cast<int>(size->Wartosc);
    // With a Size of 10 but an object 14 in the tables, the first free number becomes 15.
    for (auto it = polozenia_.cbegin(); it != polozenia_.cend(); ++it)
        rozmiar_ = std::max(rozmiar_, it.key() + 1);
    katalog_ = root->Numer;
    const WartoscPdf* kat = Obiekt(katalog_);
    if (!kat || kat->Typ != WartoscPdf::Slownik) {
        blad_ = QStringLiteral("brak katalogu dokumentu");
        return false;
    }
    slownikKatalogu_ = *kat;
    if (!CzytajStrony())
        return false;
    // Needs strony_ already filled. Its outcome is not checked: a file without destinations is
    // still read.
    CzytajCele();
    return true;
}

// Follows the tables from the newest to the oldest through /Prev. Offsets already visited, and a
// limit of 1000 tables, stop a chain that leads back to itself.
bool CzytnikPdf::CzytajXref(qint64 od) {
    QSet<qint64> odwiedzone;
    bool pierwszy = true;
    int kroki = 0;
    while (od >= 0) {
        if (odwiedzone.contains(od) || ++kroki > 1000) {
            blad_ = QStringLiteral("zapętlona tablica odsyłaczy");
            return false;
        }
        odwiedzone.insert(od);
        Parser p(dane_, od);
        if (!p.Czytaj("xref")) {
            blad_ = QStringLiteral("nieobsługiwana tablica odsyłaczy (strumień)");
            return false;
        }
        while (true) {
            qint64 pierwszyNr = 0;
            qint64 ile = 0;
            if (p.Slowo() == "trailer")
                break;
            // The count is checked against the bytes left before the loop trusts it: with 180
            // bytes remaining at most 180 / 18 + 1 = 11 entries are accepted. The bound on the sum
            // keeps the object numbers within int.
            if (!p.Calkowita(pierwszyNr) || !p.Calkowita(ile) || pierwszyNr < 0 || ile < 0 ||
                pierwszyNr + ile > 8'388'607 || ile > (dane_.size() - p.Pozycja()) / 18 + 1) {
                blad_ = QStringLiteral("uszkodzona tablica odsyłaczy");
                return false;
            }
            for (qint64 i = 0; i < ile; ++i) {
                qint64 polozenie = 0;
                qint64 gen = 0;
                if (!p.Calkowita(polozenie) || !p.Calkowita(gen)) {
                    blad_ = QStringLiteral("uszkodzona tablica odsyłaczy");
                    return false;
                }
                // Looked at before Czytaj moves past it, as the kind is needed again below.
                const QByteArray rodzaj = p.Slowo();
                if (!p.Czytaj("n") && !p.Czytaj("f")) {
                    blad_ = QStringLiteral("uszkodzona tablica odsyłaczy");
                    return false;
                }
                // A section headed "5 3" describes objects 5, 6 and 7.
                const int nr = static_cast<int>(pierwszyNr + i);
                // The newest section wins; older ones fill only what it leaves out.
                if (rodzaj == "n" && !polozenia_.contains(nr) && polozenie >= 0 &&
                    polozenie < dane_.size())
                    polozenia_.insert(nr, polozenie);
            }
        }
        p.Czytaj("trailer");
        WartoscPdf t;
        if (!p.Wartosc(t) || t.Typ != WartoscPdf::Slownik) {
            blad_ = QStringLiteral("uszkodzona stopka pliku");
            return false;
        }
        // The first trailer read is the newest one; the older ones serve only for their /Prev.
        if (pierwszy)
            trailer_ = t;
        pierwszy = false;
        const WartoscPdf* prev = t.Pole("Prev");
        // The range is checked on the double before the cast. No /Prev, or one outside the file,
        // gives -1 and ends the chain without an error.
        od = prev && prev->Typ == WartoscPdf::Liczba && prev->Wartosc >= 0 &&
                     prev->Wartosc < dane_.size()
                 ? static_cast<qint64>(prev->Wartosc)
                 : -1;
    }
    return true;
}

// Read once and then served from obiekty_. The object standing at the offset must carry the number
// asked for, otherwise a wrong table entry would pass off another object as this one. Failures are
// not remembered, so asking again parses again.
const WartoscPdf* CzytnikPdf::Obiekt(int numer) {
    const auto znany = obiekty_.find(numer);
    if (znany != obiekty_.end())
        return &znany->second;
    const auto gdzie = polozenia_.constFind(numer);
    if (gdzie == polozenia_.constEnd())
        return nullptr;
    Parser p(dane_, *gdzie);
    qint64 nr = 0;
    qint64 gen = 0;
    WartoscPdf w;
    if (!p.Calkowita(nr) || nr != numer || !p.Calkowita(gen) || !p.Czytaj("obj") ||
        !p.Wartosc(w))
        return nullptr;
    return &obiekty_.emplace(numer, std::move(w)).first->second;
}

const WartoscPdf* CzytnikPdf::Rozwiaz(const WartoscPdf* w) {
    // An indirect value that points at another indirect value is followed a few times only.
    for (int i = 0; w && w->Typ == WartoscPdf::Odwolanie && i < 8; ++i)
        w = Obiekt(w->Numer);
    // What is still a reference after eight steps counts as missing, so callers get a direct value
    // or nullptr.
    return w && w->Typ != WartoscPdf::Odwolanie ? w : nullptr;
}

bool CzytnikPdf::CzytajStrony() {
    const WartoscPdf* pages = slownikKatalogu_.Pole("Pages");
    if (!pages || pages->Typ != WartoscPdf::Odwolanie) {
        blad_ = QStringLiteral("brak drzewa stron");
        return false;
    }
    // Depth first, kids in order; a node seen twice means a loop.
    std::vector<int> stos{pages->Numer};
    QSet<int> odwiedzone;
    int kroki = 0;
    while (!stos.empty()) {
        const int nr = stos.back();
        stos.pop_back();
        if (odwiedzone.contains(nr) || ++kroki > NajwiecejKrokow) {
            blad_ = QStringLiteral("zapętlone drzewo stron");
            return false;
        }
        odwiedzone.insert(nr);
        const WartoscPdf* w = Obiekt(nr);
        if (!w || w->Typ != WartoscPdf::Slownik) {
            blad_ = QStringLiteral("uszkodzone drzewo stron");
            return false;
        }
        // Only a node that says it is a Page is a leaf; any other must have /Kids, or the reading
        // fails.
        const WartoscPdf* typ = w->Pole("Type");
        if (typ && typ->Typ == WartoscPdf::Nazwa && typ->Tekst == "Page") {
            strony_.push_back(nr);
            continue;
        }
        const WartoscPdf* kids = Rozwiaz(w->Pole("Kids"));
        if (!kids || kids->Typ != WartoscPdf::Tablica) {
            blad_ = QStringLiteral("uszkodzone drzewo stron");
            return false;
        }
        // Pushed from the last to the first because the stack gives back the newest: kids 4, 7, 9
        // go in as 9, 7, 4, and page 4 comes out first.
        for (auto it = kids->Elementy.rbegin(); it != kids->Elementy.rend(); ++it) {
            if (it->Typ != WartoscPdf::Odwolanie) {
                blad_ = QStringLiteral("uszkodzone drzewo stron");
                return false;
            }
            stos.push_back(it->Numer);
        }
    }
    return true;
}

// Turns page object numbers into positions in strony_: with pages 4, 7, 9 a destination "[7 0 R
// /Fit]" gets Strona 1. Destinations of another shape, or leading to an object that is not a
// listed page, are left out.
void CzytnikPdf::CzytajCele() {
    QHash<int, int> indeksy;
    for (std::size_t i = 0; i < strony_.size(); ++i)
        indeksy.insert(strony_[i], static_cast<int>(i));
    const WartoscPdf* dests = Rozwiaz(slownikKatalogu_.Pole("Dests"));
    if (!dests || dests->Typ != WartoscPdf::Slownik)
        return;
    for (const auto& [nazwa, wartosc] : dests->Klucze) {
        const WartoscPdf* cel = Rozwiaz(&wartosc);
        // A destination is an array, or a dictionary holding it under /D.
        if (cel && cel->Typ == WartoscPdf::Slownik)
            cel = Rozwiaz(cel->Pole("D"));
        if (!cel || cel->Typ != WartoscPdf::Tablica || cel->Elementy.empty() ||
            cel->Elementy.front().Typ != WartoscPdf::Odwolanie)
            continue;
        const auto strona = indeksy.constFind(cel->Elementy.front().Numer);
        if (strona == indeksy.constEnd())
            continue;
        cele_.insert(nazwa, Cel{*strona, cel->Surowe});
    }
}
