/*
 * Turns a meal plan into an iCalendar file and checks the result at three levels: folding and
 * escaping of single lines, the events made from plan entries, and the whole file as read by
 * Python's icalendar. Recipes are written to a temporary cookbook first, because scaling the
 * ingredients needs their text and portions. Plan entries in the date range then become events,
 * and those become bytes. Long lines are folded in the output, so its content is searched only
 * after unfolding.
 */
#include "plan/KalendarzPlanu.h"
#include "plan/PlanPosilkow.h"
#include "plan/PosilkiDnia.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/Ksiazka.h"

#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

QDate D(const char* t) {
    return QDate::fromString(QString::fromLatin1(t), Qt::ISODate);
}

// The key is written with '/' and turned to native separators before the path is made. A failed
// ASSERT leaves only this helper, which must return void for it to compile; the calling test runs
// on.
void ZapiszPrzepis(const Ksiazka& k, const char16_t* klucz, const char16_t* skladniki,
                   const char16_t* porcje) {
    RecipeData r;
    r.Skladniki = T(skladniki);
    r.IlePorcji = T(porcje);
    r.Tresc = QStringLiteral("Gotuj.");
    ASSERT_TRUE(ZapiszPlik(SciezkaPlikuPrzepisu(QDir::toNativeSeparators(T(klucz)), k.przepisy),
                           TrescPlikuPrzepisu(r)));
}

// Every physical line of the file: CRLF ends, at most 75 octets, valid UTF-8 on its own.
void SprawdzWiersze(const QByteArray& ics) {
    ASSERT_TRUE(ics.endsWith("\r\n"));
    // The text ends in a line feed, so split leaves an empty last element, which is dropped before
    // the loop.
    QList<QByteArray> wiersze = ics.split('\n');
    wiersze.removeLast();
    for (const QByteArray& w : wiersze) {
        ASSERT_TRUE(w.endsWith('\r')) << w.toStdString();
        const QByteArray bez = w.left(w.size() - 1);
        EXPECT_LE(bez.size(), 75) << bez.toStdString();
        // A character cut in half decodes to the replacement character, so the bytes no longer
        // survive the trip through QString and back.
        EXPECT_TRUE(QString::fromUtf8(bez).toUtf8() == bez &&
                    !QString::fromUtf8(bez).contains(QChar::ReplacementCharacter))
            << bez.toStdString();
    }
}

// Undoes the folding: a continuation line starts with one space, which goes together with the line
// break before it.
QByteArray Rozwin(const QByteArray& ics) {
    QByteArray b = ics;
    return b.replace("\r\n ", "");
}

} // namespace

TEST(KalendarzPlanu, ZawijanieNieTnieZnakow) {
    // Lines of every length around the limit, with two- and three-byte characters falling
    // on the cut.
    for (int n = 60; n < 240; ++n) {
        // n % 7 shifts the start of the multi-byte run, so the cut falls on different bytes of a
        // character. For n = 60 the line has 8 + 4 + 60 + 60 = 132 octets: 30 two-byte and 20
        // three-byte characters.
        const QByteArray w =
            (QStringLiteral("SUMMARY:") + QString(n % 7, QLatin1Char('x')) +
             QString(n / 2, QChar(0x0142)) + QString(n / 3, QChar(0x2013)))
                .toUtf8();
        const QByteArray z = ZawinWiersz(w);
        EXPECT_EQ(QByteArray(z).replace("\r\n ", ""), w);
        SprawdzWiersze(z + "\r\n");
    }
    EXPECT_EQ(ZawinWiersz(QByteArray(75, 'a')), QByteArray(75, 'a'));
    // The limit is inclusive: 75 octets stay whole, and the 76th moves to a line of its own behind
    // a space.
    EXPECT_EQ(ZawinWiersz(QByteArray(76, 'a')), QByteArray(75, 'a') + "\r\n a");
    EXPECT_EQ(TekstKalendarza(T(u"sól; pieprz, \\ zioła\r\nwoda\n")),
              T(u"sól\\; pieprz\\, \\\\ zioła\\nwoda\\n"));
}

