/*
 * Builds small recipe folders in a temporary directory, scans them with WczytajDrzewo and compares
 * what comes back. Scan tests mostly draw the whole tree as text through Obraz, so one comparison
 * covers names, nesting, order and marks; the counters, marked paths and skipped paths of
 * WynikSkanu are checked beside it. Other tests leave the disk alone: they hold PorownajTeksty
 * against the byte order of the keys from KluczeSortowania, or edit a DrzewoPrzepisow by hand.
 * Links, undecodable names and overlong paths are made with raw system calls.
 */
#include "GlebokieFoldery.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/KluczeSortowania.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DrzewoZFolderu : public ::testing::Test {
protected:
    // The ASSERT inside ends only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    void Plik(const QString& wzgledna, const QByteArray& tresc = "x") {
        const QString pelna = korzen() + wzgledna;
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    void Folder(const QString& wzgledna) { ASSERT_TRUE(QDir().mkpath(korzen() + wzgledna)); }
    QString korzen() const { return dir_.path() + QLatin1Char('/'); }

    // The tree as lines "  Zupy/" and "    Barszcz", in the tree's order.
    QString Obraz(const DrzewoPrzepisow& d, int rodzic = DrzewoPrzepisow::Korzen,
                  int poziom = 0) const {
        QString s;
        for (int w : d.Dzieci(rodzic)) {
            s += QString(poziom * 2, QLatin1Char(' ')) + d.Tekst(w) +
                 (d.Rodzaj(w) == WezelKategoria ? QStringLiteral("/") : QString()) +
                 (d.Znaki(w) & ZnakDowiazanieNaZewnatrz ? QStringLiteral(" =>") : QString()) +
                 (d.Znaki(w) & ZnakNazwaNieznana ? QStringLiteral(" ?") : QString()) +
                 QLatin1Char('\n');
            s += Obraz(d, w, poziom + 1);
        }
        return s;
    }

    QTemporaryDir dir_;
};

// Only the ending .txt in small letters makes a recipe, and it is cut once: a.txt.txt is shown as
// a.txt. Zupa.TXT, zdjecie.jpg and .txt, whose name would be empty, stay out, while the folder
// x.txt keeps its full name as a category.
TEST_F(DrzewoZFolderu, NazwyPlikowIFolderow) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Zupy/Zupa.TXT"));
    Plik(QStringLiteral("Zupy/a.txt.txt"));
    Plik(QStringLiteral("Zupy/.ukryty.txt"));
    Plik(QStringLiteral("Zupy/zdjecie.jpg"));
    Plik(QStringLiteral("Zupy/.txt"));
    Folder(QStringLiteral("x.txt"));
    Folder(QStringLiteral("Puste"));
    Plik(QStringLiteral("Luzny.txt"));

    DrzewoPrzepisow d;
    int postep = 0;
    OpcjeSkanu opcje;
    opcje.Postep = [&](int n) {
        postep = n;
        return true;
    };
    const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
    EXPECT_EQ(Obraz(d), QStringLiteral("Puste/\nx.txt/\nZupy/\n  .ukryty\n  a.txt\n  Barszcz\n"
                                       "Luzny\n"));
    // .ukryty, a.txt and Barszcz in Zupy plus Luzny make 4; the 7 files below are these and the 3
    // left out.
    EXPECT_EQ(w.LiczbaPrzepisow, 4);
    EXPECT_EQ(w.LiczbaKategorii, 3);
    // Every file counts for the progress bar, recipes or not.
    EXPECT_EQ(w.LiczbaPlikow, 7);
    EXPECT_EQ(postep, 7);
    EXPECT_FALSE(w.Przerwany);
}

// The scanned tree in Polish order on every level, categories first, the sort keyed once
// per name: a mistake in putting the sorted nodes back would mix levels or lose nodes.
TEST_F(DrzewoZFolderu, PolskiPorzadek) {
    // ala.txt and Ala.txt must be two files, so the test needs a file system that tells letter
    // case apart.
    for (const char16_t* p :
         {u"Zupy/Zupa 10.txt", u"Zupy/Zupa 2.txt", u"Zupy/żurek.txt", u"Zupy/Zupa 1.txt",
          u"Zupy/Barszcz.txt", u"Śniadania/Jajecznica.txt", u"Łososie/Łosoś.txt", u"Lody.txt",
          u"Łosoś pieczony.txt", u"ala.txt", u"Ala.txt", u"Ćwikła.txt", u"Czosnek.txt"})
        Plik(QString::fromUtf16(p));
    Folder(QStringLiteral("Ciasta"));
    DrzewoPrzepisow d;
    WczytajDrzewo(d, korzen());
    // PorownajTeksty calls Ala and ala equal, yet the picture fixes Ala first, so such pairs must
    // not keep the order in which the directory happened to list them.
    EXPECT_EQ(Obraz(d), QString::fromUtf16(u"Ciasta/\nŁososie/\n  Łosoś\nŚniadania/\n"
                                           u"  Jajecznica\nZupy/\n  Barszcz\n  Zupa 1\n"
                                           u"  Zupa 2\n  Zupa 10\n  żurek\nAla\nala\n"
                                           u"Czosnek\nĆwikła\nLody\nŁosoś pieczony\n"));
}

