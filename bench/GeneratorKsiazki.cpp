/*
 * Builds a reproducible-size cookbook on disk from word tables and a seeded random engine.
 * GenerujKsiazke first lists the category paths, parents before children, and creates their
 * folders. It then deals the recipes out over that list, writing each one's photos and its text
 * file beside each other under a shared base name. One engine passes through all the helpers, so
 * adding or removing a draw changes everything generated after it. Any folder or file that can't
 * be written ends the run with an empty result.
 */
#include "GeneratorKsiazki.h"

#include "przepisy/PlikPrzepisu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <random>
#include <vector>

namespace {

const char16_t* const Rzeczowniki[] = {
    u"Zupy",      u"Ciasta",    u"Sałatki", u"Mięsa",   u"Ryby",     u"Desery",
    u"Przetwory", u"Napoje",    u"Pierogi", u"Sosy",    u"Pieczywo", u"Śniadania",
    u"Kolacje",   u"Przekąski", u"Grzyby",  u"Łososie", u"Żeberka",  u"Źródlane",
    u"Kasze",     u"Makarony",  u"Nalewki", u"Surówki", u"Placki",   u"Gołąbki"};
const char16_t* const Przymiotniki[] = {
    u"babci",     u"świąteczne", u"szybkie",  u"letnie",    u"zimowe",  u"wiejskie",
    u"góralskie", u"wegańskie",  u"łatwe",    u"odświętne", u"żytnie",  u"pikantne",
    u"domowe",    u"jesienne",   u"źródlane", u"ćwiczone",  u"śląskie", u"kaszubskie"};
const char16_t* const Dania[] = {
    u"Barszcz", u"Żurek",  u"Rosół",  u"Sernik",  u"Szarlotka", u"Bigos",     u"Gulasz",  u"Placek",
    u"Łosoś",   u"Pstrąg", u"Kompot", u"Krupnik", u"Kotlet",    u"Naleśniki", u"Pączki",  u"Ćwikła",
    u"Śledź",   u"Zrazy",  u"Kluski", u"Kopytka", u"Chłodnik",  u"Omlet",     u"Risotto", u"Babka"};
const char16_t* const Slowa[] = {
    u"mąka",       u"jajka",      u"masło",     u"cukier",     u"sól",    u"pieprz",  u"cebula",
    u"czosnek",    u"marchew",    u"ziemniaki", u"śmietana",   u"twaróg", u"jabłka",  u"koperek",
    u"pietruszka", u"bulion",     u"oliwa",     u"ocet",       u"miód",   u"drożdże", u"mleko",
    u"wymieszać",  u"podsmażyć",  u"gotować",   u"piec",       u"dodać",  u"pokroić", u"odstawić",
    u"dusić",      u"przyprawić", u"podawać",   u"gorące",     u"zimne",  u"łyżka",   u"szklanka",
    u"minut",      u"godzinę",    u"następnie", u"delikatnie", u"na",     u"w",       u"z",
    u"do",         u"i"};

// N is deduced from the array, so a table can grow or shrink without a count to update. Each call
// takes exactly one number from the engine.
template <typename T, std::size_t N> QString Losuj(std::mt19937& g, const T (&tab)[N]) {
    return QString::fromUtf16(tab[g() % N]);
}

QString Zdanie(std::mt19937& g, int slow) {
    QString s;
    for (int i = 0; i < slow; ++i) {
        if (i)
            s += QLatin1Char(' ');
        s += Losuj(g, Slowa);
    }
    return s;
}

// One picture is encoded once and its bytes are reused for every photo, so generating costs file
// writes and not repeated JPEG encoding.
QByteArray MalyJpeg() {
    QImage obraz(320, 240, QImage::Format_RGB32);
    obraz.fill(QColor(0xE8, 0xC8, 0x90));
    QPainter p(&obraz);
    p.setBrush(QColor(0xB0, 0x40, 0x30));
    p.drawEllipse(60, 40, 200, 160);
    p.end();
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG", 85);
    return bajty;
}

// A short write counts as a failure, the same as a file that can't be opened. An existing file is
// truncated.
bool ZapiszBajty(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}

} // namespace

