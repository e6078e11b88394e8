#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class DrzewoZFolderu : public ::testing::Test {
protected:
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
                 QLatin1Char('\n');
            s += Obraz(d, w, poziom + 1);
        }
        return s;
    }

    QTemporaryDir dir_;
};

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
    EXPECT_EQ(w.LiczbaPrzepisow, 4);
    EXPECT_EQ(w.LiczbaKategorii, 3);
    // Every file counts for the progress bar, recipes or not.
    EXPECT_EQ(w.LiczbaPlikow, 7);
    EXPECT_EQ(postep, 7);
    EXPECT_FALSE(w.Przerwany);
}

TEST(PorzadekDrzewa, Porownanie) {
    struct {
        const char16_t* a;
        const char16_t* b;
        int znak;
    } przypadki[] = {
        {u"ala", u"Ala", 0},     {u"ALA", u"ala", 0},           {u"Ala", u"Alb", -1},
        {u"Zupa", u"Łosoś", -1}, {u"zupa", u"Łosoś", -1},       {u"Ser", u"Serek", -1},
        {u"a_b", u"aZ", 1},      {u"[x", u"Zupa", 1},           {u"[x", u"zupa", 1},
        {u"Ą", u"Z", 1},         {u"\U0001F372", u"\uFFFD", 1}, {u"", u"a", -1},
        {u"_x", u"ax", 1},
    };
    for (const auto& p : przypadki) {
        const QString a = QString::fromUtf16(p.a), b = QString::fromUtf16(p.b);
        const int wynik = PorownajTeksty(a, b);
        EXPECT_EQ((wynik > 0) - (wynik < 0), p.znak) << a.toStdString() << " " << b.toStdString();
        // The same order as the UTF-8 bytes with a..z folded.
        const int zwrotny = PorownajTeksty(b, a);
        EXPECT_EQ((zwrotny > 0) - (zwrotny < 0), -p.znak);
    }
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
            EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
            return nazwa.startsWith(QLatin1Char('S'));
        }
    } filtr;
    DrzewoPrzepisow d;
    OpcjeSkanu opcje;
    opcje.Filtr = &filtr;
    const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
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
    opcje.Postep = [](int n) { return n < 10; };
    const WynikSkanu w = WczytajDrzewo(d, korzen(), opcje);
    EXPECT_TRUE(w.Przerwany);
    EXPECT_EQ(w.LiczbaPlikow, 10);
}

TEST_F(DrzewoZFolderu, LinkiDoFolderow) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Zupy/Krem/Dyniowy.txt"));
    QTemporaryDir inny;
    QDir().mkpath(inny.path() + QStringLiteral("/Desery"));
    QFile(inny.path() + QStringLiteral("/Desery/Lody.txt")).open(QIODevice::WriteOnly);
    // A link back up would recurse for ever; one to a folder elsewhere is followed.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(korzen()).constData(),
                  QFile::encodeName(korzen() + QStringLiteral("Zupy/Krem/wGore")).constData()),
        0);
    ASSERT_EQ(::symlink(QFile::encodeName(inny.path() + QStringLiteral("/Desery")).constData(),
                        QFile::encodeName(korzen() + QStringLiteral("Desery")).constData()),
              0);
    ASSERT_EQ(::symlink("/nie/ma/takiego.txt",
                        QFile::encodeName(korzen() + QStringLiteral("Zepsuty.txt")).constData()),
              0);
    DrzewoPrzepisow d;
    WczytajDrzewo(d, korzen());
    EXPECT_EQ(Obraz(d), QStringLiteral("Desery/\n  Lody\nZupy/\n  Krem/\n    wGore/\n"
                                       "    Dyniowy\n  Barszcz\nZepsuty\n"));
}

TEST(DrzewoPrzepisowOperacje, KluczeSciezkiIPrzenoszenie) {
    DrzewoPrzepisow d;
    const int obiady = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Obiady"), WezelKategoria);
    const int zupy = d.Dodaj(obiady, QStringLiteral("Zupy"), WezelKategoria);
    const int barszcz = d.Dodaj(zupy, QStringLiteral("Barszcz"), WezelPrzepis);
    const int ciasta = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Ciasta"), WezelKategoria);
    const QString s = QDir::separator();
    EXPECT_EQ(d.Klucz(barszcz), QStringLiteral("Obiady") + s + QStringLiteral("Zupy") + s +
                                    QStringLiteral("Barszcz"));
    EXPECT_EQ(d.Klucz(zupy), QStringLiteral("*kat*Obiady") + s + QStringLiteral("Zupy"));
    EXPECT_EQ(d.SciezkaWezla(barszcz, QLatin1Char('\\')), QStringLiteral("Obiady\\Zupy\\Barszcz"));
    EXPECT_EQ(d.Poziom(barszcz), 2);
    EXPECT_TRUE(d.JestWewnatrz(barszcz, obiady));
    EXPECT_FALSE(d.JestWewnatrz(obiady, barszcz));
    EXPECT_EQ(d.ZnajdzSciezke(QStringLiteral("Obiady") + s + QStringLiteral("Zupy") + s +
                                  QStringLiteral("Barszcz"),
                              WezelPrzepis),
              barszcz);
    EXPECT_EQ(
        d.ZnajdzSciezke(QStringLiteral("Obiady") + s + QStringLiteral("Barszcz"), WezelPrzepis),
        -1);

    d.Sortuj();
    EXPECT_EQ(d.Dzieci(DrzewoPrzepisow::Korzen), (std::vector<int>{ciasta, obiady}));
    d.Przenies(zupy, ciasta);
    EXPECT_EQ(d.Rodzic(zupy), ciasta);
    EXPECT_TRUE(d.Dzieci(obiady).empty());
    EXPECT_EQ(d.Poziom(barszcz), 2);
    d.Usun(ciasta);
    EXPECT_EQ(d.Dzieci(DrzewoPrzepisow::Korzen), (std::vector<int>{obiady}));
    EXPECT_EQ(d.LiczbaPrzepisow(), 0);
    EXPECT_EQ(d.LiczbaKategorii(), 1);
}

} // namespace
