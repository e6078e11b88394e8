/*
 * Turns planned meals into the bytes of an iCalendar file. ZdarzeniaZPlanu reads the recipe of
 * each entry in the range, scales its ingredients and builds an event; ZapiszKalendarz then writes
 * the events out. Text passes through TekstKalendarza for escaping before Wiersz joins it to its
 * property name, folds the line and ends it with CRLF. A recipe that cannot be read does not stop
 * the export: its event stays, with less in it.
 */
#include "plan/KalendarzPlanu.h"

#include "plan/TydzienPlanu.h"
#include "przepisy/PlikPrzepisu.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/Ksiazka.h"
#include "zakupy/BudowaListyZakupow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocale>

namespace {

// The value goes in as given, so free text must be escaped by the caller; dates and the UID are
// passed raw. Folding comes last because it counts the property name and the added backslashes
// too.
QByteArray Wiersz(const QString& nazwa, const QString& wartosc) {
    return ZawinWiersz((nazwa + QLatin1Char(':') + wartosc).toUtf8()) + "\r\n";
}

// No "Z" and no offset at the end: that is what makes the time floating.
QString CzasLokalny(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QString Liczba(double x) {
    // Polish format gives a decimal comma, 2.5 as "2,5"; ten significant digits hide binary
    // rounding noise.
    return QLocale(QLocale::Polish, QLocale::Poland).toString(x, 'g', 10);
}

} // namespace

// Takes the line without its CRLF. 200 ASCII bytes come out as 75, then a space and 74, then a
// space and 51.
QByteArray ZawinWiersz(const QByteArray& wiersz) {
    constexpr qsizetype Najwiecej = 75;
    QByteArray wynik;
    qsizetype i = 0;
    qsizetype miejsce = Najwiecej;
    while (wiersz.size() - i > miejsce) {
        qsizetype koniec = i + miejsce;
        // Never between the bytes of one character: back to the start of the one cut.
        while (koniec > i && (static_cast<unsigned char>(wiersz[koniec]) & 0xC0) == 0x80)
            --koniec;
        wynik += wiersz.mid(i, koniec - i);
        wynik += "\r\n ";
        i = koniec;
        // The leading space counts towards the next line's 75.
        miejsce = Najwiecej - 1;
    }
    wynik += wiersz.mid(i);
    return wynik;
}

QString TekstKalendarza(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z == QLatin1Char('\\') || z == QLatin1Char(';') || z == QLatin1Char(',')) {
            wynik += QLatin1Char('\\');
            wynik += z;
        } else if (z == QLatin1Char('\r')) {
            // CRLF counts as one break; a lone CR or LF gives one as well.
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n'))
                ++i;
            wynik += QStringLiteral("\\n");
        } else if (z == QLatin1Char('\n'))
            wynik += QStringLiteral("\\n");
        else if (z.unicode() < 0x20 && z != QLatin1Char('\t'))
            continue; // control characters are not allowed in TEXT
        else
            wynik += z;
    }
    return wynik;
}

