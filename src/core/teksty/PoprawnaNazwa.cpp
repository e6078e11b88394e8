#include "teksty/PoprawnaNazwa.h"

bool PoprawnaNazwa(const QString& nazwa) {
    for (const char16_t* z = ZnakiZabronioneWNazwie; *z; ++z)
        if (nazwa.contains(QChar(*z)))
            return false;
    return true;
}

QString TekstBlednejNazwy() {
    return QStringLiteral("Nazwa nie może zawierać znaków / \\ + : $ * ; \"");
}

QString TytulBlednejNazwy() {
    return QStringLiteral("Błędna nazwa");
}
