/*
 * Follows the data folders from the stored data root to a cookbook ready for use. The root is read
 * from and saved to an XML file, UstalFoldery derives the recipe, style and print folders from it,
 * and SprawdzFolderKsiazki with PrzygotujKsiazke do the same work for a cookbook chosen by folder.
 * The functions take no platform argument yet follow the PlatformaTestowa object, so it has to
 * exist before they are called. Failures come back as a Wynik, and KomunikatyTestowe records a
 * message once PokazBlad is given that result.
 */
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/OtwartaKsiazka.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// Expected paths are built with the native separator, so the comparisons do not depend on the
// system the tests run on.
const QChar S = QDir::separator();

// The data root used when none is configured. Nothing is inserted after DaneUzytkownika, so that
// path must already end in a separator.
QString Domyslny(const PlatformaTestowa& p) {
    return p.DaneUzytkownika + QStringLiteral("Tarvel Przepisy") + S;
}

// Lists a folder sorted by name, so the result can be compared with a literal list. Hidden entries
// are left out; the System flag brings in broken links on Unix.
QStringList Pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                  QDir::Name);
}

} // namespace

TEST(FolderyDanych, ZakonczUkosnikiemIFolderUzytkownika) {
    PlatformaTestowa p;
    // An empty path stays empty; adding a separator would turn it into the root of the file
    // system.
    EXPECT_EQ(ZakonczUkosnikiem(QString()), QString());
    EXPECT_EQ(ZakonczUkosnikiem(QStringLiteral("a")), QStringLiteral("a") + S);
    EXPECT_EQ(ZakonczUkosnikiem(QStringLiteral("a") + S), QStringLiteral("a") + S);
    // The token "$User" is replaced by the user's data folder, and the second argument becomes a
    // subfolder of it.
    EXPECT_EQ(FolderUzytkownika(QStringLiteral("$User"), QStringLiteral("X")),
              p.DaneUzytkownika + QStringLiteral("X") + S);
    // Only the exact token is expanded.
    EXPECT_EQ(FolderUzytkownika(QStringLiteral("$user"), QStringLiteral("X")),
              QStringLiteral("$user") + S + QStringLiteral("X") + S);
}

TEST(FolderyDanych, KorzenDanychZPlikuKonfiguracji) {
    // Keeps its value from row to row, so each load has to overwrite it: the row with spaces only
    // must return to the default after the row before it set another root.
    QString dane;
    PlatformaTestowa p;
    const QString inny = p.Korzen() + QStringLiteral("Moje dane");
    // The name of the root element does not matter, but the names below it are case-sensitive, so
    // "Paths" counts as missing. White space around the path is trimmed, and a path of nothing but
    // spaces means the default.
    const struct {
        const char* nazwa;
        QByteArray xml; // empty: no file at all
        QString oczekiwany;
        int bledow;
    } przypadki[] = {
        {"brak pliku", {}, Domyslny(p), 0},
        {"spacje wokol",
         "<cfg><paths><user_files_root>  \t" + inny.toUtf8() +
             "  \n</user_files_root></paths></cfg>",
         inny + S, 0},
        {"inny korzen",
         "<ustawienia><paths><user_files_root>" + inny.toUtf8() +
             "</user_files_root></paths></ustawienia>",
         inny + S, 0},
        {"same spacje", "<cfg><paths><user_files_root>   </user_files_root></paths></cfg>",
         Domyslny(p), 0},
        {"brak elementu", "<cfg><paths/></cfg>", Domyslny(p), 0},
        {"wielkosc liter", "<cfg><Paths><user_files_root>/x</user_files_root></Paths></cfg>",
         Domyslny(p), 0},
        {"zepsuty xml", "<cfg><paths>", Domyslny(p), 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Without this the first row could meet a leftover file, and its point is that a missing
        // file is no error.
        QFile::remove(PlikKonfiguracjiFolderow());
        if (!c.xml.isEmpty())
            p.Zapisz(QStringLiteral("konfiguracja/TarvelPrzepisyFolderCfg.kfg"), c.xml);
        KomunikatyTestowe komunikaty;
        // The root is set even when loading fails: broken XML gives one error and the default
        // folder together.
        const Wynik wynik = WczytajKonfiguracjeFolderow(dane);
        EXPECT_EQ(dane, c.oczekiwany);
        EXPECT_EQ(wynik.Udany(), c.bledow == 0);
        // Core only reports; shown, it is the message the user reads.
        EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
        PokazBlad(wynik);
        // Has to be an assertion that stops the test, as the lines below index the first message.
        ASSERT_EQ(komunikaty.Pokazane.size(), c.bledow);
        if (c.bledow) {
            EXPECT_EQ(komunikaty.Pokazane[0].Rodzaj, rkBlad);
            EXPECT_EQ(komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));
            EXPECT_FALSE(komunikaty.Pokazane[0].Tekst.isEmpty());
        }
    }
}

