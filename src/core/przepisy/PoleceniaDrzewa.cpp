/*
 * Carries out the recipe tree's commands on disk: creating, renaming, moving and deleting
 * categories and recipes. Relative paths are appended straight to folderPrzepisow, so that text
 * has to end with a separator. The commands test the location, the readability of the name or the
 * target before they change anything, and report a refusal as a failed Wynik. Renames and moves go
 * through helpers that throw BladOperacji, which is caught here and turned into a Wynik as well.
 * Testing and changing are separate steps, so those helpers still refuse a target that appears in
 * between.
 */
#include "przepisy/PoleceniaDrzewa.h"

#include "pliki/DrogaWKsiazce.h"
#include "pliki/Porzadki.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "przepisy/UsuwanieDoKosza.h"
#include "teksty/BladOperacji.h"
#include "teksty/PoprawnaNazwa.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Goes through UTF-16, so Polish letters in a name do not depend on the system's narrow code page.
fs::path Fs(const QString& sciezka) {
    return fs::path(sciezka.toStdU16String());
}

// Anything at the path, a dangling link included.
bool Istnieje(const QString& sciezka) {
    // The error code keeps this from throwing; an entry whose status cannot be determined at all
    // counts as absent.
    std::error_code kod;
    return fs::exists(fs::symlink_status(Fs(sciezka), kod));
}

// The target exists as another entry than the source (on a file system blind to letter
// case a case-only rename names the same entry).
bool ZajetyPrzezInny(const QString& zrodlo, const QString& cel) {
    if (!Istnieje(cel))
        return false;
    std::error_code kod;
    // On an error equivalent gives false, so a target that cannot be compared with the source,
    // such as a dangling link, counts as taken.
    return !fs::equivalent(Fs(zrodlo), Fs(cel), kod);
}

// A command's failure, as the tree reports it.
Wynik Blad(const QString& tekst) {
    return OpisBledu::ZTekstu(tekst, QStringLiteral("Błąd"));
}

} // namespace

QString SprawdzNazwe(const QString& nazwa) {
    // Trimming serves only this test; PoprawnaNazwa gets the text exactly as it was passed in.
    if (nazwa.trimmed().isEmpty())
        return TekstyDrzewa::NazwaPusta;
    // The name check refuses names of dots and blanks too (TekstyDrzewa::NazwaZKropek).
    return PoprawnaNazwa(nazwa) ? QString() : TekstBlednejNazwy(nazwa);
}

bool KategoriaWKsiazce(const QString& kategoria, const QString& folderPrzepisow) {
    return DrogaWKsiazce(kategoria, folderPrzepisow);
}

// Both conditions are needed: an entry whose real name contains the replacement character is found
// on disk, so commands may still work on it.
bool NazwaWNieznanymKodowaniu(const QString& sciezka) {
    // Undecodable bytes come back as the replacement character, which names no entry.
    return sciezka.contains(QChar(QChar::ReplacementCharacter)) && !Istnieje(sciezka);
}

namespace {

// Cuts at the last separator: with "/" as separator "A/B" gives "A", while "A" has none and gives
// the empty path, the top level.
QString Rodzic(const QString& sciezka) {
    const qsizetype i = sciezka.lastIndexOf(QDir::separator());
    return i < 0 ? QString() : sciezka.left(i);
}

} // namespace

QString SciezkaDziecka(const QString& kategoria, const QString& nazwa) {
    return kategoria.isEmpty() ? nazwa : kategoria + QDir::separator() + nazwa;
}

QString SprawdzNazweWKategorii(const QString& kategoria, const QString& nazwa, int rodzaj,
                               const QString& stara, const QString& folderPrzepisow) {
    const QString blad = SprawdzNazwe(nazwa);
    // An unchanged name leaves here with blad empty, so an entry never clashes with itself.
    if (!blad.isEmpty() || nazwa == stara)
        return blad;
    const bool przepis = rodzaj == WezelPrzepis;
    // The extension is part of the comparison, so a category "Zupy" and a recipe "Zupy" (Zupy.txt)
    // can stand side by side.
    const QString koniec = przepis ? QStringLiteral(".txt") : QString();
    const QString cel = folderPrzepisow + SciezkaDziecka(kategoria, nazwa) + koniec;
    const bool zajety =
        stara.isEmpty()
            ? Istnieje(cel)
            : ZajetyPrzezInny(folderPrzepisow + SciezkaDziecka(kategoria, stara) + koniec, cel);
    if (!zajety)
        return {};
    return przepis ? TekstyDrzewa::PrzepisIstnieje : TekstyDrzewa::KategoriaIstnieje;
}

