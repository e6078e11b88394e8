/*
 * Exercises the photo code from the file name to the converted JPEG. The table tests cover pure
 * functions: which number and which image kind a name gives, and how a picture is fitted into a
 * field. The tests on the fixture work with real files in a temporary folder and check the size,
 * colour and orientation of what was written. They also check that conversion reports failure
 * through its result and not through a shown message, and that its progress notice is closed
 * again.
 */
#include "teksty/TPhraseList.h"
#include "zdjecia/NazwyZdjec.h"
#include "zdjecia/Obrazki.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// Red is the default so that picture pixels stand out from the white padding the geometry test
// looks for.
QImage Obraz(int w, int h, QColor kolor = Qt::red) {
    return JednolityObraz(w, h, kolor);
}

// Gives the size as a viewer would show it, since the auto transform applies any stored rotation.
// An unreadable file yields a null image and so 0x0, which matches no expected size.
QSize RozmiarJpeg(const QString& plik) {
    QImageReader czytnik(plik);
    EXPECT_EQ(czytnik.format(), QByteArray("jpeg"));
    czytnik.setAutoTransform(true);
    return czytnik.read().size();
}

// Phrases have to be loaded before a test body runs, as the expected texts are built from them. A
// failed assertion in SetUp keeps the body from running. TearDown releases the phrases so that the
// next test loads its own.
class Obrazki : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski"))); }
    void TearDown() override { ZwolnijFrazy(); }
    PlatformaTestowa p;
    KomunikatyTestowe k;
};

} // namespace

