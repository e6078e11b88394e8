/*
 * Builds a small cookbook on disk, turns its tree of categories and recipes into HTML and checks
 * the document, the copied photos and the errors. A test writes its recipes, photos and styles
 * first, then loads the tree, looks up node numbers in it and generates from those. One generator
 * object serves the whole test, so style, photo copying and photo folder stay as last set until
 * the test changes them. Output goes to a folder of its own, and its listing after a failure shows
 * what the run left behind. Failures come back as a result value, and the recorder of shown
 * messages has to stay empty.
 */
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QChar S = QDir::separator();

// Expected texts are UTF-16 literals, so Polish letters reach QString without depending on the
// narrow character set of the compiler.
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

QByteArray Czytaj(const QString& plik) {
    return CzytajPlik(plik, "<brak>");
}

// The document's lines without their CR LF.
QStringList Wiersze(const QByteArray& dokument) {
    // A document that ends in CR LF splits into one empty piece too many: "a\r\nb\r\n" gives "a",
    // "b" and "", and the last is dropped. A lone LF does not split, so it would show up as a
    // wrong line count.
    QStringList w = QString::fromUtf8(dokument).split(QStringLiteral("\r\n"));
    if (!w.isEmpty() && w.last().isEmpty())
        w.removeLast();
    return w;
}

// Hidden files are listed too, so a forgotten temporary file with a leading dot would make a
// comparison fail. Folders are left out, and a folder that does not exist gives an empty list. The
// order is case-sensitive, capitals first.
QStringList Pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A device that takes a few bytes and then refuses, like a full disk.
class PelnyDysk : public QIODevice {
public:
    // The device opens itself, so a test can hand it straight to GenerujHTML.
    explicit PelnyDysk(qint64 pojemnosc) : pojemnosc_(pojemnosc) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 ile) override {
        // A write is taken whole or refused whole. With room for 100 bytes, 60 are accepted, a
        // further 50 are refused because 110 is over the limit, and 40 would still fit, as exactly
        // 100 is allowed.
        if (zapisane_ + ile > pojemnosc_) {
            // This text has to come back in the error of the run;
            // NiezapisywalnyPlikDajeJedenKomunikat compares it word for word.
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        zapisane_ += ile;
        return ile;
    }

private:
    qint64 pojemnosc_;
    // Counts accepted bytes only; a refused write leaves it unchanged.
    qint64 zapisane_ = 0;
};

// A data root of its own with the recipe and style folders set as the program sets them.
class Druk : public ::testing::Test {
protected:
    void SetUp() override {
        // Expected texts such as "średni" or "Błąd podczas zapisu pliku!" are Polish phrases, so
        // the language is fixed before anything else. If that fails, the test body does not run.
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        QDir().mkpath(ksiazka.przepisy);
        QDir().mkpath(ksiazka.style);
        // The output folder lies beside the data folder, not in it, so documents and copied photos
        // never mix with the recipes that are scanned.
        wyjscie = p.Korzen() + QStringLiteral("Eksport") + S;
        QDir().mkpath(wyjscie);
    }
    // Counterpart of the language choice in SetUp; it runs after a failed test as well.
    void TearDown() override {
        ZwolnijFrazy();
    }