// Saving edits the existing document instead of replacing it: the data root changes, the root
// element is renamed from "stary" to "cfg", and the unrelated element "inne" keeps its attribute.
TEST(FolderyDanych, ZapisKonfiguracjiZachowujeResztePliku) {
    QString dane;
    PlatformaTestowa p;
    p.Zapisz(QStringLiteral("konfiguracja/TarvelPrzepisyFolderCfg.kfg"),
             "<stary><inne a=\"1\"/><paths><user_files_root>/stary/</user_files_root></paths>"
             "</stary>");
    dane = p.Korzen() + QStringLiteral("nowy") + S;
    ZapiszKonfiguracjeFolderow(dane);

    QFile plik(PlikKonfiguracjiFolderow());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    QDomDocument dokument;
    ASSERT_TRUE(dokument.setContent(&plik));
    EXPECT_EQ(dokument.documentElement().tagName(), QStringLiteral("cfg"));
    EXPECT_EQ(dokument.documentElement()
                  .firstChildElement(QStringLiteral("inne"))
                  .attribute(QStringLiteral("a")),
              QStringLiteral("1"));
    // Emptied so that the value compared next can only have come from the file.
    dane.clear();
    WczytajKonfiguracjeFolderow(dane);
    EXPECT_EQ(dane, p.Korzen() + QStringLiteral("nowy") + S);

    // A fresh file is created when there is none; an empty root means the default again.
    QFile::remove(PlikKonfiguracjiFolderow());
    dane.clear();
    ZapiszKonfiguracjeFolderow(dane);
    WczytajKonfiguracjeFolderow(dane);
    EXPECT_EQ(dane, Domyslny(p));
}

// The check probes the folder with a file called chk0.tmp, chk1.tmp and so on, taking a free name.
// Two names are occupied here, so the probe has to go past them.
TEST(FolderyDanych, CzyFolderZapisywalny) {
    PlatformaTestowa p;
    const QString folder = p.Korzen() + QStringLiteral("probka");
    QDir().mkpath(folder);
    p.Zapisz(QStringLiteral("probka/chk0.tmp"), "x");
    p.Zapisz(QStringLiteral("probka/chk1.tmp"), "x");
    EXPECT_TRUE(CzyFolderZapisywalny(folder));
    // The same two files and nothing else: the probe file is gone and the occupied names were not
    // deleted.
    EXPECT_EQ(Pliki(folder), (QStringList{QStringLiteral("chk0.tmp"), QStringLiteral("chk1.tmp")}));

    // Holds for root too: a path that runs through a regular file cannot be written.
    p.Zapisz(QStringLiteral("plik"), "x");
    EXPECT_FALSE(CzyFolderZapisywalny(p.Korzen() + QStringLiteral("plik") + S));
    EXPECT_FALSE(PrzygotujFolder(p.Korzen() + QStringLiteral("plik/pod/folder")));
    EXPECT_TRUE(PrzygotujFolder(p.Korzen() + QStringLiteral("nowy/pod/folder")));

    // chk0 and chk1 are there already, so n from 2 to 999 completes the 1000 names the probe may
    // try.
    for (int n = 2; n < 1000; ++n)
        p.Zapisz(QStringLiteral("probka/chk%1.tmp").arg(n), "");
    // Running out of names is reported by an exception rather than by false, because it does not
    // tell whether the folder is writable.
    try {
        CzyFolderZapisywalny(folder);
        FAIL() << "no error for 1000 taken names";
    } catch (const BladOperacji& e) {
        // The message shows the folder with a closing separator, although the argument had none.
        EXPECT_EQ(e.Tekst(),
                  QStringLiteral("Cannot check if directory is writable! ") + folder + S);
    }
}

