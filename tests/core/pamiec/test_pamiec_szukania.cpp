#include "pamiec/PamiecSzukania.h"
#include "pamiec/SzukanieWBloku.h"
#include "pamiec/SzukanieZPamiecia.h"
#include "przepisy/PlikPrzepisu.h"
#include "szukanie/SzukaniePrzepisow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString S(const char16_t* t) {
    return QString::fromUtf16(t);
}

QByteArray V2(const QString& skladniki, const QString& tresc, const QString& zrodlo = {}) {
    RecipeData d;
    d.Skladniki = skladniki;
    d.Tresc = tresc;
    d.Zrodlo = zrodlo;
    return TrescPlikuPrzepisu(d);
}

ZapytanieSzukania Z(const char16_t* fraza, bool nazwy = true, bool przepisy = true,
                    bool skladniki = true, bool zrodla = false) {
    return {S(fraza), nazwy, przepisy, skladniki, zrodla};
}

// The keys of the kept recipes in the tree's order, "/" between levels.
QString Klucze(const DrzewoPrzepisow& d, int rodzic = DrzewoPrzepisow::Korzen) {
    QString s;
    for (int w : d.Dzieci(rodzic)) {
        if (d.Rodzaj(w) == WezelPrzepis)
            s += d.SciezkaWezla(w, QLatin1Char('/')) + QLatin1Char(';');
        else
            s += Klucze(d, w);
    }
    return s;
}

class PamiecTest : public ::testing::Test {
protected:
    void SetUp() override {
        Plik(u"Zupy/Zupa pomidorowa.txt", V2(S(u"pomidory\r\nbulion"), S(u"Gotować.")));
        Plik(u"Zupy/ZUPA.txt", V2(S(u"woda"), S(u"Zagotować wodę.")));
        Plik(u"Zupy/Krem/Krem z dyni.txt", V2(S(u"dynia\r\ncebula"), S(u"Zmiksować.")));
        Plik(u"Mięsa/Kurczak.txt", V2(S(u"kurczak\r\ncebula\r\nczosnek"),
                                      S(u"Upiec.\r\nPodawać jako pieczony\r\nkurczak.")));
        Plik(u"Mięsa/Pieczeń.txt",
             V2(S(u"wieprzowina\r\nczosnek"), S(u"Pieczony kurczak to nie jest."), S(u"Babcia")));
        Plik(u"Ryby/Łosoś z pieca.txt",
             V2(S(u"ŁOSOŚ\r\ncytryna"), S(u"Łosoś piec 20 minut."), S(u"Robert Makłowicz")));
        Plik(u"Ryby/Śledź.txt", V2(S(u"śledź"), S(u"Podawać z łososiem wędzonym i cebulą.")));
        // An old-format file in the ANSI code page: "Kiełbasa", "Łosoś", "Książka".
        Plik(u"Ryby/Stary.txt", QByteArray("Kie\xb3"
                                           "basa\r\n%#%\r\n\xa3oso\x9c w sosie\r\n%#%\r\nKsi\xb9\xbf"
                                           "ka\r\n%#%\r\n1\r\n"));
        QDir().mkpath(Folder() + QStringLiteral("Puste"));
    }

