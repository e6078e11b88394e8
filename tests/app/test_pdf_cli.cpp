/*
 * Runs the pdf verb on a small cookbook and reads the resulting PDF back: text, properties and
 * pictures through the poppler tools, the outline through CzytnikPdf. The fixture writes three
 * recipes in two top-level categories, one of them with a photo, and its Uruchom adds the verb and
 * --dane. The tests cover the whole book, a single recipe, markup that points at outside files,
 * and runs that must fail without harming existing files. The last test does without the fixture:
 * it copies the command into a folder of its own to check where it looks for its helper program.
 * The poppler tools are started by name, so they have to be found through the PATH.
 */
#include "PlikiTestowe.h"
#include "UruchomPrzepisy.h"

#include "pdf/CzytnikPdf.h"
#include "przepisy/PlikPrzepisu.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// What a poppler tool prints for the file.
QString Poppler(const QString& narzedzie, QStringList argumenty) {
    QProcess p;
    p.start(narzedzie, argumenty);
    // A tool that does not start, takes over 60 seconds or exits with an error gives a marker
    // naming it, which then appears in the message of the failed check.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<błąd %1>").arg(narzedzie);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Tekst(const QString& pdf, int strona = 0) {
    // With -layout a recipe's name and its page number stay on one line of the contents, which the
    // book test's pattern needs. Page 0 means the whole document; otherwise -f and -l name the
    // same page. The final "-" sends the text to standard output.
    QStringList a{QStringLiteral("-layout")};
    if (strona > 0)
        a << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l")
          << QString::number(strona);
    return Poppler(QStringLiteral("pdftotext"), a << pdf << QStringLiteral("-"));
}

// The outline's titles, children indented by a blank per level.
QStringList Zakladki(const QString& plik) {
    QFile f(plik);
    // A file that cannot be opened or parsed, or has no outline, gives an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    CzytnikPdf pdf(f.readAll());
    if (!pdf.Wczytaj() || !pdf.Katalog().Pole("Outlines"))
        return {};
    QStringList wynik;
    // A std::function, because the lambda calls itself for the children and a lambda held in auto
    // cannot name itself that way.
    const std::function<void(const WartoscPdf*, int)> idz = [&](const WartoscPdf* w, int poziom) {
        // Follows the Next links of one level and ends at the first value that is not a reference.
        // The limit of 1000 stops a chain that loops back on itself.
        for (int i = 0; w && w->Typ == WartoscPdf::Odwolanie && i < 1000; ++i) {
            const WartoscPdf* z = pdf.Obiekt(w->Numer);
            if (!z)
                return;
            // The first two bytes are the byte order mark of a UTF-16 string; the rest is taken as
            // pairs, high byte first.
            const QByteArray t = z->Pole("Title")->Tekst.mid(2);
            QString tytul;
            for (qsizetype k = 0; k + 1 < t.size(); k += 2)
                tytul += QChar(char16_t((uchar(t[k]) << 8) | uchar(t[k + 1])));
            wynik << QString(poziom, QLatin1Char(' ')) + tytul;
            // Children are visited before the next sibling, so the list comes out in the order a
            // reader sees in an open outline.
            idz(z->Pole("First"), poziom + 1);
            w = z->Pole("Next");
        }
    };
    // The outline's root has no title of its own, so the walk starts with its first child at level
    // 0.
    idz(pdf.Obiekt(pdf.Katalog().Pole("Outlines")->Numer)->Pole("First"), 0);
    return wynik;
}

