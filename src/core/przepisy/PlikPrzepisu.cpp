#include "przepisy/PlikPrzepisu.h"

#include "Platforma.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "teksty/BladOperacji.h"
#include "teksty/PowodBledu.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <limits>
#include <string_view>

namespace {

const QString Naglowek = QString::fromUtf16(NaglowekPrzepisuV2);
const QString Skladniki = QStringLiteral("{#{ingredients}#}");
const QString Przepis = QStringLiteral("{#{recipe}#}");
const QString Zrodlo = QStringLiteral("{#{source}#}");
const QString Koszt = QStringLiteral("{#{cost}#}");
const QString Czas = QStringLiteral("{#{time}#}");
const QString Porcje = QStringLiteral("{#{portions}#}");
const QString Kalorie = QStringLiteral("{#{calories}#}");
const QString GlownyId = QStringLiteral("{#{mainPhotoId}#}");
const QString KoniecPliku = QStringLiteral("{#{eof}#}");

// The eight sections in file order.
constexpr size_t LiczbaSekcji = 8;
const std::array<QString, LiczbaSekcji> Sekcje = {Skladniki, Przepis, Zrodlo,  Koszt,
                                                  Czas,      Porcje,  Kalorie, GlownyId};

const QString SeparatorStary = QStringLiteral("%#%");
const QString KoniecWiersza = QStringLiteral("\r\n");

// An optional sign and decimal digits, nothing else, within int range.
bool LiczbaCalkowita(const QString& tekst, int& wynik) {
    qsizetype i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+'))) {
        ujemna = tekst.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == tekst.size())
        return false;
    long long wartosc = 0;
    for (; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        if (z < QLatin1Char('0') || z > QLatin1Char('9'))
            return false;
        wartosc = wartosc * 10 + (z.unicode() - u'0');
        if (wartosc > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (ujemna)
        wartosc = -wartosc;
    if (wartosc > std::numeric_limits<int>::max() || wartosc < std::numeric_limits<int>::min())
        return false;
    wynik = static_cast<int>(wartosc);
    return true;
}

int LiczbaLubZero(const QString& tekst) {
    int wynik = 0;
    return LiczbaCalkowita(tekst, wynik) ? wynik : 0;
}

int Poziom(int wartosc) {
    return wartosc >= 0 && wartosc <= 2 ? wartosc : 0;
}

// Old files: a level line must be a whole number, as the older program demanded.
int PoziomStary(const QString& wiersz) {
    const QString przyciety = Przytnij(wiersz);
    int wynik = 0;
    if (!LiczbaCalkowita(przyciety, wynik))
        throw BladOperacji(
            QStringLiteral("„%1” nie jest poprawną liczbą całkowitą.").arg(przyciety));
    return Poziom(wynik);
}

// Leading and trailing white space and control characters are not stored.
QStringView PrzytnijWidok(QStringView tekst) {
    qsizetype a = 0;
    qsizetype b = tekst.size();
    while (a < b && tekst[a].unicode() <= 0x20)
        ++a;
    while (b > a && tekst[b - 1].unicode() <= 0x20)
        --b;
    return tekst.mid(a, b - a);
}

// Appends the text with CR LF ends, whatever line ends it came with. One pass: the text of
// a recipe may be megabytes long.
void DopiszZCrLf(QString& wynik, QStringView tekst) {
    const QChar* z = tekst.data();
    const QChar* const koniec = z + tekst.size();
    while (z < koniec) {
        const QChar* poczatek = z;
        while (z < koniec && *z != u'\r' && *z != u'\n')
            ++z;
        wynik.append(poczatek, z - poczatek);
        if (z == koniec)
            break;
        if (*z == u'\r' && z + 1 < koniec && z[1] == u'\n')
            ++z;
        ++z;
        wynik.append(KoniecWiersza);
    }
}

QString ZKoncamiCRLF(QStringView tekst) {
    QString wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16 + 2);
    DopiszZCrLf(wynik, tekst);
    return wynik;
}

struct PoleTekstowe {
    QString RecipeData::*Pole;
    const QString* Znacznik; // the marker of its section
    const char16_t* Nazwa;   // as the editor labels it
};

const std::array<PoleTekstowe, 5> PolaTekstowe = {{
    {&RecipeData::Skladniki, &Skladniki, u"Składniki"},
    {&RecipeData::Tresc, &Przepis, u"Przepis"},
    {&RecipeData::Zrodlo, &Zrodlo, u"Źródło/autor"},
    {&RecipeData::IlePorcji, &Porcje, u"Liczba porcji"},
    {&RecipeData::IleKalorii, &Kalorie, u"Liczba kalorii"},
}};

} // namespace

