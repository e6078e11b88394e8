/*
 * Checks documents whose ingredient amounts are scaled, by a factor or to a number of portions.
 * Two recipes are written to disk, and each document is made from a freshly loaded tree, with the
 * scaling taken from the shared generator object. The tests compare a scaled document with a plain
 * one and with one made from recipes already written in the scaled amounts. They also compare the
 * recipe files before and after, since scaling may only affect the output.
 */
#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "ustawienia/FolderyDanych.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QChar S = QDir::separator();

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

QByteArray Czytaj(const QString& plik) {
    // A file that cannot be opened gives "<brak>", so it is told apart from an empty one.
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// A data root of its own: Placek (4 portions, no photo), Zupa (a main photo, no portions).
class DrukSkalowany : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(ksiazka.przepisy);
        QDir().mkpath(ksiazka.style);
        // Three kinds of ingredient: the amount in front, the amount after a colon, and no amount
        // at all, which has to stay as it is.
        placek.Skladniki = T(u"*2 szklanki mąki\r\n*Masło: 200 g\r\n*sól do smaku");
        // The numbers here are a time and a temperature; scaling must leave them alone.
        placek.Tresc = T(u"Piec 2 godziny w 180 stopniach.");
        placek.IlePorcji = T(u"4 porcje");
        placek.GlownyId = -1;
        zupa.Skladniki = T(u"1 cebula\r\n2 marchewki");
        zupa.Tresc = T(u"Gotować.");
        zupa.GlownyId = 0;
        plikPlacka = Przepis(QStringLiteral("Placek"), placek);
        plikZupy = Przepis(QStringLiteral("Zupa"), zupa);
        QFile foto(ksiazka.przepisy + QStringLiteral("Zupa_!picId!0.jpg"));
        ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
        // These bytes are no JPEG, which does not matter while photos are only linked and not
        // copied.
        foto.write("zdjecie");
    }
    // Creates no folders, so the name has to lie directly in the recipe folder. Writing it again
    // replaces the recipe.
    QString Przepis(const QString& nazwa, const RecipeData& dane) {
        const QString plik = ksiazka.przepisy + nazwa + QStringLiteral(".txt");
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TrescPlikuPrzepisu(dane));
        return plik;
    }
    QByteArray Dokument() {
        // A new tree for each call, so recipes rewritten by a test are picked up.
        DrzewoPrzepisow drzewo;
        WczytajDrzewo(drzewo, ksiazka.przepisy);
        const std::vector<int> wezly = {
            drzewo.ZnajdzSciezke(QStringLiteral("Placek"), WezelPrzepis),
            drzewo.ZnajdzSciezke(QStringLiteral("Zupa"), WezelPrzepis)};
        const QString plik = p.Korzen() + QStringLiteral("wynik.html");
        EXPECT_TRUE(GenerujHTML(druk, drzewo, wezly, false, plik));
        return Czytaj(plik);
    }

    PlatformaTestowa p;
    KomunikatyTestowe komunikaty;
    Ksiazka ksiazka = Ksiazka::ZFolderu(p.Korzen() + QStringLiteral("Dane"));
    RecipeData placek;
    RecipeData zupa;
    QString plikPlacka;
    QString plikZupy;
    TDruk druk{ksiazka};
};

} // namespace

// Scaling by 1.5 may change the ingredients and add one line under the heading, nothing else.
TEST_F(DrukSkalowany, SkladnikiPrzeliczoneIWierszPodNaglowkiem) {
    const QByteArray zwykly = Dokument();
    const QByteArray bajtyPlacka = Czytaj(plikPlacka);
    const QByteArray bajtyZupy = Czytaj(plikZupy);

    // Amounts become 2 to 3, 200 to 300 and 1 to 1,5, with a decimal comma; "cebula" also changes
    // its form to "cebuli".
    druk.Skala = ZadanieSkalowania::Mnoznik(1.5);
    const QString skalowany = QString::fromUtf8(Dokument());
    EXPECT_TRUE(skalowany.contains(T(
        u"<h2>Placek</h2><p class=\"przeliczenie\">Przeliczono ×1,5</p><div class=\"przepis\">")));
    // The photo stays below the new line.
    EXPECT_TRUE(skalowany.contains(
        T(u"<h2>Zupa</h2><p class=\"przeliczenie\">Przeliczono ×1,5</p><img class=\"foto\"")));
    EXPECT_TRUE(skalowany.contains(T(u"3 szklanki mąki")));
    EXPECT_TRUE(skalowany.contains(T(u"Masło: 300 g")));
    EXPECT_TRUE(skalowany.contains(T(u"1,5 cebuli")));
    EXPECT_TRUE(skalowany.contains(T(u"Piec 2 godziny w 180 stopniach.")));
    // The stated portions stay as the recipe gives them.
    EXPECT_TRUE(skalowany.contains(T(u"<li><h4>Liczba porcji:</h4>4 porcje</li>")));

    // Scaling never touches the recipe files.
    EXPECT_EQ(Czytaj(plikPlacka), bajtyPlacka);
    EXPECT_EQ(Czytaj(plikZupy), bajtyZupy);

    // Otherwise the document is the one of recipes written with those ingredients.
    placek.Skladniki = T(u"*3 szklanki mąki\r\n*Masło: 300 g\r\n*sól do smaku");
    zupa.Skladniki = T(u"1,5 cebuli\r\n3 marchewki");
    Przepis(QStringLiteral("Placek"), placek);
    Przepis(QStringLiteral("Zupa"), zupa);
    // Scaling has to be off here, or the amounts just written would be multiplied again.
    druk.Skala.reset();
    const QString oczekiwany = QString::fromUtf8(Dokument());
    QString bezWiersza = skalowany;
    // Removes the line from both recipes at once; what remains must equal the hand-written version
    // exactly.
    bezWiersza.remove(T(u"<p class=\"przeliczenie\">Przeliczono ×1,5</p>"));
    EXPECT_EQ(bezWiersza, oczekiwany);
    // Guards the comparison above: it would prove nothing if scaled and plain documents were the
    // same.
    EXPECT_NE(oczekiwany.toUtf8(), zwykly);
}

TEST_F(DrukSkalowany, NaPorcjePrzepisBezPorcjiJakNapisany) {
    const QByteArray zwykly = Dokument();
    const QByteArray bajtyPlacka = Czytaj(plikPlacka);
    // Placek gives 4 portions, so 6 means a factor of 6 / 4 = 1.5 and its 2 cups become 3.
    druk.Skala = ZadanieSkalowania::Porcje(6);
    const QString skalowany = QString::fromUtf8(Dokument());
    EXPECT_TRUE(skalowany.contains(T(u"<h2>Placek</h2><p class=\"przeliczenie\">Przeliczono na 6 "
                                     u"porcji (przepis podaje 4)</p>")));
    EXPECT_TRUE(skalowany.contains(T(u"3 szklanki mąki")));
    // Zupa gives no portions: written as it is, without the line.
    EXPECT_EQ(skalowany.count(QStringLiteral("<p class=\"przeliczenie\">")), 1);
    EXPECT_TRUE(skalowany.contains(T(u"<h2>Zupa</h2><img class=\"foto\"")));
    EXPECT_TRUE(skalowany.contains(T(u"1 cebula")));
    EXPECT_EQ(Czytaj(plikPlacka), bajtyPlacka);

    druk.Skala.reset();
    // After the reset the document is again the first one byte for byte, so no scaling lingers in
    // the generator.
    EXPECT_EQ(Dokument(), zwykly);
}
