/*
 * Runs a recipe's photo list against real files in a test folder: finding them, making thumbnails,
 * choosing the main and the selected photo, adding and deleting. Zaladuj collects the files that
 * share the recipe's base path; the plain one has number 0, the others the number after
 * "_!picId!". Positions and numbers are different things: Zaznacz, UstawGlowny and Usun take a
 * position, while GlownyId, PlikId and IndeksId deal in numbers. The fixture records the signals
 * of the list, and failures come back as Wynik, with no message shown until the caller passes it
 * to PokazBlad.
 */
#include "teksty/TPhraseList.h"
#include "zdjecia/TFotosy.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "PlikiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

const QChar S = QDir::separator();

// Returns the path even when writing failed: EXPECT only records the failure, and ASSERT cannot be
// used in a function that returns a value.
QString Zapisz(const QString& plik, int w, int h, QColor kolor = Qt::red) {
    EXPECT_TRUE(ZapiszJpeg(plik, w, h, kolor)) << plik.toStdString();
    return plik;
}

// The numbers come in list order, so comparing them also checks the sorting, which is by value: 2
// stands before 10, although by name "10" would come first.
QList<int> Numery(const TFotosy& f) {
    QList<int> n;
    for (const auto& foto : f.Lista())
        n.append(foto->Id);
    return n;
}

// Leaves folders out and sorts by name, so a listing taken before a call can be compared with one
// taken after it to show that a failure left no file behind.
QStringList Pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The recipe Zupa of the category Zupy with three photos and a file that is no photo.
class Fotosy : public ::testing::Test {
protected:
    // The language is chosen first because captions and messages are compared as Polish text.
    void SetUp() override {
        ASSERT_TRUE(WybierzJezyk(QStringLiteral("Polski")));
        folder = p.Korzen() + QStringLiteral("Zupy") + S;
        QDir().mkpath(folder);
        baza = folder + QStringLiteral("Zupa");
        Zapisz(baza + QStringLiteral(".jpg"), 160, 120);
        // The wide shape matters to the test Miniatury, which works out where the picture lies in
        // its thumbnail.
        Zapisz(baza + QStringLiteral("_!picId!2.jpg"), 400, 100);
        Zapisz(baza + QStringLiteral("_!picId!10.jpg"), 80, 160);
        // What follows the marker is not a number, so this file never joins the list, and it must
        // outlive UsunWszystkie.
        Zapisz(baza + QStringLiteral("_!picId!x.jpg"), 16, 16);
        // Photos of another recipe of the same category.
        Zapisz(folder + QStringLiteral("Zupa pomidorowa_!picId!1.jpg"), 16, 16);
        QObject::connect(&f, &TFotosy::PokazZdjecie, &f,
                         [this](const QString& plik, const QString& podpis) {
                             pokazane.append({plik, podpis});
                         });
        QObject::connect(&f, &TFotosy::GlownyZmieniony, &f,
                         [this](int, int id) { glowne.append(id); });
    }
    void TearDown() override { ZwolnijFrazy(); }

    // Members are built in this order and destroyed in reverse, so the test platform and its
    // folder exist before the photo list and outlast it.
    PlatformaTestowa p;
    KomunikatyTestowe k;
    TFotosy f;
    QString folder;
    QString baza;
    // Path and caption of each PokazZdjecie, in order. It only grows, so a test that counts
    // signals clears it before the call.
    QList<QPair<QString, QString>> pokazane;
    // The photo numbers sent with GlownyZmieniony; tests look only at the last one, so the number
    // of signals is left open.
    QList<int> glowne;
};

} // namespace