    void Plik(const char16_t* wzgledna, const QByteArray& tresc) {
        const QString pelna = Folder() + S(wzgledna);
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QString Folder() const { return dir_.path() + QStringLiteral("/Przepisy/"); }
    QByteArray PlikiZupy() const {
        QFile f(Folder() + S(u"Zupy/Zupa pomidorowa.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString PlikPamieci() const { return dir_.path() + QStringLiteral("/pamiec/ksiazka.pamiec"); }

    // A cache of the folder as a new run finds it.
    std::unique_ptr<PamiecSzukania> Nowa() {
        auto p = std::make_unique<PamiecSzukania>(Folder(), PlikPamieci());
        p->Wczytaj();
        return p;
    }
    // A cache filled by a whole check and written.
    std::unique_ptr<PamiecSzukania> Zbudowana() {
        auto p = Nowa();
        EXPECT_TRUE(p->Przejrzyj(Folder(), {}));
        EXPECT_TRUE(p->Zapisz());
        return Nowa();
    }
    std::string BezPamieci(const ZapytanieSzukania& z) {
        return Klucze(SzukajPrzepisow(Folder(), z, {1, {}}).Drzewo).toStdString();
    }

    QTemporaryDir dir_;
};

} // namespace

// The cache answers as the files do, cold (everything read), warm from the written file,
// and without a listing.
TEST_F(PamiecTest, TeSameTrafieniaCoBezPamieci) {
    const ZapytanieSzukania przypadki[] = {
        Z(u"zupa", true, false, false, false),
        Z(u"ZUPA P", true, false, false, false),
        Z(u"txt", true, false, false, false),
        Z(u"łosoś", true, false, false, false),
        Z(u"a/b", true, false, false, false),
        Z(u"+cebula +czosnek", false),
        Z(u"cebula czosnek", false),
        Z(u"cebul", false),
        Z(u"woda +czosnek", false),
        Z(u"\"pieczony kurczak\"", false, true, false),
        Z(u"\"jako pieczony kurczak.\"", false, true, false),
        Z(u"\"pieczony  kurczak\"", false, true, false),
        Z(u"\". podawać\"", false, true, false),
        Z(u"makłowicz", false),
        Z(u"makłowicz", false, true, true, true),
        Z(u"cytryna", false, true, false, true),
        Z(u"cytryna", false, false, true, false),
        Z(u"ŁOSOŚ", false, true, false),
        Z(u"ŁOSOSIEM WĘDZONYM", false, true, false),
        Z(u"KIEŁBASA", false, false, true, false),
        Z(u"książka", false, false, false, true),
        Z(u"   ", false, true, true, true),
        Z(u"\"\"", false, true, true, true),
        Z(u"cebula +", false, true, true, true),
        Z(u"zupa", false, false, false, false),
        Z(u"zupa cebula"),
        Z(u"kurczak", true, false, true, false),
    };
    auto zimna = Nowa();
    for (const ZapytanieSzukania& z : przypadki) {
        const std::string oczekiwane = BezPamieci(z);
        EXPECT_EQ(Klucze(SzukajSprawdzajac(*zimna, z).Drzewo).toStdString(), oczekiwane)
            << "bez pliku: " << z.Fraza.toStdString();
    }
    ASSERT_TRUE(zimna->Zapisz());
    auto ciepla = Nowa();
    EXPECT_EQ(ciepla->Wpisow(), 8);
    for (const ZapytanieSzukania& z : przypadki) {
        const std::string oczekiwane = BezPamieci(z);
        const WynikSzukania bez = SzukajPrzepisow(Folder(), z, {1, {}});
        const WynikSzukania sprawdzajac = SzukajSprawdzajac(*ciepla, z);
        const WynikSzukania wPamieci = SzukajWPamieci(*ciepla, z);
        EXPECT_EQ(Klucze(sprawdzajac.Drzewo).toStdString(), oczekiwane) << z.Fraza.toStdString();
        EXPECT_EQ(Klucze(wPamieci.Drzewo).toStdString(), oczekiwane) << z.Fraza.toStdString();
        EXPECT_EQ(wPamieci.LiczbaKategorii, bez.LiczbaKategorii) << z.Fraza.toStdString();
        EXPECT_EQ(wPamieci.LiczbaPrzepisow, bez.LiczbaPrzepisow) << z.Fraza.toStdString();
        EXPECT_EQ(sprawdzajac.LiczbaKategorii, bez.LiczbaKategorii) << z.Fraza.toStdString();
    }
    // Nothing changed: nothing was read again.
    EXPECT_FALSE(ciepla->Zmieniona());
    // Not loaded beforehand: the search loads the file itself (while the folders are listed)
    // and reads nothing again.
    PamiecSzukania nieWczytana(Folder(), ciepla->Plik());
    EXPECT_EQ(Klucze(SzukajSprawdzajac(nieWczytana, przypadki[std::size(przypadki) - 1]).Drzewo).toStdString(),
              BezPamieci(przypadki[std::size(przypadki) - 1]));
    EXPECT_TRUE(nieWczytana.Wczytana());
    EXPECT_FALSE(nieWczytana.Zmieniona());
    EXPECT_EQ(nieWczytana.Wpisow(), 8);
}

namespace {

using Zmiana = std::function<void(const QString& folder)>;

void Pisz(const QString& sciezka, const QByteArray& tresc) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tresc);
}

// The modification time of a file, set to exactly the given one.
void UstawCzas(const QString& sciezka, const timespec& czas) {
    const timespec czasy[2] = {czas, czas};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(sciezka).constData(), czasy, 0), 0);
}