QString ZnacznikSekcji(const QString& wiersz) {
    const QString przyciety = Przytnij(wiersz);
    if (przyciety == Naglowek || przyciety == KoniecPliku)
        return przyciety;
    for (const QString& s : Sekcje)
        if (przyciety == s)
            return przyciety;
    return {};
}

void DopiszWiersz(QString& tekst, const QString& wiersz) {
    if (!tekst.isEmpty())
        tekst += KoniecWiersza;
    tekst += wiersz;
}

int RozpoznajFormat(CzytnikWierszy& plik) {
    const QByteArray wiersz = plik.CzytajWiersz();
    if (plik.Blad())
        return -1;
    // Compared as bytes: decoding would drop a byte-order mark, which makes an old file.
    qsizetype a = 0;
    qsizetype b = wiersz.size();
    while (a < b && static_cast<unsigned char>(wiersz.at(a)) <= 0x20)
        ++a;
    while (b > a && static_cast<unsigned char>(wiersz.at(b - 1)) <= 0x20)
        --b;
    if (wiersz.mid(a, b - a) == Naglowek.toUtf8())
        return 1;
    plik.NaPoczatek();
    return 0;
}

namespace {

// The section a trimmed line marks: 0..7 in file order, Sekcje.size() for the end, -2 for
// the file's first line again, -1 for none.
int NumerZnacznika(QStringView wiersz) {
    const QStringView przyciety = PrzytnijWidok(wiersz);
    if (!przyciety.startsWith(u"{#{"))
        return -1;
    for (size_t i = 0; i < Sekcje.size(); ++i)
        if (przyciety == Sekcje[i])
            return static_cast<int>(i);
    if (przyciety == KoniecPliku)
        return static_cast<int>(Sekcje.size());
    return przyciety == Naglowek ? -2 : -1;
}

void DopiszWidok(QString& tekst, QStringView wiersz) {
    if (!tekst.isEmpty())
        tekst += KoniecWiersza;
    tekst += wiersz;
}

RecipeData DaneV2(std::array<QString, LiczbaSekcji>& teksty) {
    RecipeData dane;
    dane.Skladniki = std::move(teksty[0]);
    dane.Tresc = std::move(teksty[1]);
    dane.Zrodlo = std::move(teksty[2]);
    dane.PoziomCeny = Poziom(LiczbaLubZero(Przytnij(teksty[3])));
    dane.PoziomCzasu = Poziom(LiczbaLubZero(Przytnij(teksty[4])));
    dane.IlePorcji = std::move(teksty[5]);
    dane.IleKalorii = std::move(teksty[6]);
    dane.GlownyId = LiczbaLubZero(teksty[7]);
    return dane;
}

} // namespace