TEST_F(Fotosy, ZaladowanieZupy) {
    // The field zPliku is the number of the wanted main photo. One that exists is taken: 10 stands
    // at position 2. An unknown one (7) and -2 fall back to the first photo, and -1 means no main
    // photo, which is still announced, with an empty path. Without thumbnails the main photo is
    // set, but nothing is selected or shown.
    const struct {
        int zPliku;
        bool miniatury;
        int glowny;
        int wybrany;
        QString pokazany; // "-": nothing shown
        QString podpis;
    } przypadki[] = {
        {10, true, 10, 2, baza + QStringLiteral("_!picId!10.jpg"),
         QStringLiteral("img10 – zdjęcie główne")},
        {7, true, 0, 0, baza + QStringLiteral(".jpg"), QString::fromUtf16(u"img0 – zdjęcie główne")},
        {-2, true, 0, 0, baza + QStringLiteral(".jpg"), QString::fromUtf16(u"img0 – zdjęcie główne")},
        {-1, true, -1, -1, QString(), QString()},
        {10, false, 10, -1, QStringLiteral("-"), QString()},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.zPliku);
        pokazane.clear();
        // All cases load into the same object, so each also shows that loading replaces the
        // earlier photos and choice.
        f.Zaladuj(baza, c.miniatury, c.zPliku);
        EXPECT_EQ(Numery(f), (QList<int>{0, 2, 10}));
        EXPECT_EQ(f.Baza(), baza);
        EXPECT_EQ(f.GlownyId(), c.glowny);
        EXPECT_EQ(f.Wybrany(), c.wybrany);
        EXPECT_EQ(f.Podpis(), c.podpis);
        if (c.pokazany == QStringLiteral("-")) {
            EXPECT_TRUE(pokazane.isEmpty());
        } else {
            ASSERT_EQ(pokazane.size(), 1);
            EXPECT_EQ(pokazane[0].first, c.pokazany);
            EXPECT_EQ(pokazane[0].second, c.podpis);
        }
        // Pozycja has to match the index in the list, and a thumbnail exists exactly when it was
        // asked for.
        for (int i = 0; i < f.Ilosc(); ++i) {
            EXPECT_EQ(f.Lista()[i]->Pozycja, i);
            EXPECT_EQ(f.Lista()[i]->Miniatura.isNull(), !c.miniatury);
        }
    }
    EXPECT_EQ(f.PlikId(2), baza + QStringLiteral("_!picId!2.jpg"));
    EXPECT_EQ(f.PlikId(7), QString());
    EXPECT_EQ(f.IndeksId(10), 2);
    EXPECT_EQ(f.IndeksId(7), -1);
}

TEST_F(Fotosy, ZdjeciaTylkoTegoPrzepisu) {
    // "ZUPA" is another recipe where the file system tells letter cases apart.
    Zapisz(folder + QStringLiteral("ZUPA.jpg"), 16, 16);
    Zapisz(folder + QStringLiteral("ZUPA_!picId!1.jpg"), 16, 16);
    Zapisz(folder + QStringLiteral("Zupa_!PICID!4.jpg"), 16, 16);
    // After the marker only digits up to ".jpg".
    Zapisz(baza + QStringLiteral("_!picId!+3.jpg"), 16, 16);
    Zapisz(baza + QStringLiteral("_!picId!5 .jpg"), 16, 16);
    Zapisz(baza + QStringLiteral("_!picId!.jpg"), 16, 16);
    // The ending may come in any letter case.
    Zapisz(baza + QStringLiteral("_!picId!7.JPG"), 16, 16);
    // The base name and the marker must match in letter case, the ending need not. Of the files
    // added here only number 7 joins, and it takes its place between 2 and 10.
    f.Zaladuj(baza, false, 0);
    EXPECT_EQ(Numery(f), (QList<int>{0, 2, 7, 10}));

    const QString barszcz = folder + QStringLiteral("Barszcz");
    Zapisz(barszcz + QStringLiteral(".JPG"), 16, 16);
    Zapisz(barszcz + QStringLiteral("_!picId!4.Jpg"), 16, 16);
    Zapisz(folder + QStringLiteral("barszcz_!picId!5.jpg"), 16, 16);
    f.Zaladuj(barszcz, false, 4);
    EXPECT_EQ(Numery(f), (QList<int>{0, 4}));
    // The path keeps the ending as it is on the disk; one rebuilt with ".jpg" would miss the file
    // where letter case counts.
    EXPECT_EQ(f.PlikId(0), barszcz + QStringLiteral(".JPG"));
    EXPECT_EQ(f.GlownyId(), 4);

    // Deleting Zupa's photos leaves the other recipes' ones.
    f.Zaladuj(baza, false, 0);
    f.UsunWszystkie();
    const QStringList zostaly = Pliki(folder);
    // Files that loading passed over must survive the deletion, since only files on the list may
    // be deleted.
    for (const char* cudzy : {"ZUPA.jpg", "ZUPA_!picId!1.jpg", "Zupa_!PICID!4.jpg",
                              "Zupa_!picId!+3.jpg", "Zupa pomidorowa_!picId!1.jpg"})
        EXPECT_TRUE(zostaly.contains(QString::fromUtf8(cudzy))) << cudzy;
    EXPECT_FALSE(zostaly.contains(QStringLiteral("Zupa_!picId!7.JPG")));
}

