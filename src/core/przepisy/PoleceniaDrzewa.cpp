#include "przepisy/PoleceniaDrzewa.h"

#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "teksty/BladOperacji.h"
#include "teksty/PoprawnaNazwa.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Fs(const QString& sciezka) {
    return fs::path(sciezka.toStdU16String());
}

// Anything at the path, a dangling link included.
bool Istnieje(const QString& sciezka) {
    std::error_code kod;
    return fs::exists(fs::symlink_status(Fs(sciezka), kod));
}

// The target exists as another entry than the source (on a file system blind to letter
// case a case-only rename names the same entry).
bool ZajetyPrzezInny(const QString& zrodlo, const QString& cel) {
    if (!Istnieje(cel))
        return false;
    std::error_code kod;
    return !fs::equivalent(Fs(zrodlo), Fs(cel), kod);
}

} // namespace

QString SprawdzNazwe(const QString& nazwa) {
    if (nazwa.trimmed().isEmpty())
        return TekstyDrzewa::NazwaPusta;
    // The name check refuses names of dots and blanks too (TekstyDrzewa::NazwaZKropek).
    return PoprawnaNazwa(nazwa) ? QString() : TekstBlednejNazwy(nazwa);
}

QString SciezkaDziecka(const QString& kategoria, const QString& nazwa) {
    return kategoria.isEmpty() ? nazwa : kategoria + QDir::separator() + nazwa;
}

QString UtworzKategorie(const QString& sciezka, const QString& folderPrzepisow) {
    const QString folder = folderPrzepisow + sciezka;
    if (Istnieje(folder))
        return TekstyDrzewa::KategoriaIstnieje;
    std::error_code kod;
    if (!fs::create_directory(Fs(folder), kod) || kod)
        return TekstyDrzewa::BladUtworzeniaKategorii;
    return {};
}

QString UtworzPrzepis(const QString& kategoria, const QString& nazwa,
                      const QString& folderPrzepisow) {
    const QString plik = SciezkaPlikuPrzepisu(SciezkaDziecka(kategoria, nazwa), folderPrzepisow);
    if (Istnieje(plik))
        return TekstyDrzewa::PrzepisIstnieje;
    if (!ZapiszPlikPrzepisu(plik, RecipeData{}).Udany)
        return TekstyDrzewa::BladUtworzeniaPrzepisu;
    return {};
}

QString ZmienNazwePrzepisu(const QString& kategoria, const QString& stara, const QString& nowa,
                           const QString& folderPrzepisow) {
    const QString bazaStara = folderPrzepisow + SciezkaDziecka(kategoria, stara);
    const QString bazaNowa = folderPrzepisow + SciezkaDziecka(kategoria, nowa);
    const QString txt = QStringLiteral(".txt");
    if (ZajetyPrzezInny(bazaStara + txt, bazaNowa + txt))
        return TekstyDrzewa::PrzepisIstnieje;

    // The file first, then each photo under the same new name; a failure undoes them all.
    std::vector<std::pair<QString, QString>> plan{{bazaStara + txt, bazaNowa + txt}};
    for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(bazaStara))
        plan.emplace_back(zdjecie.Plik, bazaNowa + zdjecie.Plik.mid(bazaStara.size()));
    std::vector<std::pair<QString, QString>> wykonane;
    try {
        for (const auto& [z, c] : plan) {
            ZmienNazwe(z, c);
            wykonane.emplace_back(z, c);
        }
    } catch (const BladOperacji&) {
        std::error_code kod;
        for (auto it = wykonane.rbegin(); it != wykonane.rend(); ++it)
            fs::rename(Fs(it->second), Fs(it->first), kod);
        return TekstyDrzewa::BladZmianyPrzepisu;
    }
    return {};
}

QString ZmienNazweKategorii(const QString& kategoria, const QString& stara, const QString& nowa,
                            const QString& folderPrzepisow) {
    const QString z = folderPrzepisow + SciezkaDziecka(kategoria, stara);
    const QString c = folderPrzepisow + SciezkaDziecka(kategoria, nowa);
    if (ZajetyPrzezInny(z, c))
        return TekstyDrzewa::KategoriaIstnieje;
    try {
        ZmienNazwe(z, c);
    } catch (const BladOperacji&) {
        return TekstyDrzewa::BladZmianyKategorii;
    }
    return {};
}

QString UsunPrzepis(const QString& klucz, const QString& folderPrzepisow) {
    const QString baza = folderPrzepisow + klucz;
    const QString plik = baza + QStringLiteral(".txt");
    // The recipe goes first: when it cannot, its photos stay with it.
    std::error_code kod;
    if (Istnieje(plik) && !fs::remove(Fs(plik), kod))
        return TekstyDrzewa::BladUsunieciaPrzepisu;
    bool wszystkie = true;
    for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(baza))
        if (!fs::remove(Fs(zdjecie.Plik), kod))
            wszystkie = false;
    return wszystkie ? QString() : TekstyDrzewa::BladUsunieciaZdjec;
}

QString UsunKategorie(const QString& sciezka, const QString& folderPrzepisow) {
    const QString folder = folderPrzepisow + sciezka;
    if (!Istnieje(folder))
        return {};
    std::error_code kod;
    const fs::file_status stan = fs::symlink_status(Fs(folder), kod);
    // remove() would take a link or a file as well; only an empty folder may go.
    if (!fs::is_directory(stan) || !fs::remove(Fs(folder), kod))
        return TekstyDrzewa::BladUsunieciaKategorii;
    return {};
}

QString PrzeniesNaDysku(const DrzewoPrzepisow& drzewo, int zrodlo, int cel,
                        const QString& folderPrzepisow) {
    const QChar sep = QDir::separator();
    const QString stara = drzewo.SciezkaWezla(zrodlo, sep);
    const QString folder = cel < 0 ? QString() : drzewo.SciezkaWezla(cel, sep);
    if (drzewo.Rodzaj(zrodlo) != WezelKategoria) {
        PrzeniesPrzepis(stara, folder, folderPrzepisow);
        return SciezkaDziecka(folder, drzewo.Tekst(zrodlo));
    }
    const QString nowa = SciezkaDziecka(folder, drzewo.Tekst(zrodlo));
    PrzeniesKategorie(stara, nowa, folderPrzepisow);
    return nowa;
}
