/*
 * Checks the matching of photo files to recipes by file name alone. A table fixes which recipes
 * one file name may belong to, and a temporary folder then holds the folder catalogue against the
 * photo list of each recipe, which serves as the reference. The numbered-photo mark may itself be
 * part of a recipe's name, so one file can have two possible owners, and the folder holds recipes
 * with such overlapping names.
 */
#include "html/ZdjeciaDokumentu.h"
#include "zdjecia/NazwyZdjec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

// The whole base name is the first possible owner; the part before the last mark is the second, if
// only digits follow: A_!picId!5_!picId!2 gives photo 2 of A_!picId!5 and nothing for A. The
// number 99999999999 exceeds 32 bits, yet the owner stays, with -1.
TEST(ZdjeciaDokumentu, WlascicieleZNazwyPliku) {
    const struct {
        const char* plik;
        QStringList wlasciciele; // "recipe#number", the unnumbered photo as "recipe#-"
    } przypadki[] = {
        {"Zupa.jpg", {QStringLiteral("Zupa#-")}},
        {"Zupa.JPG", {QStringLiteral("Zupa#-")}},
        {"Zupa_!picId!3.jpg", {QStringLiteral("Zupa_!picId!3#-"), QStringLiteral("Zupa#3")}},
        {"Zupa_!picId!x.jpg", {QStringLiteral("Zupa_!picId!x#-")}},
        {"Zupa_!picId!.jpg", {QStringLiteral("Zupa_!picId!#-")}},
        {"A_!picId!5_!picId!2.jpg",
         {QStringLiteral("A_!picId!5_!picId!2#-"), QStringLiteral("A_!picId!5#2")}},
        {"Zupa_!picId!99999999999.jpg",
         {QStringLiteral("Zupa_!picId!99999999999#-"), QStringLiteral("Zupa#-1")}},
        {"Zupa.txt", {}},
        {".jpg", {}},
    };
    for (const auto& p : przypadki) {
        QStringList w;
        for (const WlascicielZdjecia& z : WlascicieleZdjecia(QString::fromUtf8(p.plik)))
            w << z.Przepis + QLatin1Char('#') +
                     (z.Numerowany ? QString::number(z.Numer) : QStringLiteral("-"));
        EXPECT_EQ(w, p.wlasciciele) << p.plik;
    }
}

// The documents list a whole folder at once; each recipe must get exactly the photos the
// photo list gives it, whatever odd names lie beside them.
TEST(ZdjeciaDokumentu, TeSameCoListaZdjecPrzepisu) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QDir::separator();
    for (const char* plik :
         {"Zupa.txt", "Zupa.jpg", "Zupa_!picId!2.jpg", "Zupa_!picId!10.JPG", "Zupa_!picId!x.jpg",
          "ZUPA.txt", "ZUPA.jpg", "ZUPA_!picId!1.jpg", "Zupa_!picId!5.txt",
          "Zupa_!picId!5_!picId!1.jpg", "Zupa ostra.txt", "Zupa ostra.jpg", "Placek.txt"}) {
        QFile f(folder + QString::fromUtf8(plik));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    KatalogZdjec katalog;
    for (const char* przepis : {"Zupa", "ZUPA", "Zupa_!picId!5", "Zupa ostra", "Placek"}) {
        const QString nazwa = QString::fromUtf8(przepis);
        QStringList zListy;
        for (const ZdjeciePrzepisu& z : ZdjeciaPrzepisu(folder + nazwa))
            zListy << z.Plik;
        QStringList zKatalogu;
        for (const auto& z : katalog.Zdjecia(folder, nazwa).Lista)
            zKatalogu << z.Plik;
        // Sorted because only the set of files must agree, not the order.
        zListy.sort();
        zKatalogu.sort();
        EXPECT_EQ(zKatalogu, zListy) << przepis;
    }
}