RecipeData WczytajPrzepisV2(CzytnikWierszy& plik) {
    std::array<QString, LiczbaSekcji> teksty;
    // Valid UTF-8 decodes in one piece as it does line by line (a line end is never part of
    // a character): one decoding and no text per line. Other bytes go line by line, so that
    // each bad sequence is replaced just as before, and so does a byte-order mark, which the
    // decoder drops at the start of each line only.
    const QByteArrayView reszta = plik.CzytajReszteWidok();
    if (std::string_view(reszta.data(), static_cast<std::size_t>(reszta.size()))
                .find("\xEF\xBB\xBF") == std::string_view::npos &&
        QUtf8StringView(reszta).isValidUtf8()) {
        const QString calosc = QString::fromUtf8(reszta);
        int biezacy = -1;
        // Lines end with CR LF, LF or a lone CR, as CzytnikWierszy cuts them.
        const char16_t* z = reinterpret_cast<const char16_t*>(calosc.constData());
        const char16_t* const koniec = z + calosc.size();
        while (z < koniec) {
            const char16_t* const poczatek = z;
            while (z < koniec && *z != u'\r' && *z != u'\n')
                ++z;
            const QStringView wiersz(poczatek, z - poczatek);
            if (z < koniec && *z == u'\r')
                ++z;
            if (z < koniec && *z == u'\n')
                ++z;
            // Only a line starting with the brace, or with a blank before it, can be one.
            const bool moze = wiersz.startsWith(u"{#{") ||
                              (!wiersz.isEmpty() && wiersz.front().unicode() <= 0x20);
            const int znacznik = moze ? NumerZnacznika(wiersz) : -1;
            if (znacznik == static_cast<int>(Sekcje.size()))
                break;
            if (znacznik != -1 && znacznik != biezacy) {
                biezacy = znacznik;
                continue;
            }
            // Content, or a repeat of the current marker, which the format cannot tell apart.
            if (biezacy >= 0)
                DopiszWidok(teksty[static_cast<size_t>(biezacy)], wiersz);
        }
        return DaneV2(teksty);
    }
    CzytnikWierszy wiersze(reszta.toByteArray());
    QString biezacy;
    while (!wiersze.Koniec()) {
        const QString wiersz = QString::fromUtf8(wiersze.CzytajWiersz());
        const QString znacznik = ZnacznikSekcji(wiersz);
        if (znacznik == KoniecPliku)
            break;
        if (!znacznik.isEmpty() && znacznik != biezacy) {
            biezacy = znacznik;
            continue;
        }
        // Content, or a repeat of the current marker, which the format cannot tell apart.
        for (size_t i = 0; i < Sekcje.size(); ++i)
            if (biezacy == Sekcje[i])
                DopiszWiersz(teksty[i], wiersz);
    }
    return DaneV2(teksty);
}

RecipeData WczytajPrzepisStary(CzytnikWierszy& plik, bool dodawajGwiazdke) {
    RecipeData dane;
    QStringList skladniki;
    QStringList tresc;
    int sekcja = 0;
    // Decoded in one go: the code page converter is costly to set up for every line.
    const QString calosc = Platforma::Biezaca().DekodujAnsi(plik.CzytajReszte());
    for (const QStringView widok : PodzielNaWiersze(calosc)) {
        QString wiersz = widok.toString();
        // Old files name no main photo; 0 is the photo named like the recipe.
        dane.GlownyId = 0;
        const QString przyciety = Przytnij(wiersz);
        if (przyciety == SeparatorStary) {
            ++sekcja;
            continue;
        }
        if (sekcja <= 1 && dodawajGwiazdke && !przyciety.isEmpty())
            wiersz.prepend(QLatin1Char('*'));
        switch (sekcja) {
        case 0:
            skladniki.append(wiersz);
            break;
        case 1:
            tresc.append(wiersz);
            break;
        case 2:
            dane.Zrodlo = wiersz;
            break;
        case 3:
            dane.PoziomCeny = PoziomStary(wiersz);
            break;
        case 4:
            dane.PoziomCzasu = PoziomStary(wiersz);
            break;
        case 5:
            dane.IlePorcji = wiersz;
            break;
        case 6:
            dane.IleKalorii = wiersz;
            break;
        default:
            break;
        }
    }
    dane.Skladniki = skladniki.join(KoniecWiersza);
    dane.Tresc = tresc.join(KoniecWiersza);
    return dane;
}

