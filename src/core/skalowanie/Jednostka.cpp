/*
 * Recognises unit words and abbreviations, converts between units and picks the written form after
 * a number. Everything rests on one table: a Jednostka is just a row number in it, with -1 for no
 * unit, and each method looks up its row. Rozpoznaj is what produces a row number from text; the
 * table's order therefore matters to the row constants and to the group numbers.
 */
#include "skalowanie/Jednostka.h"

#include "skalowanie/Odmiana.h"

#include <array>

namespace {

// One row for each word or abbreviation. An abbreviation repeats its text in all four forms, so
// lookups and Nazwa need no special case.
struct WierszTabeli {
    // After 1, after 2 to 4, after 5 and more, after a number that is not whole.
    const char16_t* Formy[4];
    // Decides which amounts can be converted into each other at all.
    RodzajJednostki Rodzaj;
    // Size in grams or millilitres; counted units hold 1.0 and are compared by Grupa instead.
    double WPodstawowej;
    // The row whose unit this one is: an abbreviation points at its word.
    int Grupa;
    // Set for text that Zapis leaves exactly as it was written.
    bool Skrot;
};

constexpr RodzajJednostki L = RodzajJednostki::Liczona;

// The group n of a word equals its own row number, which is what lets an abbreviation name its
// word.
#define TP_SLOWO(n, a, b, c, d)                                                                    \
    { {a, b, c, d}, L, 1.0, n, false }
#define TP_SKROT(n, a, rodzaj, ile)                                                                \
    { {a, a, a, a}, rodzaj, ile, n, true }

// The words in their four forms, then the abbreviations.
const WierszTabeli Tabela[] = {
    TP_SLOWO(0, u"szklanka", u"szklanki", u"szklanek", u"szklanki"),
    TP_SLOWO(1, u"łyżka", u"łyżki", u"łyżek", u"łyżki"),
    TP_SLOWO(2, u"łyżeczka", u"łyżeczki", u"łyżeczek", u"łyżeczki"),
    TP_SLOWO(3, u"szczypta", u"szczypty", u"szczypt", u"szczypty"),
    TP_SLOWO(4, u"garść", u"garście", u"garści", u"garści"),
    TP_SLOWO(5, u"ząbek", u"ząbki", u"ząbków", u"ząbka"),
    TP_SLOWO(6, u"plaster", u"plastry", u"plastrów", u"plastra"),
    TP_SLOWO(7, u"plasterek", u"plasterki", u"plasterków", u"plasterka"),
    TP_SLOWO(8, u"opakowanie", u"opakowania", u"opakowań", u"opakowania"),
    TP_SLOWO(9, u"kostka", u"kostki", u"kostek", u"kostki"),
    TP_SLOWO(10, u"puszka", u"puszki", u"puszek", u"puszki"),
    TP_SLOWO(11, u"słoik", u"słoiki", u"słoików", u"słoika"),
    TP_SLOWO(12, u"sztuka", u"sztuki", u"sztuk", u"sztuki"),
    TP_SLOWO(13, u"jajko", u"jajka", u"jajek", u"jajka"),
    TP_SLOWO(14, u"pęczek", u"pęczki", u"pęczków", u"pęczka"),
    TP_SLOWO(15, u"główka", u"główki", u"główek", u"główki"),
    TP_SLOWO(16, u"kromka", u"kromki", u"kromek", u"kromki"),
    TP_SLOWO(17, u"listek", u"listki", u"listków", u"listka"),
    TP_SLOWO(18, u"filiżanka", u"filiżanki", u"filiżanek", u"filiżanki"),
    TP_SLOWO(19, u"kieliszek", u"kieliszki", u"kieliszków", u"kieliszka"),
    TP_SLOWO(20, u"jajo", u"jaja", u"jaj", u"jaja"),
    TP_SLOWO(21, u"cebula", u"cebule", u"cebul", u"cebuli"),
    TP_SLOWO(22, u"ziemniak", u"ziemniaki", u"ziemniaków", u"ziemniaka"),
    TP_SLOWO(23, u"marchewka", u"marchewki", u"marchewek", u"marchewki"),
    TP_SKROT(24, u"g", RodzajJednostki::Masa, 1.0),
    TP_SKROT(25, u"dag", RodzajJednostki::Masa, 10.0),
    TP_SKROT(26, u"dkg", RodzajJednostki::Masa, 10.0),
    TP_SKROT(27, u"kg", RodzajJednostki::Masa, 1000.0),
    TP_SKROT(28, u"ml", RodzajJednostki::Objetosc, 1.0),
    TP_SKROT(29, u"l", RodzajJednostki::Objetosc, 1000.0),
    TP_SKROT(1, u"łyżk.", L, 1.0),
    TP_SKROT(1, u"łyż.", L, 1.0),
    TP_SKROT(2, u"łyżecz.", L, 1.0),
    TP_SKROT(12, u"szt.", L, 1.0),
    TP_SKROT(8, u"op.", L, 1.0),
};

#undef TP_SLOWO
#undef TP_SKROT

constexpr int IleWierszy = static_cast<int>(std::size(Tabela));
// Row numbers of "g" and "ml". A row inserted above them shifts both, and these constants must
// move along.
constexpr int WierszGramow = 24;
constexpr int WierszMililitrow = 28;

// Does no range check; callers make sure of Jest() first.
const WierszTabeli& Wiersz(int w) {
    return Tabela[w];
}

QString Tekst(const char16_t* t) {
    return QString::fromUtf16(t);
}

} // namespace

