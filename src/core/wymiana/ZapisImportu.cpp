/*
 * Writes one imported recipe, with an optional photo, as new files in a category folder.
 * ZapiszImportowany cleans the name, checks the category, reserves a free file name by creating an
 * empty file, converts the photo and then fills the reserved file. A failure before the recipe is
 * written ends the import of that recipe and removes what was created, while a photo failure is
 * only reported. NazwyWKategorii holds the taken names and can be passed from call to call, so
 * that a long import lists the folder once.
 */
#include "wymiana/ZapisImportu.h"

#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "teksty/BladOperacji.h"
#include "teksty/PoprawnaNazwa.h"
#include "zdjecia/NazwyZdjec.h"
#include "zdjecia/Obrazki.h"
#include "zdjecia/TFotosy.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The numbered places are filled from the list in BladImportu, so the arguments must be given in
// the same order: here the category, then the recipe.
const QString BrakKategorii =
    QStringLiteral("Nie ma kategorii „%1”: przepisu „%2” nie zaimportowano.");
const QString PozaFolderem =
    QStringLiteral("Kategoria „%1” leży poza folderem przepisów: przepisu „%2” nie zaimportowano.");
const QString BladZapisu = QStringLiteral("Nie udało się zapisać przepisu „%1”: %2");
const QString ZlyObrazek = QStringLiteral(
    "Obrazek %1 nie jest obrazem JPEG, PNG, GIF ani BMP; przepis „%2” zaimportowano bez zdjęcia.");
const QString BladObrazka =
    QString::fromUtf16(u"Nie udało się dodać zdjęcia %1 do przepisu „%2” (%3); przepis zaimportowano "
                       u"bez zdjęcia.");

bool ZnakNiedozwolony(QChar z) {
    const char16_t k = z.unicode();
    if (k < 0x20 || (k >= 0x7F && k < 0xA0) || k == 0x2028 || k == 0x2029)
        return true;
    for (const char16_t* f = ZnakiZabronioneWNazwie; *f; ++f)
        if (k == *f)
            return true;
    // Not in the program's name rules, but no Windows file name may hold them.
    return k == u'<' || k == u'>' || k == u'|' || k == u'?';
}

// A picture's kind as its content says; empty for anything the photo rules do not take.
QString RozszerzenieObrazka(const QByteArray& bajty) {
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&bufor).toLower();
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpg");
    if (format == "png" || format == "gif" || format == "bmp")
        return QString::fromLatin1(format);
    return {};
}

} // namespace

QString NazwaImportowana(const QString& nazwa) {
    QString n;
    n.reserve(nazwa.size());
    // Controls below 0x20 become blanks, which simplified() folds later; other forbidden
    // characters become "-", so "Bigos?" gives "Bigos-".
    for (QChar z : nazwa)
        n += ZnakNiedozwolony(z) ? (z.unicode() < 0x20 ? QLatin1Char(' ') : QLatin1Char('-')) : z;
    n.replace(QString::fromUtf16(ZnacznikNumeruZdjecia), QStringLiteral("_"), Qt::CaseInsensitive);
    n = n.simplified();
    // Cut at whole characters, within both bounds.
    while (n.size() > NajdluzszaNazwaImportu || n.toUtf8().size() > NajwiecejBajtowNazwyImportu) {
        // A name of 100 letters "ż" is within 120 characters but takes 200 bytes in UTF-8, so it
        // is cut to 90. When the cut splits a surrogate pair, its remaining half goes too.
        n.chop(1);
        if (!n.isEmpty() && n.back().isHighSurrogate())
            n.chop(1);
    }
    // Windows drops trailing dots and blanks, which would make another name of it.
    while (!n.isEmpty() && (n.back() == QLatin1Char('.') || n.back().isSpace()))
        n.chop(1);
    n = n.trimmed();
    // SprawdzNazwe has the last word: a name it still objects to is replaced as a whole.
    if (n.isEmpty() || !SprawdzNazwe(n).isEmpty())
        return NazwaPrzepisuBezNazwy;
    return n;
}