TEST(FolderyDanych, UstalFolderyTworzyStrukture) {
    Ksiazka k;
    PlatformaTestowa p;
    KomunikatyTestowe komunikaty;
    ASSERT_TRUE(UstalFoldery(k));
    const QString korzen = Domyslny(p);
    EXPECT_EQ(k.dane, korzen);
    EXPECT_EQ(k.przepisy, korzen + QStringLiteral("Przepisy") + S);
    EXPECT_EQ(k.style, korzen + QStringLiteral("Style") + S);
    EXPECT_EQ(k.wydruk, korzen + QStringLiteral("Print") + S);
    // Exactly these three subfolders are created; the list is in name order because Pliki sorts
    // it.
    EXPECT_EQ(Pliki(korzen), (QStringList{QStringLiteral("Print"), QStringLiteral("Przepisy"),
                                          QStringLiteral("Style")}));
    EXPECT_TRUE(Pliki(k.style).contains(QStringLiteral("Podglad - Ksiazka.css")));
    EXPECT_TRUE(Pliki(k.style).contains(QStringLiteral("Druk - Ksiazka (czarno-bialy).css")));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());

    // A style the user changed is never overwritten by the shipped one.
    const QString styl = k.style + QStringLiteral("Podglad - Ksiazka.css");
    // Zapisz takes a path relative to the test root. This one is the same file as styl, since the
    // user's data folder is "dane" below that root.
    p.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Style/Podglad - Ksiazka.css"), "moj");
    ASSERT_TRUE(UstalFoldery(k));
    QFile f(styl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("moj"));
}

// When the usual print folder cannot take new files, printing moves to the temporary folder and
// the "graf" subfolder goes along.
TEST(FolderyDanych, TymczasowyFolderWydrukuZGrafem) {
    Ksiazka k;
    PlatformaTestowa p;
    KomunikatyTestowe komunikaty;
    const QString wydruk = Domyslny(p) + QStringLiteral("Print") + S;
    // The picture lies two levels down, so a copy that is not recursive would miss it.
    p.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Print/graf/tlo/papier.png"), "obraz");
    // A dangling link under the first probe name makes the folder refuse new files, as a
    // read-only medium would, even for root.
    ASSERT_TRUE(
        QFile::link(p.Korzen() + QStringLiteral("nie-ma"), wydruk + QStringLiteral("chk0.tmp")));

    ASSERT_TRUE(UstalFoldery(k));
    const QString tymczasowy =
        p.Tymczasowy + QStringLiteral("Tarvel Przepisy") + S + QStringLiteral("Print") + S;
    EXPECT_EQ(k.wydruk, tymczasowy);
    QFile kopia(tymczasowy + QStringLiteral("graf/tlo/papier.png"));
    ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopia.readAll(), QByteArray("obraz"));
    kopia.close();
    // The copy keeps the modification time of its source; a plain write would carry the time of
    // copying.
    EXPECT_EQ(QFileInfo(kopia.fileName()).lastModified(),
              QFileInfo(wydruk + QStringLiteral("graf/tlo/papier.png")).lastModified());

    // "graf" is copied only when the temporary folder has none yet.
    p.Zapisz(QStringLiteral("tmp/Tarvel Przepisy/Print/graf/tlo/papier.png"), "zmieniony");
    // Works as a marker: it exists only in the source folder, so finding it in the temporary one
    // would mean that "graf" was copied a second time.
    p.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Print/graf/nowy.png"), "n");
    ASSERT_TRUE(UstalFoldery(k));
    EXPECT_FALSE(QFileInfo::exists(tymczasowy + QStringLiteral("graf/nowy.png")));
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
}

// Both places for printing are blocked: a regular file occupies the name "Print", and the path of
// the temporary folder runs through the regular file "plik".
TEST(FolderyDanych, BrakZapisywalnegoFolderuWydruku) {
    Ksiazka k;
    PlatformaTestowa p;
    // The loaded phrases outlive the local objects of the test, so this call is paired with
    // ZwolnijFrazy at the end.
    ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
    KomunikatyTestowe komunikaty;
    p.Zapisz(QStringLiteral("plik"), "x");
    p.Zapisz(QStringLiteral("dane/Tarvel Przepisy/Print"), "to nie jest folder");
    p.Tymczasowy = p.Korzen() + QStringLiteral("plik") + S;

    const Wynik wynik = UstalFoldery(k);
    EXPECT_FALSE(wynik);
    // The failure is only carried in the result so far; the message appears after PokazBlad.
    EXPECT_TRUE(komunikaty.Pokazane.isEmpty());
    PokazBlad(wynik);
    ASSERT_EQ(komunikaty.Pokazane.size(), 1);
    EXPECT_EQ(komunikaty.Pokazane[0].Rodzaj, rkBlad);
    EXPECT_EQ(komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));
    EXPECT_TRUE(
        komunikaty.Pokazane[0].Tekst.contains(p.Tymczasowy + QStringLiteral("Tarvel Przepisy")));
    ZwolnijFrazy();
}