// Zupy/Rosół (with its main photo), Zupy/Krem/Dyniowy and Ciasta/Placek.
class PdfCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dane.isValid());
        przepisy = dane.path() + QStringLiteral("/Przepisy/");
        Przepis(T(u"Zupy/Rosół"), QStringLiteral("*kura\r\n*marchew"), QStringLiteral("Gotować."));
        // The photo shares the recipe's name and stands beside it. Its 320×200 is the 8:5
        // proportion that a later test counts in the PDF.
        ASSERT_TRUE(ZapiszJpeg(przepisy + T(u"Zupy/Rosół.jpg"), 320, 200, Qt::darkGreen));
        Przepis(QStringLiteral("Zupy/Krem/Dyniowy"), QStringLiteral("*dynia"), QString());
        Przepis(QStringLiteral("Ciasta/Placek"), T(u"*mąka\r\n*jajka"), QStringLiteral("Upiec."));
    }
    void Przepis(const QString& klucz, const QString& skladniki, const QString& tresc) {
        RecipeData r;
        r.Skladniki = skladniki;
        r.Tresc = tresc;
        r.GlownyId = 0;
        // A failure here leaves this method alone and its caller goes on, but the test is marked
        // as failed.
        ASSERT_TRUE(ZapiszPlik(przepisy + klucz + QStringLiteral(".txt"), TrescPlikuPrzepisu(r)));
    }
    WynikPolecenia Uruchom(QStringList argumenty) {
        argumenty.prepend(QStringLiteral("pdf"));
        argumenty << QStringLiteral("--dane") << dane.path();
        return UruchomPrzepisy(argumenty);
    }

    QTemporaryDir dane;
    QString przepisy;
};

} // namespace

TEST_F(PdfCli, KsiazkaZeStronaTytulowaSpisemIZakladkami) {
    const QString plik = dane.filePath(QStringLiteral("ksiazka.pdf"));
    const WynikPolecenia w = Uruchom({QStringLiteral("-o"), plik});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.isEmpty()) << w.Bledy.toStdString();

    const QString tytulowa = Tekst(plik, 1);
    // Page 1 has to be the title page and page 2 the contents; the checks below rely on that
    // order.
    EXPECT_TRUE(tytulowa.contains(T(u"Książka kucharska")));
    EXPECT_TRUE(tytulowa.contains(T(u"Liczba przepisów: 3")));
    const QDate dzis = QDate::currentDate();
    EXPECT_TRUE(tytulowa.contains(QString::number(dzis.year()))) << tytulowa.toStdString();

    const QString spis = Tekst(plik, 2);
    ASSERT_TRUE(spis.contains(T(u"Spis treści"))) << spis.toStdString();
    // Every recipe's contents line names the page on which the recipe stands, with its
    // ingredients.
    const struct {
        // The table declared here is also called przepisy and hides the fixture's path of that
        // name for the rest of this test.
        QString nazwa;
        QString skladnik;
    } przepisy[] = {{T(u"Rosół"), QStringLiteral("marchew")},
                    {QStringLiteral("Dyniowy"), QStringLiteral("dynia")},
                    {QStringLiteral("Placek"), T(u"mąka")}};
    // Keeps the table's order: 0 is Rosół, 1 is Dyniowy, 2 is Placek.
    QList<int> numery;
    for (const auto& p : przepisy) {
        // (?m) makes ^ and $ match at each line, so a name alone on its line with a number at the
        // end is found: "Placek     5" captures 5. The names go in unescaped, which works because
        // they hold no pattern characters.
        const QRegularExpression wiersz(QStringLiteral("(?m)^\\s*") + p.nazwa +
                                        QStringLiteral("\\s+(\\d+)\\s*$"));
        const QRegularExpressionMatch m = wiersz.match(spis);
        ASSERT_TRUE(m.hasMatch()) << p.nazwa.toStdString() << "\n" << spis.toStdString();
        const int strona = m.captured(1).toInt();
        // Pages 1 and 2 are the title and the contents, so no recipe can stand before page 3.
        EXPECT_GT(strona, 2) << p.nazwa.toStdString();
        const QString naStronie = Tekst(plik, strona);
        EXPECT_TRUE(naStronie.contains(p.nazwa)) << p.nazwa.toStdString() << " na " << strona;
        EXPECT_TRUE(naStronie.contains(p.skladnik)) << p.nazwa.toStdString() << " na " << strona;
        numery << strona;
    }
    // Each top-level category starts a page: Ciasta (first in the tree's order) and Zupy.
    EXPECT_NE(numery[2], numery[0]);
    // Placek is the one recipe in Ciasta, so its page is also the category's first and carries its
    // heading, and nothing of Zupy may share it.
    EXPECT_TRUE(Tekst(plik, numery[2]).contains(QStringLiteral("Ciasta")));
    EXPECT_FALSE(Tekst(plik, numery[2]).contains(QStringLiteral("Zupy")));

    // The leading blanks are the levels: Dyniowy has two because it lies in Krem, which lies in
    // Zupy. The subcategory Krem comes before the recipe Rosół.
    EXPECT_EQ(Zakladki(plik),
              (QStringList{QStringLiteral("Ciasta"), QStringLiteral(" Placek"),
                           QStringLiteral("Zupy"), QStringLiteral(" Krem"),
                           QStringLiteral("  Dyniowy"), T(u" Rosół")}));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {plik});
    EXPECT_TRUE(info.contains(QRegularExpression(T(u"Title:\\s+Książka kucharska"))))
        << info.toStdString();
    // Asks just for an author that is not blank; no particular name is expected.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+\\S"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))));
}

