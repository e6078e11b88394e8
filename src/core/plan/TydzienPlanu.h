#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The calendar the plan is shown in: weeks from Monday, Polish day names, dates as written
// in the plan's file and on the command line ("2026-12-23").
namespace TydzienPlanu {

QDate PoczatekTygodnia(const QDate& dzien);
// "poniedziałek" … "niedziela".
QString NazwaDnia(const QDate& dzien);
// "Poniedziałek 21.12".
QString NaglowekDnia(const QDate& dzien);
// "21–27 grudnia 2026", "28 grudnia 2026 – 3 stycznia 2027".
QString OpisTygodnia(const QDate& poniedzialek);
QString ZapisDaty(const QDate& dzien);
// Only a real date in the form RRRR-MM-DD.
std::optional<QDate> CzytajDate(const QString& tekst);

} // namespace TydzienPlanu