std::optional<Jednostka> Jednostka::Rozpoznaj(QStringView slowo) {
    if (slowo.isEmpty())
        return std::nullopt;
    // The table is in lower case, so folding the input alone makes the comparison ignore case.
    const QString male = slowo.toString().toLower();
    // The first row with a matching form wins: "łyżki" is found in row 1, whichever number it
    // followed in the text.
    for (int w = 0; w < IleWierszy; ++w)
        for (const char16_t* forma : Tabela[w].Formy)
            if (male == Tekst(forma))
                return Jednostka(w);
    return std::nullopt;
}

RodzajJednostki Jednostka::Rodzaj() const {
    return Jest() ? Wiersz(wiersz_).Rodzaj : RodzajJednostki::Brak;
}

bool Jednostka::Skrot() const {
    return Jest() && Wiersz(wiersz_).Skrot;
}

double Jednostka::WPodstawowej() const {
    return Jest() ? Wiersz(wiersz_).WPodstawowej : 1.0;
}

bool Jednostka::DoCalych() const {
    // Compares row numbers, so a missing unit (-1), "kg" and "dag" all give false.
    return wiersz_ == WierszGramow || wiersz_ == WierszMililitrow;
}

QString Jednostka::Nazwa() const {
    return Jest() ? Tekst(Wiersz(wiersz_).Formy[0]) : QString();
}

std::optional<double> Jednostka::Przelicz(double ilosc, const Jednostka& na) const {
    // Also refuses a bare number against any unit, as Brak matches only Brak.
    if (Rodzaj() != na.Rodzaj())
        return std::nullopt;
    switch (Rodzaj()) {
    case RodzajJednostki::Brak:
        return ilosc;
    case RodzajJednostki::Masa:
    case RodzajJednostki::Objetosc:
        // Goes through the base unit: 2 kg into dag is 2 * 1000 / 10 = 200.
        return ilosc * WPodstawowej() / na.WPodstawowej();
    case RodzajJednostki::Liczona:
        // "szt." and "sztuka" share group 12, so the amount passes unchanged; spoons and glasses
        // differ and give nothing.
        if (Wiersz(wiersz_).Grupa == Wiersz(na.wiersz_).Grupa)
            return ilosc;
        return std::nullopt;
    }
    return std::nullopt;
}

QString Jednostka::Zapis(const QString& napisana, double liczba) const {
    // With no unit, napisana comes back as given, and the row lookup below is never reached with
    // -1.
    if (!Jest() || Skrot())
        return napisana;
    const WierszTabeli& w = Wiersz(wiersz_);
    QString forma = OdmienPoLiczbie(
        {Tekst(w.Formy[0]), Tekst(w.Formy[1]), Tekst(w.Formy[2]), Tekst(w.Formy[3])}, liczba);
    // All capitals are tested before the first letter, since "SZKLANKA" passes both tests. "Łyżka"
    // before 2 becomes "Łyżki".
    if (napisana.size() > 1 && napisana == napisana.toUpper())
        return forma.toUpper();
    if (!napisana.isEmpty() && napisana.front().isUpper())
        forma.front() = forma.front().toUpper();
    return forma;
}