TEST_F(PdfCli, JedenPrzepisBezSpisu) {
    const QString plik = dane.filePath(QStringLiteral("rosol.pdf"));
    const WynikPolecenia w = Uruchom({T(u"Zupy/Rosół"), QStringLiteral("-o"), plik});
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QString tekst = Tekst(plik);
    EXPECT_TRUE(tekst.contains(T(u"Rosół")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("kura")));
    // A single recipe gets no contents page, and below its name serves as the one bookmark and as
    // the document's title.
    EXPECT_FALSE(tekst.contains(T(u"Spis treści")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Placek")));
    EXPECT_EQ(Zakladki(plik), (QStringList{T(u"Rosół")}));
    EXPECT_TRUE(Poppler(QStringLiteral("pdfinfo"), {plik})
                    .contains(QRegularExpression(T(u"Title:\\s+Rosół"))));
    // The photo is in the page: the PDF carries an image.
    EXPECT_TRUE(Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plik})
                    .contains(QStringLiteral("image")));
}

// The pictures the PDF holds, as "width×height" (pdfimages lists one a line under two lines of
// heading: page, number, type, width, height, ...). The engine may store a photo at the
// resolution it printed it with, so a picture is known by its proportions.
QStringList Obrazki(const QString& pdf) {
    QStringList wynik;
    const QStringList wiersze = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < wiersze.size(); ++i) {
        const QStringList pola = wiersze[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The size is checked before fields 3 and 4 are read. Rows of another type, such as a
        // transparency mask, are passed over, or one photo could be counted twice.
        if (pola.size() > 4 && pola[2] == QLatin1String("image"))
            wynik << pola[3] + QLatin1Char('x') + pola[4];
    }
    return wynik;
}