Wynik UtworzKategorie(const QString& sciezka, const QString& folderPrzepisow) {
    const QString folder = folderPrzepisow + sciezka;
    // The parent is tested because the folder itself does not exist yet. Its own path is only one
    // level deeper.
    if (!KategoriaWKsiazce(Rodzic(sciezka), folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    if (Istnieje(folder))
        return Blad(TekstyDrzewa::KategoriaIstnieje);
    std::error_code kod;
    // create_directory gives false without an error when the directory is already there, so a
    // folder that appeared after the test above is reported and not taken for a new one.
    if (!fs::create_directory(Fs(folder), kod) || kod)
        return Blad(TekstyDrzewa::BladUtworzeniaKategorii);
    return {};
}

Wynik UtworzPrzepis(const QString& kategoria, const QString& nazwa,
                    const QString& folderPrzepisow) {
    const QString plik = SciezkaPlikuPrzepisu(SciezkaDziecka(kategoria, nazwa), folderPrzepisow);
    if (!KategoriaWKsiazce(kategoria, folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    // This test has to come before the write: ZapiszPlikPrzepisu replaces an existing file, and an
    // empty recipe would take the place of a full one.
    if (Istnieje(plik))
        return Blad(TekstyDrzewa::PrzepisIstnieje);
    if (!ZapiszPlikPrzepisu(plik, RecipeData{}))
        return Blad(TekstyDrzewa::BladUtworzeniaPrzepisu);
    return {};
}

Wynik ZmienNazwePrzepisu(const QString& kategoria, const QString& stara, const QString& nowa,
                         const QString& folderPrzepisow) {
    const QString bazaStara = folderPrzepisow + SciezkaDziecka(kategoria, stara);
    const QString bazaNowa = folderPrzepisow + SciezkaDziecka(kategoria, nowa);
    const QString txt = QStringLiteral(".txt");
    if (!KategoriaWKsiazce(kategoria, folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    if (NazwaWNieznanymKodowaniu(bazaStara + txt))
        return Blad(TekstyDrzewa::NazwaNieznana);
    // Only the recipe file is tested here. A photo whose new name is taken makes ZmienNazwe throw
    // in the loop below, and the renames already done are undone.
    if (ZajetyPrzezInny(bazaStara + txt, bazaNowa + txt))
        return Blad(TekstyDrzewa::PrzepisIstnieje);

    // The file first, then each photo under the same new name; a failure undoes them all.
    std::vector<std::pair<QString, QString>> plan{{bazaStara + txt, bazaNowa + txt}};
    // Relies on each photo's path beginning with bazaStara: the part after it is kept, so with the
    // bases "/k/Zupa" and "/k/Barszcz" the first 7 characters are swapped and the rest stays.
    for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(bazaStara))
        plan.emplace_back(zdjecie.Plik, bazaNowa + zdjecie.Plik.mid(bazaStara.size()));
    std::vector<std::pair<QString, QString>> wykonane;
    // A crash between the file and its photos is finished or undone at the next start.
    std::optional<DziennikPrzeniesien> dziennik;
    try {
        // A single rename has no half-done state, so a recipe without photos needs no journal. The
        // journal is declared outside the try block, so it still exists while the catch below
        // undoes the renames.
        if (plan.size() > 1)
            dziennik.emplace(folderPrzepisow, plan);
        for (const auto& [z, c] : plan) {
            ZmienNazwe(z, c);
            wykonane.emplace_back(z, c);
        }
    } catch (const BladOperacji&) {
        std::error_code kod;
        // Newest first, the reverse of the order in which they were made. Errors land in kod and
        // do not throw, so one rename that cannot be undone does not stop the others.
        for (auto it = wykonane.rbegin(); it != wykonane.rend(); ++it)
            fs::rename(Fs(it->second), Fs(it->first), kod);
        return Blad(TekstyDrzewa::BladZmianyPrzepisu);
    }
    return {};
}

Wynik ZmienNazweKategorii(const QString& kategoria, const QString& stara, const QString& nowa,
                          const QString& folderPrzepisow) {
    const QString z = folderPrzepisow + SciezkaDziecka(kategoria, stara);
    const QString c = folderPrzepisow + SciezkaDziecka(kategoria, nowa);
    if (!KategoriaWKsiazce(kategoria, folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    if (NazwaWNieznanymKodowaniu(z))
        return Blad(TekstyDrzewa::NazwaNieznana);
    if (ZajetyPrzezInny(z, c))
        return Blad(TekstyDrzewa::KategoriaIstnieje);
    try {
        ZmienNazwe(z, c);
    } catch (const BladOperacji&) {
        return Blad(TekstyDrzewa::BladZmianyKategorii);
    }
    return {};
}

Wynik UsunPrzepis(const QString& klucz, const QString& folderPrzepisow) {
    const QString baza = folderPrzepisow + klucz;
    const QString plik = baza + QStringLiteral(".txt");
    if (!KategoriaWKsiazce(Rodzic(klucz), folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    if (NazwaWNieznanymKodowaniu(plik))
        return Blad(TekstyDrzewa::NazwaNieznana);
    // The recipe goes first: when it cannot, its photos stay with it. To the trash where
    // there is one; the question said the deletion cannot be undone, so else for good.
    std::error_code kod;
    const auto usun = [&kod](const QString& p) {
        return PrzeniesDoKosza(p) || fs::remove(Fs(p), kod);
    };
    // A recipe file that is already gone is no failure; its photos are still cleared away below.
    if (Istnieje(plik) && !usun(plik))
        return Blad(TekstyDrzewa::BladUsunieciaPrzepisu);
    bool wszystkie = true;
    // One photo that cannot be deleted does not end the loop; the rest are still tried and a
    // single notice covers them all.
    for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(baza))
        if (!usun(zdjecie.Plik))
            wszystkie = false;
    Wynik wynik;
    if (!wszystkie)
        wynik.Uwaga(OpisBledu::ZTekstu(TekstyDrzewa::BladUsunieciaZdjec, QStringLiteral("Uwaga"),
                                       rkOstrzezenie));
    return wynik;
}

Wynik UsunKategorie(const QString& sciezka, const QString& folderPrzepisow) {
    const QString folder = folderPrzepisow + sciezka;
    if (NazwaWNieznanymKodowaniu(folder))
        return Blad(TekstyDrzewa::NazwaNieznana);
    if (!Istnieje(folder))
        return {};
    // Asks about the parent, not the category: a category that is itself a link leading out of the
    // book must stay deletable, but nothing inside it may be.
    if (!KategoriaWKsiazce(Rodzic(sciezka), folderPrzepisow))
        return Blad(TekstyDrzewa::PozaKsiazka);
    std::error_code kod;
    const fs::file_status stan = fs::symlink_status(Fs(folder), kod);
    // A link goes alone: nothing is ever deleted through it.
    if (fs::is_symlink(stan))
        return fs::remove(Fs(folder), kod) ? Wynik() : Blad(TekstyDrzewa::BladUsunieciaKategorii);
    if (!fs::is_directory(stan))
        return Blad(TekstyDrzewa::BladUsunieciaKategorii);
    // The whole folder to the trash in one step, or nothing. Without a trash only an empty
    // folder goes, for good: what the question promised would come back would not.
    if (PrzeniesDoKosza(folder))
        return {};
    if (!PoliczZawartosc(folder).Pusta())
        return Blad(TekstyDrzewa::BladKoszaKategorii);
    // remove takes only an empty directory, so a file added after the count makes it fail instead
    // of being lost.
    return fs::remove(Fs(folder), kod) ? Wynik() : Blad(TekstyDrzewa::BladUsunieciaKategorii);
}

// The name stays and only the folder changes: "A/B" moved below "C" becomes "C/B", and with cel -1
// it becomes "B".
QString SciezkaPoPrzeniesieniu(const DrzewoPrzepisow& drzewo, int zrodlo, int cel) {
    const QString folder = cel < 0 ? QString() : drzewo.SciezkaWezla(cel, QDir::separator());
    return SciezkaDziecka(folder, drzewo.Tekst(zrodlo));
}

Wynik PrzeniesNaDysku(const DrzewoPrzepisow& drzewo, int zrodlo, int cel,
                      const QString& folderPrzepisow) {
    const QChar sep = QDir::separator();
    const QString stara = drzewo.SciezkaWezla(zrodlo, sep);
    const QString folder = cel < 0 ? QString() : drzewo.SciezkaWezla(cel, sep);
    // For the source the parent is tested, so a category that is a link out of the book can itself
    // be moved. The target is entered, so it must lie in the book and must not be such a link.
    if (!KategoriaWKsiazce(Rodzic(stara), folderPrzepisow) ||
        !KategoriaWKsiazce(folder, folderPrzepisow) ||
        (cel >= 0 && (drzewo.Znaki(cel) & ZnakDowiazanieNaZewnatrz)))
        return Blad(TekstyDrzewa::PozaKsiazka);
    const bool przepis = drzewo.Rodzaj(zrodlo) != WezelKategoria;
    if ((drzewo.Znaki(zrodlo) & ZnakNazwaNieznana) ||
        NazwaWNieznanymKodowaniu(folderPrzepisow + stara +
                                 (przepis ? QStringLiteral(".txt") : QString())))
        return Blad(TekstyDrzewa::NazwaNieznana);
    // The moves unwind from deep inside the file system's steps; their failures end here.
    try {
        // The two helpers take different targets: PrzeniesPrzepis wants the folder to move into,
        // PrzeniesKategorie the full new path with the name at its end.
        if (przepis)
            PrzeniesPrzepis(stara, folder, folderPrzepisow);
        else
            PrzeniesKategorie(stara, SciezkaPoPrzeniesieniu(drzewo, zrodlo, cel), folderPrzepisow);
    } catch (const BladOperacji& e) {
        return Blad(e.Tekst().isEmpty() ? TekstyDrzewa::BladPrzeniesienia : e.Tekst());
    } catch (const std::exception&) {
        return Blad(TekstyDrzewa::BladPrzeniesienia);
    }
    return {};
}
