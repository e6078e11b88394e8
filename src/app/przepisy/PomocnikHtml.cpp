#include "PomocnikHtml.h"

#include "Polecenia.h"

#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/Zasoby.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFileInfo>

void UstalStylPolecenia(const QString& nazwa) {
    if (QFileInfo::exists(FolderStylow + nazwa + QStringLiteral(".css")))
        return;
    const QString dostarczone = FolderZasobow() + QStringLiteral("Style") + QDir::separator();
    if (QFileInfo::exists(dostarczone + nazwa + QStringLiteral(".css")))
        FolderStylow = dostarczone;
}

QString KluczZArgumentu(const QString& argument) {
    return QDir::toNativeSeparators(argument);
}

bool SciezkaKluczaPoprawna(const QString& sciezka) {
    const QStringList czesci = sciezka.split(QDir::separator());
    return !sciezka.isEmpty() && !czesci.contains(QString()) &&
           !czesci.contains(QStringLiteral(".")) && !czesci.contains(QStringLiteral(".."));
}

bool FolderPrzepisowIstnieje(const char* werb) {
    if (QFileInfo(FolderPrzepisow).isDir())
        return true;
    WypiszBlad(
        QStringLiteral("przepisy %1: brak folderu przepisów: ").arg(QString::fromLatin1(werb)) +
        FolderPrzepisow + QLatin1Char('\n'));
    return false;
}

int WezelKlucza(const DrzewoPrzepisow& drzewo, const QString& klucz) {
    if (klucz.startsWith(PrefiksKategorii))
        return drzewo.ZnajdzSciezke(klucz.mid(PrefiksKategorii.size()), WezelKategoria);
    return drzewo.ZnajdzSciezke(klucz, WezelPrzepis);
}
