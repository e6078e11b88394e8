// The main window's editor side. The editing session with its rules grows in core; these
// are the entry points the tree and its commands call.
#include "okno/TFormGlowny.h"

#include "teksty/Komunikaty.h"

#include <QDir>

bool TFormGlowny::ZapytajOZapis() {
    if (!Zmieniony)
        return true;
    UstawZmieniony(false);
    const int odp = KomunikatPrzyciski(
        rkPytanie, QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?"),
        QStringLiteral("Pytanie"), {mrYes, mrNo});
    if (odp != mrYes)
        return true;
    if (ZapiszPrzepis())
        return true;
    UstawZmieniony(true);
    return false;
}

void TFormGlowny::OtworzPrzepis(const QString& klucz) {
    SciezkaPrzepisu = klucz;
    const qsizetype s = klucz.lastIndexOf(QDir::separator());
    KatalogPrzepisu = s < 0 ? QString() : klucz.left(s);
    UstawZmieniony(false);
}

void TFormGlowny::ZamknijPrzepis() {
    SciezkaPrzepisu.clear();
    KatalogPrzepisu.clear();
    UstawZmieniony(false);
}

bool TFormGlowny::ZapiszPrzepis() {
    return !SciezkaPrzepisu.isEmpty();
}

void TFormGlowny::SciezkaZmieniona(const QString& staraSciezka, const QString& nowaSciezka) {
    if (SciezkaPrzepisu == staraSciezka) {
        SciezkaPrzepisu = nowaSciezka;
    } else if (SciezkaPrzepisu.startsWith(staraSciezka + QDir::separator())) {
        SciezkaPrzepisu = nowaSciezka + SciezkaPrzepisu.mid(staraSciezka.size());
    } else {
        return;
    }
    const qsizetype s = SciezkaPrzepisu.lastIndexOf(QDir::separator());
    KatalogPrzepisu = s < 0 ? QString() : SciezkaPrzepisu.left(s);
}
