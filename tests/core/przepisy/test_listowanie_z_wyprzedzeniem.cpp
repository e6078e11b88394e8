#include "przepisy/ListowanieZWyprzedzeniem.h"
#include "przepisy/SkanowanieDrzewa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <tuple>

namespace {

using Wpisy = std::map<QString, std::tuple<bool, bool, qint64, qint64, qint64>>;

Wpisy Zbierz(const std::function<bool(const std::function<bool(const WpisKatalogu&)>&)>& listuj,
             bool* ok = nullptr) {
    Wpisy w;
    const bool wynik = listuj([&](const WpisKatalogu& e) {
        w[e.Nazwa] = {e.Folder, e.PlikZwykly, e.Stan.Rozmiar, e.Stan.Zmiana, e.Stan.Status};
        return true;
    });
    if (ok)
        *ok = wynik;
    return w;
}

// Three levels of folders with recipes, a link to a folder inside and a folder that
// cannot be read.
class ListowanieTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        korzen_ = dir_.path() + QLatin1Char('/');
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 3; ++b)
                for (int c = 0; c < 2; ++c) {
                    const QString f = korzen_ + QStringLiteral("K%1/P%2/Q%3/").arg(a).arg(b).arg(c);
                    QDir().mkpath(f);
                    for (int p = 0; p < 5; ++p) {
                        QFile plik(f + QStringLiteral("Przepis %1.txt").arg(p));
                        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
                        plik.write(QByteArray(p + a, 'x'));
                    }
                    foldery_ << f;
                }
        ASSERT_TRUE(QFile::link(korzen_ + QStringLiteral("K1/P1"),
                                korzen_ + QStringLiteral("K0/Skrot")));
    }
    QTemporaryDir dir_;
    QString korzen_;
    QStringList foldery_;
};

} // namespace

// Asked in the scan's order, out of it, twice, or for a folder behind a link, each folder's
// listing is what a listing made there and then gives, file states included.
TEST_F(ListowanieTest, TeSameWpisyCoListowanie) {
    ListowanieZWyprzedzeniem l(korzen_, true, 2);
    QStringList kolejnosc = {korzen_, korzen_ + QStringLiteral("K3/P2/Q1/"),
                             korzen_ + QStringLiteral("K0/"), korzen_ + QStringLiteral("K0/Skrot/"),
                             korzen_ + QStringLiteral("K0/Skrot/Q0/")};
    kolejnosc += foldery_;
    kolejnosc << korzen_ + QStringLiteral("K0/");
    for (const QString& f : kolejnosc) {
        SCOPED_TRACE(f.toStdString());
        bool ok1 = false, ok2 = false;
        const Wpisy z = Zbierz([&](const auto& cb) { return l.Listuj(f, cb); }, &ok1);
        const Wpisy wzor = Zbierz([&](const auto& cb) { return ListujKatalog(f, cb, true); }, &ok2);
        EXPECT_EQ(ok1, ok2);
        EXPECT_TRUE(ok1);
        EXPECT_EQ(z, wzor);
        EXPECT_FALSE(z.empty());
    }
    bool ok = true;
    Zbierz([&](const auto& cb) { return l.Listuj(korzen_ + QStringLiteral("Brak/"), cb); }, &ok);
    EXPECT_FALSE(ok);
}

// The scan that looks at every file lists ahead on other threads: its tree is the plain
// scan's, and it stops at once when cancelled, the workers with it.
TEST_F(ListowanieTest, SkanZeStanamiJakBez) {
    DrzewoPrzepisow zwykle, ze;
    const WynikSkanu a = WczytajDrzewo(zwykle, korzen_);
    OpcjeSkanu opcje;
    opcje.StanPlikow = true;
    const WynikSkanu b = WczytajDrzewo(ze, korzen_, opcje);
    // The link to K1/P1 brings its two folders of five once more.
    EXPECT_EQ(a.LiczbaPrzepisow, 4 * 3 * 2 * 5 + 2 * 5);
    EXPECT_EQ(b.LiczbaPrzepisow, a.LiczbaPrzepisow);
    EXPECT_EQ(b.LiczbaKategorii, a.LiczbaKategorii);
    QStringList sa, sb;
    for (int w = 0; w < zwykle.Pojemnosc(); ++w)
        sa << zwykle.SciezkaWezla(w, QLatin1Char('/'));
    for (int w = 0; w < ze.Pojemnosc(); ++w)
        sb << ze.SciezkaWezla(w, QLatin1Char('/'));
    EXPECT_EQ(sa, sb);

    DrzewoPrzepisow przerwane;
    opcje.Postep = [](int plikow) { return plikow < 7; };
    const WynikSkanu c = WczytajDrzewo(przerwane, korzen_, opcje);
    EXPECT_TRUE(c.Przerwany);
    EXPECT_EQ(c.LiczbaPlikow, 7);
}
