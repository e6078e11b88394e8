#include "okno/StanOkna.h"

#include "przepisy/DrzewoPrzepisow.h"

WidokOkna ObliczWidokOkna(const StanOkna& s) {
    WidokOkna w;
    const bool zmiany = !s.TylkoOdczyt;
    w.ZmienNazwe = zmiany && s.Drzewo.ZmienNazwe;
    w.NowyPrzepis = zmiany && s.Drzewo.NowyPrzepis;
    w.UsunWybranyPrzepis = zmiany && s.Drzewo.UsunWybranyPrzepis;
    w.NowaKategoria = zmiany && s.Drzewo.NowaKategoria;
    w.UsunWybranaKategorie = zmiany && s.Drzewo.UsunWybranaKategorie;
    w.NowaKategoriaGlowna = zmiany && s.Drzewo.NowaKategoriaGlowna;
    w.PrzeniesPoziomWyzej = zmiany && s.Drzewo.PrzeniesPoziomWyzej;
    w.DrukujWybrane = s.RodzajWybranego >= 0;
    w.EksportujWybrane = s.RodzajWybranego >= 0;
    // Like a new top-level category, an import always has a place to go.
    w.Importuj = zmiany;
    w.DodajDoListyZakupow = s.RodzajWybranego == WezelPrzepis;
    w.DodajDoPlanu = zmiany && s.RodzajWybranego == WezelPrzepis;
    w.TrybGotowania = s.RodzajWybranego == WezelPrzepis;
    w.OtworzKsiazke = !s.ImportTrwa;
    w.SerwerDziala = s.SerwerDziala;

    const bool edycja = zmiany && s.PrzepisZaladowany;
    w.DodajObrazek = edycja;
    w.UsunObrazek = edycja && s.ZdjecieWybrane;
    w.UstawObrazekJakoGlowny = edycja && s.ZdjecieWybrane && !s.WybraneGlowne;
    w.WylaczObrazekGlowny = edycja && s.Zdjec > 0 && s.JestGlowne;
    w.AkceptujZmiany = edycja && s.ZmianyDoZapisu;
    w.AnulujZmiany = edycja && s.ZmianyDoZapisu;

    w.PrzyciskWidoku = s.Czytanie ? QStringLiteral("Edycja") : QStringLiteral("Czytanie");
    w.IkonaWidoku = s.Czytanie ? QStringLiteral("gora_edycja") : QStringLiteral("gora_czytanie");
    w.Status = QString::fromUtf16(u"Przepisów: ") + QString::number(s.Przepisow) +
               QStringLiteral(", kategorii: ") + QString::number(s.Kategorii);
    // A tree that is missing folders must not pass for the whole cookbook.
    if (!s.Pominiete.isEmpty()) {
        // The reason goes to the tooltip: the status line is as narrow as the tree.
        w.Status += QString::fromUtf16(u", pominięto folderów: ") +
                    QString::number(s.Pominiete.size());
        w.PodpowiedzStatusu = QString::fromUtf16(u"Pominięte foldery (zbyt długa ścieżka lub "
                                                 u"brak dostępu):\n") +
                              s.Pominiete.join(QLatin1Char('\n'));
    }

    // Who reads the cookbook on a phone, for a while after they opened a recipe.
    if (!s.OdczytSerwera.isEmpty())
        w.Status = s.OdczytSerwera;
    // Said for as long as it holds, not until the next refresh of the counts.
    if (!s.UwagaGotowania.isEmpty())
        w.Status = s.UwagaGotowania;

    const QString nl = QStringLiteral("\n");
    if (s.Przepisow != 0 || s.Kategorii != 0) {
        // The tag help shows only over a tree that has nodes.
        w.Info = s.PomocWidoczna ? InfoDrzewa::Pomoc : InfoDrzewa::Brak;
    } else if (!s.Fraza.isEmpty()) {
        w.Info = InfoDrzewa::BrakWynikow;
        w.TekstInfo = QStringLiteral("Szukano frazy: ") + nl + s.Fraza + nl + nl +
                      QString::fromUtf16(u"Brak wyników wyszukiwania");
    } else {
        w.Info = InfoDrzewa::PustaBaza;
        w.TekstInfo =
            QString::fromUtf16(u"Brak przepisów w bazie.") + nl +
            QString::fromUtf16(
                u"Utwórz nową kategorię główną i w niej nowy przepis, aby rozpocząć edycję. "
                u"Użyj przycisków powyżej lub menu podręcznego, klikając w tym miejscu "
                u"prawym przyciskiem myszy.");
    }
    return w;
}
