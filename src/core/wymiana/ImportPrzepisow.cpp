/*
 * Turns a list of files and web addresses into saved recipes. ImportujZrodla sends each source to
 * ImportujAdres or ImportujPlik; both get recipes from the bytes through CzytajZrodlo, look for a
 * picture for each recipe and save through Zapisz. Keys and errors gather in one WynikImportu: a
 * failure adds an entry and the work goes on, while a stop request sets Przerwany and returns what
 * was saved so far. The addresses share one PobieranieStrony, whose Termin and TylkoPubliczne
 * ImportujAdres tightens for its own run and puts back after it.
 */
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
#include <QScopeGuard>
#include <QUrl>

namespace {

const QString BrakPliku = QStringLiteral("Nie można otworzyć pliku %1: %2");
const QString ZaDuzyPlik =
    QStringLiteral("Plik %1 jest za duży do importu (%2 MB; najwyżej %3 MB).");
const QString NieznanyFormat =
    QStringLiteral("Plik %1 nie jest stroną z przepisem, plikiem JSON ani plikiem MealMaster.");
const QString BrakObrazka = QString::fromUtf16(u"Nie udało się pobrać zdjęcia przepisu „%1”: %2");
const QString KoniecCzasuAdresu =
    QStringLiteral("Import z adresu %1 trwał za długo (najwyżej %2 s) i został przerwany: "
                   "zaimportowano %3 z %4 przepisów strony.");
const QString PoTerminieImportu =
    QStringLiteral("Import z adresu %1 przerwano: minął czas na import z adresów.");
const QString KoniecCzasuImportu =
    QStringLiteral("Nie pobrano %1: minął czas na import z adresów (najwyżej %2 s).");

// Rounds up, so a file just over the limit is not reported as equal to it: 20 MB plus one byte
// gives 21.
QString Megabajty(qint64 bajty) {
    return QString::number((bajty + 1024 * 1024 - 1) / (1024 * 1024));
}

// Judges by the first character that is not a space; empty or blank text is not JSON.
bool Json(const QString& tekst) {
    for (QChar z : tekst) {
        if (z.isSpace())
            continue;
        return z == QLatin1Char('{') || z == QLatin1Char('[');
    }
    return false;
}

// The markers may stand anywhere in the text, so a page that opens with a comment or is only a
// fragment with a script still counts.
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
    // Asks for one byte more than the limit, so a file that grew after the size check above is
    // still noticed, without reading all of it.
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
    // Only the last part of the path counts here: for Ciasto.html and a picture at img/1.jpg the
    // first candidate is Ciasto_files/1.jpg beside the page.
    const QString nazwa = QFileInfo(url.isValid() ? url.path() : obrazek).fileName();
    if (!nazwa.isEmpty())
        kandydaci << folder + QLatin1Char('/') + plik.completeBaseName() +
                         QStringLiteral("_files/") + nazwa;
    if (url.isLocalFile())
        kandydaci << url.toLocalFile();
    else if (url.scheme().isEmpty() || url.isRelative())
        kandydaci << QDir(folder).absoluteFilePath(QUrl::fromPercentEncoding(obrazek.toUtf8()));
    // The first candidate that exists inside the folder wins. Both paths are compared in canonical
    // form, so symbolic links and ".." are resolved before the comparison.
    for (const QString& k : kandydaci) {
        const QFileInfo info(k);
        // A page must not pull the user's other files into the cookbook.
        if (info.isFile() &&
            CzyWewnatrzFolderu(info.canonicalFilePath(), QFileInfo(folder).canonicalFilePath()))
            return info.absoluteFilePath();
    }
    return {};
}

// The pointer nazwy belongs to the caller and goes by address into each save of one source, so
// what one save leaves there is at hand for the next. Errors are added even when the recipe was
// saved.
void Zapisz(const PrzepisDoImportu& p, const QString& kategoria, const QByteArray& obrazek,
            const QString& nazwaObrazka, const QString& folderPrzepisow,
            std::unique_ptr<NazwyWKategorii>& nazwy, WynikImportu& wynik) {
    WynikZapisuImportu z =
        ZapiszImportowany(p, kategoria, obrazek, nazwaObrazka, folderPrzepisow, &nazwy);
    if (z.Udany())
        wynik.Klucze << z.Klucz;
    wynik.Bledy << z.Bledy;
}

