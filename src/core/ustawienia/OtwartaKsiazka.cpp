/*
 * Holds the open cookbook and the list of recent data roots, and emits a signal when either is set
 * anew.
 */
#include "ustawienia/OtwartaKsiazka.h"

#include <QDir>

OtwartaKsiazka::OtwartaKsiazka(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("OtwartaKsiazka"));
}

QString OtwartaKsiazka::Nazwa(const QString& dane) {
    // One spelling for each path, so that "/a/./b/" and "/a/b" count as the same folder in the
    // list.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(dane).absolutePath()));
}

QStringList OtwartaKsiazka::DodajDoOstatnich(const QStringList& ostatnie, const QString& dane) {
    QStringList wynik;
    if (!dane.trimmed().isEmpty())
        wynik.append(Nazwa(dane));
    for (const QString& f : ostatnie) {
        if (wynik.size() >= IleOstatnich)
            break;
        if (f.trimmed().isEmpty())
            continue;
        // Compared only after normalising, so the open root at the top is not repeated further
        // down.
        const QString nazwa = Nazwa(f);
        if (!wynik.contains(nazwa))
            wynik.append(nazwa);
    }
    return wynik;
}

void OtwartaKsiazka::UstawOstatnie(const QStringList& ostatnie) {
    const QStringList nowe =
        DodajDoOstatnich(ostatnie, ksiazka_.dane);
    if (nowe == ostatnie_)
        return;
    ostatnie_ = nowe;
    Q_EMIT ZmienionoOstatnie(ostatnie_);
}

void OtwartaKsiazka::Ustaw(const Ksiazka& ksiazka) {
    ksiazka_ = ksiazka;
    const QStringList nowe = DodajDoOstatnich(ostatnie_, ksiazka_.dane);
    // Emitted before ostatnie_ is replaced: a slot that calls Ostatnie here still gets the former
    // list.
    Q_EMIT ZmienionoKsiazke(ksiazka_);
    if (nowe != ostatnie_) {
        ostatnie_ = nowe;
        Q_EMIT ZmienionoOstatnie(ostatnie_);
    }
}