// Markup in a recipe's text (an imported page may bring any) never brings another file of
// the user's into the book: the cookbook's own photos load, nothing else does.
TEST_F(PdfCli, PlikiSpozaKsiazkiNieWchodzaDoPdf) {
    QTemporaryDir obce;
    const QString tekst = obce.filePath(QStringLiteral("tajne.txt"));
    const QString strona = obce.filePath(QStringLiteral("tajne.html"));
    const QString obraz = obce.filePath(QStringLiteral("obcy.jpg"));
    // The marker words occur nowhere else in the book, so finding one in the PDF's text means that
    // the file was loaded.
    ASSERT_TRUE(ZapiszPlik(tekst, "TAJNYTEKST7F3A"));
    ASSERT_TRUE(ZapiszPlik(strona, "<html><body><p>TAJNASTRONA51C2</p></body></html>"));
    // The 3:1 shape tells this picture apart from Rosół's 8:5 photo when pictures are counted by
    // proportion.
    ASSERT_TRUE(ZapiszJpeg(obraz, 300, 100, Qt::blue));
    // A photo of the cookbook that is a link to a file outside it is no photo of the cookbook.
    ASSERT_TRUE(QFile::link(obraz, przepisy + QStringLiteral("Zupy/link.jpg")));
    const QString url = QStringLiteral("file://");
    const struct {
        // The rows name an outside file in different ways: frames, an object, an embed, an image,
        // an image through a link inside the cookbook, a style's background and a stylesheet. The
        // row's name also becomes the recipe's name, by which it is looked for in the PDF.
        const char* nazwa;
        QString znaczniki;
    } przypadki[] = {
        {"Ramka", QStringLiteral("<iframe src=\"") + url + tekst + QStringLiteral("\"></iframe>")},
        {"RamkaStrony", QStringLiteral("<iframe src=\"") + url + strona + QStringLiteral("\"></iframe>")},
        {"Obiekt", QStringLiteral("<object data=\"") + url + strona +
                       QStringLiteral("\" type=\"text/html\" width=\"400\" height=\"200\"></object>")},
        {"Osadzenie", QStringLiteral("<embed src=\"") + url + tekst +
                          QStringLiteral("\" type=\"text/plain\" width=\"400\" height=\"200\">")},
        {"Obrazek", QStringLiteral("<img src=\"") + url + obraz + QStringLiteral("\">")},
        {"ObrazekPrzezLink", QStringLiteral("<img src=\"") + url + przepisy +
                                 QStringLiteral("Zupy/link.jpg\">")},
        {"TloStylu", QStringLiteral("<div style=\"width:300px;height:300px;background:url('") + url +
                         obraz + QStringLiteral("')\">x</div>")},
        {"StylZPliku", QStringLiteral("<link rel=\"stylesheet\" href=\"") + url + tekst +
                           QStringLiteral("\">")},
    };
    // Rosół goes into the same book to show that the cookbook's own photo still loads while the
    // others are blocked.
    QStringList wezly{T(u"Zupy/Rosół")};
    for (const auto& p : przypadki) {
        Przepis(QStringLiteral("Obce/") + QString::fromUtf8(p.nazwa), QStringLiteral("*woda"),
                QStringLiteral("Przed ") + p.znaczniki + QStringLiteral(" po."));
        wezly << QStringLiteral("Obce/") + QString::fromUtf8(p.nazwa);
    }
    const QString plik = dane.filePath(QStringLiteral("obce.pdf"));
    const WynikPolecenia w = Uruchom(wezly << QStringLiteral("-o") << plik);
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QString tresc = Tekst(plik);
    // Shows first that the recipes themselves were printed; otherwise the missing marker words
    // below would prove nothing.
    for (const auto& p : przypadki)
        EXPECT_TRUE(tresc.contains(QString::fromUtf8(p.nazwa))) << p.nazwa;
    EXPECT_FALSE(tresc.contains(QStringLiteral("TAJNYTEKST7F3A"))) << tresc.toStdString();
    EXPECT_FALSE(tresc.contains(QStringLiteral("TAJNASTRONA51C2"))) << tresc.toStdString();
    // Rosół's own photo (320×200, 8:5) is there, the outside picture (300×100, 3:1) nowhere; a
    // blocked picture may leave the engine's small broken-image sign.
    const QStringList obrazki = Obrazki(plik);
    // Counts pictures within 5% of a proportion: 320×200 gives 1.6, and so does the same photo
    // stored at 160×100, with 0.08 allowed either way. Widths under 50 are skipped, which leaves
    // out the broken-image sign.
    const auto ile = [&](double proporcja) {
        int n = 0;
        for (const QString& o : obrazki) {
            const double w = o.section(QLatin1Char('x'), 0, 0).toDouble();
            const double h = o.section(QLatin1Char('x'), 1, 1).toDouble();
            // The height is tested before the division, and the truth value is added as 0 or 1.
            n += w >= 50 && h > 0 && std::abs(w / h - proporcja) < 0.05 * proporcja;
        }
        return n;
    };
    EXPECT_EQ(ile(1.6), 1) << obrazki.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ile(3.0), 0) << obrazki.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PdfCli, BledyNazywajaPlikIPowod) {
    // The folder nie-ma is never made by the test, so the path cannot be written.
    const QString brakFolderu = dane.filePath(QStringLiteral("nie-ma/k.pdf"));
    const struct {
        QStringList argumenty;
        QString wBledach;
    } przypadki[] = {
        {{QStringLiteral("-o"), brakFolderu}, QStringLiteral("folder nie istnieje")},
        {{QStringLiteral("-o"), dane.path()}, QStringLiteral("folder")},
        {{QStringLiteral("Zupy/Nie ma"), QStringLiteral("-o"), dane.filePath(QStringLiteral("x.pdf"))},
         QStringLiteral("Zupy/Nie ma")},
        {{QStringLiteral("--strony")}, QStringLiteral("nieznana opcja")},
        {{}, QStringLiteral("-o PLIK.pdf")},
    };
    for (const auto& p : przypadki) {
        const WynikPolecenia w = Uruchom(p.argumenty);
        // A recipe that is not there also gives 2 with this verb, whereas kroki and jsonld answer
        // 1.
        EXPECT_EQ(w.Kod, 2) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Bledy.contains(p.wBledach)) << w.Bledy.toStdString();
    }
    EXPECT_TRUE(Uruchom({QStringLiteral("-o"), brakFolderu}).Bledy.contains(brakFolderu));
    // The missing folder must not be created just to hold the PDF.
    EXPECT_FALSE(QFileInfo::exists(brakFolderu));
}