NazwyWKategorii::NazwyWKategorii(const QString& folderKategorii) : folder_(folderKategorii) {
    const QDir katalog(folder_);
    const QString txt = QStringLiteral(".txt");
    // Hidden and system entries are listed too, since a file the user does not see still occupies
    // its name.
    for (const QString& wpis : katalog.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot)) {
        if (wpis.endsWith(txt, Qt::CaseInsensitive))
            zajete_.insert(wpis.chopped(txt.size()).toCaseFolded());
        // One photo file name may point to several recipe names, and each of them counts as taken,
        // even when no recipe file exists under it.
        for (const WlascicielZdjecia& w : WlascicieleZdjecia(wpis))
            zajete_.insert(w.Przepis.toCaseFolded());
    }
}

bool NazwyWKategorii::Zajeta(const QString& nazwa) const {
    return zajete_.contains(nazwa.toCaseFolded());
}

void NazwyWKategorii::Zajmij(const QString& nazwa) {
    zajete_.insert(nazwa.toCaseFolded());
}

QString NazwyWKategorii::Wolna(const QString& nazwa) {
    if (!Zajeta(nazwa))
        return nazwa;
    // Numbers below the last one given out for this name are taken already.
    int& od = nastepny_[nazwa.toCaseFolded()];
    for (int i = std::max(od, 2); i < 1000; ++i) {
        const QString kandydat = QStringLiteral("%1 (%2)").arg(nazwa).arg(i);
        if (!Zajeta(kandydat)) {
            od = i + 1;
            return kandydat;
        }
    }
    // Later calls for this name skip the loop at once. Only the final ".txt" is cut from the
    // result, so dots inside the name survive.
    od = 1000;
    const QString plik = UnikalnaNazwaPliku(folder_ + nazwa + QStringLiteral(".txt"));
    return QFileInfo(plik).completeBaseName();
}

QString WolnaNazwaPrzepisu(const QString& folderKategorii, const QString& nazwa) {
    return NazwyWKategorii(folderKategorii).Wolna(nazwa);
}