    // Writes a recipe in the program's own file format. The key may hold folders, as in
    // "Zupy/Barszcz", and these are created on the way. Writing the same key again replaces the
    // file, which lets a test change a recipe between two documents. The file is closed on return,
    // so its content is complete before anything reads it.
    QString Przepis(const QString& klucz, const RecipeData& dane) {
        const QString plik = ksiazka.przepisy + klucz + QStringLiteral(".txt");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(dane));
        return plik;
    }
    // Like Przepis, but with raw bytes and the full file name given by the caller. This is how
    // photos and deliberately malformed recipes get into the cookbook.
    QString Plik(const QString& wzgledna, const QByteArray& tresc) {
        const QString plik = ksiazka.przepisy + wzgledna;
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return plik;
    }
    // Returns nothing because ASSERT_TRUE can only be used in a function that returns void.
    void Styl(const QString& nazwa, const QByteArray& tresc) {
        QFile f(ksiazka.style + nazwa + QStringLiteral(".css"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // Call it after the files are in place and before Wezel, which searches the loaded tree. The
    // text of a recipe is read later, while the document is made:
    // ZdjeciaWydrukuWskazujaPlikiNaMiejscu rewrites a recipe without loading again and expects the
    // new content.
    void Wczytaj() { WczytajDrzewo(drzewo, ksiazka.przepisy); }
    // The kind is part of the search, so a category and a recipe are asked for separately. A
    // negative number means not found; it is reported as a failure but still returned, since a
    // function with a result cannot use ASSERT.
    int Wezel(const QString& sciezka, int rodzaj) {
        const int w = drzewo.ZnajdzSciezke(sciezka, rodzaj);
        EXPECT_GE(w, 0) << sciezka.toStdString();
        return w;
    }
    // The whole run into a file, as the commands make it.
    QByteArray Dokument(const std::vector<int>& wezly, bool rekurencyjnie) {
        // Each call writes to the same name, so a test can make several documents in a row and
        // always reads the latest one.
        const QString plik = wyjscie + QStringLiteral("wynik.html");
        EXPECT_TRUE(GenerujHTML(druk, drzewo, wezly, rekurencyjnie, plik));
        return Czytaj(plik);
    }

    // The order of these members matters: the data folder is derived from the root of p, and druk
    // is built from ksiazka. Members are initialised in the order of declaration, so moving p
    // below them would use it before it exists.
    PlatformaTestowa p;
    KomunikatyTestowe komunikaty;
    Ksiazka ksiazka = Ksiazka::ZFolderu(p.Korzen() + QStringLiteral("Dane"));
    QString wyjscie;
    DrzewoPrzepisow drzewo;
    // Shared by all documents of one test. Settings such as RodzajStylu, KopiujObrazki and Skala
    // carry over from one Dokument call to the next.
    TDruk druk{ksiazka};
};

const QString Koniec = QStringLiteral("</body></html>");
// The start of every JPEG file; an export copies nothing else.
const QByteArray Jpeg("\xFF\xD8\xFF\xE0", 4);

} // namespace

// Line ends in a style sheet are removed, not turned into blanks, whether they are CR LF, LF or
// CR: "a{}\nb{}" becomes "a{}b{}". A leading UTF-8 byte order mark goes too, and the bytes C5 82
// have to arrive as the single letter ł.
TEST_F(Druk, StylWczytanyBezKoncowWierszy) {
    const struct {
        QByteArray tresc;
        QString styl;
    } przypadki[] = {
        {"a{color:red}\r\nb{}\r\n", QStringLiteral("a{color:red}b{}")},
        {"a{}\nb{}", QStringLiteral("a{}b{}")},
        {"a{}\rb{}\r", QStringLiteral("a{}b{}")},
        {"\xEF\xBB\xBFh1{content:\"\xC5\x82\"}", T(u"h1{content:\"ł\"}")},
        {"", QString()},
    };
    for (const auto& c : przypadki) {
        Styl(QStringLiteral("s"), c.tresc);
        EXPECT_EQ(TDruk::WczytajStyl(ksiazka.style + QStringLiteral("s.css")), c.styl)
            << c.tresc.toStdString();
    }
    // A missing file gives the same empty text as an empty one, with no error.
    EXPECT_EQ(TDruk::WczytajStyl(ksiazka.style + QStringLiteral("brak.css")), QString());
}

// With no nodes only the frame of the document remains, so it can be compared whole, byte for
// byte.
TEST_F(Druk, DokumentBezWezlowBajtPoBajcie) {
    // The head stops right after the opening style tag, so the expected document is this text,
    // then the style, then stopka.
    const QByteArray naglowek =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"><html "
        "xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=UTF-8\" /><meta name=\"Generator\" content=\"Tarvel "
        "Przepisy\"/><title>Przepisy</title><style type=\"text/css\">";
    const QByteArray stopka = "</style></head><body>\r\n</body></html>\r\n";
    Wczytaj();
    // A missing style gives an empty style element.
    EXPECT_EQ(Dokument({}, true), naglowek + stopka);

    // The two styles differ in content, so the document tells which one was taken: RodzajStylu 0
    // uses StylDruku and 1 uses StylPodgladu. Both files appear only after the first document was
    // made, so the style has to be read anew for each document.
    Styl(druk.StylDruku, "a{color:red}\r\nb{}\r\n");
    Styl(druk.StylPodgladu, "h2 { color: #8a3b12; }\n");
    druk.RodzajStylu = 0;
    EXPECT_EQ(Dokument({}, true), naglowek + "a{color:red}b{}" + stopka);
    druk.RodzajStylu = 1;
    EXPECT_EQ(Dokument({}, true), naglowek + "h2 { color: #8a3b12; }" + stopka);
}

// One complete recipe line, written out in full to fix the order of its parts: heading,
// ingredients, text, then the list with cost, time and portions. A change of markup shows up here
// first.
TEST_F(Druk, PrzykladowyWierszPrzepisu) {
    RecipeData placek;
    // The leading asterisk marks a list item: it disappears and "mąka" ends up between li tags.
    placek.Skladniki = T(u"*mąka");
    placek.Tresc = QStringLiteral("Upiec.");
    // Levels are indexes into word lists: cost 1 reads "średni" and time 0 reads "szybko" in the
    // expected line.
    placek.PoziomCeny = 1;
    placek.PoziomCzasu = 0;
    placek.IlePorcji = QStringLiteral("4");
    // Minus one means no main photo, so the recipe block follows the heading directly.
    placek.GlownyId = -1;
    Przepis(QStringLiteral("Placek"), placek);
    Wczytaj();
    const QStringList w = Wiersze(Dokument({Wezel(QStringLiteral("Placek"), WezelPrzepis)}, true));
    // Header line, one recipe line, closing line. The check is an ASSERT because the lines are
    // indexed next.
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[1], T(u"<div class=\"naglowek\"></div><h2>Placek</h2><div class=\"przepis\">"
                      u"<div class=\"skladniki\"><h3>Składniki</h3><ul><li>mąka</li></ul></div>"
                      u"<div class=\"tresc\"><h3>Przepis</h3>Upiec.<br/></div>"
                      u"<div class=\"inne\"><ul><li><h4>Koszt składników:</h4>średni</li>"
                      u"<li><h4>Czas wykonania:</h4>szybko</li>"
                      u"<li><h4>Liczba porcji:</h4>4</li></ul></div></div>"
                      u"<div class=\"odstep\"></div>"));
    EXPECT_EQ(w[2], Koniec);
}

