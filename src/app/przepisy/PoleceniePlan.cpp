/*
 * Works on the meal plan from the command line: adds and removes entries, prints days, makes a
 * shopping list and writes a calendar file. PoleceniePlan picks a handler by the first argument
 * and passes it the rest. Dodaj and Usun change the plan through MagazynPlanu, while Pokaz, Zakupy
 * and Ics load it with PlanPosilkow::Wczytaj and work on that copy. The handlers return the exit
 * code of the whole command.
 */
#include "Polecenia.h"
#include "PomocnikHtml.h"

#include "plan/KalendarzPlanu.h"
#include "plan/MagazynPlanu.h"
#include "plan/PosilkiDnia.h"
#include "plan/TydzienPlanu.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZadanieSkalowania.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/MagazynJson.h"
#include "ustawienia/TKonfig.h"
#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/ListaZakupow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

const QString Przedrostek = QStringLiteral("przepisy plan: ");

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Prints the message and returns KodBledu, so a handler can report and leave in one statement.
// CzytajDate and CzytajZakres drop the code and return false instead.
int Blad(const QString& tekst) {
    WypiszBlad(Przedrostek + tekst + QLatin1Char('\n'));
    return KodBledu;
}

// The meals the program's settings keep in the data root, or the ordinary ones.
std::vector<PosilekDnia> PosilkiZUstawien(const Ksiazka& k) {
    // The default is set before the settings are opened and is also the fallback for a missing
    // entry, so a damaged settings file costs a warning and not the whole command.
    QString tekst = DomyslnePosilkiDnia();
    try {
        TMagazynJson m;
        m.Otworz(TKonfig::PlikKonfiguracji(k));
        tekst = m.Tekst(QStringLiteral("plan/meals"), tekst);
    } catch (const std::exception&) {
        WypiszBlad(Przedrostek + T(u"nie można odczytać ustawień programu, posiłki domyślne\n"));
    }
    return CzytajPosilki(tekst);
}

// The Polish locale is fixed, so 1.5 prints as "1,5" whatever the system language is, and the 'g'
// format prints 3.0 as "3".
QString Liczba(double x) {
    return QLocale(QLocale::Polish, QLocale::Poland).toString(x, 'g', 10);
}

