#include "ustawienia/ListaStylow.h"

#include <QDir>

#include <algorithm>

namespace {

// The style names compare with the case of a to z ignored, and of nothing else.
bool RowneBezWielkosciAscii(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i];
        QChar y = b[i];
        if (x >= u'A' && x <= u'Z')
            x = QChar(x.unicode() + 32);
        if (y >= u'A' && y <= u'Z')
            y = QChar(y.unicode() + 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

QStringList ListaStylow(const QString& folder) {
    QStringList nazwy;
    if (folder.isEmpty())
        return nazwy;
    for (const QString& plik : QDir(folder).entryList({QStringLiteral("*.css")}, QDir::Files))
        nazwy.append(plik.left(plik.size() - 4));
    // Names equal but for letter case keep the order the folder gave them.
    std::stable_sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return nazwy;
}

int IndeksStylu(const QStringList& style, const QString& nazwa) {
    for (qsizetype i = 0; i < style.size(); ++i)
        if (RowneBezWielkosciAscii(style[i], nazwa))
            return int(i);
    return -1;
}

QString NazwaStyluDlaUzytkownika(const QString& nazwa) {
    if (nazwa == QStringLiteral("Podglad - Ksiazka"))
        return QString::fromUtf16(u"Podgląd – Książka");
    if (nazwa == QStringLiteral("Druk - Ksiazka (czarno-bialy)"))
        return QString::fromUtf16(u"Druk – Książka (czarno-biały)");
    return nazwa;
}