TEST(KalendarzPlanu, PlikZWpisowPlanu) {
    QTemporaryDir katalog;
    const Ksiazka k = Ksiazka::ZFolderu(katalog.path());
    const char16_t* nazwa =
        u"Zupa krem z pieczonej dyni hokkaido z imbirem, mleczkiem kokosowym i prażonymi "
        u"pestkami – przepis świąteczny";
    // The temporary u16string lives until the end of this full expression, so c_str() stays valid
    // during the call.
    ZapiszPrzepis(k, (std::u16string(u"Zupy/") + nazwa).c_str(),
                  u"*500 g dyni\n*200 ml mleczka kokosowego\n*sól", u"4");
    ZapiszPrzepis(k, u"Ciasta/Sernik", u"*1 kg twarogu", u"");
    PlanPosilkow plan;
    WpisPlanu w;
    w.Data = D("2026-12-23");
    w.Posilek = QStringLiteral("kolacja");
    w.Klucz = QDir::toNativeSeparators(T(u"Zupy/") + T(nazwa));
    w.Porcje = 8;
    plan.Dodaj(w);
    w.Data = D("2026-12-24");
    w.Posilek = T(u"podwieczorek");
    w.Klucz = QDir::toNativeSeparators(T(u"Ciasta/Sernik"));
    w.Porcje = 2;
    plan.Dodaj(w);
    // Only the key changes, so this entry keeps the date, meal and 2 portions of the one before.
    // No recipe file was written for it.
    w.Klucz = QDir::toNativeSeparators(T(u"Ciasta/Usunięty"));
    plan.Dodaj(w);
    // Outside the range.
    w.Data = D("2026-12-31");
    plan.Dodaj(w);

    const std::vector<PosilekDnia> posilki = CzytajPosilki(DomyslnePosilkiDnia());
    const ZdarzeniaPlanu z =
        ZdarzeniaZPlanu(plan, D("2026-12-21"), D("2026-12-27"), posilki, k, true);
    ASSERT_EQ(z.Zdarzenia.size(), 3U);
    // A fixed stamp here and the current time in the second export: the UIDs have to match
    // although the stamps differ.
    const QDateTime stempel(D("2026-12-20"), QTime(10, 0), Qt::UTC);
    const QByteArray ics = ZapiszKalendarz(z.Zdarzenia, stempel);
    SprawdzWiersze(ics);
    // Unfolded first, since the long summary is split over several lines and could not be found as
    // one string.
    const QString tekst = QString::fromUtf8(Rozwin(ics));
    EXPECT_TRUE(tekst.contains(QStringLiteral("SUMMARY:") + TekstKalendarza(T(nazwa))));
    EXPECT_TRUE(tekst.contains(QStringLiteral("DTSTART:20261223T190000\r\n")));
    // A meal not in the list: noon.
    EXPECT_TRUE(tekst.contains(QStringLiteral("DTSTART:20261224T120000\r\n")));
    // Ingredients for 8 portions of a recipe for 4.
    EXPECT_TRUE(tekst.contains(T(u"*1000 g dyni"))) << tekst.toStdString();
    // The factor is 8 / 4 = 2, so 200 ml becomes 400 ml, as 500 g became 1000 g above.
    EXPECT_TRUE(tekst.contains(T(u"400 ml mleczka kokosowego")));
    // A recipe without portions: as written.
    EXPECT_TRUE(tekst.contains(T(u"1 kg twarogu")));
    EXPECT_TRUE(tekst.contains(T(u"SUMMARY:Usunięty (przepis usunięty)")));

    // The same UIDs at every export, different for each entry.
    const QByteArray jeszczeRaz = ZapiszKalendarz(
        ZdarzeniaZPlanu(plan, D("2026-12-21"), D("2026-12-27"), posilki, k, true).Zdarzenia,
        QDateTime::currentDateTimeUtc());
    QStringList uidy;
    for (const QByteArray& wiersz : Rozwin(ics).split('\n'))
        if (wiersz.startsWith("UID:"))
            uidy << QString::fromUtf8(wiersz.trimmed());
    ASSERT_EQ(uidy.size(), 3);
    EXPECT_EQ(QSet<QString>(uidy.begin(), uidy.end()).size(), 3);
    for (const QString& uid : uidy)
        EXPECT_TRUE(jeszczeRaz.contains(uid.toUtf8() + "\r\n"));
    // The UID must also survive saving and reading the plan, or a later export would duplicate
    // events in the user's calendar.
    PlanPosilkow odczytany = *PlanPosilkow::ZJson(plan.DoJson());
    EXPECT_EQ(UidWpisu(odczytany.Wpisy()[0]), UidWpisu(plan.Wpisy()[0]));

    // Another reader takes the file: Python's icalendar.
    const QString plik = katalog.filePath(QStringLiteral("plan.ics"));
    ASSERT_TRUE(ZapiszPlik(plik, ics));
    QProcess python;
    // Debian's interpreter, which the package python3-icalendar goes with, before any other.
    const QString interpreter = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                                    ? QStringLiteral("/usr/bin/python3")
                                    : QStringLiteral("python3");
    python.start(interpreter,
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import sys, icalendar\n"
                      "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                      "for e in c.walk('VEVENT'):\n"
                      "    print(e['UID'], e.decoded('DTSTART').isoformat(), e['SUMMARY'], "
                      "sep='|')\n"),
                  plik});
    // This part is not skipped when Python or its icalendar module is missing: the wait or the
    // exit code then fails the test.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList zPythona =
        QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zPythona.size(), 3);
    // mid(4) drops "UID:" from the line gathered above, leaving the bare value that Python prints.
    EXPECT_EQ(zPythona[0], uidy[0].mid(4) + QStringLiteral("|2026-12-23T19:00:00|") + T(nazwa));
}