// "1 porcja", "3 porcje", "5 porcji", "1,5 porcji".
QString Porcje(double x) {
    // The plural follows the last digits: 22 ends in 2 and lies outside 12 to 14, so it takes
    // "porcje", while 12 and 112 take "porcji". The test for a whole number matters because 1.5 is
    // cut to n = 1 and would otherwise get the word for a single portion.
    const bool cala = std::floor(x) == x;
    const auto n = static_cast<long long>(x);
    QString slowo = T(u"porcji");
    if (cala && n == 1)
        slowo = T(u"porcja");
    else if (cala && n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        slowo = T(u"porcje");
    return Liczba(x) + QLatin1Char(' ') + slowo;
}

// On a bad date the message is already printed and data keeps its old value, so callers need only
// return KodBledu.
bool CzytajDate(const QString& tekst, QDate& data) {
    const std::optional<QDate> d = TydzienPlanu::CzytajDate(tekst);
    if (!d) {
        Blad(T(u"niepoprawna data (RRRR-MM-DD): ") + tekst);
        return false;
    }
    data = *d;
    return true;
}

bool PrzepisIstnieje(const Ksiazka& k, const QString& klucz) {
    return QFileInfo(SciezkaPlikuPrzepisu(klucz, k.przepisy)).isFile();
}

// OD and DO of the zakupy and ics verbs; DO not before OD, at most a year apart.
bool CzytajZakres(const QStringList& a, QDate& od, QDate& doDnia) {
    if (a.size() < 2) {
        Blad(T(u"podaj daty OD i DO (RRRR-MM-DD)"));
        return false;
    }
    if (!CzytajDate(a[0], od) || !CzytajDate(a[1], doDnia))
        return false;
    // OD and DO may be the same day. A gap of 366 days still passes, which leaves room for a leap
    // year; 367 is refused.
    if (doDnia < od || od.daysTo(doDnia) > 366) {
        Blad(T(u"data DO musi być nie wcześniejsza niż OD, najwyżej rok dalej: ") + a[0] +
             QLatin1Char(' ') + a[1]);
        return false;
    }
    return true;
}

int Dodaj(const Ksiazka& k, const QStringList& a) {
    if (a.size() != 3)
        return Blad(T(u"użycie: przepisy plan dodaj RRRR-MM-DD POSIŁEK KLUCZ[=PORCJE]"));
    QDate data;
    if (!CzytajDate(a[0], data))
        return KodBledu;
    const std::vector<PosilekDnia> posilki = PosilkiZUstawien(k);
    const int posilek = IndeksPosilku(posilki, a[1]);
    if (posilek < 0)
        return Blad(T(u"nieznany posiłek: ") + a[1]);
    // The last equals sign splits the argument: "Zupy/Barszcz=4" gives the key "Zupy/Barszcz" and
    // the portions "4". Any earlier equals sign stays in the key.
    const qsizetype rowne = a[2].lastIndexOf(QLatin1Char('='));
    const QString klucz = KluczZArgumentu(rowne < 0 ? a[2] : a[2].left(rowne));
    if (!SciezkaKluczaPoprawna(klucz))
        return Blad(T(u"niepoprawny klucz przepisu: ") + a[2]);
    const WynikWczytania przepis = WczytajPrzepis(klucz, true, k.przepisy);
    if (przepis.Stan == WynikWczytania::NieOtwarty)
        return Blad(T(u"nie ma takiego przepisu: ") + QDir::fromNativeSeparators(klucz));
    if (!przepis.Udany())
        return Blad(przepis.Tekst);
    // Without =PORCJE the entry takes the recipe's own count, or 1 when the recipe has none that
    // can be read as a number. This is why the recipe is loaded and not just looked for.
    double porcje = LiczbaPorcji(przepis.Dane.IlePorcji).value_or(1);
    if (rowne >= 0) {
        const OdczytZadania odczyt = CzytajPorcje(a[2].mid(rowne + 1));
        if (!odczyt.Zadanie)
            return Blad(a[2] + QStringLiteral(": ") + odczyt.Blad.Tekst());
        porcje = odczyt.Zadanie->Liczba;
    }
    // Tested after both ways of getting the number, since the recipe's own count can be out of
    // range as well.
    if (!PlanPosilkow::PorcjeDozwolone(porcje))
        return Blad(T(u"liczba porcji poza zakresem (najwyżej %1): ")
                        .arg(Liczba(PlanPosilkow::Najwiecej)) +
                    Liczba(porcje));
    MagazynPlanu magazyn;
    // Problems met on opening are printed but do not end the command; the result of Dodaj below
    // decides the exit code.
    const Wynik otwarcie = magazyn.Otworz(k);
    for (const OpisBledu& o : otwarcie.Bledy())
        WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
    WpisPlanu wpis;
    wpis.Data = data;
    // The name is taken from the settings and not from the argument, so the entry carries the
    // spelling used there.
    wpis.Posilek = posilki[std::size_t(posilek)].Nazwa;
    wpis.Klucz = klucz;
    wpis.Porcje = porcje;
    const Wynik w = magazyn.Dodaj(wpis);
    if (!w) {
        for (const OpisBledu& o : w.Bledy())
            WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    Wypisz(QStringLiteral("%1 %2, %3: %4 (%5)\n")
               .arg(TydzienPlanu::NazwaDnia(data), TydzienPlanu::ZapisDaty(data), wpis.Posilek,
                    NazwaPrzepisuZKlucza(klucz), Porcje(porcje)));
    return KodZnaleziono;
}

// Removes every entry that matches the day, the meal and the recipe, so duplicates go together.
// The plan is first loaded separately to find their ids, which lets wrong names and an absent
// entry be reported before the store is opened.
int Usun(const Ksiazka& k, const QStringList& a) {
    if (a.size() != 3)
        return Blad(T(u"użycie: przepisy plan usun RRRR-MM-DD POSIŁEK KLUCZ"));
    QDate data;
    if (!CzytajDate(a[0], data))
        return KodBledu;
    const QString klucz = KluczZArgumentu(a[2]);
    if (!SciezkaKluczaPoprawna(klucz))
        return Blad(T(u"niepoprawny klucz przepisu: ") + a[2]);
    MagazynPlanu magazyn;
    PlanPosilkow plan;
    const Wynik wczytanie = PlanPosilkow::Wczytaj(PlanPosilkow::Plik(k), plan);
    if (!wczytanie.Bledy().isEmpty()) {
        for (const OpisBledu& o : wczytanie.Bledy())
            WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    // A meal or a recipe no longer known may still have entries to remove.
    const bool posilekZnany = IndeksPosilku(PosilkiZUstawien(k), a[1]) >= 0 ||
                              std::any_of(plan.Wpisy().begin(), plan.Wpisy().end(),
                                          [&](const WpisPlanu& w) {
                                              return w.Posilek.compare(a[1], Qt::CaseInsensitive) == 0;
                                          });
    if (!posilekZnany)
        return Blad(T(u"nieznany posiłek: ") + a[1]);
    QStringList ids;
    bool kluczWPlanie = false;
    for (const WpisPlanu& w : plan.Wpisy()) {
        // Set by an entry on any day and for any meal. A recipe whose file is gone but which is
        // still planned somewhere then gets the message about no such entry, and not the one about
        // an unknown recipe.
        kluczWPlanie = kluczWPlanie || w.Klucz == klucz;
        if (w.Data == data && w.Klucz == klucz &&
            w.Posilek.compare(a[1].trimmed(), Qt::CaseInsensitive) == 0)
            ids << w.Id;
    }
    if (!kluczWPlanie && !PrzepisIstnieje(k, klucz))
        return Blad(T(u"nie ma takiego przepisu: ") + QDir::fromNativeSeparators(klucz));
    if (ids.isEmpty()) {
        WypiszBlad(Przedrostek + T(u"w planie nie ma tego przepisu tego dnia na ten posiłek\n"));
        return KodNicNieZnaleziono;
    }
    magazyn.Otworz(k);
    // Stops at the first failure; entries removed before it are not put back.
    for (const QString& id : ids) {
        const Wynik w = magazyn.Usun(id);
        if (!w) {
            for (const OpisBledu& o : w.Bledy())
                WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
            return KodBledu;
        }
    }
    return KodZnaleziono;
}

// Prints the plan day by day: the current week with no arguments, seven days from OD with one, and
// OD to DO with two. The last day is included, so the default end is OD plus 6.
int Pokaz(const Ksiazka& k, const QStringList& a) {
    QDate od = TydzienPlanu::PoczatekTygodnia(QDate::currentDate());
    QDate doDnia;
    if (a.size() > 2)
        return Blad(T(u"użycie: przepisy plan pokaz [OD [DO]]"));
    if (!a.isEmpty() && !CzytajDate(a[0], od))
        return KodBledu;
    doDnia = od.addDays(6);
    if (a.size() == 2 && !CzytajZakres(a, od, doDnia))
        return KodBledu;
    PlanPosilkow plan;
    const Wynik wczytanie = PlanPosilkow::Wczytaj(PlanPosilkow::Plik(k), plan);
    for (const OpisBledu& o : wczytanie.Bledy())
        WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
    // Errors that come with a successful load are just printed, and the days are still shown, as
    // nothing is written back here.
    if (!wczytanie)
        return KodBledu;
    const std::vector<PosilekDnia> posilki = PosilkiZUstawien(k);
    std::vector<WpisPlanu> wpisy = plan.Wpisy(od, doDnia);
    // In a day, meals in the order of the settings; others after them.
    auto miejsce = [&](const WpisPlanu& w) {
        const int i = IndeksPosilku(posilki, w.Posilek);
        // An unknown meal gets the index one past the last: with 4 meals in the settings it sorts
        // as 4, after 0 to 3.
        return i < 0 ? int(posilki.size()) : i;
    };
    // The day is compared first, then the meal. The sort is stable, so entries for the same day
    // and meal keep the order in which the plan gave them.
    std::stable_sort(wpisy.begin(), wpisy.end(), [&](const WpisPlanu& x, const WpisPlanu& y) {
        return x.Data != y.Data ? x.Data < y.Data : miejsce(x) < miejsce(y);
    });
    QString wynik;
    // The heading for a week is added just when DO was left out, as the range is then seven days
    // long.
    if (a.size() < 2)
        wynik += T(u"Tydzień ") + TydzienPlanu::OpisTygodnia(od) + QLatin1Char('\n');
    for (QDate dzien = od; dzien <= doDnia; dzien = dzien.addDays(1)) {
        wynik += TydzienPlanu::NaglowekDnia(dzien) + QLatin1Char('\n');
        bool cos = false;
        for (const WpisPlanu& w : wpisy) {
            if (w.Data != dzien)
                continue;
            cos = true;
            wynik += QStringLiteral("  ") + w.Posilek + QStringLiteral(": ") +
                     NazwaPrzepisuZKlucza(w.Klucz) + QStringLiteral(" (") + Porcje(w.Porcje) +
                     QLatin1Char(')');
            // An entry can outlive its recipe file, so it is still listed, with a note that the
            // recipe is gone.
            if (!PrzepisIstnieje(k, w.Klucz))
                wynik += T(u" – przepis usunięty");
            if (!w.Uwaga.isEmpty())
                wynik += QStringLiteral(" – ") + w.Uwaga;
            wynik += QLatin1Char('\n');
        }
        if (!cos)
            wynik += T(u"  –\n");
    }
    Wypisz(wynik);
    // The days are printed even when all are empty, each with a dash, so the exit code is what
    // tells a script that nothing was planned.
    return wpisy.empty() ? KodNicNieZnaleziono : KodZnaleziono;
}

int Zakupy(const Ksiazka& k, const QStringList& a) {
    QStringList reszta = a;
    // The flag is taken out before the dates are counted, so it may stand anywhere among them and
    // may be repeated.
    const bool wedlugDzialow = reszta.removeAll(QStringLiteral("--dzialy")) > 0;
    for (const QString& arg : reszta)
        if (arg.startsWith(QLatin1Char('-')))
            return Blad(QStringLiteral("nieznana opcja: ") + arg);
    if (reszta.size() != 2)
        return Blad(T(u"użycie: przepisy plan zakupy OD DO [--dzialy]"));
    QDate od;
    QDate doDnia;
    if (!CzytajZakres(reszta, od, doDnia))
        return KodBledu;
    PlanPosilkow plan;
    const Wynik wczytanie = PlanPosilkow::Wczytaj(PlanPosilkow::Plik(k), plan);
    // Any error ends the command, even if the load itself counts as successful, because a list
    // made from an incomplete plan could lack items.
    if (!wczytanie.Bledy().isEmpty()) {
        for (const OpisBledu& o : wczytanie.Bledy())
            WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    ListaZakupow lista;
    for (const PozycjaZakupow& p : plan.PozycjeZakupow(od, doDnia)) {
        const Wynik w = lista.Dodaj(p);
        if (!w)
            return Blad(w.Blad().Tekst());
    }
    if (lista.Pusta()) {
        WypiszBlad(Przedrostek + T(u"w tych dniach plan jest pusty\n"));
        return KodNicNieZnaleziono;
    }
    return WypiszListeZakupow(k, lista, wedlugDzialow, "plan");
}

int Ics(const Ksiazka& k, const QStringList& a) {
    QStringList reszta;
    QString plik;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Both "-o PLIK" and "-o=PLIK" are accepted; the second form drops its first 3 characters.
        // When repeated, the last name wins, and an empty name is refused below just like a
        // missing one.
        if (a[i] == QStringLiteral("-o")) {
            if (i + 1 >= a.size())
                return Blad(T(u"-o wymaga nazwy pliku"));
            plik = a[++i];
        } else if (a[i].startsWith(QStringLiteral("-o="))) {
            plik = a[i].mid(3);
        } else if (a[i].startsWith(QLatin1Char('-'))) {
            return Blad(QStringLiteral("nieznana opcja: ") + a[i]);
        } else {
            reszta << a[i];
        }
    }
    if (reszta.size() != 2 || plik.isEmpty())
        return Blad(T(u"użycie: przepisy plan ics OD DO -o PLIK.ics"));
    QDate od;
    QDate doDnia;
    if (!CzytajZakres(reszta, od, doDnia))
        return KodBledu;
    PlanPosilkow plan;
    const Wynik wczytanie = PlanPosilkow::Wczytaj(PlanPosilkow::Plik(k), plan);
    if (!wczytanie.Bledy().isEmpty()) {
        for (const OpisBledu& o : wczytanie.Bledy())
            WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
        return KodBledu;
    }
    const ZdarzeniaPlanu z = ZdarzeniaZPlanu(plan, od, doDnia, PosilkiZUstawien(k), k, true);
    // Remarks made while building the events are printed, but the export goes on with the events
    // it has.
    for (const OpisBledu& o : z.Uwagi.Bledy())
        WypiszBlad(Przedrostek + o.Tekst() + QLatin1Char('\n'));
    // Checked before the write, so a file already at the target is not replaced by an empty
    // calendar.
    if (z.Zdarzenia.empty()) {
        WypiszBlad(Przedrostek + T(u"w tych dniach plan jest pusty, pliku nie zapisano\n"));
        return KodNicNieZnaleziono;
    }
    QString blad;
    // Made absolute so that the output and the error message name the full path, whatever folder
    // the command was run from.
    const QString cel = QFileInfo(plik).absoluteFilePath();
    if (!ZapiszAtomowo(cel, ZapiszKalendarz(z.Zdarzenia, QDateTime::currentDateTimeUtc()), &blad))
        return Blad(T(u"nie udało się zapisać pliku ") + cel + QStringLiteral(": ") + blad);
    Wypisz(QDir::toNativeSeparators(cel) + QLatin1Char('\n'));
    return KodZnaleziono;
}

} // namespace

int PoleceniePlan(const ArgumentyPolecenia& a) {
    if (a.Argumenty.isEmpty())
        return Blad(T(u"podaj polecenie planu: dodaj, usun, pokaz, zakupy albo ics"));
    const Ksiazka& k = a.Ksiazka;
    // Tested before the verb is looked at, so without the recipe folder even an unknown verb ends
    // with this message.
    if (!QFileInfo(k.przepisy).isDir())
        return Blad(T(u"brak folderu przepisów: ") + k.przepisy);
    const QString werb = a.Argumenty.first();
    const QStringList reszta = a.Argumenty.mid(1);
    if (werb == QStringLiteral("dodaj"))
        return Dodaj(k, reszta);
    if (werb == QStringLiteral("usun"))
        return Usun(k, reszta);
    if (werb == QStringLiteral("pokaz"))
        return Pokaz(k, reszta);
    if (werb == QStringLiteral("zakupy"))
        return Zakupy(k, reszta);
    if (werb == QStringLiteral("ics"))
        return Ics(k, reszta);
    return Blad(T(u"nieznane polecenie planu: ") + werb);
}