timespec CzasZmiany(const QString& sciezka) {
    struct stat st {};
    ::stat(QFile::encodeName(sciezka).constData(), &st);
    return st.st_mtim;
}

} // namespace

// Every way a recipe can change behind the cache's back is caught: by the full check of
// the command, and by the marks a watcher would give.
TEST_F(PamiecTest, KazdaZmianaNaDyskuWidoczna) {
    const QString zupa = S(u"Zupy/Zupa pomidorowa.txt");
    // Same length as V2("pomidory\r\nbulion", "Gotować.").
    const QByteArray nowaZupa = V2(S(u"pomidory\r\nbulion"), S(u"Szafranu."));
    const struct {
        const char* opis;
        Zmiana zmiana;
        QStringList oznaczone; // below the recipe folder
        ZapytanieSzukania zapytanie;
        const char16_t* klucze;
    } przypadki[] = {
        {"zmieniony",
         [&](const QString& f) { Pisz(f + zupa, V2(S(u"pomidory"), S(u"Dodać szafranu."))); },
         {zupa}, Z(u"szafran"), u"Zupy/Zupa pomidorowa;"},
        {"dodany",
         [](const QString& f) { Pisz(f + S(u"Ryby/Dorsz.txt"), V2(S(u"dorsz"), S(u"Szafran."))); },
         {S(u"Ryby/Dorsz.txt")}, Z(u"szafran"), u"Ryby/Dorsz;"},
        {"usunięty", [&](const QString& f) { QFile::remove(f + S(u"Mięsa/Kurczak.txt")); },
         {S(u"Mięsa/Kurczak.txt")}, Z(u"czosnek"), u"Mięsa/Pieczeń;"},
        {"przemianowany",
         [](const QString& f) {
             QFile::rename(f + S(u"Mięsa/Kurczak.txt"), f + S(u"Mięsa/Kura.txt"));
         },
         {S(u"Mięsa/Kurczak.txt"), S(u"Mięsa/Kura.txt")}, Z(u"czosnek"),
         u"Mięsa/Kura;Mięsa/Pieczeń;"},
        {"folder przemianowany",
         [](const QString& f) { QDir().rename(f + S(u"Zupy/Krem"), f + S(u"Zupy/Kremy")); },
         {S(u"Zupy/Krem"), S(u"Zupy/Kremy")}, Z(u"dynia"), u"Zupy/Kremy/Krem z dyni;"},
        {"ta sama długość i sekunda",
         [&](const QString& f) {
             UstawCzas(f + zupa, {1700000000, 0});
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             Pisz(f + zupa, nowaZupa);
             UstawCzas(f + zupa, {1700000000, 0});
         },
         {zupa}, Z(u"szafran"), u"Zupy/Zupa pomidorowa;"},
        {"czas zmiany cofnięty",
         [&](const QString& f) {
             const timespec przed = CzasZmiany(f + zupa);
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             Pisz(f + zupa, nowaZupa);
             UstawCzas(f + zupa, przed);
         },
         {zupa}, Z(u"szafran"), u"Zupy/Zupa pomidorowa;"},
    };
    for (const auto& p : przypadki) {
        for (const bool zOznaczeniami : {false, true}) {
            SCOPED_TRACE(std::string(p.opis) + (zOznaczeniami ? ", oznaczone" : ", wszystkie"));
            dir_.remove();
            dir_ = QTemporaryDir();
            SetUp();
            // The case that sets the time back needs the cache to have seen the old one.
            if (std::string(p.opis) == "ta sama długość i sekunda")
                UstawCzas(Folder() + zupa, {1700000000, 0});
            auto pamiec = Zbudowana();
            ASSERT_EQ(pamiec->Wpisow(), 8);
            const QByteArray przed = PlikiZupy();
            p.zmiana(Folder());
            // The two cases of a rewrite that keeps the size and the modification time.
            if (std::string(p.opis).starts_with("czas") ||
                std::string(p.opis).starts_with("ta sama")) {
                ASSERT_EQ(PlikiZupy().size(), przed.size());
            }
            WynikSzukania w;
            if (zOznaczeniami) {
                QStringList sciezki;
                for (const QString& s : p.oznaczone)
                    sciezki << Folder() + s;
                pamiec->OznaczZmienione(sciezki);
                w = SzukajWPamieci(*pamiec, p.zapytanie);
            } else {
                w = SzukajSprawdzajac(*pamiec, p.zapytanie);
            }
            EXPECT_EQ(Klucze(w.Drzewo), S(p.klucze));
            EXPECT_EQ(Klucze(w.Drzewo).toStdString(), BezPamieci(p.zapytanie));
            // What was found is written, and the next run starts from it.
            EXPECT_TRUE(pamiec->Zmieniona());
            ASSERT_TRUE(pamiec->Zapisz());
            auto nastepna = Nowa();
            EXPECT_EQ(Klucze(SzukajWPamieci(*nastepna, p.zapytanie).Drzewo), S(p.klucze));
            EXPECT_FALSE(nastepna->Zmieniona());
        }
    }
}

