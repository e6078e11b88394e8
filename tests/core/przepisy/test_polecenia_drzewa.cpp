/*
 * Checks the recipe tree's rules and the disk commands built on them. The rule tests work on a
 * small in-memory tree and compare answers from tables of cases. The disk tests run each command
 * against a temporary folder and then look at the returned message and at what really lies in the
 * folder, because a refused command must leave the files as they were. The commands do not update
 * the in-memory tree, so a test that chains moves or renames has to repeat each step on the tree
 * before the next one. The last two tests cover a category that is a link out of the recipe folder
 * and names that are not valid UTF-8.
 */
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/RegulyDrzewa.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "przepisy/UsuwanieDoKosza.h"
#include "teksty/BladOperacji.h"
#include "teksty/PoprawnaNazwa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a command had to say: empty for a quiet success, else its first message's text.
QString Tekst(const Wynik& w) {
    // Looks only at the messages, not at whether the command succeeded: a failure without a
    // message would also read as empty. Where the outcome itself matters, test the Wynik as a bool
    // as well.
    return w.Bledy().isEmpty() ? QString() : w.Blad().Tekst();
}

// The moved node's new path, or what the failure said.
QString Przenies(const DrzewoPrzepisow& d, int zrodlo, int cel, const QString& przepisy) {
    // The tree is taken as const and still shows the old place after the move on disk, so the new
    // path is worked out from the old position and the target. The "błąd: " prefix keeps a failure
    // text from being mistaken for an expected path.
    const Wynik w = PrzeniesNaDysku(d, zrodlo, cel, przepisy);
    return w ? SciezkaPoPrzeniesieniu(d, zrodlo, cel) : QStringLiteral("błąd: ") + Tekst(w);
}

// Zupy/ { Kremy/ { Pomidorowa }, Barszcz }, Obiady/ { Schabowy }, Luzny
struct MaleDrzewo {
    // The tree has to stay the first member and parents have to stand before their children:
    // members are initialised in declaration order, and each Dodaj uses the tree and the parent's
    // index from the lines above it.
    DrzewoPrzepisow d;
    int Zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), WezelKategoria);
    int Kremy = d.Dodaj(Zupy, QStringLiteral("Kremy"), WezelKategoria);
    int Pomidorowa = d.Dodaj(Kremy, QStringLiteral("Pomidorowa"), WezelPrzepis);
    int Barszcz = d.Dodaj(Zupy, QStringLiteral("Barszcz"), WezelPrzepis);
    int Obiady = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Obiady"), WezelKategoria);
    int Schabowy = d.Dodaj(Obiady, QStringLiteral("Schabowy"), WezelPrzepis);
    int Luzny = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Luzny"), WezelPrzepis);
};

TEST(RegulyDrzewa, GdzieMoznaUpuscic) {
    MaleDrzewo t;
    // The value -1 has two meanings here. As an input it says that there is no node, and the drop
    // is refused; as the target left by the rule it stands for the top level, as when Barszcz is
    // dropped on Luzny.
    const int brak = -1;
    const struct {
        int zrodlo, cel;
        bool wolno;
        int celPo; // the target as the rule leaves it
    } przypadki[] = {
        {t.Zupy, t.Kremy, false, t.Kremy},        // into its own descendant
        {t.Zupy, t.Pomidorowa, false, t.Kremy},   // a recipe inside the source stands for Kremy
        {t.Kremy, t.Zupy, false, t.Zupy},         // already its parent
        {t.Kremy, t.Barszcz, false, t.Zupy},      // a recipe of the own parent
        {t.Kremy, t.Obiady, true, t.Obiady},      // category into category
        {t.Kremy, t.Schabowy, true, t.Obiady},    // onto a recipe: into its category
        {t.Pomidorowa, t.Barszcz, true, t.Zupy},  // recipe one level up through a sibling
        {t.Barszcz, t.Pomidorowa, true, t.Kremy}, // recipe one level down
        {t.Barszcz, t.Luzny, true, brak},         // onto a top-level recipe: to the top
        {t.Luzny, t.Barszcz, true, t.Zupy},       // a top-level recipe into a category
        {t.Zupy, t.Luzny, false, brak},           // already at the top
        {t.Pomidorowa, t.Pomidorowa, false, t.Pomidorowa},
        {t.Pomidorowa, brak, false, brak}, // no target under the mouse
        {brak, t.Zupy, false, t.Zupy},     // nothing dragged
    };
    for (const auto& p : przypadki) {
        // MoznaUpuscic rewrites the target through its argument, so it gets a copy and the failure
        // message can still print the original. For Kremy dropped on Schabowy, cel goes in as the
        // recipe and comes out as Obiady. The target is rewritten on refusals too: Zupy onto
        // Pomidorowa is refused, yet cel ends as Kremy.
        int cel = p.cel;
        EXPECT_EQ(MoznaUpuscic(t.d, p.zrodlo, cel), p.wolno) << p.zrodlo << " -> " << p.cel;
        EXPECT_EQ(cel, p.celPo) << p.zrodlo << " -> " << p.cel;
    }
}

