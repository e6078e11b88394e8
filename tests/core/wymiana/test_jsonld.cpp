#include "html/GenerowanieHtml.h"
#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/ImportPrzepisow.h"
#include "wymiana/TekstImportu.h"
#include "wymiana/ZapisJsonLd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using json = nlohmann::json;

namespace {

// The lines of a recipe text with the markup and the step numbers aside.
QStringList Zwykle(const QString& tekst) {
    static const QRegularExpression znaczki(QStringLiteral("^(\\*+\\s*|=+|\\d+\\.\\s+)"));
    QStringList l;
    for (QString w : TekstZPrzepisu(tekst).split(QLatin1Char('\n'))) {
        w.remove(znaczki);
        if (!w.trimmed().isEmpty())
            l << w.trimmed();
    }
    return l;
}

class JsonLd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Obiady/Zupy")));
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Przepisy/Inne")));
        ksiazka = Ksiazka::ZFolderu(tmp.path());
        rosol.Skladniki = QStringLiteral("*500 g kurczaka\r\n* 2 marchewki\r\n==Do podania\r\n"
                                         "makaron &amp; natka");
        rosol.Tresc = QStringLiteral("Gotuj <b>2 h</b> na małym ogniu.\r\n\r\n==Na koniec\r\n"
                                     "Dopraw solą.[img1]\r\nPodaj </script> gorący.");
        rosol.IlePorcji = QStringLiteral("4");
        rosol.IleKalorii = QStringLiteral("300 kcal");
        rosol.GlownyId = 1;
        ASSERT_TRUE(
            ZapiszPlikPrzepisu(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół.txt"), rosol)
                .Udany());
        QImage obraz(20, 10, QImage::Format_RGB32);
        obraz.fill(Qt::yellow);
        ASSERT_TRUE(obraz.save(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół.jpg")));
        ASSERT_TRUE(obraz.save(ksiazka.przepisy + QStringLiteral("Obiady/Zupy/Rosół_!picId!1.jpg")));
        RecipeData kotlet;
        kotlet.Skladniki = QStringLiteral("schab &lt;/script&gt;");
        kotlet.Tresc = QStringLiteral(
            "1. Rozbij.\r\n2. Usmaż.\r\n\r\nCzas: 1 h 5 min\r\nKategorie: Obiad, szybkie");
        ASSERT_TRUE(
            ZapiszPlikPrzepisu(ksiazka.przepisy + QStringLiteral("Obiady/Kotlet.txt"), kotlet)
                .Udany());
        WczytajDrzewo(drzewo, ksiazka.przepisy);
    }
    QTemporaryDir tmp;
    Ksiazka ksiazka;
    RecipeData rosol;
    DrzewoPrzepisow drzewo;
};

TEST_F(JsonLd, PolaPrzepisu) {
    const int w =
        drzewo.ZnajdzSciezke(QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Zupy") +
                                 QDir::separator() + QStringLiteral("Rosół"),
                             WezelPrzepis);
    ASSERT_GE(w, 0);
    QStringList bledy;
    const json p = JsonLdWezla(drzewo, w, bledy, false, ksiazka.przepisy);
    EXPECT_TRUE(bledy.isEmpty());
    EXPECT_EQ(p["@type"], "Recipe");
    EXPECT_EQ(p["@context"], "https://schema.org");
    EXPECT_EQ(p["name"], "Rosół");
    EXPECT_EQ(p["recipeIngredient"],
              json({"500 g kurczaka", "2 marchewki", "Do podania", "makaron & natka"}));
    EXPECT_EQ(p["recipeInstructions"],
              json::parse(R"([{"@type":"HowToStep","text":"Gotuj 2 h na małym ogniu."},
                 {"@type":"HowToSection","name":"Na koniec","itemListElement":[
                   {"@type":"HowToStep","text":"Dopraw solą."},
                   {"@type":"HowToStep","text":"Podaj gorący."}]}])"));
    EXPECT_EQ(p["recipeYield"], "4");
    EXPECT_EQ(p["nutrition"]["calories"], "300 kcal");
    EXPECT_EQ(p["recipeCategory"], "Obiady/Zupy");
    // The main photo (number 1) first, as file URLs.
    ASSERT_EQ(p["image"].size(), 2u);
    EXPECT_TRUE(QString::fromStdString(p["image"][0]).endsWith(QStringLiteral("_!picId!1.jpg")));
    EXPECT_TRUE(QString::fromStdString(p["image"][0]).startsWith(QStringLiteral("file:///")));

    // A category: every recipe below it, in the tree's order.
    const json k =
        JsonLdWezla(drzewo, drzewo.ZnajdzSciezke(QStringLiteral("Obiady"), WezelKategoria), bledy,
                    false, ksiazka.przepisy);
    ASSERT_TRUE(k.is_array());
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0]["name"], "Rosół");
    EXPECT_EQ(k[1]["name"], "Kotlet");
    EXPECT_EQ(k[1]["recipeCategory"], "Obiady");
    // Numbers the import added are not carried twice.
    EXPECT_EQ(k[1]["recipeInstructions"], json::parse(R"([{"@type":"HowToStep","text":"Rozbij."},
                              {"@type":"HowToStep","text":"Usmaż."}])"));
    // The time and categories lines an import wrote go back to their own fields.
    EXPECT_EQ(k[1]["totalTime"], "PT1H5M");
    EXPECT_EQ(k[1]["keywords"], "Obiad, szybkie");
    EXPECT_FALSE(k[0].contains("totalTime"));
    // Inside a page the text can never close the script element.
    EXPECT_FALSE(TekstJsonLd(k, false).contains("</"));
}

