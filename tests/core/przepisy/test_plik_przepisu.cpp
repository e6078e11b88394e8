/*
 * Checks how a recipe goes from RecipeData to bytes on the disk and back. Przepis builds the data,
 * ZapiszPrzepis trims it and writes the sections in a fixed order, and WczytajPrzepis or its
 * variants for a path, a device or bytes return a WynikWczytania whose Stan tells a recipe that
 * was read from a file that was not opened and from an error. Further tests feed hand-written
 * bytes to the reader, in the sectioned format and in the older one split by %#%. Tests of refused
 * saves compare the file's bytes afterwards, since the old content has to survive.
 */
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/PlikPrzepisu.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>

#include <chrono>
#include <cstring>
#include <future>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QChar S = QDir::separator();

QByteArray Bajty(const QString& plik) {
    return CzytajPlik(plik, "<brak pliku>");
}

// The bytes go to the disk unchanged, so every line end and odd byte reaches the reader. EXPECT
// lets the function go on to its return, as an ASSERT cannot stand in one with a result.
RecipeData Czytaj(const QByteArray& tresc, bool gwiazdki = false) {
    PlatformaTestowa p;
    const WynikWczytania w =
        WczytajPlikPrzepisu(p.Zapisz(QStringLiteral("p.txt"), tresc), gwiazdki);
    EXPECT_EQ(w.Stan, WynikWczytania::Wczytany) << w.Tekst.toStdString();
    return w.Dane;
}

RecipeData Przepis(const char* skladniki, const char* tresc, const char* zrodlo, int cena, int czas,
                   const char* porcje, const char* kalorie, int glowny) {
    RecipeData d;
    d.Skladniki = QString::fromUtf8(skladniki);
    d.Tresc = QString::fromUtf8(tresc);
    d.Zrodlo = QString::fromUtf8(zrodlo);
    d.PoziomCeny = cena;
    d.PoziomCzasu = czas;
    d.IlePorcji = QString::fromUtf8(porcje);
    d.IleKalorii = QString::fromUtf8(kalorie);
    d.GlownyId = glowny;
    return d;
}

// Goes field by field so that a failure names the field; a field added to RecipeData needs a line
// here too, or the tables that use this will not notice it.
void PorownajPrzepisy(const RecipeData& a, const RecipeData& b) {
    EXPECT_EQ(a.Skladniki, b.Skladniki);
    EXPECT_EQ(a.Tresc, b.Tresc);
    EXPECT_EQ(a.Zrodlo, b.Zrodlo);
    EXPECT_EQ(a.PoziomCeny, b.PoziomCeny);
    EXPECT_EQ(a.PoziomCzasu, b.PoziomCzasu);
    EXPECT_EQ(a.IlePorcji, b.IlePorcji);
    EXPECT_EQ(a.IleKalorii, b.IleKalorii);
    EXPECT_EQ(a.GlownyId, b.GlownyId);
}

const QByteArray Naglowek = "{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n";

} // namespace