TEST(RegulyDrzewa, WezlyISciezki) {
    MaleDrzewo t;
    // The plain numbers pin the values themselves: 0 for a category, 1 for a recipe, -1 for no
    // node.
    EXPECT_EQ(RodzajWezla(t.d, t.Zupy), 0);
    EXPECT_EQ(RodzajWezla(t.d, t.Luzny), 1);
    EXPECT_EQ(RodzajWezla(t.d, -1), -1);
    EXPECT_TRUE(JestWewnatrz(t.d, t.Pomidorowa, t.Zupy));
    EXPECT_FALSE(JestWewnatrz(t.d, t.Zupy, t.Zupy)); // a node is not its own ancestor
    EXPECT_FALSE(JestWewnatrz(t.d, t.Zupy, t.Pomidorowa));
    EXPECT_FALSE(JestWewnatrz(t.d, -1, t.Zupy));
    EXPECT_FALSE(JestWewnatrz(t.d, t.Zupy, -1));
    // The parent path is joined with " >> " and leaves out the node itself, so a top-level node
    // gives an empty text, just like no node at all. Klucz below includes the node and uses the
    // platform's directory separator, so the two forms cannot stand in for each other.
    EXPECT_EQ(SciezkaRodzica(t.d, t.Pomidorowa), QStringLiteral("Zupy >> Kremy"));
    EXPECT_EQ(SciezkaRodzica(t.d, t.Barszcz), QStringLiteral("Zupy"));
    EXPECT_EQ(SciezkaRodzica(t.d, t.Zupy), QString());
    EXPECT_EQ(SciezkaRodzica(t.d, -1), QString());
    EXPECT_EQ(t.d.Klucz(t.Pomidorowa), QStringLiteral("Zupy") + QDir::separator() +
                                           QStringLiteral("Kremy") + QDir::separator() +
                                           QStringLiteral("Pomidorowa"));
}