TEST_F(JsonLd, EksportIImportWInnejKategorii) {
    const int w =
        drzewo.ZnajdzSciezke(QStringLiteral("Obiady") + QDir::separator() + QStringLiteral("Zupy") +
                                 QDir::separator() + QStringLiteral("Rosół"),
                             WezelPrzepis);
    QStringList bledy;
    const QString plik = tmp.path() + QStringLiteral("/rosol.json");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TekstJsonLd(JsonLdWezla(drzewo, w, bledy, false, ksiazka.przepisy), true));
    f.close();

    const WynikImportu wynik = ImportujPlik(plik, QStringLiteral("Inne"), ksiazka.przepisy);
    ASSERT_EQ(wynik.Klucze, QStringList{QStringLiteral("Inne/Rosół")});
    const WynikWczytania nowy = WczytajPrzepis(QStringLiteral("Inne/Rosół"), false, ksiazka.przepisy);
    ASSERT_TRUE(nowy.Udany());
    EXPECT_EQ(Zwykle(nowy.Dane.Skladniki), Zwykle(rosol.Skladniki));
    // The category path comes back as the last line.
    QStringList tresc = Zwykle(nowy.Dane.Tresc);
    ASSERT_FALSE(tresc.isEmpty());
    EXPECT_EQ(tresc.takeLast(), QStringLiteral("Kategorie: Obiady/Zupy"));
    EXPECT_EQ(tresc, Zwykle(rosol.Tresc));
    EXPECT_EQ(nowy.Dane.IlePorcji, rosol.IlePorcji);
    EXPECT_EQ(nowy.Dane.IleKalorii, rosol.IleKalorii);
}

TEST_F(JsonLd, EksportHtmlNiesiePrzepisyDlaInnychProgramow) {
    TDruk druk(ksiazka);
    druk.KopiujObrazki = true;
    const QString plik = tmp.path() + QStringLiteral("/eksport.html");
    druk.FolderObrazkow = FolderObrazkowDla(plik);
    ASSERT_TRUE(GenerujHTML(druk, drzewo, drzewo.Dzieci(DrzewoPrzepisow::Korzen), true, plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString strona = QString::fromUtf8(f.readAll());
    EXPECT_EQ(strona.count(QStringLiteral("<script type=\"application/ld+json\">")), 2);
    const WynikCzytania w = CzytajStroneHtml(strona, plik);
    ASSERT_EQ(w.Przepisy.size(), 2u);
    EXPECT_EQ(w.Przepisy[0].Nazwa, QStringLiteral("Rosół"));
    // The photo is the exported copy beside the page.
    EXPECT_TRUE(w.Przepisy[0].Obrazek.startsWith(QStringLiteral("pic_files/")))
        << w.Przepisy[0].Obrazek.toStdString();
    EXPECT_EQ(w.Przepisy[1].Nazwa, QStringLiteral("Kotlet"));
    EXPECT_TRUE(w.Przepisy[1].Obrazek.isEmpty());

    // The preview carries no data block; the export's line is the same but for it.
    TDruk podglad(ksiazka);
    const QString wiersz = podglad.WierszPrzepisu(QStringLiteral("Rosół"), rosol, {});
    EXPECT_FALSE(wiersz.contains(QStringLiteral("application/ld+json")));
    TDruk eksport(ksiazka);
    eksport.KopiujObrazki = true;
    QString zBlokiem =
        eksport.WierszPrzepisu(QStringLiteral("Rosół"), rosol, {}, QStringLiteral("Obiady"));
    const QString blok =
        ElementJsonLd(JsonLdPrzepisu(QStringLiteral("Rosół"), rosol, QStringLiteral("Obiady"), {}));
    ASSERT_EQ(zBlokiem.count(blok), 1);
    EXPECT_EQ(zBlokiem.remove(blok), wiersz);
}

} // namespace
