/*
 * Checks ObliczWidokOkna, which turns a plain StanOkna into the WidokOkna that says what the
 * window enables and shows, so no window is opened here. Each of the two tests has a _data
 * function that fills a table, and Qt Test runs the test once per row. Rows start from a default
 * state or from Przepis() and change a few fields, so the difference between related rows shows
 * what those fields decide. One test compares the enabled actions as a single string, the other
 * the mode button, the status line and the tree's information.
 */
#include "okno/StanOkna.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QtTest>

// Lets a QVariant carry a StanOkna, which the "stan" columns and QFETCH need. It has to stand
// outside the namespace and before the first use.
Q_DECLARE_METATYPE(StanOkna)

namespace {

// Actions in a fixed order, so that a table row names the enabled ones in one string.
QString Wlaczone(const WidokOkna& w) {
    // The order here is the order of words in the expected strings, so moving an entry breaks the
    // rows that name it. An action left out of this list goes unnoticed by the string comparison;
    // Importuj, TrybGotowania, OtworzKsiazke and DodajDoPlanu have checks of their own in
    // AkcjeZeStanu.
    const std::pair<const char*, bool> akcje[] = {
        {"ZmienNazwe", w.ZmienNazwe},
        {"NowyPrzepis", w.NowyPrzepis},
        {"UsunWybranyPrzepis", w.UsunWybranyPrzepis},
        {"NowaKategoria", w.NowaKategoria},
        {"UsunWybranaKategorie", w.UsunWybranaKategorie},
        {"NowaKategoriaGlowna", w.NowaKategoriaGlowna},
        {"PrzeniesPoziomWyzej", w.PrzeniesPoziomWyzej},
        {"DrukujWybrane", w.DrukujWybrane},
        {"EksportujWybrane", w.EksportujWybrane},
        {"DodajObrazek", w.DodajObrazek},
        {"UsunObrazek", w.UsunObrazek},
        {"UstawObrazekJakoGlowny", w.UstawObrazekJakoGlowny},
        {"WylaczObrazekGlowny", w.WylaczObrazekGlowny},
        {"AkceptujZmiany", w.AkceptujZmiany},
        {"AnulujZmiany", w.AnulujZmiany},
    };
    QStringList nazwy;
    for (const auto& [nazwa, wlaczona] : akcje)
        if (wlaczona)
            nazwy << QString::fromLatin1(nazwa);
    return nazwy.join(QLatin1Char(' '));
}

// What the tree's rules allow for a selected recipe one level below the top.
StanAkcjiDrzewa DrzewoPrzepisu() {
    // The flags not set here have to be false by default: the rows built on this state expect
    // NowyPrzepis and NowaKategoria to be off.
    StanAkcjiDrzewa d;
    d.ZmienNazwe = d.UsunWybranyPrzepis = d.NowaKategoriaGlowna = true;
    return d;
}

// The base of most recipe rows: loaded, unchanged, no photo selected. It is returned by value, so
// a row can alter its copy without touching the others.
StanOkna Przepis() {
    StanOkna s;
    s.RodzajWybranego = WezelPrzepis;
    s.Drzewo = DrzewoPrzepisu();
    s.Przepisow = 3;
    s.Kategorii = 2;
    s.PrzepisZaladowany = true;
    return s;
}

} // namespace