// The same tree when the names' keys come from the kept store, and the store read back.
TEST_F(DrzewoZFolderu, PolskiPorzadekZZapamietanychKluczy) {
    for (const char16_t* p :
         {u"Zupy/Zupa 10.txt", u"Zupy/Zupa 2.txt", u"Zupy/żurek.txt", u"Zupy/Zupa 1.txt",
          u"Zupy/Barszcz.txt", u"Śniadania/Jajecznica.txt", u"Łososie/Łosoś.txt", u"Lody.txt",
          u"Łosoś pieczony.txt", u"ala.txt", u"Ala.txt", u"Ćwikła.txt", u"Czosnek.txt"})
        Plik(QString::fromUtf16(p));
    Folder(QStringLiteral("Ciasta"));
    DrzewoPrzepisow zwykle;
    WczytajDrzewo(zwykle, korzen());
    // A second temporary folder keeps the store's file out of the scanned one.
    QTemporaryDir pamiec;
    ASSERT_TRUE(pamiec.isValid());
    const QString plik = pamiec.path() + QStringLiteral("/klucze");
    qsizetype zapisane = 0;
    {
        KluczeSortowania klucze(plik);
        // No file is there yet: Wczytaj reports false, and the store must still serve the scan
        // from empty.
        EXPECT_FALSE(klucze.Wczytaj());
        OpcjeSkanu opcje;
        opcje.Klucze = &klucze;
        DrzewoPrzepisow d;
        WczytajDrzewo(d, korzen(), opcje);
        EXPECT_EQ(Obraz(d), Obraz(zwykle));
        EXPECT_TRUE(klucze.Zmienione());
        zapisane = klucze.Liczba();
        EXPECT_GE(zapisane, 10);
        ASSERT_TRUE(klucze.Zapisz());
    }
    // The first store is gone by now, so this one knows only what Zapisz put on the disk.
    KluczeSortowania klucze(plik);
    ASSERT_TRUE(klucze.Wczytaj());
    EXPECT_EQ(klucze.Liczba(), zapisane);
    OpcjeSkanu opcje;
    opcje.Klucze = &klucze;
    DrzewoPrzepisow d;
    WczytajDrzewo(d, korzen(), opcje);
    EXPECT_EQ(Obraz(d), Obraz(zwykle));
    // Every name was known: no key made.
    EXPECT_FALSE(klucze.Zmienione());
    EXPECT_EQ(klucze.Klucz(QStringLiteral("Zupa 10")),
              KluczeSortowania::Utworz(QStringLiteral("Zupa 10")));

    // A file cut short is not used at all.
    QFile f(plik);
    // ReadWrite keeps the content; WriteOnly alone would empty the file on opening, and the test
    // would no longer be about a store that lost its last 3 bytes.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - 3));
    f.close();
    KluczeSortowania uciety(plik);
    EXPECT_FALSE(uciety.Wczytaj());
    EXPECT_EQ(uciety.Liczba(), 0);
}

