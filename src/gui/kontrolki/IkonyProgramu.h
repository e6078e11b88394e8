#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's image lists, drawn from the embedded SVG icons.
namespace IkonyProgramu {
// Action images by their index in the action image list (0..19).
QIcon Akcja(int indeks);
inline constexpr int LiczbaIkonAkcji = 22;
// Tree images: 0 category, 1 recipe, 2 top-level category, 3 expanded, 4 collapsed.
QIcon Drzewo(int indeks);
// Any embedded icon by its file name without ".svg".
QIcon Nazwana(const QString& nazwa);
// A crisp pixmap of an embedded icon at the given size.
QPixmap Obraz(const QString& nazwa, int rozmiar);
} // namespace IkonyProgramu