// A run that fails half-way (a recipe file too large to read) leaves the older PDF as it was
// and no temporary file beside it.
TEST_F(PdfCli, NieudanyZapisZostawiaStaryPlik) {
    const QString plik = dane.filePath(QStringLiteral("stary.pdf"));
    ASSERT_TRUE(ZapiszPlik(plik, "%PDF-1.4 stary"));
    QFile duzy(przepisy + QStringLiteral("Ciasta/Ogromny.txt"));
    ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
    ASSERT_TRUE(duzy.resize(65LL * 1024 * 1024)); // sparse: takes no room on the disk
    duzy.close();
    const WynikPolecenia w = Uruchom({QStringLiteral("-o"), plik});
    EXPECT_EQ(w.Kod, 2);
    // The message names the recipe that stopped the run, so the user can find it.
    EXPECT_TRUE(w.Bledy.contains(QStringLiteral("Ogromny"))) << w.Bledy.toStdString();
    EXPECT_EQ(CzytajPlik(plik), QByteArray("%PDF-1.4 stary"));
    // Przepisy is a folder and QDir::Files leaves it out, so the old PDF is the one name expected
    // here.
    EXPECT_EQ(QDir(dane.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("stary.pdf")});
}

namespace {

bool KopiujProgram(const QString& z, const QString& dokad) {
    QDir().mkpath(QFileInfo(dokad).path());
    // QFile::copy refuses to overwrite, so an earlier file has to go first. The permissions are
    // set afterwards so that the copy can be run, whatever the source's mode was.
    QFile::remove(dokad);
    return QFile::copy(z, dokad) &&
           QFile::setPermissions(dokad, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
}

} // namespace

// The pdf verb runs its helper program from the command's own folder or from the
// installation's folder of helpers, never from the PATH or the current folder. Without it
// the command says so, and its other verbs and the help work as ever.
TEST(PdfCliPomocnik, SzukanyObokPoleceniaIWInstalacji) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    // cleanPath resolves any ".." in the relative path, so the result can be looked for word for
    // word in the error message.
    const QString pomocnicy =
        QDir::cleanPath(bin + QStringLiteral("/" TP_POMOCNICY_WZGLEDEM_PROGRAMU));
    const QString polecenie = bin + QStringLiteral("/przepisy");
    // The copy stands in a folder of its own, so the helpers near it are just those that this test
    // puts there.
    ASSERT_TRUE(KopiujProgram(QStringLiteral(TP_POLECENIE_PRZEPISY), polecenie));
    const QString dane = tmp.filePath(QStringLiteral("dane"));
    // An empty file is enough to count as a recipe: drzewo lists Barszcz below.
    ASSERT_TRUE(ZapiszPlik(dane + QStringLiteral("/Przepisy/Zupy/Barszcz.txt"), ""));
    const QString pdf = tmp.filePath(QStringLiteral("k.pdf"));