// Kept keys order names as the collator compares them: every pair of the names the order's
// cases and the measuring cookbooks use.
TEST(PorzadekDrzewa, KluczeDajaTenSamPorzadekCoPorownanie) {
    QStringList nazwy;
    for (const char16_t* n :
         {u"ala", u"Ala", u"ALA", u"Alb", u"Zupy", u"Śniadania", u"Łosoś", u"Zupa", u"Lody",
          u"Mięsa", u"Czosnek", u"Ćwikła", u"Dorsz", u"Źrebię", u"Żurek", u"a", u"ą", u"Ser",
          u"Serek", u"", u"Zupa 2", u"Zupa 10", u"Zupa 02", u"Zupa 1", u"Etap 9b", u"Etap 10a",
          u"Barszcz", u"Jajecznica", u"Łososie", u"Łosoś pieczony", u"Ciasta", u"żurek",
          u"a.txt", u"a b", u"a-b", u"a_b", u"(a)", u"1", u"10", u"9", u"Zupa  2", u"zupa 2"})
        nazwy << QString::fromUtf16(n);
    const QStringList slowa =
        QString::fromUtf16(u"mąka jajka cebula czosnek sól pieprz masło mleko cukier drożdże marchew "
                           u"pietruszka seler ziemniaki kurczak wołowina wieprzowina łosoś dorsz "
                           u"śmietana ser twaróg pomidory papryka ogórek koperek majeranek kminek "
                           u"liść laurowy ziele angielskie olej oliwa ocet miód cynamon wanilia "
                           u"kakao orzechy rodzynki jabłka")
            .split(QLatin1Char(' '));
    // Numbers sit on both sides of a change in length, as 9 and 10 or 999 and 1000, where order by
    // value and order by character part. Every third of the 42 words is used, 14 for each of 14
    // numbers.
    for (int k : {0, 1, 2, 9, 10, 11, 19, 99, 100, 101, 317, 999, 1000, 99999})
        for (qsizetype s = 0; s < slowa.size(); s += 3)
            nazwy << QStringLiteral("Przepis %1 %2").arg(k).arg(slowa[s]);
    for (int i : {0, 1, 2, 10, 49, 50, 51, 100, 1234})
        for (int poz : {0, 1, 2})
            nazwy << QStringLiteral("Kategoria %1 poz%2").arg(i).arg(poz);
    std::vector<QByteArray> klucze;
    for (const QString& n : nazwy)
        klucze.push_back(KluczeSortowania::Utworz(n));
    for (qsizetype a = 0; a < nazwy.size(); ++a)
        for (qsizetype b = 0; b < nazwy.size(); ++b) {
            const int k = QByteArrayView(klucze[static_cast<std::size_t>(a)])
                              .compare(klucze[static_cast<std::size_t>(b)]);
            // compare promises only a sign, so it is brought to -1, 0 or 1, the exact values
            // PorownajTeksty has to return. ASSERT stops at the first wrong pair, where EXPECT
            // could print thousands.
            ASSERT_EQ((k > 0) - (k < 0), PorownajTeksty(nazwy[a], nazwy[b]))
                << nazwy[a].toStdString() << " / " << nazwy[b].toStdString();
        }
}

TEST(PorzadekDrzewa, Porownanie) {
    struct {
        const char16_t* a;
        const char16_t* b;
        int znak;
    } przypadki[] = {
        // Polish alphabetical order: each letter with a diacritic right after its plain one.
        {u"ala", u"Ala", 0},
        {u"ALA", u"ala", 0},
        {u"Ala", u"Alb", -1},
        {u"Zupy", u"Śniadania", 1},
        {u"Łosoś", u"Zupa", -1},
        {u"Lody", u"Łosoś", -1},
        {u"Łosoś", u"Mięsa", -1},
        {u"Czosnek", u"Ćwikła", -1},
        {u"Ćwikła", u"Dorsz", -1},
        {u"Źrebię", u"Żurek", -1},
        {u"Zupa", u"Źrebię", -1},
        {u"a", u"ą", -1},
        {u"Ser", u"Serek", -1},
        {u"", u"a", -1},
        // Numbers by value.
        {u"Zupa 2", u"Zupa 10", -1},
        {u"Etap 9b", u"Etap 10a", -1},
    };
    for (const auto& p : przypadki) {
        const QString a = QString::fromUtf16(p.a), b = QString::fromUtf16(p.b);
        EXPECT_EQ(PorownajTeksty(a, b), p.znak) << a.toStdString() << " " << b.toStdString();
        EXPECT_EQ(PorownajTeksty(b, a), -p.znak) << a.toStdString() << " " << b.toStdString();
    }
    // The names are set against the kinds: by text Aaa would come before Zzz, so only the rule of
    // categories first can give this result.
    WezelDrzewa kategoria{QStringLiteral("Zzz"), WezelKategoria, -1, {}, false};
    WezelDrzewa przepis{QStringLiteral("Aaa"), WezelPrzepis, -1, {}, false};
    EXPECT_LT(DrzewoCompare(kategoria, przepis), 0);
    EXPECT_GT(DrzewoCompare(przepis, kategoria), 0);
}