// Rounds up like Megabajty: 1500 ms reads as 2 s, 60000 ms as 60 s.
QString Sekundy(int ms) {
    return QString::number((ms + 999) / 1000);
}

} // namespace

// The tests run in a fixed order: JSON, MealMaster, then HTML. Text with an address that fits
// neither of the first two is read as a page even without HTML markers, so NieznanyFormat arises
// only for a source without an address.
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
    // The recipes are already extracted, so the raw bytes are released before pictures are loaded.
    bajty.clear();
    wynik.Bledy << czytanie.Bledy;
    const QFileInfo info(plik);
    std::unique_ptr<NazwyWKategorii> nazwy;
    for (const PrzepisDoImportu& p : czytanie.Przepisy) {
        const QString obrazek = PlikObrazka(p.Obrazek, info);
        QByteArray dane;
        // A picture that cannot be read adds its own error, and the recipe still goes on to
        // Zapisz.
        if (!obrazek.isEmpty())
            CzytajPlik(obrazek, dane, QDir::toNativeSeparators(obrazek), wynik.Bledy);
        Zapisz(p, kategoria, dane, QDir::toNativeSeparators(obrazek), folderPrzepisow, nazwy,
               wynik);
    }
    return wynik;
}

WynikImportu ImportujAdres(const QString& adres, const QString& kategoria,
                           PobieranieStrony& pobieranie, const QString& folderPrzepisow,
                           int czasMs) {
    WynikImportu wynik;
    const QUrl url = QUrl::fromUserInput(adres.trimmed());
    const QString nazwa = url.toDisplayString();
    // The address's own time within the caller's.
    const QDeadlineTimer termin = pobieranie.Termin;
    const QDeadlineTimer wlasny(czasMs);
    // Remembers which limit is the nearer one, because koniecCzasu later names it. With 60 s for
    // the address but 45 s left for the whole import, the caller's Termin stays in force.
    const bool wlasnyWczesniej = wlasny.deadlineNSecs() < termin.deadlineNSecs();
    if (wlasnyWczesniej)
        pobieranie.Termin = wlasny;
    const bool tylkoPubliczne = pobieranie.TylkoPubliczne;
    // The caller uses the same object for its next address, so both settings must return to their
    // old values on every way out.
    const auto przywroc = qScopeGuard([&] {
        pobieranie.Termin = termin;
        pobieranie.TylkoPubliczne = tylkoPubliczne;
    });
    // What the user typed may be in the local network; what an internet page names may not,
    // a redirect of the page itself included.
    if (!pobieranie.TylkoPubliczne && url.isValid() && !url.host().isEmpty() &&
        !pobieranie.HostLokalny(url.host()))
        pobieranie.TylkoPubliczne = true;
    // Termin holds the nearer of the two limits, so wlasnyWczesniej tells which one ran out. The
    // counts appear only in the message for the address's own limit.
    const auto koniecCzasu = [&](int zaimportowane, qsizetype wszystkie) {
        if (wlasnyWczesniej)
            wynik.Bledy << BladImportu{KoniecCzasuAdresu,
                                       {nazwa, Sekundy(czasMs), QString::number(zaimportowane),
                                        QString::number(wszystkie)}};
        else
            wynik.Bledy << BladImportu{PoTerminieImportu, {nazwa}};
    };

    const PobieranieStrony::Wynik strona = pobieranie.Pobierz(url);
    if (strona.Przerwany) {
        wynik.Przerwany = true;
        return wynik;
    }
    if (strona.PoTerminie) {
        koniecCzasu(0, 0);
        return wynik;
    }
    if (!strona.Udany()) {
        wynik.Bledy << strona.Blad;
        return wynik;
    }
    // The address after redirects is passed on, not the typed one, and the code page comes from
    // the content type the server sent.
    const WynikCzytania czytanie = CzytajZrodlo(strona.Dane, nazwa, strona.Adres.toString(),
                                                KodowanieZNaglowka(strona.Rodzaj));
    wynik.Bledy << czytanie.Bledy;
    std::unique_ptr<NazwyWKategorii> nazwy;
    for (const PrzepisDoImportu& p : czytanie.Przepisy) {
        QByteArray dane;
        QString nazwaObrazka;
        if (!p.Obrazek.isEmpty()) {
            // Relative pictures are resolved against the final page address: img/1.jpg on
            // /przepisy/ciasto becomes /przepisy/img/1.jpg.
            const QUrl obrazek = strona.Adres.resolved(QUrl(p.Obrazek));
            nazwaObrazka = obrazek.toDisplayString();
            const PobieranieStrony::Wynik w = pobieranie.Pobierz(obrazek);
            // Returning here leaves out the recipe whose picture was under way; the ones saved
            // earlier keep their keys.
            if (w.Przerwany) {
                wynik.Przerwany = true;
                return wynik;
            }
            if (w.PoTerminie) {
                // Klucze holds only saved recipes, so running out of time at the third picture of
                // five, with two saved, reports 2 of 5.
                koniecCzasu(static_cast<int>(wynik.Klucze.size()), czytanie.Przepisy.size());
                return wynik;
            }
            // Any other picture failure costs only the picture: dane stays empty and the recipe is
            // saved with an error beside it.
            if (w.Udany())
                dane = w.Dane;
            else
                wynik.Bledy << BladImportu{BrakObrazka,
                                           {NazwaImportowana(p.Nazwa), w.Blad.Tekst()}};
        }
        Zapisz(p, kategoria, dane, nazwaObrazka, folderPrzepisow, nazwy, wynik);
    }
    return wynik;
}