// A cache file that cannot be trusted is ignored and written anew; the search meanwhile
// reads the files.
TEST_F(PamiecTest, UszkodzonaPamiecOdbudowana) {
    const struct {
        const char* opis;
        std::function<void(QByteArray&)> psuj;
    } przypadki[] = {
        {"bajt w tekście", [](QByteArray& b) { b[b.size() - 20] = b[b.size() - 20] ^ 0x20; }},
        {"ucięty", [](QByteArray& b) { b.chop(9); }},
        {"pusty", [](QByteArray& b) { b.clear(); }},
        {"inna wersja", [](QByteArray& b) { b[8] = static_cast<char>(b[8] + 1); }},
        {"inna wersja złożenia", [](QByteArray& b) { b[12] = static_cast<char>(b[12] + 1); }},
        {"inny nagłówek", [](QByteArray& b) { b[0] = 'X'; }},
    };
    const ZapytanieSzukania z = Z(u"cebul", false);
    const std::string oczekiwane = BezPamieci(z);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(PlikPamieci());
        Zbudowana();
        QFile f(PlikPamieci());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray b = f.readAll();
        f.close();
        p.psuj(b);
        Pisz(PlikPamieci(), b);
        auto pamiec = std::make_unique<PamiecSzukania>(Folder(), PlikPamieci());
        EXPECT_FALSE(pamiec->Wczytaj());
        EXPECT_EQ(pamiec->Wpisow(), 0);
        EXPECT_EQ(Klucze(SzukajSprawdzajac(*pamiec, z).Drzewo).toStdString(), oczekiwane);
        ASSERT_TRUE(pamiec->Zapisz());
        EXPECT_TRUE(Nowa()->Wczytaj());
    }
    // A cache of another recipe folder is not taken for this one's.
    Zbudowana();
    PamiecSzukania inna(dir_.path() + QStringLiteral("/Inne/"), PlikPamieci());
    EXPECT_FALSE(inna.Wczytaj());
}

// Entries of recipes gone are dropped when their folder is checked again: the file does
// not grow with every recipe ever seen.
TEST_F(PamiecTest, ZnikniePrzepisyWypadaja) {
    auto pamiec = Zbudowana();
    QDir(Folder() + QStringLiteral("Ryby")).removeRecursively();
    ASSERT_TRUE(pamiec->Przejrzyj(Folder(), {}));
    ASSERT_TRUE(pamiec->Zapisz());
    EXPECT_EQ(Nowa()->Wpisow(), 5);
}