QString GenerujKsiazke(const QString& folderDanych, const OpisKsiazki& opis) {
    // An existing folder is refused before anything is written, so a real cookbook is never mixed
    // with generated recipes. What a failed run has already created stays on disk, and the next
    // call with the same root then returns empty.
    const QString przepisy = QDir(folderDanych).filePath(QStringLiteral("Przepisy"));
    if (QFileInfo::exists(przepisy) || !QDir().mkpath(przepisy))
        return {};
    std::mt19937 g(opis.Ziarno);

    // Three levels: a few top categories, then two levels below, names unique per parent.
    std::vector<QString> kategorie;
    // With the default 5000 categories this gives 50 top ones and 500 - 50 = 450 on the second
    // level, leaving 4500 for the third. With 5 categories it gives 1 and 0, and the other 4 hang
    // below the top one.
    const int glownych = std::max(1, opis.Kategorii / 100);
    const int drugiego = std::max(0, opis.Kategorii / 10 - glownych);
    for (int i = 0; i < glownych; ++i)
        kategorie.push_back(Losuj(g, Rzeczowniki) + QLatin1Char(' ') + Losuj(g, Przymiotniki) +
                            QLatin1Char(' ') + QString::number(i + 1));
    const int pierwsza = 0;
    // Parents are taken in turn, so the default 450 spread evenly, 9 below each of the 50. The
    // running number at the end keeps siblings apart when the same words are drawn twice.
    for (int i = 0; i < drugiego; ++i)
        kategorie.push_back(QString(kategorie[static_cast<std::size_t>(pierwsza + i % glownych)]) +
                            QLatin1Char('/') + Losuj(g, Przymiotniki) + QLatin1Char(' ') +
                            Losuj(g, Rzeczowniki) + QLatin1Char(' ') + QString::number(i + 1));
    // The index runs on from the list's current size, so the list ends at Kategorii entries. By
    // default i = 500 picks parent 50 + 500 % 450 = 100, which lies within the second level (50 to
    // 499).
    for (int i = static_cast<int>(kategorie.size()); i < opis.Kategorii; ++i) {
        // A copy: the push below may move the vector's strings. Without a second level the
        // third hangs below the top.
        const QString rodzic = kategorie[static_cast<std::size_t>(
            drugiego > 0 ? glownych + i % drugiego : i % glownych)];
        kategorie.push_back(rodzic + QLatin1Char('/') + Losuj(g, Dania) + QLatin1Char(' ') +
                            Losuj(g, Przymiotniki) + QLatin1Char(' ') + QString::number(i + 1));
    }
    for (const QString& k : kategorie)
        if (!QDir().mkpath(przepisy + QLatin1Char('/') + k))
            return {};

    const QByteArray jpeg = MalyJpeg();
    // Both inner and outer max keep the step at 1 or more, as it is a divisor below. The step is
    // rounded down, so the count can come out slightly higher: 100000 / 300 = 333, and recipes 0,
    // 333 up to 99900 make 301.
    const int coIleRzadkie = std::max(1, opis.Przepisow / std::max(1, opis.ZRzadkimSlowem));
    QString zDziesiecioma;
    for (int i = 0; i < opis.Przepisow; ++i) {
        // Categories of all three levels receive recipes, 20 each by default. The number in the
        // name is unique in the whole book, so no recipe overwrites another.
        const QString& k = kategorie[static_cast<std::size_t>(i % opis.Kategorii)];
        const QString nazwa = Losuj(g, Dania) + QLatin1Char(' ') + Losuj(g, Przymiotniki) +
                              QLatin1Char(' ') + QString::number(i + 1);
        RecipeData d;
        for (int w = 0; w < 8; ++w)
            DopiszWiersz(d.Skladniki, QStringLiteral("* ") + Zdanie(g, 3));
        for (int w = 0; w < 9; ++w)
            DopiszWiersz(d.Tresc, Zdanie(g, 18) + QLatin1Char('.'));
        // The rare word is absent from the tables above, so a search for it hits only the recipes
        // chosen here.
        if (i % coIleRzadkie == 0)
            DopiszWiersz(d.Tresc,
                         QStringLiteral("Dodać ") + RzadkieSlowo + QStringLiteral(" cukier."));
        d.Zrodlo = QStringLiteral("Zeszyt babci Zofii");
        d.PoziomCeny = static_cast<int>(g() % 3);
        d.PoziomCzasu = static_cast<int>(g() % 3);
        d.IlePorcji = QString::number(2 + g() % 6);
        d.IleKalorii = QString::number(200 + g() % 600);
        d.GlownyId = -2;
        const QString baza = przepisy + QLatin1Char('/') + k + QLatin1Char('/') + nazwa;
        if (opis.CoIleZeZdjeciami > 0 && i % opis.CoIleZeZdjeciami == 0) {
            // An empty zDziesiecioma also marks that no recipe has had photos yet, so the first
            // gets ten and later ones 1 to 3. Ten means the plain .jpg plus the numbers 1 to 9.
            const int zdjec = zDziesiecioma.isEmpty() ? 10 : 1 + static_cast<int>(g() % 3);
            d.GlownyId = 0;
            if (!ZapiszBajty(baza + QStringLiteral(".jpg"), jpeg))
                return {};
            for (int z = 1; z < zdjec; ++z)
                if (!ZapiszBajty(baza + QStringLiteral("_!picId!") + QString::number(z) +
                                     QStringLiteral(".jpg"),
                                 jpeg))
                    return {};
            // The key is the path below "Przepisy" without an extension, in native separators.
            if (zDziesiecioma.isEmpty())
                zDziesiecioma = QDir::toNativeSeparators(k + QLatin1Char('/') + nazwa);
        }
        if (!ZapiszBajty(baza + QStringLiteral(".txt"), TrescPlikuPrzepisu(d)))
            return {};
    }
    return zDziesiecioma;
}
