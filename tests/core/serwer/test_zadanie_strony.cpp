/*
 * Checks how a request path and its query text turn into a page kind, a status and a list of
 * decoded parts. Every test hands the two texts to CzytajZadanie and inspects the returned
 * ZadanieStrony. The big table covers accepted and refused paths, and the later tests cover query
 * options, length limits and the round trip through AdresWezla. No state is shared, so the tests
 * can run in any order.
 */
#include "serwer/ZadanieStrony.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
    const char* Sciezka;
    const char* Zapytanie;
    ZadanieStrony::Rodzaj Strona;
    int Status;
    // Written as UTF-8 and compared only when Strona is not Bledne.
    const char* Czesci; // the parts joined by "|"
};

} // namespace

TEST(ZadanieStrony, SciezkiIZapytaniaNaStronyIKlucze) {
    // In the refused rows, 400 stands for malformed input and 404 for a well-formed path that
    // leads to no page: "/przepis/A/" ends in an empty part and gives 400, while a bare "/przepis"
    // gives 404.
    const std::vector<Przypadek> przypadki = {
        {"/", "", ZadanieStrony::Start, 200, ""},
        {"/przepis/Zupy/Barszcz%20czerwony", "", ZadanieStrony::Przepis, 200, "Zupy|Barszcz czerwony"},
        {"/przepis/Zupy/Ros%C3%B3%C5%82", "porcje=6", ZadanieStrony::Przepis, 200, "Zupy|Rosół"},
        {"/kategoria/Zupy", "", ZadanieStrony::Kategoria, 200, "Zupy"},
        {"/gotowanie/Zupy/A", "", ZadanieStrony::Gotowanie, 200, "Zupy|A"},
        {"/zdjecie/Zupy/A", "nr=2", ZadanieStrony::Zdjecie, 200, "Zupy|A"},
        {"/szukaj", "q=barszcz+czerwony", ZadanieStrony::Szukaj, 200, ""},
        {"/zakupy", "", ZadanieStrony::Zakupy, 200, ""},
        {"/zasoby/telefon.css", "", ZadanieStrony::Zasob, 200, ""},
        // A name may hold a "+" and a "%" of its own, encoded.
        {"/przepis/A+B%25", "", ZadanieStrony::Przepis, 200, "A+B%"},
        // Never a way up or a separator smuggled into a name.
        {"/przepis/Zupy/../../etc/passwd", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/Zupy/%2e%2e/%2E%2E/x", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/..%2Fetc%2Fpasswd", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/a%5C..%5Cb", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/Zupy/./A", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis//A", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A/", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A%00.txt", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A%0A", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/%C3", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/%G1", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/%4", "", ZadanieStrony::Bledne, 400, ""},
        {"przepis/A", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A", "q=%00", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A", "porcje=0", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A", "porcje=-2", ZadanieStrony::Bledne, 400, ""},
        {"/przepis/A", "porcje=99999999999", ZadanieStrony::Bledne, 400, ""},
        {"/zdjecie/A", "", ZadanieStrony::Bledne, 400, ""},
        {"/przepis", "", ZadanieStrony::Bledne, 404, ""},
        {"/zasoby/a/b", "", ZadanieStrony::Bledne, 404, ""},
        {"/etc/passwd", "", ZadanieStrony::Bledne, 404, ""},
    };
    for (const Przypadek& p : przypadki) {
        const ZadanieStrony z = CzytajZadanie(p.Sciezka, p.Zapytanie);
        EXPECT_EQ(z.Strona, p.Strona) << p.Sciezka << "?" << p.Zapytanie;
        EXPECT_EQ(z.Status, p.Status) << p.Sciezka << "?" << p.Zapytanie;
        if (p.Strona != ZadanieStrony::Bledne) {
            EXPECT_EQ(z.Czesci.join(QLatin1Char('|')), QString::fromUtf8(p.Czesci)) << p.Sciezka;
        }
    }
}

TEST(ZadanieStrony, OpcjeZZapytania) {
    // The unknown option "nic" is skipped and does not spoil the request.
    const ZadanieStrony z = CzytajZadanie("/przepis/A", "porcje=6&klucz=ab12&nic=x");
    ASSERT_EQ(z.Strona, ZadanieStrony::Przepis);
    EXPECT_EQ(z.Porcje, 6);
    EXPECT_EQ(z.Klucz, QByteArray("ab12"));
    // In the query a "+" means a space, whereas in a path it stays a plus. The bytes C5 BC decode
    // together to the one letter "ż", and %22 to a quotation mark.
    const ZadanieStrony s = CzytajZadanie("/szukaj", "q=%C5%BCurek+%22z+jajkiem%22");
    EXPECT_EQ(s.Fraza, QString::fromUtf16(u"żurek \"z jajkiem\""));
    const ZadanieStrony f = CzytajZadanie("/zdjecie/A", "nr=3&oryginal=1");
    EXPECT_EQ(f.Numer, 3);
    EXPECT_TRUE(f.Oryginal);
}

TEST(ZadanieStrony, ZbytDlugieAdresy) {
    // The prefix has 9 bytes, so the path is 9009 bytes long. Its characters are all valid, so
    // only the length can cause the refusal.
    const QByteArray dluga = "/przepis/" + QByteArray(9000, 'a');
    EXPECT_EQ(CzytajZadanie(dluga, "").Status, 414);
    // A short path does not help: 3000 bytes of query alone are enough for 414.
    EXPECT_EQ(CzytajZadanie("/szukaj", QByteArray(3000, 'q')).Status, 414);
}

TEST(ZadanieStrony, AdresWezlaWracaTymiSamymiNazwami) {
    // The second name is full of characters with a meaning in addresses or HTML. Left bare, "?"
    // would start the query and "#" would cut the path short.
    const QStringList czesci = {QString::fromUtf16(u"Zupy i kremy"), QStringLiteral("A&B <c> 100% #1?")};
    const QString adres = AdresWezla(QStringLiteral("/przepis"), czesci);
    EXPECT_FALSE(adres.contains(QLatin1Char(' ')));
    EXPECT_FALSE(adres.contains(QLatin1Char('&')));
    const ZadanieStrony z = CzytajZadanie(adres.toLatin1(), "");
    EXPECT_EQ(z.Strona, ZadanieStrony::Przepis);
    // Equality needs exactly one decoding: "%25" must come back as "%", and a second pass would
    // then trip over that "%".
    EXPECT_EQ(z.Czesci, czesci);
}