    // A program of the helper's name in the PATH and in the current folder is not it.
    const QString obcy = tmp.filePath(QStringLiteral("obcy"));
    // If this script were run it would print "obcy", which the check for empty output after the
    // first run would catch.
    ASSERT_TRUE(ZapiszPlik(obcy + QStringLiteral("/przepisy-pdf"), "#!/bin/sh\necho obcy\n"));
    ASSERT_TRUE(QFile::setPermissions(obcy + QStringLiteral("/przepisy-pdf"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The folder goes in front of the existing PATH, so a search by name would find the script
    // first while other programs can still be found.
    srodowisko.insert(QStringLiteral("PATH"),
                      obcy + QLatin1Char(':') + srodowisko.value(QStringLiteral("PATH")));
    const auto uruchom = [&](const QStringList& argumenty) {
        return UruchomProgram(polecenie, argumenty, obcy, srodowisko);
    };

    // No helper is installed yet, so this run must fail; the later runs of pdf follow once the
    // helper has been copied.
    WynikPolecenia w = uruchom({QStringLiteral("pdf"), QStringLiteral("-o"), pdf,
                                QStringLiteral("--dane"), dane});
    EXPECT_EQ(w.Kod, 2);
    EXPECT_TRUE(w.Wyjscie.isEmpty()) << w.Wyjscie.toStdString();
    EXPECT_TRUE(w.Bledy.startsWith(
        QStringLiteral("przepisy pdf: nie znaleziono programu pomocniczego przepisy-pdf")))
        << w.Bledy.toStdString();
    // The error names the helpers' folder, so the user learns where the program was expected.
    EXPECT_TRUE(w.Bledy.contains(pomocnicy)) << w.Bledy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // Help and drzewo are run before a helper is copied in, which shows that they do not need it.
    w = uruchom({QStringLiteral("pdf"), QStringLiteral("--help")});
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Wyjscie.contains(QStringLiteral("przepisy pdf [KLUCZ...] -o PLIK.pdf")));
    w = uruchom({QStringLiteral("drzewo"), QStringLiteral("--dane"), dane});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(w.Wyjscie, QStringLiteral("Zupy/\n  Barszcz\nPrzepisów: 1 :: kategorii: 1\n"));

    // Installed, then beside the command: the helper's messages and exit status are the
    // command's own.
    for (const QString& folder : {pomocnicy, bin}) {
        const QString pomocnik = folder + QStringLiteral("/przepisy-pdf");
        ASSERT_TRUE(KopiujProgram(QStringLiteral(TP_PROGRAM_PRZEPISY_PDF), pomocnik));
        // An unknown option makes the helper answer at once with a message and code 2, with no PDF
        // to produce. The errors are compared as a whole, so the command may add nothing of its
        // own to them.
        w = uruchom({QStringLiteral("pdf"), QStringLiteral("--strony"), QStringLiteral("--dane"),
                     dane});
        EXPECT_EQ(w.Kod, 2) << folder.toStdString();
        EXPECT_EQ(w.Bledy, QStringLiteral("przepisy pdf: nieznana opcja: --strony\n"))
            << folder.toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty());
        // Removed before the next round, so that the copy in bin is found by itself and not hidden
        // by the installed one.
        QFile::remove(pomocnik);
    }
}