WynikZapisuImportu ZapiszImportowany(const PrzepisDoImportu& przepis, const QString& kategoria,
                                     const QByteArray& obrazek, const QString& nazwaObrazka,
                                     const QString& folderPrzepisow,
                                     std::unique_ptr<NazwyWKategorii>* nazwy) {
    WynikZapisuImportu wynik;
    const QString nazwa = NazwaImportowana(przepis.Nazwa);
    // The two parts are joined as they are, so folderPrzepisow must end with a separator. Cleaning
    // resolves ".." first, so the check below sees the folder that would really be used.
    QString folder = QDir::cleanPath(folderPrzepisow + kategoria);
    if (!CzyWewnatrzFolderu(folder, folderPrzepisow, true) ||
        !KategoriaWKsiazce(kategoria, folderPrzepisow)) {
        wynik.Bledy << BladImportu{PozaFolderem, {kategoria, nazwa}};
        return wynik;
    }
    // The trailing separator is needed for the plain concatenations below and makes the folder
    // comparable with NazwyWKategorii::Folder().
    folder = QDir::toNativeSeparators(folder) + QDir::separator();
    if (!QFileInfo(folder).isDir()) {
        wynik.Bledy << BladImportu{BrakKategorii, {kategoria, nazwa}};
        return wynik;
    }

    // The name is taken by creating the file, which fails when another has it meanwhile.
    QString wolna;
    QString plik;
    try {
        std::unique_ptr<NazwyWKategorii> wlasne;
        // A reference to the caller's pointer, so a listing made here stays with the caller for
        // the next recipe; without one it lasts for this call. A listing of another category is
        // replaced.
        std::unique_ptr<NazwyWKategorii>& z = nazwy ? *nazwy : wlasne;
        if (!z || z->Folder() != folder)
            z = std::make_unique<NazwyWKategorii>(folder);
        for (int proba = 0; proba < 5 && plik.isEmpty(); ++proba) {
            wolna = z->Wolna(nazwa);
            // Marked as taken before the file is created: if creation fails, the next try moves on
            // to another name. Five failures, as in a folder that cannot be written to, leave plik
            // empty.
            z->Zajmij(wolna);
            QFile rezerwacja(folder + wolna + QStringLiteral(".txt"));
            if (rezerwacja.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                plik = rezerwacja.fileName();
        }
    } catch (const BladOperacji& e) {
        wynik.Bledy << BladImportu{BladZapisu, {nazwa, e.Tekst()}};
        return wynik;
    }
    // The path is checked once more with the final name in it, and a file that landed outside the
    // category is removed again.
    if (plik.isEmpty() || !CzyWewnatrzFolderu(plik, folder)) {
        if (!plik.isEmpty())
            QFile::remove(plik);
        wynik.Bledy << BladImportu{BladZapisu, {nazwa, TekstyDrzewa::BladUtworzeniaPrzepisu}};
        return wynik;
    }

    RecipeData dane = przepis.Dane;
    QString zdjecie;
    if (!obrazek.isEmpty()) {
        const QString rozszerzenie = RozszerzenieObrazka(obrazek);
        // Deletes itself with its content at the end of the block. kopia is declared after it and
        // so closes first, which Windows needs before the file can be deleted.
        QTemporaryDir tymczasowy;
        const QString zrodlo = tymczasowy.filePath(QStringLiteral("obrazek.") + rozszerzenie);
        QFile kopia(zrodlo);
        QString blad;
        // An unsupported picture is reported before anything is written to disk, and the recipe
        // goes on without it.
        if (rozszerzenie.isEmpty()) {
            wynik.Bledy << BladImportu{ZlyObrazek, {nazwaObrazka, wolna}};
        } else if (!tymczasowy.isValid() || !kopia.open(QIODevice::WriteOnly) ||
                   kopia.write(obrazek) != obrazek.size() || !kopia.flush()) {
            wynik.Bledy << BladImportu{BladObrazka, {nazwaObrazka, wolna, kopia.errorString()}};
        } else {
            // Closed so that the conversion can open the complete file by its path.
            kopia.close();
            TFotosy fotosy;
            // Uses wolna, the reserved name, so that the photo belongs to this recipe and not to
            // the one that already had the original name.
            fotosy.Zaladuj(folder + wolna, false, -2);
            const QString cel = fotosy.NastepnaNazwa();
            if (!cel.isEmpty() && KonwertujObrazek(zrodlo, cel, blad)) {
                // Set only once the conversion has succeeded; the path is kept so that the photo
                // can be removed if saving the recipe fails.
                zdjecie = cel;
                dane.GlownyId = IdZNazwy(cel);
            } else {
                wynik.Bledy << BladImportu{BladObrazka, {nazwaObrazka, wolna, blad}};
            }
        }
    }

    const Wynik zapis = ZapiszPlikPrzepisu(plik, dane);
    if (!zapis) {
        // Removes the reserved file and the photo, so a failed save leaves no empty recipe behind.
        QFile::remove(plik);
        if (!zdjecie.isEmpty())
            QFile::remove(zdjecie);
        wynik.Bledy << BladImportu{BladZapisu, {wolna, zapis.Blad().Tekst()}};
        return wynik;
    }
    // A recipe in the top folder has just its name as key, whether the category came as empty or
    // as ".". Klucz is set last, so Udany() is true only for a saved recipe, even when Bledy holds
    // a message about the photo.
    const QString kat = QDir::toNativeSeparators(QDir::cleanPath(kategoria));
    wynik.Klucz = kat.isEmpty() || kat == QStringLiteral(".") ? wolna : SciezkaDziecka(kat, wolna);
    return wynik;
}