TEST_F(DrzewoZFolderu, FiltrUsuwaPusteKategorie) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Zupy/Rosol.txt"));
    Plik(QStringLiteral("Ciasta/Sernik.txt"));
    Folder(QStringLiteral("Puste"));
    Plik(QStringLiteral("Obiady/Mięsa/Schab.txt"));
    struct TylkoNaS : FiltrPrzepisow {
        bool Pasuje(const QString& folder, const QString& nazwa) override {
            // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
            EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
            return nazwa.startsWith(QLatin1Char('S'));
        }
    } filtr;
    DrzewoPrzepisow d;
    OpcjeSkanu opcje;
    opcje.Filtr = &filtr;
    const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
    // Sernik and Schab pass. Zupy loses both recipes and goes, Puste never had one, but Obiady
    // stays for Schab two levels down; Ciasta, Obiady and Mięsa make 3 in the result and in the
    // tree alike.
    EXPECT_EQ(Obraz(d), QStringLiteral("Ciasta/\n  Sernik\nObiady/\n  Mięsa/\n    Schab\n"));
    EXPECT_EQ(w.LiczbaKategorii, 3);
    EXPECT_EQ(w.LiczbaPrzepisow, 2);
    EXPECT_EQ(d.LiczbaKategorii(), 3);
}

TEST_F(DrzewoZFolderu, PrzerwanieSkanu) {
    for (int i = 0; i < 30; ++i)
        Plik(QStringLiteral("K/p%1.txt").arg(i));
    DrzewoPrzepisow d;
    OpcjeSkanu opcje;
    // True for 1 to 9, false at 10: the file on which the scan is stopped still counts, the other
    // 20 do not.
    opcje.Postep = [](int n) { return n < 10; };
    const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
    EXPECT_TRUE(w.Przerwany);
    EXPECT_EQ(w.LiczbaPlikow, 10);
}