QString PowodOdmowyZapisu(const RecipeData& dane) {
    for (const PoleTekstowe& pole : PolaTekstowe) {
        const QString tekst = ZKoncamiCRLF(dane.*pole.Pole);
        for (const QStringView wiersz : PodzielNaWiersze(tekst)) {
            const QString znacznik = ZnacznikSekcji(wiersz.toString());
            // The section's own marker reads back as text; any other one starts a section.
            if (znacznik.isEmpty() || znacznik == *pole.Znacznik)
                continue;
            return QStringLiteral("Nie można zapisać przepisu: w polu „%1” wiersz „%2” nie może "
                                  "stać sam, bo w pliku przepisu zaczyna inną część i przy "
                                  "następnym otwarciu reszta przepisu by przepadła. Dopisz coś "
                                  "w tym wierszu albo go zmień.")
                .arg(QString::fromUtf16(pole.Nazwa), znacznik);
        }
    }
    return {};
}

QByteArray TrescPlikuPrzepisu(const RecipeData& dane) {
    // Built in one string: a long method is copied as few times as possible.
    QString plik;
    qsizetype dlugosc = 512;
    for (const PoleTekstowe& pole : PolaTekstowe)
        dlugosc += (dane.*pole.Pole).size() * 17 / 16;
    plik.reserve(dlugosc);
    const auto wiersz = [&](QStringView tekst) {
        plik.append(tekst);
        plik.append(KoniecWiersza);
    };
    const auto tekst = [&](const QString& t) {
        DopiszZCrLf(plik, PrzytnijWidok(t));
        plik.append(KoniecWiersza);
    };
    wiersz(Naglowek);
    wiersz(Skladniki);
    tekst(dane.Skladniki);
    wiersz(Przepis);
    tekst(dane.Tresc);
    wiersz(Zrodlo);
    tekst(dane.Zrodlo);
    wiersz(Koszt);
    wiersz(QString::number(dane.PoziomCeny));
    wiersz(Czas);
    wiersz(QString::number(dane.PoziomCzasu));
    wiersz(Porcje);
    tekst(dane.IlePorcji);
    wiersz(Kalorie);
    tekst(dane.IleKalorii);
    wiersz(GlownyId);
    wiersz(QString::number(dane.GlownyId));
    wiersz(KoniecPliku);
    return plik.toUtf8();
}

QString SciezkaPlikuPrzepisu(const QString& klucz, const QString& folderPrzepisow) {
    return folderPrzepisow + klucz + QStringLiteral(".txt");
}

namespace {

WynikWczytania CzytajPrzepis(CzytnikWierszy& czytnik, bool dodawajGwiazdke) {
    WynikWczytania wynik;
    try {
        if (RozpoznajFormat(czytnik) == 1)
            wynik.Dane = WczytajPrzepisV2(czytnik);
        else
            wynik.Dane = WczytajPrzepisStary(czytnik, dodawajGwiazdke);
        wynik.Stan = WynikWczytania::Wczytany;
    } catch (const BladOperacji& e) {
        // A half-read recipe must never reach the editor, or a later save would store it.
        wynik.Stan = WynikWczytania::Blad;
        wynik.Dane = RecipeData();
        wynik.Tekst = e.Tekst();
    }
    return wynik;
}

} // namespace

WynikWczytania WczytajPrzepisZUrzadzenia(QIODevice& urzadzenie, bool dodawajGwiazdke) {
    CzytnikWierszy czytnik(urzadzenie);
    if (czytnik.Blad()) {
        // Part of a file is no recipe: a later save would store it cut short.
        WynikWczytania wynik;
        wynik.Stan = WynikWczytania::Blad;
        wynik.Tekst =
            QStringLiteral("Nie udało się odczytać pliku przepisu: ") + czytnik.TekstBledu();
        return wynik;
    }
    return CzytajPrzepis(czytnik, dodawajGwiazdke);
}

