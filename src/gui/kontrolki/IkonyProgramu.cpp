/*
 * Turns image indexes and icon names into SVG resource paths under ":/icons/" and loads them as
 * icons or pixmaps. Akcja and Drzewo look a name up in their tables and pass it to Nazwana, while
 * Obraz renders the file itself.
 */
#include "kontrolki/IkonyProgramu.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace {

// The position in the table is the index callers pass, so the order must not change. A new name
// goes at the end together with a larger LiczbaIkonAkcji.
constexpr std::array<const char*, IkonyProgramu::LiczbaIkonAkcji> NazwyAkcji{
    "akcja_00_dodaj_obrazek",
    "akcja_01_nowy_przepis",
    "akcja_02_usun_obrazek",
    "akcja_03_drukuj_galaz",
    "akcja_04_drukuj",
    "akcja_05_rozwin",
    "akcja_06_zwin",
    "akcja_07_zapisz",
    "akcja_08_anuluj",
    "akcja_09_nowa_kategoria",
    "akcja_10_usun_kategorie",
    "akcja_11_usun_przepis",
    "akcja_12_eksport_galaz",
    "akcja_13_eksport",
    "akcja_14_zmien_nazwe",
    "akcja_15_poziom_wyzej",
    "akcja_16_nowa_kategoria_glowna",
    "akcja_17_obrazek_glowny",
    "akcja_18_bez_obrazka_glownego",
    "akcja_19_lista_tagow",
    "akcja_20_importuj",
    "akcja_21_importuj_z_adresu",
};

constexpr std::array<const char*, 5> NazwyDrzewa{
    "drzewo_0_kategoria",  "drzewo_1_przepis",  "drzewo_2_kategoria_glowna",
    "drzewo_3_rozwiniety", "drzewo_4_zwiniety",
};

QString Sciezka(const QString& nazwa) {
    return QStringLiteral(":/icons/") + nazwa + QStringLiteral(".svg");
}

} // namespace

namespace IkonyProgramu {

QIcon Nazwana(const QString& nazwa) {
    return QIcon(Sciezka(nazwa));
}

QIcon Akcja(int indeks) {
    // An index outside the table, such as -1 or 22, gives a null icon.
    if (indeks < 0 || indeks >= LiczbaIkonAkcji)
        return {};
    return Nazwana(QString::fromLatin1(NazwyAkcji[static_cast<size_t>(indeks)]));
}

QIcon Drzewo(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(NazwyDrzewa.size()))
        return {};
    return Nazwana(QString::fromLatin1(NazwyDrzewa[static_cast<size_t>(indeks)]));
}

QPixmap Obraz(const QString& nazwa, int rozmiar) {
    QSvgRenderer renderer(Sciezka(nazwa));
    QPixmap obraz(rozmiar, rozmiar);
    // A new pixmap has undefined pixels. The fill also makes the result an empty transparent image
    // when the SVG cannot be loaded.
    obraz.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter p(&obraz);
        renderer.render(&p);
    }
    return obraz;
}

} // namespace IkonyProgramu