// Calls WierszPrzepisu directly, with no files or tree, to check how odd field values shape the
// line. The lambdas hold the constant markup, so each case spells out only what differs.
TEST_F(Druk, PrzypadkiWierszy) {
    const QString inne = QStringLiteral("<div class=\"inne\"><ul>");
    const QString koniec = QStringLiteral("</ul></div></div><div class=\"odstep\"></div>");
    const auto koszt = [](const QString& s) {
        return T(u"<li><h4>Koszt składników:</h4>") + s + QStringLiteral("</li>");
    };
    const auto czas = [](const QString& s) {
        return T(u"<li><h4>Czas wykonania:</h4>") + s + QStringLiteral("</li>");
    };
    const auto poczatek = [](const QString& nazwa) {
        return QStringLiteral("<div class=\"naglowek\"></div><h2>") + nazwa +
               QStringLiteral("</h2><div class=\"przepis\">");
    };
    struct Przypadek {
        const char* opis;
        RecipeData dane;
        QString nazwa;
        QString wiersz;
    };
    // Default values already give a cost and a time: both levels are 0, hence "niski" and "szybko"
    // in the first case.
    RecipeData pusty;
    // Blank is not the same as empty here. Empty ingredients and text leave their blocks out
    // altogether, while texts made of blanks still get the two div elements, only without heading
    // or content.
    RecipeData spacje;
    spacje.Skladniki = QStringLiteral("  \r\n ");
    spacje.Tresc = QStringLiteral("\t");
    // A cost of -1 has no word, so its list item stays with nothing after the heading. A time of 2
    // is the last known level, "długo".
    RecipeData poziomy;
    poziomy.PoziomCeny = -1;
    poziomy.PoziomCzasu = 2;
    RecipeData wysokie;
    wysokie.PoziomCeny = 2;
    wysokie.PoziomCzasu = 1;
    // Portions made of blanks count as not given, so the line has no portions item. Calories and
    // source are trimmed at both ends.
    wysokie.IlePorcji = QStringLiteral("  ");
    wysokie.IleKalorii = QStringLiteral(" 500 kcal ");
    // The source is the user's own HTML and goes out unescaped, "&" and "<Ola>" included. The
    // recipe name in the case above, "A & <B>", comes from a file name and is escaped.
    wysokie.Zrodlo = QStringLiteral(" Babcia & <Ola> ");
    const Przypadek przypadki[] = {
        {"puste teksty", pusty, QStringLiteral("Zupa"),
         poczatek(QStringLiteral("Zupa")) + inne + koszt(QStringLiteral("niski")) +
             czas(QStringLiteral("szybko")) + koniec},
        {"same odstępy", spacje, QStringLiteral("Zupa"),
         poczatek(QStringLiteral("Zupa")) +
             QStringLiteral("<div class=\"skladniki\"></div><div class=\"tresc\"></div>") + inne +
             koszt(QStringLiteral("niski")) + czas(QStringLiteral("szybko")) + koniec},
        {"poziomy poza zakresem", poziomy, QStringLiteral("A & <B>"),
         poczatek(QStringLiteral("A &amp; &lt;B&gt;")) + inne + koszt(QString()) + czas(T(u"długo")) +
             koniec},
        {"porcje, kalorie, źródło", wysokie, QStringLiteral("Zupa"),
         poczatek(QStringLiteral("Zupa")) + inne + koszt(QStringLiteral("wysoki")) +
             czas(T(u"średnio")) + T(u"<li><h4>Ilość kalorii:</h4>500 kcal</li>") +
             T(u"<li><h4>Źródło/autor:</h4>Babcia & <Ola></li>") + koniec},
    };
    for (const Przypadek& c : przypadki)
        EXPECT_EQ(druk.WierszPrzepisu(c.nazwa, c.dane, {}), c.wiersz) << c.opis;
    EXPECT_EQ(TDruk::WierszKategorii(QStringLiteral("Ciasta & <desery>")),
              QStringLiteral("<div class=\"kat_naglowek\"></div><h1>Ciasta &amp; &lt;desery&gt;</h1>"
                             "<div class=\"kat_odstep\"></div>"));
}

