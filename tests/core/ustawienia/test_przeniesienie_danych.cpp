/*
 * Exercises moving the data folder to a new place and recording that place for the next start. The
 * fixture builds an old root with one recipe; after a move the tests compare the reported state
 * with the files on disk and with the folder configuration. Besides the choice of target, they
 * cover a completed move, one undone because its place could not be recorded, and one refused at
 * the outset.
 */
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/PrzeniesienieDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QChar S = QDir::separator();

QByteArray Czytaj(const QString& plik) {
    return CzytajPlik(plik, "<brak>");
}

// A data root with one recipe, below the test's own root.
class PrzeniesienieDanych : public ::testing::Test {
protected:
    // The language is chosen first because a test compares a Polish message title. Note that stary
    // ends with a separator and cel does not, so paths below cel need S added. The folder cel is
    // only named here, not created.
    void SetUp() override {
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        stary = p.Korzen() + QStringLiteral("stare") + S;
        p.Zapisz(QStringLiteral("stare/Przepisy/Zupy/Barszcz.txt"), "barszcz");
        cel = p.Korzen() + QStringLiteral("nowe");
    }
    void TearDown() override { ZwolnijFrazy(); }

    PlatformaTestowa p;
    KomunikatyTestowe k;
    QString stary;
    QString cel;
};

} // namespace

TEST_F(PrzeniesienieDanych, CelDomyslnyINiepusty) {
    // An empty choice yields the default folder with a closing separator; a given path comes back
    // unchanged, without one.
    EXPECT_EQ(CelPrzeniesieniaDanych(QString()),
              p.DaneUzytkownika + QStringLiteral("Tarvel Przepisy") + S);
    EXPECT_EQ(CelPrzeniesieniaDanych(cel), cel);
    EXPECT_TRUE(SprawdzCelPrzeniesienia(cel)); // not there yet: fine
    // A single file is enough to turn the same target from accepted to refused.
    p.Zapisz(QStringLiteral("nowe/cos.txt"), "x");
    const Wynik wynik = SprawdzCelPrzeniesienia(cel);
    ASSERT_FALSE(wynik);
    EXPECT_EQ(wynik.Blad(), OpisBledu::ZFrazy(QStringLiteral("dirNotEmpty"), {cel}));
    EXPECT_TRUE(wynik.Blad().Tekst().contains(cel));
}

TEST_F(PrzeniesienieDanych, PrzeniesioneIZapisane) {
    const WynikPrzeniesienia wynik = PrzeniesFolderDanych(stary, cel, cel);
    EXPECT_EQ(wynik.Stan, StanPrzeniesienia::Przeniesione);
    EXPECT_TRUE(wynik.Komunikaty);
    EXPECT_TRUE(wynik.Komunikaty.Bledy().isEmpty());
    EXPECT_EQ(Czytaj(cel + S + QStringLiteral("Przepisy/Zupy/Barszcz.txt")), "barszcz");
    EXPECT_FALSE(QFileInfo::exists(stary));
    // The next start finds the data in the new place.
    QString zapisany;
    ASSERT_TRUE(WczytajKonfiguracjeFolderow(zapisany));
    // The recorded path gains the closing separator that cel lacks.
    EXPECT_EQ(zapisany, cel + S);
    // Messages travel in the result; the move itself shows none.
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(PrzeniesienieDanych, BezZapisuPolozeniaDaneWracaja) {
    // The folder-configuration file would have to live below a plain file.
    p.Zapisz(QStringLiteral("plik"), "x");
    p.Konfiguracja = p.Korzen() + QStringLiteral("plik") + S + QStringLiteral("konfiguracja") + S;
    const WynikPrzeniesienia wynik = PrzeniesFolderDanych(stary, cel, cel);
    // Cofniete means the data went and came back, unlike Nieudane, where nothing moved.
    EXPECT_EQ(wynik.Stan, StanPrzeniesienia::Cofniete);
    EXPECT_FALSE(wynik.Komunikaty);
    EXPECT_FALSE(QFileInfo::exists(PlikKonfiguracjiFolderow()));
    EXPECT_EQ(Czytaj(stary + QStringLiteral("Przepisy/Zupy/Barszcz.txt")), "barszcz");
    EXPECT_FALSE(QFileInfo::exists(cel + S + QStringLiteral("Przepisy")));
    // The writer's reason first, then where the data are.
    ASSERT_EQ(wynik.Komunikaty.Bledy().size(), 2);
    EXPECT_EQ(wynik.Komunikaty.Bledy()[0].Tytul, QStringLiteral("Błąd"));
    const OpisBledu& ostatni = wynik.Komunikaty.Bledy().last();
    EXPECT_EQ(ostatni.Rodzaj, rkBlad);
    EXPECT_TRUE(ostatni.Tekst().contains(PlikKonfiguracjiFolderow()));
    // The closing path is the old root, since that is where the data ended up.
    EXPECT_TRUE(ostatni.Tekst().endsWith(stary));
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(PrzeniesienieDanych, NieudanePrzeniesienieNicNieRusza) {
    // Into a folder inside the data root: refused before anything moves.
    const QString wewnatrz = stary + QStringLiteral("Przepisy") + S + QStringLiteral("nowe");
    const WynikPrzeniesienia wynik = PrzeniesFolderDanych(stary, wewnatrz, wewnatrz);
    EXPECT_EQ(wynik.Stan, StanPrzeniesienia::Nieudane);
    ASSERT_EQ(wynik.Komunikaty.Bledy().size(), 1);
    EXPECT_EQ(wynik.Komunikaty.Blad().Rodzaj, rkBlad);
    EXPECT_TRUE(wynik.Komunikaty.Blad().Tekst().contains(wewnatrz));
    EXPECT_EQ(Czytaj(stary + QStringLiteral("Przepisy/Zupy/Barszcz.txt")), "barszcz");
    // With no configuration written, the next start is not pointed at the refused target.
    EXPECT_FALSE(QFileInfo::exists(PlikKonfiguracjiFolderow()));
}