WynikWczytania WczytajPrzepisZBajtow(QByteArray bajty, bool dodawajGwiazdke) {
    CzytnikWierszy czytnik(std::move(bajty));
    return CzytajPrzepis(czytnik, dodawajGwiazdke);
}

WynikWczytania WczytajPlikPrzepisu(const QString& plik, bool dodawajGwiazdke) {
    // A pipe would block the window, a device never end; neither is a recipe. A recipe too
    // large to read is an error, never an empty recipe that a save would then store.
    if (!CzyZwyklyPlikTekstowy(plik)) {
        const QFileInfo info(plik);
        if (info.isFile() && info.size() > NajwiekszyPlikTekstowy)
            return {WynikWczytania::Blad, RecipeData(), TekstZaDuzegoPliku(plik, info.size())};
        return {};
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly) || f.isSequential())
        return {};
    return WczytajPrzepisZUrzadzenia(f, dodawajGwiazdke);
}

WynikWczytania WczytajPrzepis(const QString& klucz, bool dodawajGwiazdke,
                              const QString& folderPrzepisow) {
    const QString plik = SciezkaPlikuPrzepisu(klucz, folderPrzepisow);
    if (!CzyWewnatrzFolderu(plik, folderPrzepisow))
        return {};
    // A name whose bytes were not UTF-8 came back with replacement characters and names no
    // file: that is said, rather than showing an empty recipe.
    if (klucz.contains(QChar(QChar::ReplacementCharacter)) && !QFileInfo::exists(plik))
        return {WynikWczytania::Blad, RecipeData(),
                QString::fromUtf16(u"Nie można otworzyć przepisu: nazwa w nieznanym kodowaniu: ") +
                    plik};
    return WczytajPlikPrzepisu(plik, dodawajGwiazdke);
}

Wynik ZapiszPlikPrzepisu(const QString& plik, const RecipeData& dane,
                         const PisarzPliku& pisarz) {
    // Written beside the old file and put in its place only when complete.
    const QString odmowa = PowodOdmowyZapisu(dane);
    if (!odmowa.isEmpty())
        return OpisBledu::ZTekstu(odmowa);
    ZapisAtomowy f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return OpisBledu::ZTekstu(f.errorString());
    const QByteArray bajty = TrescPlikuPrzepisu(dane);
    const bool zapisane = pisarz ? pisarz(f, bajty) : f.write(bajty) == bajty.size();
    if (!zapisane) {
        // Leaving without commit drops the partial copy.
        const QString tekst = f.errorString();
        f.cancelWriting();
        return OpisBledu::ZTekstu(tekst.isEmpty() ? QStringLiteral("Błąd zapisu") : tekst);
    }
    if (!f.commit())
        return OpisBledu::ZTekstu(f.errorString());
    return {};
}

Wynik ZapiszPrzepis(const QString& klucz, const RecipeData& dane, const QString& folderPrzepisow,
                    const PisarzPliku& pisarz) {
    const QString plik = SciezkaPlikuPrzepisu(klucz, folderPrzepisow);
    if (!CzyWewnatrzFolderu(plik, folderPrzepisow))
        return OpisBledu::ZTekstu(
            QStringLiteral("Nie można zapisać przepisu poza folderem przepisów: ") + klucz,
            QStringLiteral("Błąd"));
    // The user must learn which line to change; the editor keeps the text as it is.
    const QString odmowa = PowodOdmowyZapisu(dane);
    if (!odmowa.isEmpty())
        return OpisBledu::ZTekstu(odmowa, QStringLiteral("Błąd"));
    // The phrase first, then which file and why.
    if (const Wynik zapis = ZapiszPlikPrzepisu(plik, dane, pisarz); !zapis)
        return OpisBledu::ZTekstu(
            QStringLiteral("Nie udało się zapisać pliku! Sprawdź, czy nie jest w użyciu lub "
                           "tylko do odczytu.") +
                SzczegolyBledu(plik, PowodBleduZapisu(plik, zapis.Blad().Tekst())),
            QStringLiteral("Błąd"));
    return {};
}