TEST_F(Fotosy, NumerZdjeciaPozaZakresem) {
    // 2147483647 is the largest 32-bit int and still counts as a photo number; the longer number
    // on the next line does not fit and is passed over.
    Zapisz(baza + QStringLiteral("_!picId!2147483647.jpg"), 16, 16);
    Zapisz(baza + QStringLiteral("_!picId!99999999999.jpg"), 16, 16);
    f.Zaladuj(baza, true, 0);
    EXPECT_EQ(Numery(f), (QList<int>{0, 2, 10, 2147483647}));
    // One more than the highest number would overflow, so there is no next name and the result is
    // empty.
    EXPECT_EQ(f.NastepnaNazwa(), QString());

    QImage obraz(20, 20, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    const QString png = p.Korzen() + QStringLiteral("nowy.png");
    ASSERT_TRUE(obraz.save(png));
    const QStringList przed = Pliki(folder);
    // The refusal has to come before anything is written: the list and the folder stay as they
    // were, and the message names the photo that holds the last number.
    const Wynik wynik = f.DodajObrazek(png);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(f.Ilosc(), 4);
    EXPECT_EQ(Pliki(folder), przed);
    ASSERT_EQ(wynik.Bledy().size(), 1);
    EXPECT_EQ(wynik.Blad().Rodzaj, rkBlad);
    EXPECT_TRUE(wynik.Blad().Tekst().contains(QStringLiteral("img2147483647")))
        << wynik.Blad().Tekst().toStdString();
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(Fotosy, DodaneZdjecieZawszeTrafiaNaListe) {
    // A recipe named before names with the marker were refused.
    const QString dawny = folder + QStringLiteral("Zupa_!picId!5");
    f.Zaladuj(dawny, true, 0);
    // The photos of Zupa do not count, although this base begins with the same word and even looks
    // like one of its numbered photos.
    EXPECT_EQ(Numery(f), QList<int>{});
    QImage obraz(20, 20, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    const QString png = p.Korzen() + QStringLiteral("nowy.png");
    ASSERT_TRUE(obraz.save(png));
    // The same picture added twice makes two photos, numbered 0 and 1. The base holds the marker
    // itself, so the number must be read after the whole base; otherwise the second photo would be
    // lost on loading.
    ASSERT_TRUE(f.DodajObrazek(png));
    ASSERT_TRUE(f.DodajObrazek(png));
    EXPECT_EQ(Numery(f), (QList<int>{0, 1}));
    // Loading again finds the same photos.
    f.Zaladuj(dawny, false, 0);
    EXPECT_EQ(Numery(f), (QList<int>{0, 1}));
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(Fotosy, Miniatury) {
    QFile::remove(baza + QStringLiteral("_!picId!10.jpg"));
    // Text under a photo's name: the name passes the search, and only decoding fails.
    p.Zapisz(QStringLiteral("Zupy/Zupa_!picId!10.jpg"), "uszkodzony plik");
    f.Zaladuj(baza, true, 2);
    ASSERT_EQ(f.Ilosc(), 3);

    // 400 x 100 decodes to 50 x 12 and fills the width, 30 pixels high, from row 35.
    const QImage& m = f.Lista()[1]->Miniatura;
    ASSERT_EQ(m.size(), QSize(128, 100));
    // The picture takes rows 35 to 64, so row 50 is inside it and row 20 in the white margin
    // above. The bounds are loose because JPEG does not keep colours exactly.
    EXPECT_GT(m.pixelColor(64, 50).red(), 200);
    EXPECT_LT(m.pixelColor(64, 50).green(), 60);
    EXPECT_EQ(m.pixelColor(64, 20), QColor(Qt::white));
    // The label "img2" stands at the bottom left, dark on white.
    int ciemne = 0;
    // The area lies below the picture. The value of a colour is its strongest channel, so neither
    // white nor the red of the photo counts as dark; the low threshold leaves room for different
    // fonts.
    for (int y = 70; y < 98; ++y)
        for (int x = 2; x < 40; ++x)
            ciemne += m.pixelColor(x, y).value() < 100;
    EXPECT_GT(ciemne, 10);

    // A photo that cannot be decoded stays in the list, without a file for the output.
    const TFoto& zly = *f.Lista()[2];
    EXPECT_EQ(zly.Id, 10);
    EXPECT_TRUE(zly.Plik.isEmpty());
    EXPECT_EQ(f.PlikId(10), QString());
    // It can still be deleted.
    EXPECT_TRUE(f.Usun(2));
    // Plik is empty for this photo, so deleting cannot rely on it to find the file.
    EXPECT_FALSE(QFileInfo::exists(baza + QStringLiteral("_!picId!10.jpg")));
    EXPECT_TRUE(k.Pokazane.isEmpty());
}

TEST_F(Fotosy, DodawanieObrazka) {
    f.Zaladuj(baza, true, 10);
    // The next number follows the highest one, 10 + 1, and does not fill the gap between 2 and 10.
    EXPECT_EQ(f.NastepnaNazwa(), baza + QStringLiteral("_!picId!11.jpg"));
    // This file appears after loading, so the list does not know it. The next name must be checked
    // against the disk as well, or adding would overwrite the file.
    Zapisz(baza + QStringLiteral("_!picId!11.jpg"), 16, 16);
    EXPECT_EQ(f.NastepnaNazwa(), baza + QStringLiteral("_!picId!12.jpg"));

    QImage duzy(4000, 3000, QImage::Format_RGB32);
    duzy.fill(Qt::blue);
    const QString png = p.Korzen() + QStringLiteral("wakacje.png");
    ASSERT_TRUE(duzy.save(png));
    // The signal carries the position in the list, 3, and not the photo number, 12.
    QList<int> dodane;
    QObject::connect(&f, &TFotosy::FotoDodane, &f, [&](int i) { dodane.append(i); });
    ASSERT_TRUE(f.DodajObrazek(png));
    EXPECT_EQ(Numery(f), (QList<int>{0, 2, 10, 12}));
    EXPECT_EQ(dodane, QList<int>{3});
    const QString nowy = baza + QStringLiteral("_!picId!12.jpg");
    EXPECT_EQ(f.PlikId(12), nowy);
    // The file itself is read back: it must be a JPEG although the source was a PNG, and reduced
    // to 1280 on the longer side, 4000 / 3.125 = 1280 and 3000 / 3.125 = 960.
    QImageReader czytnik(nowy);
    EXPECT_EQ(czytnik.format(), QByteArray("jpeg"));
    EXPECT_EQ(czytnik.size(), QSize(1280, 960));
    EXPECT_TRUE(k.Pokazane.isEmpty());

    const QString tif = p.Korzen() + QStringLiteral("skan.tif");
    // A valid picture in a format that is not accepted, so the refusal is due to the format and
    // not to damage. Writing it needs Qt's TIFF plugin.
    ASSERT_TRUE(duzy.save(tif, "tiff"));
    const QStringList przed = Pliki(folder);
    const Wynik wynik = f.DodajObrazek(tif);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(f.Ilosc(), 4);
    EXPECT_EQ(Pliki(folder), przed);
    // The conversion's reason, then the photo list's own word; the caller shows both.
    ASSERT_EQ(wynik.Bledy().size(), 2);
    const QString oczekiwany =
        Fraza(QStringLiteral("pic_unknownFileFormat")) + QStringLiteral("\nPlik: ") + tif;
    EXPECT_EQ(wynik.Blad().Tekst(), oczekiwany);
    EXPECT_TRUE(k.Pokazane.isEmpty());
    // PokazBlad shows the messages in the order they were gathered, the precise reason first.
    PokazBlad(wynik);
    ASSERT_EQ(k.Pokazane.size(), 2);
    EXPECT_EQ(k.Pokazane[0].Tekst, oczekiwany);
    EXPECT_EQ(k.Pokazane[1].Tekst, QStringLiteral("Nie udało się dodać zdjęcia."));
    EXPECT_EQ(k.Pokazane[1].Tytul, QStringLiteral("Błąd"));
}

TEST_F(Fotosy, UsuwanieZdjec) {
    f.Zaladuj(baza, true, 2);
    ASSERT_EQ(f.GlownyId(), 2);
    // The main photo goes: the first remaining one becomes the main photo.
    ASSERT_TRUE(f.Usun(1));
    EXPECT_FALSE(QFileInfo::exists(baza + QStringLiteral("_!picId!2.jpg")));
    EXPECT_EQ(Numery(f), (QList<int>{0, 10}));
    // Positions close up after a deletion: number 10 moves from position 2 to 1, so a position
    // kept from before is no longer valid.
    EXPECT_EQ(f.Lista()[1]->Pozycja, 1);
    EXPECT_EQ(f.GlownyId(), 0);
    EXPECT_EQ(glowne.last(), 0);

    // The last photo goes while selected: nothing stays selected.
    f.Zaznacz(1);
    ASSERT_TRUE(f.Usun(1));
    EXPECT_EQ(f.Wybrany(), -1);
    EXPECT_EQ(f.Podpis(), QString());
    // A position outside the list is a failure and changes nothing.
    EXPECT_FALSE(f.Usun(5));
    EXPECT_EQ(f.Ilosc(), 1);

    // A file the system refuses to delete keeps its entry.
    const QString katalog = baza + QStringLiteral("_!picId!3.jpg");
    // A folder that bears a photo's name and is not empty cannot be deleted as a file, which gives
    // a failure without playing with access rights.
    QDir().mkpath(katalog + S + QStringLiteral("w srodku"));
    ASSERT_TRUE(f.DodajPlik(katalog, -1, false));
    const Wynik wynik = f.Usun(1);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(f.Ilosc(), 2);
    ASSERT_EQ(wynik.Bledy().size(), 1);
    // The file first, then the system's reason.
    const QStringList wiersze = wynik.Blad().Tekst().split(QLatin1Char('\n'));
    EXPECT_EQ(wiersze.value(0), QStringLiteral("Nie udało się usunąć pliku ") + katalog);
    EXPECT_TRUE(wiersze.size() == 1 || wiersze.value(1).startsWith(QStringLiteral("Powód: ")));
    EXPECT_EQ(wynik.Blad().Tytul, QStringLiteral("Błąd"));
    EXPECT_TRUE(k.Pokazane.isEmpty());

    // The entry stays on the list after its folder is gone, so UsunWszystkie must also clear an
    // entry that has nothing left on the disk.
    QDir(katalog).removeRecursively();
    f.UsunWszystkie();
    EXPECT_EQ(f.Ilosc(), 0);
    EXPECT_EQ(Pliki(folder), (QStringList{QStringLiteral("Zupa pomidorowa_!picId!1.jpg"),
                                          QStringLiteral("Zupa_!picId!x.jpg")}));
}

TEST_F(Fotosy, WyborIZdjecieGlowne) {
    // Loading with -1 leaves no main and no selected photo, hence the empty caption.
    f.Zaladuj(baza, true, -1);
    EXPECT_EQ(f.Podpis(), QString());
    // The rows build on each other. A position past the end means the last photo, both for
    // selecting and for the main one. A negative one leaves the selection as it was (-5 keeps 2),
    // but takes the main photo away, giving -1. The caption mentions the main photo only when the
    // selected one is it.
    const struct {
        int zaznacz;
        int wybrany;
        int glowny; // position passed to UstawGlowny
        int glownyId;
        const char* podpis;
    } przypadki[] = {
        {1, 1, 1, 2, "img2 – zdjęcie główne"},     {99, 2, 1, 2, "img10"},
        {-5, 2, 99, 10, "img10 – zdjęcie główne"}, {0, 0, -5, -1, "img0"},
        {0, 0, 0, 0, "img0 – zdjęcie główne"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.podpis);
        f.Zaznacz(c.zaznacz);
        f.UstawGlowny(c.glowny);
        EXPECT_EQ(f.Wybrany(), c.wybrany);
        EXPECT_EQ(f.GlownyId(), c.glownyId);
        EXPECT_EQ(glowne.last(), c.glownyId);
        EXPECT_EQ(f.Podpis(), QString::fromUtf8(c.podpis));
        EXPECT_TRUE(f.CzyWybrane(*f.Lista()[c.wybrany]));
    }
    f.Wyczysc();
    EXPECT_EQ(f.Ilosc(), 0);
    EXPECT_EQ(f.Wybrany(), -1);
    // After clearing, the number is -2 and not -1: the same value that makes Zaladuj take the
    // first photo, while -1 stands for having no main photo.
    EXPECT_EQ(f.GlownyId(), -2);
    // An empty list has no first photo, so the call changes nothing.
    f.UstawGlownyPierwszy();
    EXPECT_EQ(f.GlownyId(), -2);
}
