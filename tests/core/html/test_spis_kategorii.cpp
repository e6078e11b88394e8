#include "html/SpisKategorii.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <gtest/gtest.h>

#include <QDir>

// Every item key survives the trip through a link of the preview page, whatever its name
// holds; addresses that are not such links select nothing.
TEST(SpisKategorii, OdnosnikDoWezlaIZPowrotem) {
    const QUrl strona = QUrl::fromLocalFile(QStringLiteral("/dane/Print/podgladtemp.html"));
    const QString sep = QDir::separator();
    for (const QString& klucz :
         {QStringLiteral("Zupy") + sep + QString::fromUtf16(u"Rosół"),
          QStringLiteral("*kat*Zupy") + sep + QStringLiteral("Kremy"),
          QStringLiteral("Co? & jak # 100% \"tak\" <b> +1"), QStringLiteral("a=b;c")}) {
        const QUrl adres = strona.resolved(QUrl(OdnosnikWezla(klucz)));
        EXPECT_EQ(KluczOdnosnika(adres, strona), klucz) << adres.toString().toStdString();
    }
    for (const char* obcy :
         {"https://example.com/podgladtemp.html?wezel=Zupy",
          "file:///dane/Print/printtemp.html?wezel=Zupy", "file:///dane/Print/podgladtemp.html",
          "file:///dane/Print/podgladtemp.html?inne=Zupy", "mailto:kucharz@example.com"})
        EXPECT_TRUE(KluczOdnosnika(QUrl(QString::fromLatin1(obcy)), strona).isEmpty()) << obcy;
}

// The list names the category's subcategories, then its recipes, in the tree's order, as
// text: a name never adds markup.
TEST(SpisKategorii, ListaWKolejnosciDrzewa) {
    DrzewoPrzepisow d;
    const int zupy = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Zupy"), WezelKategoria);
    d.Dodaj(zupy, QStringLiteral("Zupa <b>&</b>"), WezelPrzepis);
    const int kremy = d.Dodaj(zupy, QStringLiteral("Kremy"), WezelKategoria);
    d.Dodaj(kremy, QStringLiteral("Krem"), WezelPrzepis);
    const int puste = d.Dodaj(DrzewoPrzepisow::Korzen, QStringLiteral("Puste"), WezelKategoria);
    d.Sortuj();
    const QString spis = SpisKategorii(d, zupy);
    EXPECT_EQ(spis, QStringLiteral("<ul class=\"spis_kategorii\"><li class=\"spis_kategoria\">"
                                   "<a href=\"?wezel=%2Akat%2AZupy%2FKremy\">"
                                   "Kremy</a></li><li class=\"spis_przepis\"><a href=\""
                                   "?wezel=Zupy%2FZupa%20%3Cb%3E%26%3C%2Fb%3E\">"
                                   "Zupa &lt;b&gt;&amp;&lt;/b&gt;</a></li></ul>"));
    EXPECT_TRUE(SpisKategorii(d, puste).isEmpty());
}