TEST(SzukanieWBloku, JakStringViewFind) {
    const std::string_view blok = "abcabcabd\nxyzxy\nąęść abcd";
    const struct {
        std::string_view igla;
        std::size_t od;
    } przypadki[] = {{"abd", 0}, {"abc", 1}, {"a", 4}, {"xy", 11}, {"ść", 0}, {"abcd", 0},
                     {"zz", 0},  {"", 3},    {"d", 26}, {"abcabcabd\nxyzxy\nąęść abcdX", 0}};
    for (const auto& p : przypadki)
        EXPECT_EQ(ZnajdzWBloku(blok, p.od, p.igla), blok.find(p.igla, p.od)) << p.igla;
    // Long blocks take the fast way; a hit near the end and one across the sixteen bytes.
    std::string dlugi(1000, 'x');
    dlugi += "kardamonowy";
    dlugi += std::string(37, 'y');
    for (std::size_t od : {0, 5, 990, 1000, 1001})
        EXPECT_EQ(ZnajdzWBloku(dlugi, od, "kardamonowy"), dlugi.find("kardamonowy", od));
    EXPECT_EQ(ZnajdzWBloku(dlugi, 0, "yyy"), dlugi.find("yyy"));
    EXPECT_EQ(ZnajdzWBloku(dlugi, 0, "xk"), dlugi.find("xk"));
}

namespace {

// Where the offsets of the name block start in a cache file: after the header, the folder,
// the states, the key offsets and the keys (each array on an eight-byte boundary).
qint64 PoczatekPrzesuniecNazw(const QByteArray& b) {
    quint64 wpisow = 0, folder = 0, klucze = 0;
    std::memcpy(&wpisow, b.constData() + 24, 8);
    std::memcpy(&folder, b.constData() + 32, 8);
    std::memcpy(&klucze, b.constData() + 40, 8);
    const auto osiem = [](quint64 n) { return (n + 7) & ~quint64(7); };
    return static_cast<qint64>(80 + osiem(folder) + wpisow * 24 + (wpisow + 1) * 8 + osiem(klucze));
}

} // namespace

// Another process changes the cache file in place while a cache is loaded from it: the
// search answers as the files do, never faults and never reads past what was loaded.
TEST_F(PamiecTest, PlikZmienionyWMiejscuPodczasUzycia) {
    const struct {
        const char* opis;
        std::function<void(QFile&, const QByteArray&)> zmien;
    } przypadki[] = {
        {"ucięty do nagłówka", [](QFile& f, const QByteArray&) { f.resize(80); }},
        {"ucięty do zera", [](QFile& f, const QByteArray&) { f.resize(0); }},
        {"ucięty o stronę", [](QFile& f, const QByteArray& b) { f.resize(b.size() / 2); }},
        {"przesunięcie poza plik",
         [](QFile& f, const QByteArray& b) {
             // The end of the first name: far past the file's end.
             const quint64 daleko = quint64(1) << 40;
             f.seek(PoczatekPrzesuniecNazw(b) + 8);
             f.write(reinterpret_cast<const char*>(&daleko), 8);
         }},
        {"tekst podmieniony",
         [](QFile& f, const QByteArray& b) {
             QByteArray inny = b;
             inny.replace("cebul", "marze");
             f.seek(0);
             f.write(inny);
         }},
    };
    for (const bool zOznaczen : {false, true}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + (zOznaczen ? ", z oznaczeń" : ", sprawdzając"));
            QFile::remove(PlikPamieci());
            auto pamiec = Zbudowana();
            ASSERT_TRUE(pamiec->Wczytana());
            ASSERT_GT(pamiec->Mapa().Wpisow(), 0u);
            QFile f(PlikPamieci());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray przed = f.readAll();
            p.zmien(f, przed);
            f.close();
            for (const char16_t* fraza : {u"cebul", u"marze", u"kurczak"}) {
                const ZapytanieSzukania z = Z(fraza, false);
                const WynikSzukania w = zOznaczen ? SzukajWPamieci(*pamiec, z)
                                                  : SzukajSprawdzajac(*pamiec, z);
                EXPECT_EQ(Klucze(w.Drzewo).toStdString(), BezPamieci(z));
            }
            // The next run finds the damage and builds the cache again.
            auto nastepna = std::make_unique<PamiecSzukania>(Folder(), PlikPamieci());
            nastepna->Wczytaj();
            const ZapytanieSzukania z = Z(u"cebul", false);
            EXPECT_EQ(Klucze(SzukajSprawdzajac(*nastepna, z).Drzewo).toStdString(), BezPamieci(z));
            EXPECT_TRUE(nastepna->Zapisz());
            EXPECT_TRUE(Nowa()->Wczytaj());
        }
    }
}