WynikImportu ImportujZrodla(const QStringList& zrodla, const QString& kategoria,
                            const PostepImportu& postep, const QString& folderPrzepisow,
                            const PrzerwanieImportu& przerwanie, CzasyImportu czasy) {
    WynikImportu wynik;
    PobieranieStrony pobieranie;
    pobieranie.Przerwanie = przerwanie;
    // The clock starts here, once for the whole list, so time spent on files between the addresses
    // counts too.
    pobieranie.Termin = QDeadlineTimer(czasy.CaloscMs);
    for (qsizetype i = 0; i < zrodla.size(); ++i) {
        // Both callbacks may be empty. ImportujPlik is not given the stop request, so a file once
        // begun runs to its end.
        if ((postep && !postep(static_cast<int>(i), static_cast<int>(zrodla.size()))) ||
            (przerwanie && przerwanie())) {
            wynik.Przerwany = true;
            return wynik;
        }
        const bool adres = PobieranieStrony::AdresSieciowy(zrodla[i]);
        // Once the time is up each remaining address gets an error, but files further down the
        // list are still imported.
        if (adres && pobieranie.Termin.hasExpired()) {
            wynik.Bledy << BladImportu{KoniecCzasuImportu,
                                       {QUrl::fromUserInput(zrodla[i].trimmed()).toDisplayString(),
                                        Sekundy(czasy.CaloscMs)}};
            continue;
        }
        const WynikImportu jeden =
            adres ? ImportujAdres(zrodla[i], kategoria, pobieranie, folderPrzepisow, czasy.AdresMs)
                  : ImportujPlik(zrodla[i], kategoria, folderPrzepisow);
        wynik.Klucze << jeden.Klucze;
        wynik.Bledy << jeden.Bledy;
        // The partial result was added above, before this return, so keys of recipes already on
        // disk are not lost.
        if (jeden.Przerwany) {
            wynik.Przerwany = true;
            return wynik;
        }
    }
    // The closing call reports all sources as done and its answer is ignored; a stopped import
    // does not reach it.
    if (postep)
        postep(static_cast<int>(zrodla.size()), static_cast<int>(zrodla.size()));
    return wynik;
}