// Checks which nodes a run visits and in what order. Within a category the subcategories come
// before its own recipes, so Kremy and its Dyniowy precede Barszcz although B sorts before K.
TEST_F(Druk, GalazWKolejnosciDrzewa) {
    for (const char* k : {"Zupy/Barszcz", "Zupy/Kremy/Dyniowy", "Ciasta/Placek"})
        Przepis(QDir::toNativeSeparators(QString::fromUtf8(k)), RecipeData{});
    // A category without recipes still has to get its heading line.
    QDir().mkpath(ksiazka.przepisy + QStringLiteral("Puste"));
    Wczytaj();
    const auto naglowki = [](const QStringList& wiersze) {
        QStringList n;
        // Skips the header line and the closing line, which carry no headings.
        for (const QString& w : wiersze.mid(1, wiersze.size() - 2)) {
            const qsizetype a = w.indexOf(QStringLiteral("<h"));
            // The 4 is the length of "<h1>" or "<h2>". In "<h1>Zupy</h1>" the tag starts at 0 and
            // the closing one at 8, so 8 - 0 - 4 leaves the four letters of "Zupy".
            n << w.mid(a + 4, w.indexOf(QStringLiteral("</h")) - a - 4);
        }
        return n;
    };
    const int zupy = Wezel(QStringLiteral("Zupy"), WezelKategoria);
    EXPECT_EQ(naglowki(Wiersze(Dokument({zupy}, true))),
              QStringList({QStringLiteral("Zupy"), QStringLiteral("Kremy"),
                           QStringLiteral("Dyniowy"), QStringLiteral("Barszcz")}));
    // Without recursion a category gives its own heading and nothing below it.
    EXPECT_EQ(naglowki(Wiersze(Dokument({zupy}, false))), QStringList({QStringLiteral("Zupy")}));
    // A recipe deep down is read from its own folder.
    const int dyniowy =
        Wezel(QStringLiteral("Zupy/Kremy/Dyniowy").replace(QLatin1Char('/'), S), WezelPrzepis);
    EXPECT_EQ(naglowki(Wiersze(Dokument({dyniowy}, true))),
              QStringList({QStringLiteral("Dyniowy")}));
    // Every top-level node, as "print all" does.
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    const QStringList wszystkie = Wiersze(Dokument(glowne, true));
    EXPECT_EQ(naglowki(wszystkie),
              QStringList({QStringLiteral("Ciasta"), QStringLiteral("Placek"),
                           QStringLiteral("Puste"), QStringLiteral("Zupy"), QStringLiteral("Kremy"),
                           QStringLiteral("Dyniowy"), QStringLiteral("Barszcz")}));
    // Index 3 because the header, Ciasta and Placek come before it.
    EXPECT_EQ(wszystkie[3], TDruk::WierszKategorii(QStringLiteral("Puste")));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// Without copying, the document links to the photos where they lie in the cookbook, by file
// address, and no photo folder appears. Covered are the main photo, photos named in the text, and
// the escaping of the address.
TEST_F(Druk, ZdjeciaWydrukuWskazujaPlikiNaMiejscu) {
    // "#", "?" and "%" would end or garble the address; blanks and Polish letters stay.
    const QString nazwa = T(u"Zupa #1 100%? żurek");
    RecipeData dane;
    // Photo 3 exists and photo 9 does not. The tag of a missing photo vanishes without a trace,
    // which leaves "brak ." in the document.
    dane.Tresc = QStringLiteral("Patrz [img3], brak [img9].");
    dane.GlownyId = 3;
    Przepis(QStringLiteral("Zupy") + S + nazwa, dane);
    // A photo named just like the recipe counts as number 0; the others carry their number after
    // "_!picId!".
    const QString zero = Plik(QStringLiteral("Zupy") + S + nazwa + QStringLiteral(".jpg"), "0");
    const QString trzy =
        Plik(QStringLiteral("Zupy") + S + nazwa + QStringLiteral("_!picId!3.jpg"), "3");
    // Its number is not a number, so none of the cases below may pick this file.
    Plik(QStringLiteral("Zupy") + S + nazwa + QStringLiteral("_!picId!x.jpg"), "x");
    Wczytaj();
    const auto adres = [](const QString& plik) {
        QString a = QDir::fromNativeSeparators(plik);
        // The percent sign has to be replaced first. Done last, it would hit the signs just
        // inserted and turn "%23" into "%2523".
        a.replace(QStringLiteral("%"), QStringLiteral("%25"))
            .replace(QStringLiteral("#"), QStringLiteral("%23"))
            .replace(QStringLiteral("?"), QStringLiteral("%3F"));
        // An address always has three slashes after "file:". A path that starts with a slash
        // brings the third itself; one that starts with a drive letter needs it added.
        return (a.startsWith(QLatin1Char('/')) ? QStringLiteral("file://")
                                               : QStringLiteral("file:///")) +
               a;
    };
    const int w = Wezel(QStringLiteral("Zupy") + S + nazwa, WezelPrzepis);
    // Asking with value gives an empty text if the line is missing, so the checks below fail
    // normally instead of reading past the end of the list.
    QString wiersz = Wiersze(Dokument({w}, true)).value(1);
    EXPECT_TRUE(wiersz.contains(QStringLiteral("<img class=\"foto\" src=\"") + adres(trzy) +
                                QStringLiteral("\" alt=\"\" />")))
        << wiersz.toStdString();
    EXPECT_TRUE(wiersz.contains(QStringLiteral("Patrz <img class=\"fotoTresc\" src=\"") +
                                adres(trzy) + QStringLiteral("\" alt=\"\" />, brak .<br/>")))
        << wiersz.toStdString();
    EXPECT_TRUE(wiersz.contains(QStringLiteral("src=\"file:///")));
    EXPECT_FALSE(wiersz.contains(QStringLiteral("file:////")));
    EXPECT_FALSE(wiersz.contains(QLatin1Char('\\')));
    EXPECT_FALSE(QFileInfo::exists(wyjscie + QStringLiteral("pic_files")));

    // The main photo as the photo list picks it from the stored number.
    const struct {
        int glowny;
        // Numbers 3 and 0 name existing photos. Numbers without a photo, 7 and -2, fall back to
        // photo 0, and only -1 turns the main photo off.
        QString plik;
    } glowne[] = {{3, trzy}, {0, zero}, {7, zero}, {-2, zero}, {-1, QString()}};
    for (const auto& g : glowne) {
        dane.GlownyId = g.glowny;
        Przepis(QStringLiteral("Zupy") + S + nazwa, dane);
        wiersz = Wiersze(Dokument({w}, true)).value(1);
        // The closing quote in the searched text matters: the photo in the recipe text has class
        // "fotoTresc" and is still there when the main photo is off.
        if (g.plik.isEmpty())
            EXPECT_FALSE(wiersz.contains(QStringLiteral("class=\"foto\""))) << g.glowny;
        else
            EXPECT_TRUE(wiersz.contains(QStringLiteral("<img class=\"foto\" src=\"") +
                                        adres(g.plik) + QLatin1Char('"')))
                << g.glowny;
    }
}

// Two recipes of the same name in different categories have photos with the same file name. Copied
// into one folder, they need different names, or one would overwrite the other.
TEST_F(Druk, EksportKopiujeZdjeciaPodRoznymiNazwami) {
    RecipeData dane;
    dane.Skladniki = QStringLiteral("[img0] i [img2]");
    dane.GlownyId = 0;
    for (const QString& kat : {QStringLiteral("Zupy"), QStringLiteral("Inne")}) {
        Przepis(kat + S + T(u"Rosół"), dane);
        // The category name after the JPEG start makes each photo recognisable by content, because
        // the test does not fix the names of the copies.
        Plik(kat + S + T(u"Rosół_!picId!0.jpg"), Jpeg + kat.toUtf8());
    }
    Plik(QStringLiteral("Zupy") + S + T(u"Rosół_!picId!2.jpg"), Jpeg + "2");
    Wczytaj();
    const QString plik = wyjscie + QStringLiteral("Przepisy.html");
    druk.KopiujObrazki = true;
    // The folder is derived from the path of the document and lies beside it, which is what makes
    // the relative links work.
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    EXPECT_EQ(druk.FolderObrazkow, wyjscie + QStringLiteral("pic_files"));
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    ASSERT_TRUE(GenerujHTML(druk, drzewo, glowne, true, plik));

    const QStringList kopie = Pliki(druk.FolderObrazkow);
    // Three files for two recipes: photo 0 of each and photo 2 of Zupy. Photo 0 is used twice, as
    // main photo and in the text, yet it is copied once.
    ASSERT_EQ(kopie.size(), 3) << kopie.join(QLatin1Char(' ')).toStdString();
    const QString dokument = QString::fromUtf8(Czytaj(plik));
    QStringList zawartosci;
    for (const QString& k : kopie) {
        // Each copy is linked relatively, by its own name.
        EXPECT_TRUE(dokument.contains(QStringLiteral("src=\"pic_files/") + k + QLatin1Char('"')))
            << k.toStdString();
        // Cutting off the four bytes of the JPEG start leaves the mark written above, such as
        // "Zupy".
        zawartosci << QString::fromUtf8(Czytaj(druk.FolderObrazkow + S + k).mid(Jpeg.size()));
    }
    zawartosci.sort();
    EXPECT_EQ(zawartosci,
              QStringList({QStringLiteral("2"), QStringLiteral("Inne"), QStringLiteral("Zupy")}));
    EXPECT_FALSE(dokument.contains(QStringLiteral("file:")));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// A document that cannot be written gives one error with the phrase, the place and the reason,
// whether the file cannot be created or the writing stops half-way.
TEST_F(Druk, NiezapisywalnyPlikDajeJedenKomunikat) {
    for (const char* k : {"A/a", "A/b", "B/c"})
        Przepis(QDir::toNativeSeparators(QString::fromUtf8(k)), RecipeData{});
    Wczytaj();
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    // The parent folder "brak" is never created, and the run must not create it either.
    const QString plik = wyjscie + QStringLiteral("brak") + S + QStringLiteral("x.html");
    const Wynik wynik = GenerujHTML(druk, drzewo, glowne, true, plik);
    ASSERT_FALSE(wynik);
    EXPECT_EQ(wynik.Blad().Rodzaj, rkBlad);
    // The phrase first, then the file and why: its folder is missing.
    const QString folder = wyjscie + QStringLiteral("brak");
    EXPECT_EQ(wynik.Blad().Tekst(), T(u"Błąd podczas zapisu pliku!\nPlik: ") + plik +
                                        T(u"\nFolder „") + folder + T(u"” nie istnieje."));
    EXPECT_EQ(wynik.Blad().Tytul, T(u"Błąd"));
    EXPECT_FALSE(QFileInfo::exists(plik));

    // A device that fills up while writing: the same failure, with the device's reason.
    PelnyDysk pelny(100);
    const Wynik pelnego = GenerujHTML(druk, drzewo, glowne, true, pelny);
    ASSERT_FALSE(pelnego);
    // A plain device has no file name, so the line with the path is absent and only the reason
    // given by the device follows the phrase.
    EXPECT_EQ(pelnego.Blad().Tekst(),
              T(u"Błąd podczas zapisu pliku!\nPowód: No space left on device"));
    EXPECT_EQ(pelnego.Blad().Tytul, T(u"Błąd"));
    // Core only reports; the caller shows.
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// Drives the steps of TDruk by hand: Rozpocznij, ZapiszWezel for each node, Zakoncz. The target
// keeps its old content until Zakoncz succeeds, so a reader never meets half a document.
TEST_F(Druk, DokumentPojawiaSieDopieroPoZakonczeniu) {
    for (const char* k : {"A/a", "A/b", "B/c"})
        Przepis(QDir::toNativeSeparators(QString::fromUtf8(k)), RecipeData{});
    Wczytaj();
    const QString plik = wyjscie + QStringLiteral("Przepisy.html");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    {
        // Interrupted after two nodes: the older file is untouched all along and afterwards.
        TDruk przerwany(ksiazka);
        // This object goes out of scope without Zakoncz, which amounts to giving the document up.
        ASSERT_TRUE(przerwany.Rozpocznij(plik));
        for (int w : drzewo.Dzieci(DrzewoPrzepisow::Korzen)) {
            przerwany.ZapiszWezel(drzewo, w, true);
            EXPECT_EQ(Czytaj(plik), QByteArray("stary"));
        }
    }
    EXPECT_EQ(Czytaj(plik), QByteArray("stary"));
    // Hidden files count in this listing, so it also proves that the interrupted run left no
    // temporary file.
    EXPECT_EQ(Pliki(wyjscie), QStringList({QStringLiteral("Przepisy.html")}));

    ASSERT_TRUE(druk.Rozpocznij(plik));
    for (int w : drzewo.Dzieci(DrzewoPrzepisow::Korzen))
        druk.ZapiszWezel(drzewo, w, true);
    // All nodes are written by now, and still the old file stands; only the next call replaces it.
    EXPECT_EQ(Czytaj(plik), QByteArray("stary"));
    ASSERT_TRUE(druk.Zakoncz());
    // Between the header and the closing line stand five node lines: category A with a and b,
    // category B with c.
    EXPECT_EQ(Wiersze(Czytaj(plik)).size(), 1 + 5 + 1);
    EXPECT_EQ(Pliki(wyjscie), QStringList({QStringLiteral("Przepisy.html")}));
}

// A photo that cannot be copied stops the whole run, and the document from an earlier run survives
// it.
TEST_F(Druk, NieudanaKopiaZdjeciaPrzerywaBezDokumentu) {
    RecipeData dane;
    dane.GlownyId = 0;
    Przepis(QStringLiteral("Zupa"), dane);
    Plik(QStringLiteral("Zupa.jpg"), Jpeg + "0");
    Wczytaj();
    // The photo folder cannot be made: a file stands where its parent should be.
    const QString zajete = wyjscie + QStringLiteral("plik");
    {
        QFile f(zajete);
        // Opening for writing is enough to create the empty file that blocks the photo folder.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString plik = wyjscie + QStringLiteral("Zupa.html");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    druk.KopiujObrazki = true;
    // The path runs through a regular file, so no folder can be made there.
    druk.FolderObrazkow = zajete + S + QStringLiteral("pic_files");
    const Wynik wynik =
        GenerujHTML(druk, drzewo, {Wezel(QStringLiteral("Zupa"), WezelPrzepis)}, true, plik);
    ASSERT_FALSE(wynik);
    EXPECT_EQ(wynik.Blad().Rodzaj, rkBlad);
    EXPECT_TRUE(wynik.Blad().Tekst().startsWith(T(u"Nie udało się zapisać kopii zdjęcia: ")))
        << wynik.Blad().Tekst().toStdString();
    EXPECT_EQ(wynik.Blad().Tytul, T(u"Błąd"));
    EXPECT_EQ(Czytaj(plik), QByteArray("stary"));
    // Nothing was added to the folder. Capitals sort before small letters, so "Zupa.html" comes
    // ahead of "plik".
    EXPECT_EQ(Pliki(wyjscie), QStringList({QStringLiteral("Zupa.html"), QStringLiteral("plik")}));
}

// A recipe that cannot be read late in the run must undo what the earlier ones caused. Category A
// comes first and has a good photo to copy; the broken recipe sits in B.
TEST_F(Druk, NieczytelnyPrzepisPrzerywaIZabieraKopie) {
    RecipeData dane;
    dane.GlownyId = 0;
    Przepis(QStringLiteral("A") + S + QStringLiteral("Dobry"), dane);
    Plik(QStringLiteral("A") + S + QStringLiteral("Dobry.jpg"), Jpeg + "0");
    // An old-format file whose cost is not a number cannot be read.
    Plik(QStringLiteral("B") + S + QStringLiteral("Zepsuty.txt"),
         "a\r\n%#%\r\nb\r\n%#%\r\nc\r\n%#%\r\n abc \r\n");
    Wczytaj();
    const QString plik = wyjscie + QStringLiteral("Przepisy.html");
    druk.KopiujObrazki = true;
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    const Wynik wynik = GenerujHTML(druk, drzewo, glowne, true, plik);
    ASSERT_FALSE(wynik);
    // The message quotes the value that could not be read.
    EXPECT_TRUE(wynik.Blad().Tekst().contains(QStringLiteral("abc")))
        << wynik.Blad().Tekst().toStdString();
    EXPECT_FALSE(QFileInfo::exists(plik));
    // The run takes back the photo folder it made, not just the copies in it.
    EXPECT_FALSE(QFileInfo::exists(druk.FolderObrazkow));
    EXPECT_TRUE(Pliki(wyjscie).isEmpty());
}

// Checks that reading ahead keeps each recipe's content with its own heading and in tree order.
TEST_F(Druk, DuzaGalazWKolejnosciZTresciaKazdegoPrzepisu) {
    // More recipes than one block of reading ahead, in many folders.
    for (int k = 0; k < 30; ++k) {
        // Padding to two digits makes the order by name equal to the order by number; without it
        // "K10" would come before "K2".
        const QString kategoria = QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0'));
        for (int n = 0; n < 60; ++n) {
            RecipeData dane;
            const QString nazwa = QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0'));
            // Each recipe carries its own category and name as its ingredient, for example
            // "K03/P07", so content that lands under another heading is noticed.
            dane.Skladniki = QStringLiteral("*") + kategoria + QLatin1Char('/') + nazwa;
            Przepis(kategoria + S + nazwa, dane);
        }
    }
    Wczytaj();
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    const QStringList wiersze = Wiersze(Dokument(glowne, true));
    // Each of the 30 categories gives its heading and 60 recipes, 61 lines; with the header and
    // the closing line that makes 1832.
    ASSERT_EQ(wiersze.size(), 1 + 30 * 61 + 1);
    // Starts behind the header line and moves on by one for each expected node.
    int i = 1;
    for (int k = 0; k < 30; ++k) {
        const QString kategoria = QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(wiersze[i++], TDruk::WierszKategorii(kategoria));
        for (int n = 0; n < 60; ++n) {
            const QString nazwa = QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0'));
            const QString& w = wiersze[i++];
            // ASSERT ends the test at the first mismatch; one shifted line would otherwise repeat
            // the failure for every recipe after it.
            ASSERT_TRUE(w.contains(QStringLiteral("<h2>") + nazwa + QStringLiteral("</h2>")));
            ASSERT_TRUE(w.contains(QStringLiteral("<li>") + kategoria + QLatin1Char('/') + nazwa +
                                   QStringLiteral("</li>")))
                << w.toStdString();
        }
    }
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// Entries named like recipes that are no regular files must neither block a document nor
// fill the memory: a pipe nobody writes to and a link to an endless device.
TEST_F(Druk, PlikiSpecjalneNieBlokujaDokumentu) {
    RecipeData d;
    d.Skladniki = QStringLiteral("*buraki");
    Przepis(QStringLiteral("Zupy") + S + QStringLiteral("Barszcz"), d);
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ksiazka.przepisy + QStringLiteral("Zupy/Rura.txt")), 0600),
              0);
    // Reading /dev/zero never reaches an end, so a reader that trusts the end of file would go on
    // for ever.
    ASSERT_EQ(::symlink("/dev/zero",
                        QFile::encodeName(ksiazka.przepisy + QStringLiteral("Zupy/Zera.txt"))),
              0);
    Wczytaj();
    auto wynik = std::async(std::launch::async, [this] {
        return Wiersze(Dokument({Wezel(QStringLiteral("Zupy"), WezelKategoria)}, true));
    });
    ASSERT_EQ(wynik.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const QStringList wiersze = wynik.get();
    ASSERT_EQ(wiersze.size(), 6); // header, category, three recipes, end
    EXPECT_TRUE(wiersze.join(QString()).contains(QStringLiteral("<li>buraki</li>")));
    // The pipe keeps its place in the document: its name appears although there is no text to read
    // from it.
    EXPECT_TRUE(wiersze.join(QString()).contains(QStringLiteral("Rura")));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// Names come from file names, which others can choose: in the document they are text. What
// the user typed into the recipe stays their own HTML. A photo path that holds a quote
// cannot leave its attribute, and "%", "#", "?" stay percent-encoded.
TEST_F(Druk, NazwyIAtrybutyJakoTekst) {
    // A name that would be a working image tag if it reached the page unescaped.
    const QString wrogi = QStringLiteral("<img src=x onerror=alert(9)>");
    const QString kategoria = QStringLiteral("<b onclick=x>Kat & \"'");
    // The first quote would close the src attribute and let the rest become an attribute of its
    // own. The tail "#1?%" tests the encoding of the address at the same time.
    const QString cytat = QStringLiteral("Zupa \" onerror=\"alert(1) #1?%");
    RecipeData dane;
    // Photo 0 stands in the text and is also the main photo below, so its address has to appear
    // twice.
    dane.Tresc = QStringLiteral("<i>moje</i> [img0]");
    dane.GlownyId = 0;
    Przepis(kategoria + S + wrogi, dane);
    Przepis(kategoria + S + cytat, dane);
    Plik(kategoria + S + cytat + QStringLiteral(".jpg"), Jpeg);
    Wczytaj();
    // The address is built in two ways, relative for copies and absolute for photos left in place,
    // and both have to be escaped.
    for (bool kopie : {false, true}) {
        SCOPED_TRACE(kopie);
        druk.KopiujObrazki = kopie;
        druk.FolderObrazkow = wyjscie + QStringLiteral("pic_files");
        const QString dokument = QString::fromUtf8(
            Dokument({Wezel(kategoria, WezelKategoria)}, true));
        EXPECT_TRUE(dokument.contains(
            QStringLiteral("<h1>&lt;b onclick=x&gt;Kat &amp; &quot;&#39;</h1>")));
        EXPECT_TRUE(
            dokument.contains(QStringLiteral("<h2>&lt;img src=x onerror=alert(9)&gt;</h2>")));
        // In a heading "#", "?" and "%" are ordinary characters; only the quotes are replaced.
        EXPECT_TRUE(dokument.contains(
            QStringLiteral("<h2>Zupa &quot; onerror=&quot;alert(1) #1?%</h2>")));
        EXPECT_FALSE(dokument.contains(QStringLiteral("<img src=x")));
        EXPECT_FALSE(dokument.contains(QStringLiteral("<b onclick")));
        EXPECT_FALSE(dokument.contains(QStringLiteral("\" onerror=\"")));
        EXPECT_TRUE(dokument.contains(QStringLiteral("<i>moje</i>")));
        // Blanks stay, quotes become &quot;, and "#1?%" becomes "%231%3F%25". For photos left in
        // place only the end of the address is compared, because its beginning depends on the
        // folder of the test run.
        const QString src = kopie ? QStringLiteral("src=\"pic_files/Zupa &quot; "
                                                   "onerror=&quot;alert(1) %231%3F%25.jpg\"")
                                  : QStringLiteral("Zupa &quot; onerror=&quot;alert(1) "
                                                   "%231%3F%25.jpg\" alt=\"\" />");
        EXPECT_EQ(dokument.count(src), 2) << dokument.toStdString();
    }
}

// An export copies only JPEG images that are regular files of the cookbook itself; a photo
// that is a link to a file outside (a secret text went out as a photo) or a file that is
// not a JPEG image is left out with a note, and the outside stays as it was.
TEST_F(Druk, EksportKopiujeTylkoZdjeciaJpegZKsiazki) {
    const QString obcy = p.Korzen() + QStringLiteral("Obcy") + S;
    QDir().mkpath(obcy);
    const QByteArray sekret = "haslo=tajne\n";
    {
        QFile f(obcy + QStringLiteral("sekret.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sekret);
        QFile j(obcy + QStringLiteral("obcy.jpg"));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly));
        j.write(Jpeg + "obcy");
    }
    RecipeData dane;
    dane.Tresc = QStringLiteral("[img1][img2][img3]");
    dane.GlownyId = 0;
    Przepis(QStringLiteral("Barszcz"), dane);
    // The main photo, number 0, is a link to a text file outside the recipe folder.
    ASSERT_EQ(::symlink(QFile::encodeName(obcy + QStringLiteral("sekret.txt")).constData(),
                        QFile::encodeName(ksiazka.przepisy + QStringLiteral("Barszcz.jpg"))),
              0);
    // The target is a proper JPEG this time, so it is the place outside the cookbook that rules it
    // out, not the content.
    ASSERT_EQ(::symlink(QFile::encodeName(obcy + QStringLiteral("obcy.jpg")).constData(),
                        QFile::encodeName(ksiazka.przepisy + QStringLiteral("Barszcz_!picId!1.jpg"))),
              0);
    // The reverse case: a regular file in the right place whose content does not begin like a
    // JPEG.
    Plik(QStringLiteral("Barszcz_!picId!2.jpg"), "to nie jest obraz");
    Plik(QStringLiteral("Barszcz_!picId!3.jpg"), Jpeg + "3");
    Wczytaj();
    const QString plik = wyjscie + QStringLiteral("Przepisy.html");
    druk.KopiujObrazki = true;
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    // Photos that are left out do not make the run fail; they are reported through Pominiete.
    ASSERT_TRUE(GenerujHTML(druk, drzewo, {Wezel(QStringLiteral("Barszcz"), WezelPrzepis)}, true,
                            plik));
    const QStringList kopie = Pliki(druk.FolderObrazkow);
    ASSERT_EQ(kopie, QStringList({QStringLiteral("Barszcz_!picId!3.jpg")}));
    EXPECT_EQ(Czytaj(druk.FolderObrazkow + S + kopie[0]), Jpeg + "3");
    const QString dokument = QString::fromUtf8(Czytaj(plik));
    // Only photo 3 keeps its image element. The other three leave no empty element or broken link
    // behind.
    EXPECT_EQ(dokument.count(QStringLiteral("<img ")), 1);
    EXPECT_FALSE(dokument.contains(QStringLiteral("haslo")));
    const QStringList pominiete = druk.Pominiete();
    // The notes follow the order of use: main photo 0 first, then 1 and 2 from the text. Each has
    // the path, a colon and the reason.
    ASSERT_EQ(pominiete.size(), 3) << pominiete.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pominiete[0].startsWith(ksiazka.przepisy + QStringLiteral("Barszcz.jpg: ")));
    EXPECT_TRUE(pominiete[0].endsWith(T(u"leży poza folderem przepisów")));
    EXPECT_TRUE(pominiete[1].endsWith(T(u"leży poza folderem przepisów")));
    EXPECT_TRUE(pominiete[2].endsWith(QStringLiteral("nie jest obrazem JPEG")));
    // The outside folder byte for byte as it was.
    EXPECT_EQ(Pliki(obcy), QStringList({QStringLiteral("obcy.jpg"), QStringLiteral("sekret.txt")}));
    EXPECT_EQ(Czytaj(obcy + QStringLiteral("sekret.txt")), sekret);
    EXPECT_EQ(Czytaj(obcy + QStringLiteral("obcy.jpg")), Jpeg + "obcy");
}

// A write that fails part-way (a full disk) takes back the photos the run copied.
TEST_F(Druk, NieudanyZapisZabieraKopieZdjec) {
    RecipeData dane;
    dane.GlownyId = 0;
    dane.Tresc = QString(200, QLatin1Char('x'));
    for (const char* n : {"A", "B", "C"}) {
        Przepis(QString::fromLatin1(n), dane);
        Plik(QString::fromLatin1(n) + QStringLiteral(".jpg"), Jpeg);
    }
    Wczytaj();
    druk.KopiujObrazki = true;
    druk.FolderObrazkow = wyjscie + QStringLiteral("pic_files");
    // Without a style the head takes 358 bytes and fits. The 142 bytes left are too few for a
    // recipe with 200 letters of text, so writing fails only once recipes, and with them photos,
    // are being handled.
    PelnyDysk pelny(500);
    std::vector<int> glowne(drzewo.Dzieci(DrzewoPrzepisow::Korzen));
    const Wynik wynik = GenerujHTML(druk, drzewo, glowne, true, pelny);
    ASSERT_FALSE(wynik);
    // One failure gives one error; taking back the copies adds none.
    EXPECT_EQ(wynik.Bledy().size(), 1);
    EXPECT_TRUE(wynik.Blad().Tekst().startsWith(T(u"Błąd podczas zapisu pliku!")));
    EXPECT_FALSE(QFileInfo::exists(druk.FolderObrazkow));
    EXPECT_TRUE(Pliki(wyjscie).isEmpty());
}

// A recipe file over the size limit stops the document with an error naming the file and its
// size; it is never written as an empty recipe.
TEST_F(Druk, ZaDuzyPrzepisToBladZNazwaIWielkoscia) {
    Przepis(QStringLiteral("Zupy") + S + QStringLiteral("Barszcz"), RecipeData{});
    const QString duzy = Przepis(QStringLiteral("Zupy") + S + QStringLiteral("Duzy"), RecipeData{});
    {
        QFile f(duzy); // sparse: takes no room on the disk
        // One byte over the limit is the smallest size that has to be refused.
        ASSERT_TRUE(f.resize(NajwiekszyPlikTekstowy + 1));
    }
    Wczytaj();
    const QString plik = wyjscie + QStringLiteral("Przepisy.html");
    const Wynik wynik =
        GenerujHTML(druk, drzewo, {Wezel(QStringLiteral("Zupy"), WezelKategoria)}, true, plik);
    ASSERT_FALSE(wynik);
    ASSERT_EQ(wynik.Bledy().size(), 1);
    const QString tekst = wynik.Blad().Tekst();
    EXPECT_TRUE(tekst.contains(duzy)) << tekst.toStdString();
    // The size in the message is the real one in bytes, as plain digits.
    EXPECT_TRUE(tekst.contains(QString::number(NajwiekszyPlikTekstowy + 1)));
    // Barszcz in the same category is readable, but one refused recipe is enough to leave no
    // document at all.
    EXPECT_FALSE(QFileInfo::exists(plik));
}
