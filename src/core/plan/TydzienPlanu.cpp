/*
 * Turns dates into the Polish texts of the plan and finds the Monday a week starts on. Names come
 * from two fixed tables indexed by the day and month numbers of QDate. Dates kept as text are
 * written and read back in one ISO form.
 */
#include "plan/TydzienPlanu.h"

#include <QRegularExpression>

namespace {

const char16_t* const Dni[] = {u"poniedziałek", u"wtorek", u"środa", u"czwartek",
                               u"piątek",       u"sobota", u"niedziela"};
// Month names as a date says them: "21 grudnia".
const char16_t* const Miesiace[] = {u"stycznia",  u"lutego",   u"marca",    u"kwietnia",
                                    u"maja",      u"czerwca",  u"lipca",    u"sierpnia",
                                    u"września",  u"października", u"listopada", u"grudnia"};

// Needs a valid date: month() is 0 for an invalid one, which would index before the table.
QString Miesiac(const QDate& d) {
    return QString::fromUtf16(Miesiace[d.month() - 1]);
}

} // namespace

namespace TydzienPlanu {

QDate PoczatekTygodnia(const QDate& dzien) {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 2 days and a
    // Monday stays.
    return dzien.addDays(1 - dzien.dayOfWeek());
}

QString NazwaDnia(const QDate& dzien) {
    return QString::fromUtf16(Dni[dzien.dayOfWeek() - 1]);
}

QString NaglowekDnia(const QDate& dzien) {
    QString nazwa = NazwaDnia(dzien);
    nazwa[0] = nazwa[0].toUpper();
    return nazwa + QLatin1Char(' ') + dzien.toString(QStringLiteral("d.MM"));
}

QString OpisTygodnia(const QDate& poniedzialek) {
    const QDate koniec = poniedzialek.addDays(6);
    const QString kreska = QString(QChar(0x2013));
    // Tested before the months, because a week across New Year changes month too and needs both
    // years written.
    if (poniedzialek.year() != koniec.year())
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(poniedzialek.day())
            .arg(Miesiac(poniedzialek))
            .arg(poniedzialek.year())
            .arg(kreska)
            .arg(koniec.day())
            .arg(Miesiac(koniec))
            .arg(koniec.year());
    // One year at the end is enough here: "30 listopada – 6 grudnia 2026".
    if (poniedzialek.month() != koniec.month())
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(poniedzialek.day())
            .arg(Miesiac(poniedzialek), kreska)
            .arg(koniec.day())
            .arg(Miesiac(koniec))
            .arg(koniec.year());
    return QStringLiteral("%1%2%3 %4 %5")
        .arg(poniedzialek.day())
        .arg(kreska)
        .arg(koniec.day())
        .arg(Miesiac(koniec))
        .arg(koniec.year());
}

QString ZapisDaty(const QDate& dzien) {
    return dzien.toString(Qt::ISODate);
}

std::optional<QDate> CzytajDate(const QString& tekst) {
    static const QRegularExpression wzor(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!wzor.match(tekst).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape: 2026-02-30 gets this far, and QDate then finds it
    // invalid.
    const QDate d = QDate::fromString(tekst, Qt::ISODate);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace TydzienPlanu
