/*
 * Creates the main window's actions once, in the constructor, and hands out groups of them. Utworz
 * builds each action and appends it to aclDrzewo_, which fixes the order Wszystkie returns. A
 * table then gives some of them keys, with a context that depends on TylkoWDrzewie. KlawiaturaOkna
 * attaches the two key groups: ZeSkrotem to the window, TylkoWDrzewie to the tree. An action with
 * a key belongs to just one of these groups.
 */
#include "okno/AkcjeGlowne.h"

#include "kontrolki/IkonyProgramu.h"

#include <QAction>
#include <QKeySequence>

#include <utility>

namespace {
// Utworz writes this dynamic property and IndeksObrazka reads it back, so both must use the same
// name.
const char* const WlasnoscObrazka = "indeksObrazka";

// UTF-16 literals keep the Polish letters intact whatever 8-bit encoding is in use. The text must
// end with a zero, as no length is passed.
QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}
} // namespace

// The action pointers have no value until their Utworz line has run, so the shortcut table and the
// group methods must come after all of them.
AkcjeGlowne::AkcjeGlowne(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("aclDrzewo"));
    acZmienNazwe = Utworz("acZmienNazwe", T(u"Zmień nazwę"), T(u"Zmień nazwę"), 14);
    acNowyPrzepis =
        Utworz("acNowyPrzepis", T(u"Utwórz nowy przepis"), T(u"Utwórz nowy przepis"), 1);
    acUsunWybranyPrzepis =
        Utworz("acUsunWybranyPrzepis", T(u"Usuń wybrany przepis"), T(u"Usuń wybrany przepis"), 11);
    acNowaKategoria =
        Utworz("acNowaKategoria", T(u"Utwórz nową kategorię"), T(u"Utwórz nową kategorię"), 9);
    acUsunWybranaKategorie =
        Utworz("acUsunWybranaKategorie", T(u"Usuń wybraną kategorię (musi być pusta!)"),
               T(u"Usuń wybraną kategorię (musi być pusta!)"), 10);
    acNowaKategoriaGlowna = Utworz("acNowaKategoriaGlowna", T(u"Utwórz nową kategorię główną"),
                                   T(u"Utwórz nową kategorię główną"), 16);
    acPrzeniesPoziomWyzej = Utworz("acPrzeniesPoziomWyzej", T(u"Przenieś element poziom wyżej"),
                                   T(u"Przenieś element poziom wyżej"), 15);
    acDrzewoRozwin =
        Utworz("acDrzewoRozwin", T(u"Rozwiń całe drzewo"), T(u"Rozwiń całe drzewo"), 5);
    acDrzewoZwin = Utworz("acDrzewoZwin", T(u"Zwiń całe drzewo"), T(u"Zwiń całe drzewo"), 6);
    acDrukujWybrane = Utworz("acDrukujWybrane", T(u"Drukuj wybraną gałąź/przepis"),
                             T(u"Drukuj wybraną gałąź/przepis"), 3);
    acDrukujWszystkie = Utworz("acDrukujWszystkie", T(u"Drukuj wszystkie przepisy"),
                               T(u"Drukuj wszystkie przepisy"), 4);
    // Image numbers may repeat: 4 is also used by acDrukujWszystkie, and 13 by four export
    // actions. An image number therefore does not identify an action.
    acDrukujBiezacy =
        Utworz("acDrukujBiezacy", T(u"Drukuj wybrany przepis"), T(u"Drukuj wybrany przepis"), 4);
    acEksportujWybrane = Utworz("acEksportujWybrane", T(u"Zapisz jako HTML wybraną gałąź/przepis"),
                                T(u"Zapisz jako HTML wybraną gałąź/przepis"), 12);
    acEksportujWszystkie = Utworz("acEksportujWszystkie", T(u"Zapisz jako HTML wszystkie przepisy"),
                                  T(u"Zapisz jako HTML wszystkie przepisy"), 13);
    acEksportujBiezacy = Utworz("acEksportujBiezacy", T(u"Zapisz jako HTML wybrany przepis"),
                                T(u"Zapisz jako HTML wybrany przepis"), 13);
    acEksportujPdfWybrane =
        Utworz("acEksportujPdfWybrane", T(u"Eksportuj do PDF wybraną gałąź/przepis…"),
               T(u"Eksportuj do PDF wybraną gałąź/przepis…"), 12);
    acEksportujPdfWszystkie =
        Utworz("acEksportujPdfWszystkie", T(u"Eksportuj do PDF wszystkie przepisy…"),
               T(u"Eksportuj do PDF wszystkie przepisy (książka ze spisem treści)…"), 13);
    acEksportujPdfBiezacy = Utworz("acEksportujPdfBiezacy", T(u"Eksportuj do PDF wybrany przepis…"),
                                   T(u"Eksportuj do PDF wybrany przepis…"), 13);
    acDodajObrazek = Utworz("acDodajObrazek", T(u"Dodaj zdjęcie"), T(u"Dodaj zdjęcie"), 0);
    acUsunObrazek = Utworz("acUsunObrazek", T(u"Usuń zdjęcie"), T(u"Usuń zdjęcie"), 2);
    acAkceptujZmiany = Utworz("acAkceptujZmiany", T(u"Zapisz zmiany"), T(u"Zapisz zmiany"), 7);
    acAnulujZmiany = Utworz("acAnulujZmiany", T(u"Anuluj zmiany"), T(u"Anuluj zmiany"), 8);
    acUstawObrazekJakoGlowny = Utworz("acUstawObrazekJakoGlowny", T(u"Ustaw jako zdjęcie główne"),
                                      T(u"Ustaw wybrane zdjęcie jako główne"), 17);
    acWylaczObrazekGlowny = Utworz("acWylaczObrazekGlowny", T(u"Wyłącz zdjęcie główne"),
                                   T(u"Wyłącz zdjęcie główne"), 18);
    acPokazPomoc =
        Utworz("acPokazPomoc", T(u"Lista tagów w tekście"), T(u"Lista tagów w tekście"), 19);
    // The -1 stands for no number in the action image list. Each action created with it gets a
    // named icon straight afterwards, which replaces the one Utworz set.
    acOtworzKsiazke = Utworz("acOtworzKsiazke", T(u"Otwórz książkę kucharską…"),
                             T(u"Otwórz książkę kucharską z innego folderu danych"), -1);
    acOtworzKsiazke->setIcon(IkonyProgramu::Nazwana(QStringLiteral("panel_ksiazka")));
    acImportujPrzepisy =
        Utworz("acImportujPrzepisy", T(u"Importuj przepisy…"),
               T(u"Importuj przepisy z plików (strony internetowe, JSON, MealMaster)"), 20);
    acImportujZAdresu = Utworz("acImportujZAdresu", T(u"Importuj z adresu…"),
                               T(u"Importuj przepis ze strony internetowej"), 21);
    acDodajDoListyZakupow =
        Utworz("acDodajDoListyZakupow", T(u"Dodaj do listy zakupów"),
               T(u"Dodaj wybrany przepis (z pokazaną liczbą porcji) do listy zakupów"), -1);
    acDodajDoListyZakupow->setIcon(IkonyProgramu::Nazwana(QStringLiteral("zakupy_dodaj")));
    acListaZakupow = Utworz("acListaZakupow", T(u"Lista zakupów"),
                            T(u"Pokaż listę zakupów z wybranych przepisów"), -1);
    acListaZakupow->setIcon(IkonyProgramu::Nazwana(QStringLiteral("zakupy_lista")));
    acPlanPosilkow = Utworz("acPlanPosilkow", T(u"Plan posiłków"),
                            T(u"Plan posiłków na tydzień"), -1);
    acPlanPosilkow->setIcon(IkonyProgramu::Nazwana(QStringLiteral("plan_tydzien")));
    acDodajDoPlanu = Utworz("acDodajDoPlanu", T(u"Dodaj do planu…"),
                            T(u"Dodaj wybrany przepis do planu posiłków"), -1);
    acDodajDoPlanu->setIcon(IkonyProgramu::Nazwana(QStringLiteral("plan_dodaj")));
    acTrybGotowania = Utworz("acTrybGotowania", T(u"Tryb gotowania"),
                             T(u"Tryb gotowania: przepis krok po kroku na całym ekranie, "
                               u"z minutnikami"),
                             -1);
    acTrybGotowania->setIcon(IkonyProgramu::Nazwana(QStringLiteral("panel_garnek")));
    acSerwer = Utworz("acSerwer", T(u"Udostępnij w sieci domowej…"),
                      T(u"Udostępnij książkę telefonom w sieci domowej (kod QR do sparowania)"),
                      -1);
    // Each trigger now flips the checked state, so menus and buttons can show it as on or off.
    acSerwer->setCheckable(true);
    acSerwer->setIcon(IkonyProgramu::Nazwana(QStringLiteral("serwer_telefon")));

    // Keys a desktop user reaches for; menus show them, and so do the toolbar hints. Rename
    // and delete act only where the tree lists them (TylkoWDrzewie), so F2 and Delete keep
    // their meaning in a text field.
    const std::pair<QAction*, QKeySequence> skroty[] = {
        {acNowyPrzepis, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {acNowaKategoria, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {acZmienNazwe, QKeySequence(Qt::Key_F2)},
        {acUsunWybranyPrzepis, QKeySequence(Qt::Key_Delete)},
        {acUsunWybranaKategorie, QKeySequence(Qt::Key_Delete)},
        {acAkceptujZmiany, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {acDrukujBiezacy, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {acEksportujBiezacy, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {acTrybGotowania, QKeySequence(Qt::Key_F9)},
        {acOtworzKsiazke, QKeySequence(Qt::CTRL | Qt::Key_O)},
    };
    // Runs over the table only, so an action absent from it has an empty shortcut, which is how
    // ZeSkrotem tells them apart.
    for (const auto& [a, klawisze] : skroty) {
        a->setShortcut(klawisze);
        // WidgetShortcut fires only while the widget holding the action has the focus, here the
        // tree. With WindowShortcut, F2 or Delete would be taken from a text field in the same
        // window.
        a->setShortcutContext(TylkoWDrzewie().contains(a) ? Qt::WidgetShortcut
                                                          : Qt::WindowShortcut);
        // Appends the key to the hint Utworz set, for example "Utwórz nowy przepis (Ctrl+N)" on
        // Windows. The status tip stays without it. Running this twice would append the key twice.
        a->setToolTip(a->toolTip() + QStringLiteral(" (") +
                      a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
}

QAction* AkcjeGlowne::Utworz(const char* nazwa, const QString& podpis, const QString& podpowiedz,
                             int obrazek) {
    // The parent owns the action, so it is deleted together with this object and needs no delete
    // of its own.
    auto* akcja = new QAction(IkonyProgramu::Akcja(obrazek), podpis, this);
    // Object names are read as Latin-1, so keep them plain ASCII.
    akcja->setObjectName(QString::fromLatin1(nazwa));
    akcja->setToolTip(podpowiedz);
    akcja->setStatusTip(podpowiedz);
    akcja->setProperty(WlasnoscObrazka, obrazek);
    aclDrzewo_.append(akcja);
    return akcja;
}

// Gives -1 for null and also for the actions created with -1, so callers cannot tell these two
// cases apart.
int AkcjeGlowne::IndeksObrazka(const QAction* akcja) {
    return akcja ? akcja->property(WlasnoscObrazka).toInt() : -1;
}

// Kept by hand: a new action that changes the cookbook must be added here too, as Utworz does not
// do it. The order differs from that of Wszystkie.
QList<QAction*> AkcjeGlowne::Edycyjne() const {
    return {acNowaKategoriaGlowna,  acPrzeniesPoziomWyzej,    acDodajObrazek,
            acWylaczObrazekGlowny,  acUstawObrazekJakoGlowny, acUsunObrazek,
            acAkceptujZmiany,       acAnulujZmiany,           acZmienNazwe,
            acNowyPrzepis,          acUsunWybranyPrzepis,     acNowaKategoria,
            acUsunWybranaKategorie, acImportujPrzepisy,       acImportujZAdresu};
}

// Both delete actions carry the Delete key. Qt treats a key as ambiguous when two enabled actions
// claim it in one place, so enable only one of them at a time.
QList<QAction*> AkcjeGlowne::TylkoWDrzewie() const {
    return {acZmienNazwe, acUsunWybranyPrzepis, acUsunWybranaKategorie};
}

// Filters in creation order. Of the ten keys in the table, the three tree actions drop out and
// seven remain. A tree action let through would also be added to the window.
QList<QAction*> AkcjeGlowne::ZeSkrotem() const {
    QList<QAction*> wynik;
    for (QAction* a : aclDrzewo_)
        if (!a->shortcut().isEmpty() && !TylkoWDrzewie().contains(a))
            wynik.append(a);
    return wynik;
}