// The 18 lines are the header, 8 sections of a marker and one line each, and the end marker. Here
// the recipe takes 3 lines instead of 1, so 20 are expected.
TEST(PlikPrzepisu, ZapisPiszeOsiemnascieWierszyWUtf8ZCrLf) {
    PlatformaTestowa p;
    KomunikatyTestowe k;
    // The editor gives LF line ends; blanks and blank lines around each text are not stored.
    const RecipeData dane = Przepis("\n  \t", " Krok 1\n\nKrok 2 \n\n", "  Babcia Zofia  ", 2, 1,
                                    " 4 ", "\t300 kcal", -1);
    // Ingredients of blanks only still leave one empty line under their marker; the empty line
    // between the two steps is part of the text and stays.
    ASSERT_TRUE(ZapiszPrzepis(QStringLiteral("Zupa żurek"), dane, p.Korzen()));
    const QByteArray oczekiwane = Naglowek + "{#{ingredients}#}\r\n"
                                             "\r\n"
                                             "{#{recipe}#}\r\n"
                                             "Krok 1\r\n"
                                             "\r\n"
                                             "Krok 2\r\n"
                                             "{#{source}#}\r\n"
                                             "Babcia Zofia\r\n"
                                             "{#{cost}#}\r\n"
                                             "2\r\n"
                                             "{#{time}#}\r\n"
                                             "1\r\n"
                                             "{#{portions}#}\r\n"
                                             "4\r\n"
                                             "{#{calories}#}\r\n"
                                             "300 kcal\r\n"
                                             "{#{mainPhotoId}#}\r\n"
                                             "-1\r\n"
                                             "{#{eof}#}\r\n";
    EXPECT_EQ(Bajty(p.Korzen() + QStringLiteral("Zupa żurek.txt")), oczekiwane);
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST(PlikPrzepisu, ZapisanyPrzepisWracaPrzyciety) {
    PlatformaTestowa p;
    const QString folder = p.Korzen() + QStringLiteral("Przepisy") + S;
    // Saving does not create folders, so Zupy has to exist first.
    QDir().mkpath(folder + QStringLiteral("Zupy"));
    const QString klucz = QStringLiteral("Zupy") + S + QStringLiteral("Żurek");
    const struct {
        const char* nazwa;
        // Only the outer edges are cut: the first case loses the indent before mąka but keeps the
        // one before jajka. A lone LF comes back as CRLF.
        RecipeData zapisany;
        RecipeData odczytany;
    } przypadki[] = {
        {"wszystkie pola",
         Przepis("\r\n  mąka\r\n  jajka  \r\n\r\n", "\tWymieszać.\r\n\r\n  Upiec.\r\n", " x ", 1, 2,
                 "6", "  ", 3),
         Przepis("mąka\r\n  jajka", "Wymieszać.\r\n\r\n  Upiec.", "x", 1, 2, "6", "", 3)},
        {"puste skladniki", Przepis("", "a", "", 0, 0, "", "", -2),
         Przepis("", "a", "", 0, 0, "", "", -2)},
        {"pusta linia w tresci", Przepis("", "a\n\nb", "", 0, 0, "", "", 0),
         Przepis("", "a\r\n\r\nb", "", 0, 0, "", "", 0)},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        ASSERT_TRUE(ZapiszPrzepis(klucz, c.zapisany, folder));
        const WynikWczytania w = WczytajPrzepis(klucz, false, folder);
        ASSERT_TRUE(w.Udany());
        PorownajPrzepisy(w.Dane, c.odczytany);
    }
}

TEST(PlikPrzepisu, OdczytWersji2) {
    const QByteArray reszta = "{#{ingredients}#}\r\nmąka\r\n{#{eof}#}\r\n";
    // Text under no section, as "przed" here, is dropped, and so is everything after the end
    // marker; a file without that marker is still accepted. A section opened twice is joined, so a
    // and b give two lines of one text. CR, LF and CRLF each end a line.
    const struct {
        const char* nazwa;
        QByteArray plik;
        // Sections that are absent leave empty text and 0. The reader keeps outer blanks, as in "
        // 100  ": trimming belongs to the save.
        RecipeData oczekiwany;
    } przypadki[] = {
        {"naglowek w spacjach", "  \t{#{Tarvel przepisy. Recipe file/v2.0}#} \r\n" + reszta,
         Przepis("mąka", "", "", 0, 0, "", "", 0)},
        // Anything before the header, a byte-order mark too, makes it an old file.
        {"znak BOM", "\xEF\xBB\xBF" + Naglowek + "{#{ingredients}#}\r\nx\r\n",
         Przepis("ď»ż{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{ingredients}#}\r\nx", "", "", 0,
                 0, "", "", 0)},
        {"tekst przed naglowkiem", "x " + Naglowek + "{#{source}#}\r\n",
         Przepis("x {#{Tarvel przepisy. Recipe file/v2.0}#}\r\n{#{source}#}", "", "", 0, 0, "", "",
                 0)},
        {"brak eof",
         Naglowek + "{#{recipe}#}\r\nkrok\r\n{#{calories}#}\r\n  100  \r\n{#{mainPhotoId}#}\r\n7",
         Przepis("", "krok", "", 0, 0, "", "  100  ", 7)},
        {"tekst po eof", Naglowek + "{#{source}#}\r\nja\r\n{#{eof}#}\r\n{#{source}#}\r\nktoś\r\n",
         Przepis("", "", "ja", 0, 0, "", "", 0)},
        // A repeat of the current marker is text; another marker switches the section.
        {"powtorzony znacznik",
         Naglowek + "{#{recipe}#}\r\na\r\n  {#{recipe}#}\r\nb\r\n{#{source}#}\r\nc\r\n",
         Przepis("", "a\r\n  {#{recipe}#}\r\nb", "c", 0, 0, "", "", 0)},
        {"sekcje w innej kolejnosci i dwa razy",
         Naglowek + "przed\r\n{#{time}#}\r\n1\r\n{#{ingredients}#}\r\na\r\n{#{portions}#}\r\n2"
                    "\r\n{#{ingredients}#}\r\nb\r\n",
         Przepis("a\r\nb", "", "", 0, 1, "2", "", 0)},
        {"zakonczenia LF i CR", Naglowek + "{#{ingredients}#}\na\rb\n{#{cost}#}\r\n2",
         Przepis("a\r\nb", "", "", 2, 0, "", "", 0)},
        {"brak sekcji", Naglowek, Przepis("", "", "", 0, 0, "", "", 0)},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        PorownajPrzepisy(Czytaj(c.plik), c.oczekiwany);
    }
}

TEST(PlikPrzepisu, PoziomyIGlownyIdWersji2) {
    // Levels run from 0 to 2 and anything else becomes 0: 5, -1, abc, 1.5 or two lines. Blanks
    // around a level and a plus sign are accepted, but the photo id is stricter: "10 " with a
    // blank after it gives 0. Negative ids such as -2 are kept.
    const struct {
        const char* cena;
        const char* czas;
        const char* glowny;
        int oczekiwanaCena;
        int oczekiwanyCzas;
        int oczekiwanyGlowny;
    } przypadki[] = {
        {"5", "-1", "10", 0, 0, 10},    {"abc", "", "-1", 0, 0, -1},
        {" 2 ", "\t1", "-2", 2, 1, -2}, {"1.5", "+2", "10 ", 0, 2, 0},
        {"2\r\n1", "0", "x", 0, 0, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.cena);
        const RecipeData d = Czytaj(Naglowek + "{#{cost}#}\r\n" + c.cena + "\r\n{#{time}#}\r\n" +
                                    c.czas + "\r\n{#{mainPhotoId}#}\r\n" + c.glowny + "\r\n");
        EXPECT_EQ(d.PoziomCeny, c.oczekiwanaCena);
        EXPECT_EQ(d.PoziomCzasu, c.oczekiwanyCzas);
        EXPECT_EQ(d.GlownyId, c.oczekiwanyGlowny);
    }
}

TEST(PlikPrzepisu, OdczytStaregoFormatu) {
    // Here order alone tells the sections apart: ingredients, recipe, source, cost, time,
    // portions, calories; text after the seventh separator is ignored. Of several source lines the
    // last one stays, " Autor 2 " with its blanks. The format has no photo id, so it reads as 0.
    const struct {
        const char* nazwa;
        // In kiełbasą the letters b and a are written as hex escapes, since plain ones after \xB3
        // would be read as further digits of that escape.
        QByteArray plik;
        // When set, each line of ingredients and recipe that is not empty gets a star in front,
        // before its own indent: "  b" becomes "*  b".
        bool gwiazdki;
        RecipeData oczekiwany;
    } przypadki[] = {
        {"z gwiazdkami", "a\r\n  b\r\n\r\n%#%\r\nc\r\n", true,
         Przepis("*a\r\n*  b\r\n", "*c", "", 0, 0, "", "", 0)},
        {"bez gwiazdek", "a\r\n  b\r\n\r\n%#%\r\nc\r\n", false,
         Przepis("a\r\n  b\r\n", "c", "", 0, 0, "", "", 0)},
        {"wszystkie sekcje",
         "s\r\n %#% \r\nt\r\n%#%\r\nAutor 1\r\n Autor 2 \r\n%#%\r\n 2 \r\n%#%\r\n1\r\n%#%\r\n"
         "4 osoby\r\n%#%\r\n500\r\n%#%\r\nnadmiar\r\n",
         true, Przepis("*s", "*t", " Autor 2 ", 2, 1, "4 osoby", "500", 0)},
        {"poziom poza zakresem", "%#%\r\n%#%\r\n%#%\r\n3\r\n%#%\r\n-1\r\n", false,
         Przepis("", "", "", 0, 0, "", "", 0)},
        {"pusty plik", "", false, Przepis("", "", "", 0, 0, "", "", 0)},
        {"Windows-1250", "\xAFurek\r\n%#%\r\nkie\xB3\x62\x61s\xB9 i \x9Cmietan\xB9\r\n", false,
         Przepis("Żurek", "kiełbasą i śmietaną", "", 0, 0, "", "", 0)},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        PorownajPrzepisy(Czytaj(c.plik, c.gwiazdki), c.oczekiwany);
    }
}

TEST(PlikPrzepisu, BlednaLiczbaWStarymFormacieNieDajePrzepisu) {
    PlatformaTestowa p;
    // Unlike the sectioned format, where a bad level turns into 0, here text that is no number
    // fails the whole read. An empty line counts as no number, while 3 or -1 are numbers and only
    // fall back to 0.
    const struct {
        QByteArray plik;
        const char* wiersz;
    } przypadki[] = {
        {"mąka\r\n%#%\r\ntekst\r\n%#%\r\nja\r\n%#%\r\n abc \r\n", "„abc”"},
        {"a\r\n%#%\r\n%#%\r\n%#%\r\n1\r\n%#%\r\n\r\n", "„”"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wiersz);
        const QString plik = p.Zapisz(QStringLiteral("stary.txt"), c.plik);
        const WynikWczytania w = WczytajPlikPrzepisu(plik, false);
        EXPECT_FALSE(w.Udany());
        EXPECT_EQ(w.Stan, WynikWczytania::Blad);
        EXPECT_TRUE(w.Tekst.contains(QString::fromUtf8(c.wiersz))) << w.Tekst.toStdString();
        // Nothing half-read is handed on.
        EXPECT_EQ(w.Dane, RecipeData());
    }
}

TEST(PlikPrzepisu, BrakPlikuNieJestBledem) {
    PlatformaTestowa p;
    const WynikWczytania w = WczytajPrzepis(QStringLiteral("Nie ma"), false, p.Korzen());
    // A state of its own and no message: the caller can tell an absent recipe from one that could
    // not be read.
    EXPECT_EQ(w.Stan, WynikWczytania::NieOtwarty);
    EXPECT_TRUE(w.Tekst.isEmpty());
}

TEST(PlikPrzepisu, NieudanyZapisZostawiaStaryPlik) {
    PlatformaTestowa p;
    KomunikatyTestowe k;
    const QString folder = p.Korzen() + QStringLiteral("Przepisy") + S;
    const QByteArray stary = Naglowek + "{#{ingredients}#}\r\nstare składniki\r\n{#{eof}#}\r\n";
    const QString plik = p.Zapisz(QStringLiteral("Przepisy/Zupa.txt"), stary);
    // The write stops half-way, as when the disk fills up.
    const PisarzPliku przerwany = [](QIODevice& u, const QByteArray& b) {
        u.write(b.left(b.size() / 2));
        return false;
    };
    const RecipeData nowy = Przepis("nowe", "nowa treść", "", 1, 1, "", "", -1);
    // The writer is passed in, so the failure happens at a known point: half of the bytes are out
    // when it returns false.
    const Wynik wynik = ZapiszPrzepis(QStringLiteral("Zupa"), nowy, folder, przerwany);
    EXPECT_EQ(Bajty(plik), stary);
    // Hidden files are listed too, so a leftover partial file with a dot name would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Zupa.txt")});
    ASSERT_FALSE(wynik);
    ASSERT_EQ(wynik.Bledy().size(), 1);
    EXPECT_EQ(wynik.Blad().Rodzaj, rkBlad);
    // The phrase, then the file and why.
    const QString fraza = QStringLiteral("Nie udało się zapisać pliku! Sprawdź, czy nie jest w "
                                         "użyciu lub tylko do odczytu.");
    const QStringList wiersze = wynik.Blad().Tekst().split(QLatin1Char('\n'));
    EXPECT_EQ(wiersze.value(0), fraza);
    EXPECT_EQ(wiersze.value(1), QStringLiteral("Plik: ") + QDir::toNativeSeparators(plik));
    // The writer stopped without a reason of the system's: none is made up.
    EXPECT_EQ(wiersze.size(), 2);
    EXPECT_EQ(wynik.Blad().Tytul, QStringLiteral("Błąd"));

    // A folder that does not exist cannot take the file at all, and the message says so.
    const Wynik brak =
        ZapiszPrzepis(QStringLiteral("Brak") + S + QStringLiteral("Zupa"), nowy, folder);
    ASSERT_FALSE(brak);
    EXPECT_TRUE(brak.Blad().Tekst().startsWith(fraza + QStringLiteral("\nPlik: ")));
    EXPECT_TRUE(brak.Blad().Tekst().endsWith(
        QString::fromUtf16(u"\nFolder „") + QDir::toNativeSeparators(QDir::cleanPath(folder)) +
        S + QString::fromUtf16(u"Brak” nie istnieje.")))
        << brak.Blad().Tekst().toStdString();
    EXPECT_TRUE(k.Pokazane.isEmpty());

    // The failed try must not block the next one: the same key saves, with the exact bytes
    // TrescPlikuPrzepisu makes.
    ASSERT_TRUE(ZapiszPrzepis(QStringLiteral("Zupa"), nowy, folder));
    EXPECT_EQ(Bajty(plik), TrescPlikuPrzepisu(nowy));
}

TEST(PlikPrzepisu, PrzepisOtwartyBezZdjecZapisujeMinusDwa) {
    PlatformaTestowa p;
    const QString folder = p.Korzen();
    const QString klucz = QStringLiteral("Zupa");
    // An old-format file holds no photo id, so GlownyId is read as 0 and the -2 below can only
    // come from TFotosy.
    p.Zapisz(QStringLiteral("Zupa.txt"), "a\r\n%#%\r\nb\r\n");
    TFotosy fotosy;
    WynikWczytania w = WczytajPrzepis(klucz, false, folder);
    ASSERT_TRUE(w.Udany());
    fotosy.Zaladuj(folder + klucz, false, w.Dane.GlownyId);
    RecipeData dane = w.Dane;
    // The id goes from the photos back into the data before the save; without this step 0 would be
    // stored.
    dane.GlownyId = fotosy.GlownyId();
    ASSERT_TRUE(ZapiszPrzepis(klucz, dane, folder));
    EXPECT_TRUE(Bajty(folder + QStringLiteral("Zupa.txt"))
                    .contains("{#{mainPhotoId}#}\r\n-2\r\n{#{eof}#}\r\n"));

    // Photos that turn up later: the first one found becomes the main photo.
    QImage obraz(16, 16, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    // Photo 4 is written before photo 2, yet 2 is expected as the main one, at position 0: the
    // number decides, not the order of writing.
    ASSERT_TRUE(obraz.save(folder + QStringLiteral("Zupa_!picId!4.jpg")));
    ASSERT_TRUE(obraz.save(folder + QStringLiteral("Zupa_!picId!2.jpg")));
    w = WczytajPrzepis(klucz, false, folder);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Dane.GlownyId, -2);
    fotosy.Zaladuj(folder + klucz, true, w.Dane.GlownyId);
    EXPECT_EQ(fotosy.GlownyId(), 2);
    EXPECT_EQ(fotosy.Wybrany(), 0);
}

TEST(PlikPrzepisu, ZnacznikiIDopisywanie) {
    // Blanks and a CR around the marker are ignored, but letter case counts and nothing else may
    // share the line.
    EXPECT_EQ(ZnacznikSekcji(QStringLiteral(" \t{#{eof}#}\r")), QStringLiteral("{#{eof}#}"));
    EXPECT_EQ(ZnacznikSekcji(QStringLiteral("{#{EOF}#}")), QString());
    EXPECT_EQ(ZnacznikSekcji(QStringLiteral("x{#{cost}#}")), QString());
    QString tekst;
    // An empty line added to empty text leaves no trace, then "a" goes in without a break before
    // it, and the next empty line adds only CRLF.
    DopiszWiersz(tekst, QString());
    DopiszWiersz(tekst, QStringLiteral("a"));
    DopiszWiersz(tekst, QString());
    EXPECT_EQ(tekst, QStringLiteral("a\r\n"));
}

TEST(PlikPrzepisu, WierszZnacznikaNieStoiSamWTekscie) {
    PlatformaTestowa p;
    const QString folder = p.Korzen();
    const QByteArray stary = Naglowek + "{#{recipe}#}\r\nstara treść\r\n{#{eof}#}\r\n";
    const QString plik = p.Zapisz(QStringLiteral("Zupa.txt"), stary);
    // A line that reads back as another section's marker would cut the recipe there.
    const struct {
        const char* nazwa;
        // Lines are taken as the reader would see them, trimmed and split at CR as well as LF, so
        // a marker after a lone CR is caught. The header's text counts as a marker too.
        RecipeData dane;
        // pole is the field's name as the message gives it, wiersz the marker without its blanks;
        // both must be quoted so that the line can be found.
        const char* pole;
        const char* wiersz;
    } odrzucane[] = {
        {"koniec w tresci", Przepis("", "Krok 1\n  {#{eof}#} \nKrok 2", "x", 1, 1, "", "", 0),
         "Przepis", "{#{eof}#}"},
        {"zrodlo w skladnikach", Przepis("mąka\r\n{#{source}#}", "", "", 0, 0, "", "", 0),
         "Składniki", "{#{source}#}"},
        {"naglowek w tresci",
         Przepis("", "a\r{#{Tarvel przepisy. Recipe file/v2.0}#}", "", 0, 0, "", "", 0), "Przepis",
         "{#{Tarvel przepisy. Recipe file/v2.0}#}"},
        {"jedyny wiersz zrodla", Przepis("", "", " {#{cost}#} ", 0, 0, "", "", 0), "Źródło/autor",
         "{#{cost}#}"},
        {"kalorie", Przepis("", "", "", 0, 0, "", "1\n{#{mainPhotoId}#}", 0), "Liczba kalorii",
         "{#{mainPhotoId}#}"},
        {"porcje", Przepis("", "", "", 0, 0, "{#{ingredients}#}", "", 0), "Liczba porcji",
         "{#{ingredients}#}"},
    };
    for (const auto& c : odrzucane) {
        SCOPED_TRACE(c.nazwa);
        KomunikatyTestowe k;
        const Wynik wynik = ZapiszPrzepis(QStringLiteral("Zupa"), c.dane, folder);
        EXPECT_EQ(Bajty(plik), stary);
        ASSERT_FALSE(wynik);
        ASSERT_EQ(wynik.Bledy().size(), 1);
        const OpisBledu& blad = wynik.Blad();
        EXPECT_EQ(blad.Rodzaj, rkBlad);
        EXPECT_EQ(blad.Tytul, QStringLiteral("Błąd"));
        EXPECT_TRUE(blad.Tekst().contains(QStringLiteral("„%1”").arg(QString::fromUtf8(c.pole))))
            << blad.Tekst().toStdString();
        EXPECT_TRUE(blad.Tekst().contains(QStringLiteral("„%1”").arg(QString::fromUtf8(c.wiersz))))
            << blad.Tekst().toStdString();
        EXPECT_TRUE(k.Pokazane.isEmpty());
        // The function that takes a ready path refuses by itself too, so a caller that goes round
        // ZapiszPrzepis cannot store a recipe that reads back cut.
        const Wynik w = ZapiszPlikPrzepisu(plik, c.dane);
        EXPECT_FALSE(w.Udany());
        ASSERT_FALSE(w.Bledy().isEmpty());
        EXPECT_FALSE(w.Blad().Tekst().isEmpty());
        EXPECT_EQ(Bajty(plik), stary);
    }

    // The section's own marker and a marker inside a longer line read back as text.
    KomunikatyTestowe k;
    // These texts already have CRLF and no outer blanks, so they must come back identical. The
    // reader switches only on a marker of another section, which is why the ingredients may begin
    // with their own.
    const RecipeData dopuszczalny = Przepis(
        "{#{ingredients}#}\r\nmąka", "a {#{eof}#}\r\n{#{recipe}#}\r\nb", "", 0, 0, "", "", 1);
    ASSERT_TRUE(ZapiszPrzepis(QStringLiteral("Zupa"), dopuszczalny, folder));
    const WynikWczytania w = WczytajPrzepis(QStringLiteral("Zupa"), false, folder);
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Dane, dopuszczalny);
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

namespace {

// Hands out the first bytes, then fails the way a disk or network error does.
class UrzadzenieZBledem : public QIODevice {
public:
    explicit UrzadzenieZBledem(QByteArray poczatek) : poczatek_(std::move(poczatek)) {
        open(QIODevice::ReadOnly);
    }
    // Sequential means there is no size to ask for beforehand: the reader has to go on until the
    // end or the error.
    bool isSequential() const override { return true; }

protected:
    // Each call gives at most ile bytes and removes them from poczatek_. Once that is empty it
    // returns -1, which Qt takes for an error; 0 would not report one.
    qint64 readData(char* dane, qint64 ile) override {
        if (poczatek_.isEmpty()) {
            setErrorString(QStringLiteral("Błąd wejścia/wyjścia"));
            return -1;
        }
        const qint64 n = std::min<qint64>(ile, poczatek_.size());
        std::memcpy(dane, poczatek_.constData(), static_cast<size_t>(n));
        poczatek_.remove(0, n);
        return n;
    }
    // Pure virtual in QIODevice, so it must be there, though the device is opened for reading
    // only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray poczatek_;
};

} // namespace

TEST(CzytnikWierszy, OdczytPrzerwanyWPolowieJestNieudany) {
    // The bytes before the error form a readable recipe, so a reader that ignored the error would
    // return it cut at "Krok 1" as if whole.
    const QByteArray poczatek = Naglowek + "{#{ingredients}#}\r\nmąka\r\n{#{recipe}#}\r\nKrok 1";
    UrzadzenieZBledem u(poczatek);
    const CzytnikWierszy czytnik(u);
    EXPECT_TRUE(czytnik.Blad());

    UrzadzenieZBledem drugie(poczatek);
    const WynikWczytania w = WczytajPrzepisZUrzadzenia(drugie, false);
    EXPECT_EQ(w.Stan, WynikWczytania::Blad);
    EXPECT_EQ(w.Dane, RecipeData());
    EXPECT_FALSE(w.Tekst.isEmpty());

    // A device that reads to its end is whole.
    QBuffer caly;
    // The same bytes, without an end marker, read well here, so above it is the error and not the
    // absent marker that fails.
    caly.setData(poczatek);
    ASSERT_TRUE(caly.open(QIODevice::ReadOnly));
    const WynikWczytania dobry = WczytajPrzepisZUrzadzenia(caly, false);
    ASSERT_TRUE(dobry.Udany());
    EXPECT_EQ(dobry.Dane.Tresc, QStringLiteral("Krok 1"));
}

TEST(PlikPrzepisu, CzytaTylkoZwyklePlikiRozsadnejWielkosci) {
    PlatformaTestowa p;
    const QString folder = p.Korzen();
    QDir().mkpath(folder + QStringLiteral("Folder.txt"));
    // Sparse: takes no room on the disk.
    {
        QFile duzy(folder + QStringLiteral("Duzy.txt"));
        ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
        // One byte over the limit, while "Na granicy.txt" below has exactly the limit and must be
        // read.
        ASSERT_TRUE(duzy.resize(NajwiekszyPlikTekstowy + 1));
    }
    p.Zapisz(QStringLiteral("Na granicy.txt"), Naglowek);
    QFile graniczny(folder + QStringLiteral("Na granicy.txt"));
    ASSERT_TRUE(graniczny.resize(NajwiekszyPlikTekstowy));
    EXPECT_EQ(WczytajPrzepis(QStringLiteral("Folder"), false, folder).Stan,
              WynikWczytania::NieOtwarty);
    // A recipe too large to read is an error naming the file and its size, never an empty
    // recipe that a save would then store over it.
    const WynikWczytania duzy = WczytajPrzepis(QStringLiteral("Duzy"), false, folder);
    EXPECT_EQ(duzy.Stan, WynikWczytania::Blad);
    EXPECT_TRUE(duzy.Tekst.contains(folder + QStringLiteral("Duzy.txt"))) << duzy.Tekst.toStdString();
    EXPECT_TRUE(duzy.Tekst.contains(QString::number(NajwiekszyPlikTekstowy + 1)));
    EXPECT_EQ(WczytajPrzepis(QStringLiteral("Na granicy"), false, folder).Stan,
              WynikWczytania::Wczytany);
    // A link to a recipe is read like the recipe.
    p.Zapisz(QStringLiteral("Zupa.txt"), Naglowek + "{#{source}#}\r\nja\r\n");
    ASSERT_TRUE(
        QFile::link(folder + QStringLiteral("Zupa.txt"), folder + QStringLiteral("Odnosnik.txt")));
    EXPECT_EQ(WczytajPrzepis(QStringLiteral("Odnosnik"), false, folder).Dane.Zrodlo,
              QStringLiteral("ja"));
}

#if defined(Q_OS_UNIX)
TEST(PlikPrzepisu, PlikiSpecjalneNieBlokujaINiePrzepelniajaPamieci) {
    PlatformaTestowa p;
    const QString folder = p.Korzen();
    // Reading /dev/zero never ends, and its reported size is 0, so a limit on size alone would not
    // stop it; the kind of file has to decide.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("Zera.txt")));
    EXPECT_EQ(WczytajPrzepis(QStringLiteral("Zera"), false, folder).Stan,
              WynikWczytania::NieOtwarty);

    // A pipe with a writer that never finishes: reading it would wait forever.
    const QByteArray kolejka = QFile::encodeName(folder + QStringLiteral("Kolejka.txt"));
    ASSERT_EQ(mkfifo(kolejka.constData(), 0600), 0);
    // Opened for both directions, which on Linux succeeds without waiting for another side. While
    // it stays open the pipe has no end; the 4 bytes give a reader its first line before it would
    // block.
    const int pisarz = ::open(kolejka.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pisarz, 0);
    ASSERT_EQ(::write(pisarz, "abc\n", 4), 4);
    // launch::async forces a thread of its own; a deferred task would never be ready in wait_for.
    auto odczyt = std::async(std::launch::async, [&] {
        return WczytajPrzepis(QStringLiteral("Kolejka"), false, folder).Stan;
    });
    // The verdict is taken before the pipe is closed, since closing ends a blocked read and would
    // hide the block.
    const bool skonczony = odczyt.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    ::close(pisarz); // lets a blocked read end, so the test itself never hangs
    EXPECT_TRUE(skonczony) << "the read blocked on a pipe";
    EXPECT_EQ(odczyt.get(), WynikWczytania::NieOtwarty);
}
#endif

TEST(PlikPrzepisu, KluczSpozaFolderuPrzepisow) {
    PlatformaTestowa p;
    KomunikatyTestowe k;
    const QString folder = p.Korzen() + QStringLiteral("Przepisy") + S;
    // Zupy exists, so the second key below is refused for where it leads and not for a folder that
    // is absent.
    QDir().mkpath(folder + QStringLiteral("Zupy"));
    const QString obok = p.Zapisz(QStringLiteral("Obok.txt"), Naglowek + "{#{source}#}\r\nja\r\n");
    const QString poza = QStringLiteral("..") + S + QStringLiteral("Obok");
    // Obok.txt is a good recipe one folder up, yet the answer is the same as for a file that is
    // absent.
    EXPECT_EQ(WczytajPrzepis(poza, false, folder).Stan, WynikWczytania::NieOtwarty);
    for (const QString& klucz : {poza, QStringLiteral("Zupy") + S + QStringLiteral("..") + S +
                                           QStringLiteral("..") + S + QStringLiteral("Nowy")}) {
        SCOPED_TRACE(klucz.toStdString());
        const Wynik wynik = ZapiszPrzepis(klucz, Przepis("a", "b", "", 0, 0, "", "", 0), folder);
        ASSERT_FALSE(wynik);
        EXPECT_EQ(
            wynik.Blad(),
            OpisBledu::ZTekstu(
                QStringLiteral("Nie można zapisać przepisu poza folderem przepisów: ") + klucz,
                QStringLiteral("Błąd")));
    }
    EXPECT_EQ(Bajty(obok), Naglowek + "{#{source}#}\r\nja\r\n");
    EXPECT_FALSE(QFileInfo::exists(p.Korzen() + QStringLiteral("Nowy.txt")));
    EXPECT_TRUE(k.Pokazane.isEmpty());
    // Inside the folder a step back is fine.
    EXPECT_TRUE(ZapiszPrzepis(QStringLiteral("Zupy") + S + QStringLiteral("..") + S +
                                  QStringLiteral("Nowy"),
                              Przepis("a", "b", "", 0, 0, "", "", 0), folder));
    // Zupy/../Nowy resolves to Nowy in the folder itself: the resolved place counts, not the dots
    // in the key.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Nowy.txt")));
}

// A file of valid UTF-8 is decoded in one piece, any other line by line: both ways must give
// the same recipe for the same lines.
TEST(PlikPrzepisu, OdczytWCalosciIWierszamiDajeToSamo) {
    const QByteArray n = QByteArrayLiteral("{#{Tarvel przepisy. Recipe file/v2.0}#}\r\n");
    // The cases are places where two ways of decoding could part: mixed line ends, blank first
    // lines, a repeated marker, an unknown marker, a byte-order mark inside a text and no content
    // at all.
    const QList<QByteArray> tresci = {
        "{#{ingredients}#}\r\n*mąka\r\n\r\n* jajka\n{#{recipe}#}\rPiec.\r\n\r\n",
        "{#{ingredients}#}\r\n\r\n\r\nx\r\n  {#{recipe}#}  \r\n{#{recipe}#}\r\ny\r\n",
        "{#{recipe}#}\r\nbez\r\n{#{Tarvel przepisy. Recipe file/v2.0}#}\r\nzgubione\r\n"
        "{#{source}#}\r\n\xef\xbb\xbfźródło\r\n{#{cost}#}\r\n 2 \r\n{#{time}#}\r\n1\r\n"
        "{#{portions}#}\r\n4 osoby\r\n{#{calories}#}\r\n\r\n{#{mainPhotoId}#}\r\n-1",
        "przed znacznikiem\r\n{#{nieznany}#}\r\n{#{ingredients}#}\r\n{#{nieznany}#}\r\n\t",
        "",
    };
    for (const QByteArray& t : tresci) {
        const QByteArray poprawny = n + t + "\r\n{#{eof}#}\r\n";
        // One byte that is no UTF-8 after the end marker sends the file the other way.
        const QByteArray zBledem = poprawny + "\xff";
        const WynikWczytania a = WczytajPrzepisZBajtow(poprawny, false);
        const WynikWczytania b = WczytajPrzepisZBajtow(zBledem, false);
        ASSERT_TRUE(a.Udany()) << t.toStdString();
        ASSERT_TRUE(b.Udany()) << t.toStdString();
        EXPECT_EQ(a.Dane, b.Dane) << t.toStdString();
    }
    // The same content both ways, checked field by field once.
    const WynikWczytania w = WczytajPrzepisZBajtow(n + tresci[2], false);
    // The header line in the middle closes the recipe as another section's marker would, but opens
    // no field, so "zgubione" is lost and text counts again from the next marker.
    EXPECT_EQ(w.Dane.Tresc, QStringLiteral("bez"));
    EXPECT_EQ(w.Dane.Zrodlo, QString::fromUtf8("\xef\xbb\xbfźródło"));
    EXPECT_EQ(w.Dane.PoziomCeny, 2);
    EXPECT_EQ(w.Dane.PoziomCzasu, 1);
    EXPECT_EQ(w.Dane.IlePorcji, QStringLiteral("4 osoby"));
    EXPECT_EQ(w.Dane.GlownyId, -1);
    // A bad byte inside a line is replaced there, the rest read as before.
    const WynikWczytania z = WczytajPrzepisZBajtow(n + "{#{recipe}#}\r\na\xc3\r\nb\r\n", false);
    // c3 needs a second byte, but CR follows: only the c3 becomes U+FFFD and the CR still ends the
    // line. One bad byte does not turn a file with this header over to Windows-1250.
    EXPECT_EQ(z.Dane.Tresc, QString::fromUtf16(u"a\uFFFD\r\nb"));
}