QString UidWpisu(const WpisPlanu& wpis) {
    // Meal names are compared without case and keys with "/", so the same plan gives the same UID
    // on each system. Moving an entry to another day or meal changes its UID.
    const QString tozsamosc = wpis.Id + QLatin1Char('|') + TydzienPlanu::ZapisDaty(wpis.Data) +
                              QLatin1Char('|') + wpis.Posilek.toLower() + QLatin1Char('|') +
                              QDir::fromNativeSeparators(wpis.Klucz);
    const QByteArray skrot =
        QCryptographicHash::hash(tozsamosc.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The first 32 of the 40 hex digits of SHA-1.
    return QString::fromLatin1(skrot.left(32)) + QStringLiteral("@tarvel-przepisy");
}

QByteArray ZapiszKalendarz(const std::vector<ZdarzenieKalendarza>& zdarzenia,
                           const QDateTime& znacznik) {
    QByteArray b;
    b += "BEGIN:VCALENDAR\r\n";
    b += "VERSION:2.0\r\n";
    b += "PRODID:-//Tarvel//Tarvel Przepisy//PL\r\n";
    b += "CALSCALE:GREGORIAN\r\n";
    b += Wiersz(QStringLiteral("X-WR-CALNAME"), TekstKalendarza(QString::fromUtf16(u"Plan posiłków")));
    // The moment comes from the caller, not from the clock, so the same arguments give the same
    // bytes.
    const QString stempel = znacznik.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const ZdarzenieKalendarza& z : zdarzenia) {
        b += "BEGIN:VEVENT\r\n";
        b += Wiersz(QStringLiteral("UID"), z.Uid);
        b += Wiersz(QStringLiteral("DTSTAMP"), stempel);
        b += Wiersz(QStringLiteral("DTSTART"), CzasLokalny(z.Poczatek));
        // A meal at 19:00 with the default 60 minutes ends 3600 seconds later, at 20:00.
        b += Wiersz(QStringLiteral("DTEND"), CzasLokalny(z.Poczatek.addSecs(qint64(z.Minut) * 60)));
        b += Wiersz(QStringLiteral("SUMMARY"), TekstKalendarza(z.Tytul));
        if (!z.Opis.isEmpty())
            b += Wiersz(QStringLiteral("DESCRIPTION"), TekstKalendarza(z.Opis));
        b += "END:VEVENT\r\n";
    }
    b += "END:VCALENDAR\r\n";
    return b;
}

ZdarzeniaPlanu ZdarzeniaZPlanu(const PlanPosilkow& plan, const QDate& od, const QDate& doDnia,
                               const std::vector<PosilekDnia>& posilki, const Ksiazka& ksiazka,
                               bool dodawajGwiazdke) {
    ZdarzeniaPlanu wynik;
    for (const WpisPlanu& w : plan.Wpisy(od, doDnia)) {
        ZdarzenieKalendarza z;
        z.Uid = UidWpisu(w);
        // A negative index means the meal's name is not in the list, and the event falls back to
        // noon.
        const int p = IndeksPosilku(posilki, w.Posilek);
        z.Poczatek = QDateTime(w.Data, p >= 0 ? posilki[std::size_t(p)].Godzina : QTime(12, 0));
        z.Tytul = NazwaPrzepisuZKlucza(w.Klucz);
        QString opis = w.Posilek + QString::fromUtf16(u", porcje: ") + Liczba(w.Porcje);
        const WynikWczytania wczytany = WczytajPrzepis(w.Klucz, dodawajGwiazdke, ksiazka.przepisy);
        // NieOtwarty marks the title as a deleted recipe; another failure leaves the title alone
        // and goes to Uwagi. Either way the event keeps its portions and note.
        if (wczytany.Stan == WynikWczytania::NieOtwarty) {
            z.Tytul += QString::fromUtf16(u" (przepis usunięty)");
        } else if (!wczytany.Udany()) {
            wynik.Uwagi.Uwaga(OpisBledu::ZTekstu(wczytany.Tekst));
        } else {
            QString skladniki = wczytany.Dane.Skladniki;
            // Scaling needs the recipe's own number of portions to start from. Without it, or when
            // scaling fails, the ingredients stay as written.
            if (LiczbaPorcji(wczytany.Dane.IlePorcji)) {
                const WynikSkalowania s =
                    SkalujPrzepis(wczytany.Dane, ZadanieSkalowania::Porcje(w.Porcje));
                if (s.Udany())
                    skladniki = s.Dane.Skladniki;
            }
            if (!skladniki.trimmed().isEmpty())
                opis += QStringLiteral("\n\n") + skladniki.trimmed();
        }
        if (!w.Uwaga.isEmpty())
            opis += QStringLiteral("\n\n") + w.Uwaga;
        z.Opis = opis;
        wynik.Zdarzenia.push_back(z);
    }
    return wynik;
}