TEST(FolderyDanych, ZapisKonfiguracjiZglaszaNiepowodzenie) {
    QString dane;
    PlatformaTestowa p;
    const QString plik = PlikKonfiguracjiFolderow();
    const QByteArray stary = "<cfg><paths><user_files_root>/stary/</user_files_root></paths></cfg>";
    p.Zapisz(QStringLiteral("konfiguracja/TarvelPrzepisyFolderCfg.kfg"), stary);
    // A file that cannot be opened yields "<brak>", so a lost file is told apart from both an
    // empty one and the old content.
    const auto tresc = [&] {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    };

    // Paths the file cannot carry: they would read back as another folder or not at all.
    for (const QString& zly : {p.Korzen() + QStringLiteral("a\x01") + QStringLiteral("b") + S,
                               p.Korzen() + QStringLiteral("nowa\nlinia") + S,
                               QStringLiteral("  ") + p.Korzen(), p.Korzen() + QChar(0xFFFF) + S}) {
        // Leading spaces are trimmed on loading, so that path would come back changed, and U+0001
        // and U+FFFF are characters XML 1.0 does not allow.
        SCOPED_TRACE(zly.toStdString());
        KomunikatyTestowe komunikaty;
        dane = zly;
        const Wynik wynik = ZapiszKonfiguracjeFolderow(dane);
        EXPECT_FALSE(wynik);
        // A refused save leaves the old file byte for byte as it was.
        EXPECT_EQ(tresc(), stary);
        PokazBlad(wynik);
        ASSERT_EQ(komunikaty.Pokazane.size(), 1);
        EXPECT_EQ(komunikaty.Pokazane[0].Rodzaj, rkBlad);
        EXPECT_EQ(komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));
    }

    // The program's folder lies under a regular file: nothing can be written there.
    p.Zapisz(QStringLiteral("plik"), "x");
    p.Konfiguracja = p.Korzen() + QStringLiteral("plik") + S;
    KomunikatyTestowe komunikaty;
    dane = p.Korzen() + QStringLiteral("nowy") + S;
    const Wynik wynik = ZapiszKonfiguracjeFolderow(dane);
    EXPECT_FALSE(wynik);
    PokazBlad(wynik);
    ASSERT_EQ(komunikaty.Pokazane.size(), 1);
    EXPECT_EQ(komunikaty.Pokazane[0].Tytul, QStringLiteral("Błąd"));

    // With the platform pointing at a usable folder again, the value that failed above is saved
    // and read back, so the earlier failure leaves nothing behind.
    p.Konfiguracja = p.Korzen() + QStringLiteral("konfiguracja") + S;
    EXPECT_TRUE(ZapiszKonfiguracjeFolderow(dane));
    EXPECT_TRUE(WczytajKonfiguracjeFolderow(dane));
    EXPECT_EQ(dane, p.Korzen() + QStringLiteral("nowy") + S);
    EXPECT_EQ(komunikaty.Pokazane.size(), 1);
}