class TestStanOkna : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every action follows from the one state; read-only takes back everything that changes
    // the cookbook, whatever the tree and the editor say.
    void AkcjeZeStanu_data() {
        // Column names and types must match the QFETCH lines of AkcjeZeStanu, as they are looked
        // up by name at run time.
        QTest::addColumn<StanOkna>("stan");
        QTest::addColumn<QString>("wlaczone");

        StanOkna nic;
        nic.Drzewo.NowaKategoria = nic.Drzewo.NowaKategoriaGlowna = true;
        QTest::newRow("nic nie wybrano")
            << nic << QStringLiteral("NowaKategoria NowaKategoriaGlowna");

        StanOkna kategoria;
        kategoria.RodzajWybranego = WezelKategoria;
        // Printing and exporting have no flag in this state, yet the row expects them: they follow
        // from a node being selected, on top of the five actions the tree allows.
        kategoria.Drzewo.ZmienNazwe = kategoria.Drzewo.NowyPrzepis =
            kategoria.Drzewo.NowaKategoria = kategoria.Drzewo.UsunWybranaKategorie =
                kategoria.Drzewo.NowaKategoriaGlowna = true;
        QTest::newRow("kategoria") << kategoria
                                   << QStringLiteral("ZmienNazwe NowyPrzepis NowaKategoria "
                                                     "UsunWybranaKategorie NowaKategoriaGlowna "
                                                     "DrukujWybrane EksportujWybrane");

        QTest::newRow("przepis bez zmian")
            << Przepis()
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane DodajObrazek");

        StanOkna zmiany = Przepis();
        zmiany.ZmianyDoZapisu = true;
        QTest::newRow("przepis ze zmianami")
            << zmiany
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane DodajObrazek AkceptujZmiany AnulujZmiany");

        StanOkna zdjecie = Przepis();
        // WybraneGlowne stays unset, so the selected photo is not the main one. It can therefore
        // be made the main one, and since JestGlowne says there is one, that can be switched off
        // as well.
        zdjecie.Zdjec = 2;
        zdjecie.ZdjecieWybrane = true;
        zdjecie.JestGlowne = true;
        QTest::newRow("wybrane zdjęcie, główne inne")
            << zdjecie
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane DodajObrazek UsunObrazek UstawObrazekJakoGlowny "
                              "WylaczObrazekGlowny");

        StanOkna glowne = zdjecie;
        // One flag more and UstawObrazekJakoGlowny drops out, because the selected photo already
        // is the main one. The other photo actions stay.
        glowne.WybraneGlowne = true;
        QTest::newRow("wybrane zdjęcie główne")
            << glowne
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane DodajObrazek UsunObrazek WylaczObrazekGlowny");

        // The session may still say "modified" for a recipe that is gone: nothing to save.
        StanOkna bezPrzepisu = Przepis();
        // The tree still has a recipe selected, so its own actions, printing and exporting stay.
        // Everything that works on the editor's contents goes, although the photo and change flags
        // are set.
        bezPrzepisu.PrzepisZaladowany = false;
        bezPrzepisu.ZmianyDoZapisu = true;
        bezPrzepisu.Zdjec = 1;
        bezPrzepisu.ZdjecieWybrane = true;
        QTest::newRow("nic w edytorze")
            << bezPrzepisu
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane");

        // Starts from a state rich in enabled actions and adds changes and two more tree flags, so
        // that the short result can come from TylkoOdczyt alone.
        StanOkna odczyt = glowne;
        odczyt.ZmianyDoZapisu = true;
        odczyt.TylkoOdczyt = true;
        odczyt.Drzewo.NowyPrzepis = odczyt.Drzewo.NowaKategoria = true;
        QTest::newRow("tylko do odczytu")
            << odczyt << QStringLiteral("DrukujWybrane EksportujWybrane");

        StanOkna czytanie = zmiany;
        // The expected string is the same as for "przepis ze zmianami", the row this state is
        // copied from.
        czytanie.Czytanie = true;
        QTest::newRow("czytanie nie zmienia akcji")
            << czytanie
            << QStringLiteral("ZmienNazwe UsunWybranyPrzepis NowaKategoriaGlowna DrukujWybrane "
                              "EksportujWybrane DodajObrazek AkceptujZmiany AnulujZmiany");
    }

    void AkcjeZeStanu() {
        QFETCH(StanOkna, stan);
        QFETCH(QString, wlaczone);
        const WidokOkna w = ObliczWidokOkna(stan);
        QCOMPARE(Wlaczone(w), wlaczone);
        // Import needs no selection (nothing selected: the top level), only a writable cookbook.
        QCOMPARE(w.Importuj, !stan.TylkoOdczyt);
        // Cooking only reads the recipe: a selected one is enough, read-only mode too.
        QCOMPARE(w.TrybGotowania, stan.RodzajWybranego == WezelPrzepis);
        // Another cookbook opens in any state but while an import writes into this one.
        QVERIFY(w.OtworzKsiazke);
        // Works on a copy of the row's state, so the import rule is tried against every row of the
        // table.
        StanOkna importuje = stan;
        importuje.ImportTrwa = true;
        QVERIFY(!ObliczWidokOkna(importuje).OtworzKsiazke);
        // The meal plan is written: a selected recipe, and a writable cookbook.
        QCOMPARE(w.DodajDoPlanu, stan.RodzajWybranego == WezelPrzepis && !stan.TylkoOdczyt);
    }

    // The mode button offers the other mode; the status line counts what the tree holds;
    // the left column explains an empty tree and shows the tag help only over nodes.
    void NapisyZeStanu_data() {
        // InfoDrzewa travels through the table as an int, here and in the QTEST of NapisyZeStanu,
        // so the enum itself needs no metatype.
        QTest::addColumn<StanOkna>("stan");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("ikona");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("info");
        QTest::addColumn<QString>("tekstInfo");

        const QString czytanie = QStringLiteral("Czytanie");
        const QString edycja = QStringLiteral("Edycja");
        StanOkna s = Przepis();
        QTest::newRow("edycja") << s << czytanie << QStringLiteral("gora_czytanie")
                                << QString::fromUtf16(u"Przepisów: 3, kategorii: 2")
                                << int(InfoDrzewa::Brak) << QString();
        // The same variable serves two rows: a row keeps the value it was given, so changing s now
        // leaves "edycja" as it was. With 3 recipes and 2 categories in the tree, the help may
        // show.
        s.Czytanie = true;
        s.PomocWidoczna = true;
        QTest::newRow("czytanie z pomocą") << s << edycja << QStringLiteral("gora_edycja")
                                           << QString::fromUtf16(u"Przepisów: 3, kategorii: 2")
                                           << int(InfoDrzewa::Pomoc) << QString();

        StanOkna pusta;
        // The help is asked for here too, but with no recipes and no categories the explanation of
        // the empty cookbook wins over it.
        pusta.PomocWidoczna = true;
        QTest::newRow("pusta książka")
            << pusta << czytanie << QStringLiteral("gora_czytanie")
            << QString::fromUtf16(u"Przepisów: 0, kategorii: 0") << int(InfoDrzewa::PustaBaza)
            << QString::fromUtf16(
                   u"Brak przepisów w bazie.\nUtwórz nową kategorię główną i w niej nowy przepis, "
                   u"aby rozpocząć edycję. Użyj przycisków powyżej lub menu podręcznego, "
                   u"klikając w tym miejscu prawym przyciskiem myszy.");

        StanOkna brak;
        // The tree is as empty as in the row above; the phrase alone turns PustaBaza into
        // BrakWynikow and is quoted in the text.
        brak.Fraza = QStringLiteral("pierogi");
        QTest::newRow("brak wyników")
            << brak << czytanie << QStringLiteral("gora_czytanie")
            << QString::fromUtf16(u"Przepisów: 0, kategorii: 0") << int(InfoDrzewa::BrakWynikow)
            << QString::fromUtf16(u"Szukano frazy: \npierogi\n\nBrak wyników wyszukiwania");

        StanOkna znalezione;
        znalezione.Fraza = QStringLiteral("pierogi");
        // A single category without recipes already counts as a result, so no explanation is
        // shown.
        znalezione.Kategorii = 1;
        QTest::newRow("wyniki") << znalezione << czytanie << QStringLiteral("gora_czytanie")
                                << QString::fromUtf16(u"Przepisów: 0, kategorii: 1")
                                << int(InfoDrzewa::Brak) << QString();

        // Folders the scan could not read are counted, also when the tree shows nothing.
        StanOkna pominiete = Przepis();
        // Three paths give "pominięto folderów: 3". The one with <b> in it is expected in the
        // tooltip exactly as it stands, markup characters included.
        pominiete.Pominiete = {QStringLiteral("/a/Zupy"), QStringLiteral("/a/Ciasta/<b>x</b>"),
                               QStringLiteral("/a/Mięsa")};
        QTest::newRow("pominięte foldery")
            << pominiete << czytanie << QStringLiteral("gora_czytanie")
            << QString::fromUtf16(u"Przepisów: 3, kategorii: 2, pominięto folderów: 3")
            << int(InfoDrzewa::Brak) << QString();
        StanOkna pustaPominieta;
        pustaPominieta.Pominiete = {QStringLiteral("/a/Zupy")};
        QTest::newRow("pusta z pominiętym")
            << pustaPominieta << czytanie << QStringLiteral("gora_czytanie")
            << QString::fromUtf16(u"Przepisów: 0, kategorii: 0, pominięto folderów: 1")
            << int(InfoDrzewa::PustaBaza)
            << QString::fromUtf16(
                   u"Brak przepisów w bazie.\nUtwórz nową kategorię główną i w niej nowy przepis, "
                   u"aby rozpocząć edycję. Użyj przycisków powyżej lub menu podręcznego, "
                   u"klikając w tym miejscu prawym przyciskiem myszy.");
    }

    void NapisyZeStanu() {
        QFETCH(StanOkna, stan);
        const WidokOkna w = ObliczWidokOkna(stan);
        // QTEST compares with the named column of the current row directly, so these columns need
        // no QFETCH.
        QTEST(w.PrzyciskWidoku, "przycisk");
        QTEST(w.IkonaWidoku, "ikona");
        QTEST(w.Status, "status");
        QTEST(int(w.Info), "info");
        QTEST(w.TekstInfo, "tekstInfo");
        // The status line's tooltip names every skipped folder, one a line.
        if (stan.Pominiete.isEmpty())
            QVERIFY(w.PodpowiedzStatusu.isEmpty());
        else
            QCOMPARE(w.PodpowiedzStatusu,
                     QString::fromUtf16(u"Pominięte foldery (zbyt długa ścieżka lub "
                                        u"brak dostępu):\n") +
                         stan.Pominiete.join(QLatin1Char('\n')));
    }
};

// Runs without any application object, so nothing called from these tests may need one, widgets
// above all.
QTEST_APPLESS_MAIN(TestStanOkna)
#include "tst_stan_okna.moc"