TEST(RegulyDrzewa, KtorePoleceniaWolno) {
    MaleDrzewo t;
    // An empty tree must give the same answers as a filled one with nothing selected: only a new
    // category and Glowna are allowed, and read-only mode takes away even those.
    DrzewoPrzepisow pusty;
    // ZmienNazwe, NowyPrzepis, UsunPrzepis, NowaKategoria, UsunKategorie, PoziomWyzej, Glowna
    const struct {
        const DrzewoPrzepisow* d;
        int wybrany;
        bool tylkoOdczyt;
        // The expected flags are matched by position, so reordering the fields of StanAkcjiDrzewa
        // would shift their meaning without a compile error. Example: Zupy and Kremy differ only
        // in the sixth flag, since Kremy can move up out of Zupy while Zupy is already at the top.
        StanAkcjiDrzewa stan;
    } przypadki[] = {
        {&pusty, -1, false, {false, false, false, true, false, false, true}},
        {&pusty, -1, true, {false, false, false, false, false, false, false}},
        {&t.d, -1, false, {false, false, false, true, false, false, true}},
        {&t.d, t.Zupy, false, {true, true, false, true, true, false, true}},
        {&t.d, t.Kremy, false, {true, true, false, true, true, true, true}},
        {&t.d, t.Pomidorowa, false, {true, true, true, false, false, true, true}},
        // A recipe right below a top-level category never moves to the top level; a new
        // recipe goes beside it, but a recipe at the top level has no category for one.
        {&t.d, t.Barszcz, false, {true, true, true, false, false, false, true}},
        {&t.d, t.Luzny, false, {true, false, true, false, false, false, true}},
        {&t.d, t.Kremy, true, {false, false, false, false, false, false, false}},
        {&t.d, -1, true, {false, false, false, false, false, false, false}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OdswiezAkcje(*p.d, p.wybrany, p.tylkoOdczyt), p.stan)
            << p.wybrany << " " << p.tylkoOdczyt;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own empty folder,
// which QTemporaryDir removes at the end together with its contents.
class PoleceniaNaDysku : public ::testing::Test {
protected:
    // Ends with a slash, so relative paths can be appended directly.
    QString Korzen() const { return dir_.path() + QLatin1Char('/'); }
    // Creates the missing parent folders first, since QFile does not make them. The file is closed
    // when f goes out of scope, so its content is on disk before a command runs. A failed ASSERT
    // leaves only this helper, not the calling test.
    void Plik(const QString& wzgledna, const QByteArray& tresc = "x") {
        const QString pelna = Korzen() + wzgledna;
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    bool Jest(const QString& wzgledna) const { return QFileInfo::exists(Korzen() + wzgledna); }
    // Sorted by name so that the result can be compared with a fixed list, and hidden entries are
    // included so that a leftover dot file would show up. A folder that does not exist gives an
    // empty list too.
    QStringList Pliki(const QString& folder) const {
        return QDir(Korzen() + folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir_;
    // The usual limit is 255 bytes per name, so the file system itself refuses this one. Unlike a
    // missing write permission, that limit also holds when the tests run as root.
    const QString dluga = QString(300, QLatin1Char('d')); // longer than a file name may be
};

// An empty result means that the name is accepted. Names made only of dots, even with a space
// between them, are refused, while dots beside other characters are fine, as in ".ukryta" or
// "Łosoś ...". The slash has its own message, because "a/b" would name an entry in another folder.
TEST(SprawdzanieNazwy, NazwyKtoreWskazalybyInnyFolder) {
    const struct {
        const char16_t* nazwa;
        const QString& blad;
    } przypadki[] = {
        {u"", TekstyDrzewa::NazwaPusta},      {u".", TekstyDrzewa::NazwaZKropek},
        {u"..", TekstyDrzewa::NazwaZKropek},  {u"...", TekstyDrzewa::NazwaZKropek},
        {u". .", TekstyDrzewa::NazwaZKropek},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzNazwe(QString::fromUtf16(p.nazwa)), p.blad);
    EXPECT_EQ(SprawdzNazwe(QStringLiteral("a/b")), TekstBlednejNazwy());
    for (const char16_t* dobra : {u"Zupy", u".ukryta", u"a.b", u"Łosoś ..."})
        EXPECT_EQ(SprawdzNazwe(QString::fromUtf16(dobra)), QString());
}

TEST_F(PoleceniaNaDysku, NowaKategoriaINowyPrzepis) {
    EXPECT_EQ(Tekst(UtworzKategorie(QStringLiteral("Zupy"), Korzen())), QString());
    EXPECT_TRUE(QFileInfo(Korzen() + QStringLiteral("Zupy")).isDir());
    EXPECT_EQ(Tekst(UtworzKategorie(QStringLiteral("Zupy"), Korzen())), TekstyDrzewa::KategoriaIstnieje);
    // Tekst has shown the message; this makes sure that the result also counts as a failure.
    EXPECT_FALSE(UtworzKategorie(QStringLiteral("Zupy"), Korzen()));

    EXPECT_EQ(Tekst(UtworzPrzepis(QStringLiteral("Zupy"), QStringLiteral("Barszcz"), Korzen())),
              QString());
    // The recipe is addressed by its path without ".txt", although the file on disk is
    // Zupy/Barszcz.txt. Reading it back proves that a new, empty recipe is already a file the
    // loader accepts, with price level 0 and no text.
    const WynikWczytania w = WczytajPrzepis(QStringLiteral("Zupy/Barszcz"), false, Korzen());
    ASSERT_TRUE(w.Udany());
    EXPECT_EQ(w.Dane.PoziomCeny, 0);
    EXPECT_EQ(w.Dane.Tresc, QString());
    EXPECT_EQ(Tekst(UtworzPrzepis(QStringLiteral("Zupy"), QStringLiteral("Barszcz"), Korzen())),
              TekstyDrzewa::PrzepisIstnieje);

    // What the file system refuses is reported and leaves nothing behind.
    Plik(QStringLiteral("Plik"));
    // A plain file blocks the name as well, and it is reported with the same message as an
    // existing category.
    EXPECT_EQ(Tekst(UtworzKategorie(QStringLiteral("Plik"), Korzen())), TekstyDrzewa::KategoriaIstnieje);
    EXPECT_EQ(Tekst(UtworzKategorie(dluga, Korzen())), TekstyDrzewa::BladUtworzeniaKategorii);
    // A missing parent is an error and is not created on the way. The full listing of the folder
    // below would show a stray "Brak".
    EXPECT_EQ(Tekst(UtworzKategorie(QStringLiteral("Brak/Nowa"), Korzen())),
              TekstyDrzewa::BladUtworzeniaKategorii);
    EXPECT_EQ(Tekst(UtworzPrzepis(QStringLiteral("Zupy"), dluga, Korzen())),
              TekstyDrzewa::BladUtworzeniaPrzepisu);
    EXPECT_EQ(Tekst(UtworzPrzepis(QStringLiteral("Brak"), QStringLiteral("Nowy"), Korzen())),
              TekstyDrzewa::BladUtworzeniaPrzepisu);
    EXPECT_EQ(Pliki(QString()), (QStringList{QStringLiteral("Plik"), QStringLiteral("Zupy")}));
    EXPECT_EQ(Pliki(QStringLiteral("Zupy")), QStringList{QStringLiteral("Barszcz.txt")});
}

TEST_F(PoleceniaNaDysku, ZmianaNazwyPrzepisuZabieraJegoZdjecia) {
    // "Zupa pomidorowa" begins with "Zupa", so matching files by a bare name prefix would rename
    // the other recipe's files as well. Only Zupa.txt, Zupa.jpg and names of the form
    // Zupa_!picId!N.jpg belong to Zupa.
    for (const char* p :
         {"Zupy/Zupa.txt", "Zupy/Zupa.jpg", "Zupy/Zupa_!picId!3.jpg", "Zupy/Zupa pomidorowa.txt",
          "Zupy/Zupa pomidorowa.jpg", "Zupy/Zupa pomidorowa_!picId!1.jpg", "Zupy/Rosol.txt"})
        Plik(QString::fromLatin1(p));
    const QString zupy = QStringLiteral("Zupy");
    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(zupy, QStringLiteral("Zupa"), QStringLiteral("Rosol"), Korzen())),
              TekstyDrzewa::PrzepisIstnieje);
    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(zupy, QStringLiteral("Zupa"), dluga, Korzen())),
              TekstyDrzewa::BladZmianyPrzepisu);
    // After both refusals the text and the numbered photo still carry the old name: a rename that
    // fails must not leave the recipe separated from its photos.
    EXPECT_TRUE(Jest(QStringLiteral("Zupy/Zupa.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("Zupy/Zupa_!picId!3.jpg")));

    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(zupy, QStringLiteral("Zupa"), QStringLiteral("Krem"), Korzen())),
              QString());
    EXPECT_EQ(
        Pliki(zupy),
        (QStringList{QStringLiteral("Krem.jpg"), QStringLiteral("Krem.txt"),
                     QStringLiteral("Krem_!picId!3.jpg"), QStringLiteral("Rosol.txt"),
                     QStringLiteral("Zupa pomidorowa.jpg"), QStringLiteral("Zupa pomidorowa.txt"),
                     QStringLiteral("Zupa pomidorowa_!picId!1.jpg")}));

    // Letter case alone: the file system here tells the names apart.
    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(zupy, QStringLiteral("Krem"), QStringLiteral("KREM"), Korzen())),
              QString());
    EXPECT_TRUE(Jest(QStringLiteral("Zupy/KREM.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("Zupy/KREM_!picId!3.jpg")));
    EXPECT_FALSE(Jest(QStringLiteral("Zupy/Krem.txt")));
}

TEST_F(PoleceniaNaDysku, ZmianaNazwyKategorii) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Obiady/Schabowy.txt"));
    // The empty first argument is the parent path and stands for the top level.
    EXPECT_EQ(
        Tekst(ZmienNazweKategorii(QString(), QStringLiteral("Zupy"), QStringLiteral("Obiady"), Korzen())),
        TekstyDrzewa::KategoriaIstnieje);
    EXPECT_EQ(Tekst(ZmienNazweKategorii(QString(), QStringLiteral("Zupy"), dluga, Korzen())),
              TekstyDrzewa::BladZmianyKategorii);
    // A change of letter case alone must not be taken for a clash with the category's own old
    // name.
    EXPECT_EQ(
        Tekst(ZmienNazweKategorii(QString(), QStringLiteral("Zupy"), QStringLiteral("zupy"), Korzen())),
        QString());
    EXPECT_TRUE(Jest(QStringLiteral("zupy/Barszcz.txt")));
}

TEST_F(PoleceniaNaDysku, UsuwaniePrzepisuBierzeTylkoJegoPliki) {
    // The same prefix trap as in renaming: deleting Zupa must take its three files and leave the
    // three of "Zupa pomidorowa".
    for (const char* p :
         {"Zupy/Zupa.txt", "Zupy/Zupa.jpg", "Zupy/Zupa_!picId!2.jpg", "Zupy/Zupa pomidorowa.txt",
          "Zupy/Zupa pomidorowa_!picId!1.jpg", "Zupy/Zupa pomidorowa.jpg"})
        Plik(QString::fromLatin1(p));
    EXPECT_EQ(Tekst(UsunPrzepis(QStringLiteral("Zupy/Zupa"), Korzen())), QString());
    EXPECT_EQ(
        Pliki(QStringLiteral("Zupy")),
        (QStringList{QStringLiteral("Zupa pomidorowa.jpg"), QStringLiteral("Zupa pomidorowa.txt"),
                     QStringLiteral("Zupa pomidorowa_!picId!1.jpg")}));
}

// The trash of this test: the system's lies below XDG_DATA_HOME, here in the test's folder.
class KoszTestowy {
public:
    // The variable belongs to the whole process, so the old value is kept and put back by the
    // destructor. Objects of this class have to end in the reverse order of their creation, or an
    // outdated value would be restored. A variable that was unset comes back as an empty one,
    // which the XDG base directory rules treat the same way.
    explicit KoszTestowy(const QString& daneUzytkownika) : poprzedni_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", daneUzytkownika.toUtf8());
    }
    ~KoszTestowy() { qputenv("XDG_DATA_HOME", poprzedni_); }

private:
    QByteArray poprzedni_;
};

TEST_F(PoleceniaNaDysku, UsuwanieKategoriiDoKosza) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    Plik(QStringLiteral("Zupy/Barszcz.jpg"));
    Plik(QStringLiteral("Zupy/Kremy/Krem.txt"));
    QDir().mkpath(Korzen() + QStringLiteral("Obiady/Mieso"));
    QDir().mkpath(Korzen() + QStringLiteral("Puste"));
    // The count goes into subfolders: Barszcz and Kremy/Krem make 2 recipes, with 1 photo beside
    // them. Obiady holds no file, but its subfolder Mieso is enough to make it not empty.
    EXPECT_EQ(PoliczZawartosc(Korzen() + QStringLiteral("Zupy")).Przepisow, 2);
    EXPECT_EQ(PoliczZawartosc(Korzen() + QStringLiteral("Zupy")).Zdjec, 1);
    EXPECT_FALSE(PoliczZawartosc(Korzen() + QStringLiteral("Obiady")).Pusta());
    EXPECT_TRUE(PoliczZawartosc(Korzen() + QStringLiteral("Puste")).Pusta());

    // Without a trash (its folder cannot be made) a category holding anything stays whole;
    // only an empty one is deleted.
    Plik(QStringLiteral("zablokowany"));
    {
        // "zablokowany" is a regular file, so no folder can be created below it, whatever rights
        // the user has. The inner block ends this setting before the working trash is set up.
        KoszTestowy brak(Korzen() + QStringLiteral("zablokowany/dane"));
        EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Zupy"), Korzen())),
                  TekstyDrzewa::BladKoszaKategorii);
        EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Obiady"), Korzen())),
                  TekstyDrzewa::BladKoszaKategorii);
        EXPECT_TRUE(Jest(QStringLiteral("Zupy/Kremy/Krem.txt")));
        EXPECT_TRUE(Jest(QStringLiteral("Zupy/Barszcz.jpg")));
        EXPECT_TRUE(Jest(QStringLiteral("Obiady/Mieso")));
        EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Puste"), Korzen())), QString());
        EXPECT_FALSE(Jest(QStringLiteral("Puste")));
    }

    // With one, the whole folder goes there and can be brought back.
    KoszTestowy kosz(Korzen() + QStringLiteral("dane"));
    EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Zupy"), Korzen())), QString());
    EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Obiady"), Korzen())), QString());
    // Deleting a category that is not there counts as a quiet success, since the wanted state is
    // already reached.
    EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Nie ma"), Korzen())), QString());
    EXPECT_EQ(Pliki(QString()),
              (QStringList{QStringLiteral("dane"), QStringLiteral("zablokowany")}));
    // Below the data folder, the freedesktop trash keeps its items in Trash/files. The category
    // arrives there as one folder with its inner structure intact, which is what makes it possible
    // to bring it back.
    EXPECT_TRUE(Jest(QStringLiteral("dane/Trash/files/Zupy/Kremy/Krem.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("dane/Trash/files/Zupy/Barszcz.jpg")));
    EXPECT_TRUE(Jest(QStringLiteral("dane/Trash/files/Obiady/Mieso")));

    // A recipe with its own photos goes there too.
    Plik(QStringLiteral("Ryby/Karp.txt"));
    Plik(QStringLiteral("Ryby/Karp_!picId!1.jpg"));
    EXPECT_EQ(Tekst(UsunPrzepis(QStringLiteral("Ryby/Karp"), Korzen())), QString());
    EXPECT_TRUE(Pliki(QStringLiteral("Ryby")).isEmpty());
    // A recipe's files go to the trash one by one, so they lie there directly and not inside a
    // "Ryby" folder.
    EXPECT_TRUE(Jest(QStringLiteral("dane/Trash/files/Karp.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("dane/Trash/files/Karp_!picId!1.jpg")));
}

TEST(UsuwanieKategorii, Pytanie) {
    const struct {
        // The counts are given by position: recipes, photos, then a third count that is not named
        // in the question. Zero counts are left out, and the third matters only when the first two
        // are zero: {12, 5, 3} speaks of 12 recipes and 5 photos, {0, 0, 2} of the whole content.
        // Polish needs a different word form for 1. An empty category gets the question about
        // irreversible deletion, because it does not go to the trash.
        ZawartoscKategorii z;
        const char16_t* pytanie;
    } przypadki[] = {
        {{}, u"Czy usunąć wybraną kategorię? Usunięcie jest nieodwracalne!"},
        {{1, 0, 0},
         u"Czy usunąć kategorię „Zupy” razem z 1 przepisem? Wszystko zostanie "
         u"przeniesione do kosza."},
        {{12, 5, 3},
         u"Czy usunąć kategorię „Zupy” razem z 12 przepisami i 5 zdjęciami? "
         u"Wszystko zostanie przeniesione do kosza."},
        {{0, 1, 0},
         u"Czy usunąć kategorię „Zupy” razem z 1 zdjęciem? Wszystko zostanie "
         u"przeniesione do kosza."},
        {{0, 0, 2},
         u"Czy usunąć kategorię „Zupy” razem z całą zawartością? Wszystko zostanie "
         u"przeniesione do kosza."},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PytanieOUsuniecieKategorii(QStringLiteral("Zupy"), p.z),
                  QString::fromUtf16(p.pytanie));
}

// A name the category already holds is refused before anything happens; a rename to its
// own name, or to another letter case of it, is none.
TEST_F(PoleceniaNaDysku, NazwaZajetaWKategorii) {
    Plik(QStringLiteral("Zupy/Barszcz.txt"));
    QDir().mkpath(Korzen() + QStringLiteral("Zupy/Kremy"));
    const QString zupy = QStringLiteral("Zupy");
    const struct {
        QString kategoria;
        QString nazwa;
        int rodzaj;
        // The present name in a rename, empty for a new item. "Barszcz" is free when the old name
        // is "Barszcz" but taken when it is "Rosół". Recipes and categories do not block each
        // other: a recipe may be called Kremy beside the folder Kremy, since its file is
        // Kremy.txt.
        QString stara;
        QString blad;
    } przypadki[] = {
        {zupy, QStringLiteral("Barszcz"), WezelPrzepis, {}, TekstyDrzewa::PrzepisIstnieje},
        {zupy, QStringLiteral("Kremy"), WezelKategoria, {}, TekstyDrzewa::KategoriaIstnieje},
        {{}, zupy, WezelKategoria, {}, TekstyDrzewa::KategoriaIstnieje},
        {zupy, QStringLiteral("Kremy"), WezelPrzepis, {}, QString()},
        {zupy, QStringLiteral("Rosół"), WezelPrzepis, {}, QString()},
        {zupy, QStringLiteral("Barszcz"), WezelPrzepis, QStringLiteral("Barszcz"), QString()},
        {zupy, QStringLiteral("BARSZCZ"), WezelPrzepis, QStringLiteral("Barszcz"), QString()},
        {zupy, QStringLiteral("Barszcz"), WezelPrzepis, QStringLiteral("Rosół"),
         TekstyDrzewa::PrzepisIstnieje},
        {zupy, QStringLiteral("Kremy"), WezelKategoria, QStringLiteral("Inne"),
         TekstyDrzewa::KategoriaIstnieje},
        {zupy, QStringLiteral("a/b"), WezelPrzepis, {}, TekstBlednejNazwy()},
        {zupy, QString(), WezelPrzepis, {}, TekstyDrzewa::NazwaPusta},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzNazweWKategorii(p.kategoria, p.nazwa, p.rodzaj, p.stara, Korzen()), p.blad)
            << p.nazwa.toStdString();
}

TEST_F(PoleceniaNaDysku, PrzenoszenieNaGornyPoziomIDoKategorii) {
    // These files mirror the nodes of MaleDrzewo. The tree is built by hand and not read from
    // disk, so the two have to be kept in step.
    for (const char* p : {"Zupy/Kremy/Pomidorowa.txt", "Zupy/Kremy/Pomidorowa.jpg",
                          "Zupy/Barszcz.txt", "Obiady/Schabowy.txt", "Luzny.txt"})
        Plik(QString::fromLatin1(p));
    MaleDrzewo t;
    // One level up from below a top-level category: to the top level.
    EXPECT_EQ(Przenies(t.d, t.Kremy, -1, Korzen()), QStringLiteral("Kremy"));
    EXPECT_TRUE(Jest(QStringLiteral("Kremy/Pomidorowa.jpg")));
    // Repeats the move in the tree. Without it the later move of Pomidorowa would look for the
    // files under Zupy/Kremy, while they now lie in Kremy.
    t.d.Przenies(t.Kremy, DrzewoPrzepisow::Korzen);
    // Dropped on the top-level recipe: the recipe goes to the recipe folder itself.
    EXPECT_EQ(Przenies(t.d, t.Barszcz, -1, Korzen()), QStringLiteral("Barszcz"));
    EXPECT_TRUE(Jest(QStringLiteral("Barszcz.txt")));
    t.d.Przenies(t.Barszcz, DrzewoPrzepisow::Korzen);
    EXPECT_EQ(Przenies(t.d, t.Pomidorowa, t.Obiady, Korzen()),
              QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Pomidorowa"));
    EXPECT_TRUE(Jest(QStringLiteral("Obiady/Pomidorowa.txt")));
    EXPECT_TRUE(Jest(QStringLiteral("Obiady/Pomidorowa.jpg")));
    // A same-named item in the target refuses the move and keeps everything in place.
    Plik(QStringLiteral("Zupy/Schabowy.txt"));
    // The tree knows nothing of this second Schabowy, so the refusal can only come from looking at
    // the disk.
    EXPECT_FALSE(PrzeniesNaDysku(t.d, t.Schabowy, t.Zupy, Korzen()));
    EXPECT_TRUE(Jest(QStringLiteral("Obiady/Schabowy.txt")));
}

// A category that is a link to a folder outside: delete removes the link, rename renames
// the link, move moves the link, and nothing is created, deleted or moved inside it. The
// outside folder stays as it was, byte for byte.
TEST_F(PoleceniaNaDysku, KategoriaDowiazanieDzialaTylkoNaDowiazaniu) {
    // The outside folder and the recipe folder lie side by side in the temporary folder, so the
    // commands here get ksiazka as their root instead of Korzen().
    const QString obcy = Korzen() + QStringLiteral("obcy/");
    const QString ksiazka = Korzen() + QStringLiteral("Przepisy/");
    QDir().mkpath(obcy + QStringLiteral("Sekrety"));
    QDir().mkpath(ksiazka + QStringLiteral("Zupy"));
    const auto zapisz = [](const QString& plik, const QByteArray& tresc) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    };
    zapisz(obcy + QStringLiteral("Sekrety/Barszcz.txt"), "barszcz");
    zapisz(obcy + QStringLiteral("Sekrety/Barszcz.jpg"), "zdjecie");
    zapisz(ksiazka + QStringLiteral("Zupy/Rosol.txt"), "rosol");
    // Takes a snapshot with one line per entry: the path and the content in hex, so Barszcz.txt
    // ends in "=626172737a637a". Folders cannot be opened for reading and get a fixed word
    // instead. Sorting is needed because QDirIterator promises no order.
    const auto stanObcego = [&] {
        QStringList s;
        QDirIterator it(obcy, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            s << p + QLatin1Char('=') +
                     (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex())
                                                  : QStringLiteral("<folder>"));
        }
        s.sort();
        return s;
    };
    const QStringList przed = stanObcego();
    // The folder Sekrety and its two files. Without this check an empty snapshot would equal
    // another empty one, and the later comparisons would prove nothing.
    ASSERT_EQ(przed.size(), 3);
    // The target is an absolute path, so the link still leads to the same folder after it has been
    // moved one level deeper into Zupy.
    ASSERT_EQ(::symlink(QFile::encodeName(obcy + QStringLiteral("Sekrety")).constData(),
                        QFile::encodeName(ksiazka + QStringLiteral("Obce")).constData()),
              0);
    const QChar sep = QDir::separator();

    // Nothing inside it: new recipe, new category, delete or rename a recipe, move into it.
    EXPECT_EQ(Tekst(UtworzPrzepis(QStringLiteral("Obce"), QStringLiteral("Nowy"), ksiazka)),
              TekstyDrzewa::PozaKsiazka);
    EXPECT_EQ(Tekst(UtworzKategorie(QStringLiteral("Obce") + sep + QStringLiteral("K"), ksiazka)),
              TekstyDrzewa::PozaKsiazka);
    EXPECT_EQ(Tekst(UsunPrzepis(QStringLiteral("Obce") + sep + QStringLiteral("Barszcz"), ksiazka)),
              TekstyDrzewa::PozaKsiazka);
    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(QStringLiteral("Obce"), QStringLiteral("Barszcz"),
                                 QStringLiteral("Inny"), ksiazka)),
              TekstyDrzewa::PozaKsiazka);
    DrzewoPrzepisow d;
    const int zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), WezelKategoria);
    const int rosol = d.Dodaj(zupy, QStringLiteral("Rosol"), WezelPrzepis);
    const int obce = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Obce"), WezelKategoria);
    // This tree is not read from disk, so the mark that the category is a link leading outside has
    // to be set by hand.
    d.UstawZnaki(obce, ZnakDowiazanieNaZewnatrz);
    EXPECT_EQ(Tekst(PrzeniesNaDysku(d, rosol, obce, ksiazka)), TekstyDrzewa::PozaKsiazka);
    EXPECT_TRUE(QFileInfo::exists(ksiazka + QStringLiteral("Zupy/Rosol.txt")));
    EXPECT_EQ(stanObcego(), przed);

    // Rename and move take the link along.
    EXPECT_EQ(
        Tekst(ZmienNazweKategorii(QString(), QStringLiteral("Obce"), QStringLiteral("Cudze"), ksiazka)),
        QString());
    // The rename changed only the disk; the move below builds the source path from the node's text
    // and would otherwise look for "Obce".
    d.ZmienTekst(obce, QStringLiteral("Cudze"));
    EXPECT_TRUE(QFileInfo(ksiazka + QStringLiteral("Cudze")).isSymLink());
    EXPECT_EQ(Przenies(d, obce, zupy, ksiazka),
              QStringLiteral("Zupy") + sep + QStringLiteral("Cudze"));
    EXPECT_TRUE(QFileInfo(ksiazka + QStringLiteral("Zupy/Cudze")).isSymLink());
    EXPECT_EQ(stanObcego(), przed);

    // Delete removes the link only, even though the folder it points to is not empty.
    EXPECT_EQ(Tekst(UsunKategorie(QStringLiteral("Zupy") + sep + QStringLiteral("Cudze"), ksiazka)),
              QString());
    // Both checks are needed: exists() follows the link and would also be false for a link left
    // behind with a lost target, while isSymLink() looks at the link itself.
    EXPECT_FALSE(QFileInfo(ksiazka + QStringLiteral("Zupy/Cudze")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(ksiazka + QStringLiteral("Zupy/Cudze")));
    EXPECT_EQ(stanObcego(), przed);
}

// A recipe and a category whose names are not valid UTF-8: every command says it cannot act
// on them, nothing reports success, and the files stay.
TEST_F(PoleceniaNaDysku, NazwyWNieznanymKodowaniuNieUdajaSukcesu) {
    const QByteArray korzen = QFile::encodeName(Korzen());
    // The names are put together as raw bytes and passed to the C functions, because a QString
    // cannot carry them faithfully. The byte ff does not occur in UTF-8, and c3 opens a two-byte
    // character whose second byte is missing here.
    FILE* plik = ::fopen((korzen + "Zupa\xff.txt").constData(), "w");
    ASSERT_NE(plik, nullptr);
    ::fclose(plik);
    ASSERT_EQ(::mkdir((korzen + "Kat\xc3").constData(), 0700), 0);
    DrzewoPrzepisow d;
    WczytajDrzewo(d, Korzen());
    ASSERT_EQ(d.Dzieci(DrzewoPrzepisow::Korzen).size(), 2u);
    // Relies on the loaded tree listing the category before the recipe; the marks checked below
    // are the same for both and would not reveal a swap.
    const int kat = d.Dzieci(DrzewoPrzepisow::Korzen)[0];
    const int zupa = d.Dzieci(DrzewoPrzepisow::Korzen)[1];
    ASSERT_EQ(d.Znaki(kat), ZnakNazwaNieznana);
    ASSERT_EQ(d.Znaki(zupa), ZnakNazwaNieznana);
    // The commands get the text the tree shows, which no longer matches the bytes on disk. They
    // have to recognise such a name and say so, instead of finding no file and reporting success
    // as for a category that is already gone.
    const QString przepis = d.Tekst(zupa);
    const QString kategoria = d.Tekst(kat);
    EXPECT_EQ(Tekst(UsunPrzepis(przepis, Korzen())), TekstyDrzewa::NazwaNieznana);
    EXPECT_EQ(Tekst(ZmienNazwePrzepisu(QString(), przepis, QStringLiteral("Inna"), Korzen())),
              TekstyDrzewa::NazwaNieznana);
    EXPECT_EQ(Tekst(UsunKategorie(kategoria, Korzen())), TekstyDrzewa::NazwaNieznana);
    EXPECT_EQ(Tekst(ZmienNazweKategorii(QString(), kategoria, QStringLiteral("Inna"), Korzen())),
              TekstyDrzewa::NazwaNieznana);
    EXPECT_EQ(Tekst(PrzeniesNaDysku(d, zupa, kat, Korzen())), TekstyDrzewa::NazwaNieznana);
    const WynikWczytania odczyt = WczytajPrzepis(przepis, false, Korzen());
    EXPECT_EQ(odczyt.Stan, WynikWczytania::Blad);
    EXPECT_TRUE(odczyt.Tekst.contains(QStringLiteral("nazwa w nieznanym kodowaniu")));
    // Jest takes a QString and could not name these files, so their presence is checked with the
    // original bytes.
    struct stat st {};
    EXPECT_EQ(::stat((korzen + "Zupa\xff.txt").constData(), &st), 0);
    EXPECT_EQ(::stat((korzen + "Kat\xc3").constData(), &st), 0);
}

} // namespace
