#include "wymiana/ImportPrzepisow.h"

#include "przepisy/PrzenoszeniePlikow.h"
#include "wymiana/CzytnikMealMaster.h"
#include "wymiana/CzytnikSchemaOrg.h"
#include "wymiana/PobieranieStrony.h"
#include "wymiana/TekstImportu.h"
#include "wymiana/ZapisImportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString BrakPliku = QStringLiteral("Nie można otworzyć pliku %1: %2");
const QString ZaDuzyPlik =
    QStringLiteral("Plik %1 jest za duży do importu (%2 MB; najwyżej %3 MB).");
const QString NieznanyFormat =
    QStringLiteral("Plik %1 nie jest stroną z przepisem, plikiem JSON ani plikiem MealMaster.");
const QString BrakObrazka = QString::fromUtf16(u"Nie udało się pobrać zdjęcia przepisu „%1”: %2");

QString Megabajty(qint64 bajty) {
    return QString::number((bajty + 1024 * 1024 - 1) / (1024 * 1024));
}

bool Json(const QString& tekst) {
    for (QChar z : tekst) {
        if (z.isSpace())
            continue;
        return z == QLatin1Char('{') || z == QLatin1Char('[');
    }
    return false;
}

bool Html(const QString& tekst) {
    return tekst.contains(QStringLiteral("<html"), Qt::CaseInsensitive) ||
           tekst.contains(QStringLiteral("<script"), Qt::CaseInsensitive) ||
           tekst.contains(QStringLiteral("<!doctype html"), Qt::CaseInsensitive);
}

// A regular file's bytes up to the limit; false with the error added.
bool CzytajPlik(const QString& plik, QByteArray& bajty, const QString& nazwa, BledyImportu& bledy) {
    const QFileInfo info(plik);
    if (!info.isFile()) {
        bledy << BladImportu{BrakPliku, {nazwa, QStringLiteral("nie ma takiego pliku")}};
        return false;
    }
    if (info.size() > NajwiekszyPlikImportu) {
        bledy << BladImportu{ZaDuzyPlik,
                             {nazwa, Megabajty(info.size()), Megabajty(NajwiekszyPlikImportu)}};
        return false;
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        bledy << BladImportu{BrakPliku, {nazwa, f.errorString()}};
        return false;
    }
    bajty = f.read(NajwiekszyPlikImportu + 1);
    if (bajty.size() > NajwiekszyPlikImportu) {
        bledy << BladImportu{ZaDuzyPlik,
                             {nazwa, Megabajty(bajty.size()), Megabajty(NajwiekszyPlikImportu)}};
        return false;
    }
    return true;
}

// The picture a recipe of a local file names, as a file inside the file's folder: in the
// saved page's "_files" folder by its name, or by its relative path or file URL.
QString PlikObrazka(const QString& obrazek, const QFileInfo& plik) {
    if (obrazek.isEmpty())
        return {};
    const QString folder = plik.absolutePath();
    QStringList kandydaci;
    const QUrl url(obrazek);
    const QString nazwa = QFileInfo(url.isValid() ? url.path() : obrazek).fileName();
    if (!nazwa.isEmpty())
        kandydaci << folder + QLatin1Char('/') + plik.completeBaseName() +
                         QStringLiteral("_files/") + nazwa;
    if (url.isLocalFile())
        kandydaci << url.toLocalFile();
    else if (url.scheme().isEmpty() || url.isRelative())
        kandydaci << QDir(folder).absoluteFilePath(QUrl::fromPercentEncoding(obrazek.toUtf8()));
    for (const QString& k : kandydaci) {
        const QFileInfo info(k);
        // A page must not pull the user's other files into the cookbook.
        if (info.isFile() &&
            CzyWewnatrzFolderu(info.canonicalFilePath(), QFileInfo(folder).canonicalFilePath()))
            return info.absoluteFilePath();
    }
    return {};
}

void Zapisz(const PrzepisDoImportu& p, const QString& kategoria, const QByteArray& obrazek,
            const QString& nazwaObrazka, const QString& folderPrzepisow, WynikImportu& wynik) {
    WynikZapisuImportu z = ZapiszImportowany(p, kategoria, obrazek, nazwaObrazka, folderPrzepisow);
    if (z.Udany())
        wynik.Klucze << z.Klucz;
    wynik.Bledy << z.Bledy;
}

} // namespace