// A link to a folder outside the recipe folder, to "/" or to a folder above is one marked
// row ("=>") with nothing read below it; a link inside to another folder inside is followed,
// each folder once. The scan leaves the outside alone.
TEST_F(DrzewoZFolderu, LinkiDoFolderow) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Zupy/Krem/Dyniowy.txt"));
    Plik(QStringLiteral("Desery/Ciasta/Sernik.txt"));
    // The outside folder's path begins with the same characters as the root's, so comparing bare
    // prefixes without the slash would take it for inside.
    const QString obcy = dir_.path() + QStringLiteral("-obcy/");
    QDir().mkpath(obcy + QStringLiteral("Desery"));
    {
        QFile f(obcy + QStringLiteral("Desery/Lody.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lody");
    }
    // The target goes to symlink as written, so a relative one is resolved from the folder that
    // holds the link: ../Zupy/Krem starts from Desery, and .. in Zupy means the root.
    const auto link = [&](const QByteArray& cel, const QString& gdzie) {
        ASSERT_EQ(::symlink(cel.constData(), QFile::encodeName(korzen() + gdzie).constData()), 0)
            << gdzie.toStdString();
    };
    link(QFile::encodeName(korzen()), QStringLiteral("Zupy/Krem/wGore"));
    link("..", QStringLiteral("Zupy/rodzic"));
    link("/", QStringLiteral("Dysk"));
    link(QFile::encodeName(obcy + QStringLiteral("Desery")), QStringLiteral("Obce"));
    link(QFile::encodeName(korzen() + QStringLiteral("Desery/Ciasta")),
         QStringLiteral("Zupy/Ciasta"));
    link("../Zupy/Krem", QStringLiteral("Desery/Kremy"));
    // A link whose target does not exist and whose name ends in .txt is still listed as a recipe,
    // without a mark.
    link("/nie/ma/takiego.txt", QStringLiteral("Zepsuty.txt"));
    // The same when every file's state is taken (the listing then runs ahead on threads).
    for (const bool stany : {false, true})
    for (const QString& korzenSkanu : {korzen(), dir_.path()}) {
        DrzewoPrzepisow d;
        OpcjeSkanu opcje;
        opcje.StanPlikow = stany;
        const WynikSkanu w = WczytajDrzewo(d, korzenSkanu, opcje);
        EXPECT_EQ(Obraz(d),
                  QStringLiteral("Desery/\n  Ciasta/\n    Sernik\n  Kremy/\n    wGore/ =>\n"
                                 "    Dyniowy\nDysk/ =>\nObce/ =>\nZupy/\n  Ciasta/\n    Sernik\n"
                                 "  Krem/\n    wGore/ =>\n    Dyniowy\n  rodzic/ =>\n  Barszcz\n"
                                 "Zepsuty\n"));
        // Dysk, Obce and Zupy/rodzic once each, and wGore twice, as Krem is reached both directly
        // and through Desery/Kremy.
        EXPECT_EQ(w.Oznaczone.size(), 5);
    }
    // What the links point to outside is as it was.
    EXPECT_EQ(QDir(obcy + QStringLiteral("Desery")).entryList(QDir::Files),
              QStringList({QStringLiteral("Lody.txt")}));
    QFile f(obcy + QStringLiteral("Desery/Lody.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("lody"));
    // dir_ deletes only its own folder, and this one lies beside it.
    QDir(obcy).removeRecursively();
}

// Links inside that lead to each other are followed once, never round and round.
TEST_F(DrzewoZFolderu, LinkiWewnatrzBezPetli) {
    // A gets a link to B and B one back to A, so following links without a memory would go
    // A/doB/doA/doB and on.
    Plik(QStringLiteral("A/a.txt"));
    Plik(QStringLiteral("B/b.txt"));
    ASSERT_EQ(::symlink("../B", QFile::encodeName(korzen() + QStringLiteral("A/doB")).constData()),
              0);
    ASSERT_EQ(::symlink("../A", QFile::encodeName(korzen() + QStringLiteral("B/doA")).constData()),
              0);
    for (const bool stany : {false, true}) {
        DrzewoPrzepisow d;
        OpcjeSkanu opcje;
        opcje.StanPlikow = stany;
        WczytajDrzewo(d, korzen(), opcje);
        const QString obraz = Obraz(d);
        // The bound leaves open how far the links are unrolled and only shows that the scan ends;
        // the next check makes sure the first link was followed at all.
        EXPECT_LE(obraz.count(QLatin1Char('\n')), 12) << obraz.toStdString();
        EXPECT_TRUE(obraz.startsWith(QStringLiteral("A/\n  doB/\n"))) << obraz.toStdString();
    }
}

// A name whose bytes are not UTF-8 cannot be opened by its decoded text: it is listed marked
// ("?") and nothing below it is read; a filtered scan leaves it out but names it.
TEST_F(DrzewoZFolderu, NazwyWNieznanymKodowaniu) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    const QByteArray folder = QFile::encodeName(korzen()) + "Zupy/";
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte letter that the end of the name
    // cuts off. QFile encodes its name from a QString and could not write either, hence fopen and
    // mkdir.
    for (const QByteArray& nazwa : {QByteArray("Zupa\xff.txt"), QByteArray("Kat\xc3")}) {
        const QByteArray pelna = folder + nazwa;
        if (nazwa.endsWith(".txt")) {
            FILE* plik = ::fopen(pelna.constData(), "w");
            ASSERT_NE(plik, nullptr);
            ::fclose(plik);
        } else {
            ASSERT_EQ(::mkdir(pelna.constData(), 0700), 0);
            FILE* plik = ::fopen((pelna + "/W.txt").constData(), "w");
            ASSERT_NE(plik, nullptr);
            ::fclose(plik);
        }
    }
    for (const bool stany : {false, true}) {
        DrzewoPrzepisow d;
        OpcjeSkanu opcje;
        opcje.StanPlikow = stany;
        const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
        // Each bad byte is shown as U+FFFD; the marked folder keeps its slash and has no line for
        // W.txt below it.
        EXPECT_EQ(Obraz(d), QStringLiteral("Zupy/\n  Kat\uFFFD/ ?\n  Barszcz\n  Zupa\uFFFD ?\n"));
        EXPECT_EQ(w.Oznaczone.size(), 2);
    }
}

// Categories nested deeper than the longest path the system takes cannot be listed by path:
// the scan names the first folder it could not read instead of stopping in silence.
TEST_F(DrzewoZFolderu, ZaDlugieSciezkiNazwane) {
    const QByteArray nazwa(100, 'k');
    const int poziomow = 60; // about 6,000 bytes, beyond the 4,096 of a path
    // Working from a descriptor, each call gets only a 100-byte name, so the chain can grow past
    // the limit on a whole path.
    int fd = ::open(QFile::encodeName(korzen()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < poziomow; ++i) {
        ASSERT_EQ(::mkdirat(fd, nazwa.constData(), 0700), 0);
        const int nastepny = ::openat(fd, nazwa.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(nastepny, 0);
        fd = nastepny;
    }
    const int przepis = ::openat(fd, "Gleboki.txt", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(przepis, 0);
    ::close(przepis);
    ::close(fd);

    DrzewoPrzepisow d;
    const WynikSkanu w = WczytajDrzewo(d, korzen());
    ASSERT_EQ(w.Pominiete.size(), 1) << w.Pominiete.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(QFile::encodeName(w.Pominiete[0]).size(), 4000);
    EXPECT_TRUE(w.Pominiete[0].startsWith(korzen() + QString::fromLatin1(nazwa)));
    // Every level the system could list is in the tree.
    int poziom = 0;
    // Goes down the single chain by first children; poziom ends one less than the number of nodes
    // passed, since the first node is not counted.
    for (int wezel = d.Dzieci(DrzewoPrzepisow::Korzen).front(); !d.Dzieci(wezel).empty();
         wezel = d.Dzieci(wezel).front())
        ++poziom;
    // A level adds 100 letters and a slash. With poziom at 40 the path is the root plus 41 times
    // 101, or 4,141 characters, so the deepest node in the tree is the very folder that was
    // skipped: its parent could list it, but it could not be read itself.
    EXPECT_EQ(korzen().size() + (poziom + 1) * 101, w.Pominiete[0].size());

    // Deleting by path would meet the same limit, so the chain is taken down through descriptors
    // before dir_ removes the rest.
    const int folder = ::open(QFile::encodeName(korzen()).constData(), O_RDONLY | O_DIRECTORY);
    UsunPrzezDeskryptory(folder, nazwa.constData());
    ::close(folder);
}

TEST(DrzewoPrzepisowOperacje, KluczeSciezkiIPrzenoszenie) {
    DrzewoPrzepisow d;
    // Dodaj returns the node's index, and the test uses the same indices after sorting and moving,
    // so neither may renumber the nodes.
    const int obiady = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Obiady"), WezelKategoria);
    const int zupy = d.Dodaj(obiady, QStringLiteral("Zupy"), WezelKategoria);
    const int barszcz = d.Dodaj(zupy, QStringLiteral("Barszcz"), WezelPrzepis);
    const int ciasta = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Ciasta"), WezelKategoria);
    const QString s = QDir::separator();
    EXPECT_EQ(d.Klucz(barszcz), QStringLiteral("Obiady") + s + QStringLiteral("Zupy") + s +
                                    QStringLiteral("Barszcz"));
    // The prefix keeps a category and a recipe of the same path apart.
    EXPECT_EQ(d.Klucz(zupy), QStringLiteral("*kat*Obiady") + s + QStringLiteral("Zupy"));
    EXPECT_EQ(d.SciezkaWezla(barszcz, QLatin1Char('\\')), QStringLiteral("Obiady\\Zupy\\Barszcz"));
    EXPECT_EQ(d.Poziom(barszcz), 2);
    EXPECT_TRUE(d.JestWewnatrz(barszcz, obiady));
    EXPECT_FALSE(d.JestWewnatrz(obiady, barszcz));
    EXPECT_EQ(d.ZnajdzSciezke(QStringLiteral("Obiady") + s + QStringLiteral("Zupy") + s +
                                  QStringLiteral("Barszcz"),
                              WezelPrzepis),
              barszcz);
    // Barszcz exists, but not directly in Obiady: every step of the path has to match, or the
    // answer is -1.
    EXPECT_EQ(
        d.ZnajdzSciezke(QStringLiteral("Obiady") + s + QStringLiteral("Barszcz"), WezelPrzepis),
        -1);

    d.Sortuj();
    EXPECT_EQ(d.Dzieci(DrzewoPrzepisow::Korzen), (std::vector<int>{ciasta, obiady}));
    // Zupy takes Barszcz along; the new path is Ciasta, Zupy, Barszcz, so the level stays 2.
    d.Przenies(zupy, ciasta);
    EXPECT_EQ(d.Rodzic(zupy), ciasta);
    EXPECT_TRUE(d.Dzieci(obiady).empty());
    EXPECT_EQ(d.Poziom(barszcz), 2);
    // Removes the whole branch, with the moved Zupy and its recipe; of three categories only the
    // empty Obiady is left.
    d.Usun(ciasta);
    EXPECT_EQ(d.Dzieci(DrzewoPrzepisow::Korzen), (std::vector<int>{obiady}));
    EXPECT_EQ(d.LiczbaPrzepisow(), 0);
    EXPECT_EQ(d.LiczbaKategorii(), 1);
}

} // namespace