// Another cookbook opens only from a folder that is there and can be read; the message names
// the folder. An empty data root gets the usual folders.
TEST(FolderyDanych, OtwieranieKsiazkiZFolderu) {
    PlatformaTestowa p;
    ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
    p.Zapisz(QStringLiteral("B/Przepisy/Zupy/Barszcz.txt"), "barszcz");
    p.Zapisz(QStringLiteral("plik"), "x");
    QDir().mkpath(p.Korzen() + QStringLiteral("zamkniety/Przepisy"));
    // With write permission alone the folder exists but cannot be listed.
    QFile::setPermissions(p.Korzen() + QStringLiteral("zamkniety/Przepisy"), QFileDevice::WriteOwner);
    // Root reads the folder whatever its permission bits say, so the expected outcome of the last
    // row follows what the system really allows.
    const bool root = QFileInfo(p.Korzen() + QStringLiteral("zamkniety/Przepisy")).isReadable();
    struct Przypadek {
        const char* nazwa;
        QString folder;
        // Phrase key of the expected error; an empty string means the folder is accepted.
        const char* fraza;
    };
    const Przypadek przypadki[] = {
        {"jest", p.Korzen() + QStringLiteral("B"), ""},
        {"nie ma", p.Korzen() + QStringLiteral("nie ma"), "bookMissing"},
        {"pusta nazwa", QString(), "bookMissing"},
        {"plik", p.Korzen() + QStringLiteral("plik"), "bookMissing"},
        {"przepisy nieczytelne", p.Korzen() + QStringLiteral("zamkniety"),
         root ? "" : "bookUnreadable"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const Wynik w = SprawdzFolderKsiazki(c.folder);
        EXPECT_EQ(w.Udany(), !*c.fraza);
        if (*c.fraza) {
            ASSERT_EQ(w.Bledy().size(), 1);
            EXPECT_EQ(w.Blad().Fraza, QString::fromLatin1(c.fraza));
            // The message holds the absolute, cleaned path in native form. For the empty name QDir
            // stands for the current directory, so that is the folder named.
            EXPECT_TRUE(w.Blad().Tekst().contains(
                QDir::toNativeSeparators(QDir::cleanPath(QDir(c.folder).absolutePath()))));
        }
    }
    // Listing and entering the folder need these rights, so they are given back before the test
    // tree is taken down.
    QFile::setPermissions(p.Korzen() + QStringLiteral("zamkniety/Przepisy"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    Ksiazka k;
    // Folder B holds only recipes at this point. Preparing it adds the styles and the print folder
    // and leaves the existing recipe in place.
    ASSERT_TRUE(PrzygotujKsiazke(p.Korzen() + QStringLiteral("B"), k));
    EXPECT_EQ(k, Ksiazka::ZFolderu(p.Korzen() + QStringLiteral("B")));
    EXPECT_TRUE(QFileInfo(k.style + QStringLiteral("Podglad - Ksiazka.css")).isFile());
    EXPECT_TRUE(QFileInfo(k.wydruk).isDir());
    EXPECT_TRUE(QFileInfo(k.przepisy + QStringLiteral("Zupy/Barszcz.txt")).isFile());
    ZwolnijFrazy();
}

// The recent cookbooks: the opened one first, each once however it was written, five at most.
TEST(FolderyDanych, OstatnieKsiazki) {
    const QString a = QDir::toNativeSeparators(QStringLiteral("/dane/A"));
    const QString b = QDir::toNativeSeparators(QStringLiteral("/dane/B"));
    EXPECT_EQ(OtwartaKsiazka::DodajDoOstatnich({a}, b), (QStringList{b, a}));
    // The trailing slash does not make it another cookbook: the known entry moves to the front and
    // the list does not grow.
    EXPECT_EQ(OtwartaKsiazka::DodajDoOstatnich({b, a}, QStringLiteral("/dane/A/")),
              (QStringList{a, b}));
    // Empty entries are dropped, and "/dane/./A" is recognised as the same folder as a.
    EXPECT_EQ(OtwartaKsiazka::DodajDoOstatnich({a, QString(), QStringLiteral("/dane/./A")}, a),
              QStringList{a});
    QStringList wiele;
    // Seven old entries and the new b make eight. Cut to five, the list is b, k0, k1, k2, k3, so
    // the last one is wiele[3].
    for (int i = 0; i < 7; ++i)
        wiele << QDir::toNativeSeparators(QStringLiteral("/k%1").arg(i));
    const QStringList piec = OtwartaKsiazka::DodajDoOstatnich(wiele, b);
    EXPECT_EQ(piec.size(), OtwartaKsiazka::IleOstatnich);
    EXPECT_EQ(piec.first(), b);
    EXPECT_EQ(piec.last(), wiele[3]);

    OtwartaKsiazka otwarta;
    QList<Ksiazka> uslyszane;
    QObject::connect(&otwarta, &OtwartaKsiazka::ZmienionoKsiazke,
                     [&](const Ksiazka& k) { uslyszane.append(k); });
    otwarta.Ustaw(Ksiazka::ZFolderu(a));
    // The list is given as b, a while a is open, and the open cookbook is moved to the front.
    otwarta.UstawOstatnie({b, a});
    EXPECT_EQ(otwarta.Ostatnie(), (QStringList{a, b}));
    otwarta.Ustaw(Ksiazka::ZFolderu(b));
    EXPECT_EQ(otwarta.Ostatnie(), (QStringList{b, a}));
    // One signal for each call of Ustaw; setting the recent list sends none.
    ASSERT_EQ(uslyszane.size(), 2);
    EXPECT_EQ(uslyszane[1].przepisy, Ksiazka::ZFolderu(b).przepisy);
}