WynikCzytania CzytajZrodlo(const QByteArray& bajty, const QString& zrodlo,
                           const QString& adresStrony, const QString& kodowanie) {
    const QString tekst = DekodujTekstImportu(bajty, kodowanie);
    if (Json(tekst))
        return CzytajPlikJson(tekst, zrodlo, adresStrony);
    if (WygladaNaMealMaster(tekst))
        return CzytajMealMaster(tekst, zrodlo);
    if (Html(tekst) || !adresStrony.isEmpty())
        return CzytajStroneHtml(tekst, zrodlo, adresStrony);
    WynikCzytania wynik;
    wynik.Bledy << BladImportu{NieznanyFormat, {zrodlo}};
    return wynik;
}

WynikImportu ImportujPlik(const QString& plik, const QString& kategoria,
                          const QString& folderPrzepisow) {
    WynikImportu wynik;
    const QString nazwa = QDir::toNativeSeparators(plik);
    QByteArray bajty;
    if (!CzytajPlik(plik, bajty, nazwa, wynik.Bledy))
        return wynik;
    const WynikCzytania czytanie = CzytajZrodlo(bajty, nazwa);
    bajty.clear();
    wynik.Bledy << czytanie.Bledy;
    const QFileInfo info(plik);
    for (const PrzepisDoImportu& p : czytanie.Przepisy) {
        const QString obrazek = PlikObrazka(p.Obrazek, info);
        QByteArray dane;
        if (!obrazek.isEmpty())
            CzytajPlik(obrazek, dane, QDir::toNativeSeparators(obrazek), wynik.Bledy);
        Zapisz(p, kategoria, dane, QDir::toNativeSeparators(obrazek), folderPrzepisow, wynik);
    }
    return wynik;
}

WynikImportu ImportujAdres(const QString& adres, const QString& kategoria,
                           PobieranieStrony& pobieranie, const QString& folderPrzepisow) {
    WynikImportu wynik;
    const QUrl url = QUrl::fromUserInput(adres.trimmed());
    const PobieranieStrony::Wynik strona = pobieranie.Pobierz(url);
    if (!strona.Udany()) {
        wynik.Bledy << strona.Blad;
        return wynik;
    }
    const QString nazwa = url.toDisplayString();
    const WynikCzytania czytanie = CzytajZrodlo(strona.Dane, nazwa, strona.Adres.toString(),
                                                KodowanieZNaglowka(strona.Rodzaj));
    wynik.Bledy << czytanie.Bledy;
    for (const PrzepisDoImportu& p : czytanie.Przepisy) {
        QByteArray dane;
        QString nazwaObrazka;
        if (!p.Obrazek.isEmpty()) {
            const QUrl obrazek = strona.Adres.resolved(QUrl(p.Obrazek));
            nazwaObrazka = obrazek.toDisplayString();
            const PobieranieStrony::Wynik w = pobieranie.Pobierz(obrazek);
            if (w.Udany())
                dane = w.Dane;
            else
                wynik.Bledy << BladImportu{BrakObrazka,
                                           {NazwaImportowana(p.Nazwa), w.Blad.Tekst()}};
        }
        Zapisz(p, kategoria, dane, nazwaObrazka, folderPrzepisow, wynik);
    }
    return wynik;
}

WynikImportu ImportujZrodla(const QStringList& zrodla, const QString& kategoria,
                            const PostepImportu& postep, const QString& folderPrzepisow) {
    WynikImportu wynik;
    PobieranieStrony pobieranie;
    for (qsizetype i = 0; i < zrodla.size(); ++i) {
        if (postep && !postep(static_cast<int>(i), static_cast<int>(zrodla.size())))
            return wynik;
        const WynikImportu jeden =
            PobieranieStrony::AdresSieciowy(zrodla[i])
                ? ImportujAdres(zrodla[i], kategoria, pobieranie, folderPrzepisow)
                : ImportujPlik(zrodla[i], kategoria, folderPrzepisow);
        wynik.Klucze << jeden.Klucze;
        wynik.Bledy << jeden.Bledy;
    }
    if (postep)
        postep(static_cast<int>(zrodla.size()), static_cast<int>(zrodla.size()));
    return wynik;
}