// Only the last path segment counts, so a marker in a folder name gives -1. The marker matches in
// either case and the extension may be missing, but the rest must be plain digits: " 7" and "x"
// are refused. Two markers in one name also give -1.
TEST(ObrazkiNazwy, IdZNazwy) {
    const struct {
        const char* plik;
        int id;
    } przypadki[] = {
        {"Zupa.jpg", -1},
        {"Zupa_!picId!2.jpg", 2},
        {"/dane/Zupy/Zupa_!picId!10.jpg", 10},
        {"Zupa_!picId!x.jpg", -1},
        {"Zupa_!picId!.jpg", -1},
        {"Zupa_!PICID!3.JPG", 3},
        {"Zupa_!picId!7", 7},
        {"Zupa_!picId! 7.jpg", -1},
        {"A_!picId!1_!picId!2.jpg", -1},
        {"/dane/Zupa_!picId!5/Zupa.jpg", -1},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(IdZNazwy(QString::fromUtf8(c.plik)), c.id) << c.plik;
}

// The last extension decides, whatever its case: "a.jpg.txt" is not a JPEG. A name without a dot,
// such as "jpg", has no extension at all.
TEST(ObrazkiNazwy, RodzajObrazka) {
    using R = RodzajPlikuObrazka;
    const struct {
        const char* plik;
        R rodzaj;
    } przypadki[] = {
        {"a.jpg", R::Jpeg},         {"a.JPEG", R::Jpeg},
        {"a.Bmp", R::Bmp},          {"a.png", R::Png},
        {"a.GIF", R::Gif},          {"a.tif", R::Nieobslugiwany},
        {"jpg", R::Nieobslugiwany}, {"a.jpg.txt", R::Nieobslugiwany},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(RodzajObrazka(QString::fromUtf8(c.plik)), c.rodzaj) << c.plik;
}

// The tighter side sets the scale and the other is cut down to a whole number: 3x7 in 128x100
// gives height 100 and width 3*100/7 = 42. Small pictures are enlarged, so 1x1 becomes 100x100. A
// zero side gives 0x0 instead of a division by zero.
TEST(ObrazkiGeometria, DopasowanieWLiczbachCalkowitych) {
    const struct {
        QSize obraz;
        QSize pole;
        QSize wynik;
    } przypadki[] = {
        {{400, 100}, {128, 100}, {128, 32}},
        {{50, 100}, {128, 100}, {50, 100}},
        {{3, 7}, {128, 100}, {42, 100}},
        {{1, 1}, {128, 100}, {100, 100}},
        {{4000, 3000}, {1280, 1024}, {1280, 960}},
        {{3000, 4000}, {1280, 1024}, {768, 1024}},
        {{0, 10}, {128, 100}, {0, 0}},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(Dopasuj(c.obraz, c.pole), c.wynik) << c.obraz.width() << "x" << c.obraz.height();
}

TEST(ObrazkiGeometria, MiniaturaWSrodkuPola) {
    // The free space is halved: (100 - 32) / 2 = 34 above a wide picture, (128 - 50) / 2 = 39
    // beside a tall one.
    EXPECT_EQ(ProstokatMiniatury({400, 100}), QRect(0, 34, 128, 32));
    EXPECT_EQ(ProstokatMiniatury({50, 100}), QRect(39, 0, 50, 100));
    EXPECT_EQ(PolozeniePola(0), QPoint(10, 10));
    // Fields are stacked 110 apart from a margin of 10: 10 + 3 * 110 = 340.
    EXPECT_EQ(PolozeniePola(3), QPoint(10, 340));

    const QImage m = Wpasuj(Obraz(400, 100));
    ASSERT_EQ(m.size(), QSize(128, 100));
    EXPECT_EQ(m.pixelColor(64, 50), QColor(Qt::red));
    // The picture fills rows 34 to 65, so rows 33 and 66 are the nearest ones that must stay
    // white.
    EXPECT_EQ(m.pixelColor(64, 34), QColor(Qt::red));
    EXPECT_EQ(m.pixelColor(64, 33), QColor(Qt::white));
    EXPECT_EQ(m.pixelColor(64, 66), QColor(Qt::white));
}

// Unlike the fitting above, this never enlarges: 640x480 stays as it is. The width for 1280x1025
// is 1280*1024/1025, cut to 1278. For 1x3000 the width would come to 0, so it is held at 1.
TEST(ObrazkiGeometria, Pomniejsz) {
    const struct {
        QSize obraz;
        QSize wynik;
    } przypadki[] = {
        {{4000, 3000}, {1280, 960}},
        {{640, 480}, {640, 480}},
        {{1280, 1025}, {1278, 1024}},
        {{1, 3000}, {1, 1024}},
    };
    for (const auto& c : przypadki) {
        const QImage wynik = Pomniejsz(Obraz(c.obraz.width(), c.obraz.height()), 1280, 1024);
        EXPECT_EQ(wynik.size(), c.wynik) << c.obraz.width() << "x" << c.obraz.height();
        // The format must be the same even for a picture that needed no scaling.
        EXPECT_EQ(wynik.format(), QImage::Format_RGB32);
    }
}

TEST_F(Obrazki, KonwersjaDoJpeg) {
    const struct {
        const char* nazwa;
        QSize rozmiar;
        const char* format; // null: written by hand
        QSize oczekiwany;
    } przypadki[] = {
        {"duzy.png", {4000, 3000}, "png", {1280, 960}},
        {"maly.JPG", {640, 480}, "jpeg", {640, 480}},
        {"obrazek.gif", {1, 1}, nullptr, {1, 1}},
        {"obrazek.bmp", {2000, 500}, "bmp", {1280, 320}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const QString zrodlo = p.Korzen() + QString::fromUtf8(c.nazwa);
        // The hand-written file is passed with its length of 35 because it holds zero bytes, where
        // a plain C string would end.
        if (c.format) {
            ASSERT_TRUE(Obraz(c.rozmiar.width(), c.rozmiar.height()).save(zrodlo, c.format));
        } else {
            // Qt writes no GIF; this is a one-pixel one.
            p.Zapisz(QString::fromUtf8(c.nazwa),
                     QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                35));
        }
        const QString cel = p.Korzen() + QStringLiteral("cel.jpg");
        // Without this, the file from the previous row could pass for the result of this one.
        QFile::remove(cel);
        ASSERT_TRUE(KonwertujObrazek(zrodlo, cel));
        EXPECT_EQ(RozmiarJpeg(cel), c.oczekiwany);
    }
    EXPECT_TRUE(k.Pokazane.isEmpty());
    const QString napis = Fraza(QStringLiteral("pic_nowConverting"));
    ASSERT_FALSE(napis.isEmpty());
    // One notice for each of the four conversions, and none left open at the end.
    ASSERT_EQ(k.Powiadomienia.size(), 4);
    EXPECT_EQ(k.Powiadomienia[0], qMakePair(napis, napis));
    EXPECT_EQ(k.OtwartePowiadomienia, 0);
}

TEST_F(Obrazki, PrzezroczystoscStajeSieBiala) {
    QImage przezroczysty(40, 40, QImage::Format_ARGB32);
    // This colour is black with zero alpha, so merely dropping the alpha channel would give a
    // black picture.
    przezroczysty.fill(Qt::transparent);
    const QString zrodlo = p.Korzen() + QStringLiteral("logo.png");
    ASSERT_TRUE(przezroczysty.save(zrodlo, "png"));
    const QString cel = p.Korzen() + QStringLiteral("logo.jpg");
    ASSERT_TRUE(KonwertujObrazek(zrodlo, cel));
    const QColor srodek = QImage(cel).pixelColor(20, 20);
    // JPEG is lossy, hence a threshold just below full white instead of an exact match.
    EXPECT_GT(srodek.lightness(), 245) << srodek.name().toStdString();
}

TEST_F(Obrazki, ZdjecieZTelefonuStaje) {
    const QString zrodlo = p.Zapisz(QStringLiteral("telefon.jpg"), JpegZObrotem(Obraz(80, 16)));
    const QString cel = p.Korzen() + QStringLiteral("cel.jpg");
    ASSERT_TRUE(KonwertujObrazek(zrodlo, cel));
    // This reader does not apply rotation by default, so 16x80 proves that the pixels themselves
    // were turned and not just marked.
    QImageReader bezObrotu(cel);
    EXPECT_EQ(bezObrotu.read().size(), QSize(16, 80));

    EXPECT_EQ(DekodujJpeg(zrodlo).size(), QSize(16, 80));
    // An eighth of 80x16 is 10x2, and the rotation then swaps the sides to 2x10.
    EXPECT_EQ(DekodujJpeg(zrodlo, 8).size(), QSize(2, 10));
}

TEST_F(Obrazki, DekodowanieWOsmejCzesci) {
    const QString plik = p.Korzen() + QStringLiteral("a.jpg");
    ASSERT_TRUE(Obraz(800, 600).save(plik));
    EXPECT_EQ(DekodujJpeg(plik, 8).size(), QSize(100, 75));
    EXPECT_EQ(DekodujJpeg(plik).size(), QSize(800, 600));
    // Data that cannot be decoded gives a null image.
    EXPECT_TRUE(DekodujJpeg(p.Zapisz(QStringLiteral("zly.jpg"), "nie jpeg"), 8).isNull());
}

TEST_F(Obrazki, NieudanaKonwersja) {
    const QString tif = p.Korzen() + QStringLiteral("skan.tif");
    ASSERT_TRUE(Obraz(10, 10).save(tif, "tiff"));
    const struct {
        QString zrodlo;
        QString tekst; // empty: any error text
    } przypadki[] = {
        {tif, Fraza(QStringLiteral("pic_unknownFileFormat")) + QStringLiteral("\nPlik: ") + tif},
        {p.Zapisz(QStringLiteral("zepsuty.png"), "to nie jest obrazek"), {}},
        {p.Korzen() + QStringLiteral("nie ma.jpg"),
         QString::fromUtf16(u"Nie udało się odczytać zdjęcia.\nPlik: ") + p.Korzen() +
             QString::fromUtf16(u"nie ma.jpg\nPlik nie istnieje.")},
    };
    ASSERT_FALSE(przypadki[0].tekst.isEmpty());
    const QString cel = p.Korzen() + QStringLiteral("cel.jpg");
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.zrodlo.toStdString());
        // Messages are cleared for each row, so the emptiness check below concerns this conversion
        // alone.
        k.Pokazane.clear();
        const Wynik wynik = KonwertujObrazek(c.zrodlo, cel);
        EXPECT_FALSE(wynik);
        // A failed conversion must not leave a target file behind.
        EXPECT_FALSE(QFileInfo::exists(cel));
        EXPECT_TRUE(k.Pokazane.isEmpty());
        ASSERT_EQ(wynik.Bledy().size(), 1);
        EXPECT_EQ(wynik.Blad().Rodzaj, rkBlad);
        EXPECT_FALSE(wynik.Blad().Tekst().isEmpty());
        // Every message names the picture it is about.
        EXPECT_TRUE(wynik.Blad().Tekst().contains(QStringLiteral("Plik: ") + c.zrodlo));
        // The exact wording is compared only where the program sets it.
        if (!c.tekst.isEmpty()) {
            EXPECT_EQ(wynik.Blad().Tekst(), c.tekst);
        }
        EXPECT_EQ(k.OtwartePowiadomienia, 0);
    }
}