// The cache is the program's own file: a link in its place or as its folder never aims the
// cache's bytes at another file, and a folder of another user's is not written to.
TEST_F(PamiecTest, PamiecNigdyPrzezDowiazanie) {
    const QString ofiara = dir_.path() + QStringLiteral("/ofiara.txt");
    const QString obcyFolder = dir_.path() + QStringLiteral("/obcy/");
    const QString folderPamieci = dir_.path() + QStringLiteral("/pamiec");
    const struct {
        const char* opis;
        std::function<bool()> przygotuj;
        bool zapisana;
    } przypadki[] = {
        {"dowiązanie w miejscu pliku",
         [&] {
             return QDir().mkpath(folderPamieci) && QFile::link(ofiara, PlikPamieci());
         },
         true},
        {"dowiązanie do dowiązania",
         [&] {
             return QDir().mkpath(folderPamieci) &&
                    QFile::link(ofiara, dir_.path() + QStringLiteral("/posredni")) &&
                    QFile::link(dir_.path() + QStringLiteral("/posredni"), PlikPamieci());
         },
         true},
        {"folder pamięci jest dowiązaniem",
         [&] {
             return QDir().mkpath(obcyFolder) &&
                    QFile::link(ofiara, obcyFolder + QStringLiteral("ksiazka.pamiec")) &&
                    QFile::link(obcyFolder, folderPamieci);
         },
         false},
        {"folder pamięci innego użytkownika",
         [&] {
             // A cache of the right recipe folder lies there: it is not read either.
             auto wlasna = Nowa();
             return wlasna->Przejrzyj(Folder(), {}) && wlasna->Zapisz() &&
                    ::chown(QFile::encodeName(folderPamieci).constData(), 65534, 65534) == 0;
         },
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QDir(folderPamieci).removeRecursively();
        QFile::remove(folderPamieci);
        QDir(obcyFolder).removeRecursively();
        QFile::remove(dir_.path() + QStringLiteral("/posredni"));
        Pisz(ofiara, "nie ruszać\n");
        if (!p.przygotuj()) {
            ADD_FAILURE() << "przygotowanie się nie udało (chown wymaga roota)";
            continue;
        }
        auto pamiec = Nowa();
        EXPECT_EQ(pamiec->Mapa().Wpisow(), 0u);
        ASSERT_TRUE(pamiec->Przejrzyj(Folder(), {}));
        EXPECT_EQ(pamiec->Zapisz(), p.zapisana);
        QFile f(ofiara);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("nie ruszać\n"));
        EXPECT_FALSE(QFileInfo(ofiara).isSymLink());
        if (p.zapisana) {
            // The link itself was replaced by the cache file.
            EXPECT_FALSE(QFileInfo(PlikPamieci()).isSymLink());
            EXPECT_TRUE(Nowa()->Wczytaj());
        }
        // The search still answers, from memory.
        const ZapytanieSzukania z = Z(u"cebul", false);
        EXPECT_EQ(Klucze(SzukajSprawdzajac(*pamiec, z).Drzewo).toStdString(), BezPamieci(z));
    }
}
