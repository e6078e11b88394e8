#include "przepisy/PrzenoszeniePlikow.h"

#include "teksty/BladOperacji.h"
#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const QChar Separator = QDir::separator();

fs::path Fs(const QString& sciezka) {
    return fs::path(sciezka.toStdU16String());
}

QString TekstSystemu(const std::error_code& kod) {
    return QString::fromLocal8Bit(kod.message());
}

[[noreturn]] void BladSystemu(const std::error_code& kod) {
    throw BladOperacji(TekstSystemu(kod));
}

[[noreturn]] void BladIstnieje() {
    BladSystemu(std::make_error_code(std::errc::file_exists));
}

// Anything at the path, a dangling link included.
bool Istnieje(const fs::path& sciezka) {
    std::error_code kod;
    return fs::exists(fs::symlink_status(sciezka, kod));
}

void ZmienNazweFs(const fs::path& stara, const fs::path& nowa) {
    std::error_code kod;
    // The system would silently replace a file at the target on some platforms; a case-only
    // rename on a case-blind file system is the same entry and is allowed.
    if (Istnieje(nowa) && !fs::equivalent(stara, nowa, kod))
        BladIstnieje();
    fs::rename(stara, nowa, kod);
    if (kod)
        BladSystemu(kod);
}

// A copy keeps the original's time; a time that cannot be set is no reason to fail.
void KopiujCzas(const fs::path& zrodlo, const fs::path& cel) {
    std::error_code kod;
    const auto czas = fs::last_write_time(zrodlo, kod);
    if (!kod)
        fs::last_write_time(cel, czas, kod);
}

// Copies a file or folder tree that is not at the target yet, keeping file times.
void KopiujWpis(const fs::path& zrodlo, const fs::path& cel) {
    std::error_code kod;
    const fs::file_status stan = fs::symlink_status(zrodlo, kod);
    if (kod)
        BladSystemu(kod);
    if (Istnieje(cel))
        BladIstnieje();
    if (fs::is_symlink(stan)) {
        fs::copy_symlink(zrodlo, cel, kod);
    } else if (fs::is_directory(stan)) {
        fs::create_directory(cel, kod);
        if (kod)
            BladSystemu(kod);
        for (fs::directory_iterator it(zrodlo, kod), koniec; !kod && it != koniec;
             it.increment(kod))
            KopiujWpis(it->path(), cel / it->path().filename());
        if (kod)
            BladSystemu(kod);
        KopiujCzas(zrodlo, cel);
    } else {
        fs::copy_file(zrodlo, cel, fs::copy_options::none, kod);
        if (kod)
            BladSystemu(kod);
        KopiujCzas(zrodlo, cel);
    }
    if (kod)
        BladSystemu(kod);
}

// One finished step of a move, undone in reverse order when a later step fails.
struct Przeniesienie {
    fs::path Zrodlo;
    fs::path Cel;
    bool Skopiowane = false; // copied: the source is still there and goes only at the end
};

void Cofnij(const std::vector<Przeniesienie>& wykonane) {
    std::error_code kod;
    for (auto it = wykonane.rbegin(); it != wykonane.rend(); ++it) {
        if (it->Skopiowane)
            fs::remove_all(it->Cel, kod);
        else
            fs::rename(it->Cel, it->Zrodlo, kod);
    }
}

// The folder levels that creating the folder would add, deepest first.
std::vector<fs::path> BrakujacePoziomy(fs::path folder) {
    std::vector<fs::path> poziomy;
    folder = folder.lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    while (!folder.empty() && !Istnieje(folder)) {
        poziomy.push_back(folder);
        if (folder.parent_path() == folder)
            break;
        folder = folder.parent_path();
    }
    return poziomy;
}

void UsunPuste(const std::vector<fs::path>& poziomy) {
    std::error_code kod;
    for (const fs::path& p : poziomy)
        fs::remove(p, kod); // removes only empty folders
}

// A path that resolves outside the recipe folder would put files where no tree shows them.
void WymagajWewnatrz(const QString& sciezka, const QString& folderPrzepisow, bool samFolder) {
    if (!CzyWewnatrzFolderu(sciezka, folderPrzepisow, samFolder))
        throw BladOperacji(QStringLiteral("Ścieżka wychodzi poza folder przepisów: ") + sciezka);
}

bool WewnatrzLubRowny(const fs::path& folder, const fs::path& mozeRodzic) {
    std::error_code kod;
    const fs::path a = fs::weakly_canonical(folder, kod);
    const fs::path b = fs::weakly_canonical(mozeRodzic, kod);
    const fs::path wzgledna = a.lexically_relative(b);
    return !wzgledna.empty() && *wzgledna.begin() != fs::path(u"..");
}

} // namespace

bool CzyFolderPusty(const QString& folder) {
    const QDir katalog(folder);
    if (!katalog.exists())
        return true;
    return katalog.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool CzyWewnatrzFolderu(const QString& sciezka, const QString& folder, bool samFolder) {
    const QString f =
        QDir::cleanPath(QDir(folder.isEmpty() ? QStringLiteral(".") : folder).absolutePath());
    const QString s = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    if (s == f)
        return samFolder;
    const QString zUkosnikiem = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    return s.startsWith(zUkosnikiem);
}

void ZmienNazwe(const QString& stara, const QString& nowa) {
    ZmienNazweFs(Fs(stara), Fs(nowa));
}

void PrzeniesKategorie(const QString& staraSciezka, const QString& nowaSciezka,
                       const QString& folderPrzepisow) {
    WymagajWewnatrz(folderPrzepisow + staraSciezka, folderPrzepisow, false);
    WymagajWewnatrz(folderPrzepisow + nowaSciezka, folderPrzepisow, false);
    ZmienNazwe(folderPrzepisow + staraSciezka, folderPrzepisow + nowaSciezka);
}

void PrzeniesPrzepis(const QString& przepis, const QString& kategoria,
                     const QString& folderPrzepisow) {
    const QString baza = folderPrzepisow + przepis;
    const QString folderCelu = ZakonczUkosnikiem(folderPrzepisow + kategoria);
    WymagajWewnatrz(baza, folderPrzepisow, false);
    WymagajWewnatrz(folderCelu, folderPrzepisow, true);
    if (QDir::cleanPath(QFileInfo(baza).absolutePath()) == QDir::cleanPath(folderCelu))
        return; // already there

    // Photos first, the recipe file last; names stay, so the photos keep their recipe.
    QStringList pliki;
    for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(baza))
        pliki.append(zdjecie.Plik);
    pliki.append(baza + QStringLiteral(".txt"));

    std::vector<Przeniesienie> plan;
    for (const QString& plik : pliki) {
        const fs::path cel = Fs(folderCelu + QFileInfo(plik).fileName());
        // A same-named recipe in the target must not get our photos, nor we its.
        if (Istnieje(cel))
            BladIstnieje();
        plan.push_back({Fs(plik), cel, false});
    }
    std::vector<Przeniesienie> wykonane;
    for (const Przeniesienie& krok : plan) {
        try {
            ZmienNazweFs(krok.Zrodlo, krok.Cel);
        } catch (const BladOperacji&) {
            Cofnij(wykonane);
            throw;
        }
        wykonane.push_back(krok);
    }
}

Wynik PrzeniesZawartosc(const QString& zrodlo, const QString& cel, SposobPrzenoszenia sposob) {
    const fs::path folderZrodla = Fs(zrodlo);
    const fs::path folderCelu = Fs(cel);
    const std::vector<fs::path> utworzone = BrakujacePoziomy(folderCelu);
    std::error_code kod;
    fs::create_directories(folderCelu, kod);
    if (kod)
        BladSystemu(kod);
    try {
        if (WewnatrzLubRowny(folderCelu, folderZrodla))
            throw BladOperacji(QStringLiteral("Nie można przenieść danych do folderu, który leży "
                                              "w obecnym folderze danych:\n") +
                               cel);
        if (!CzyFolderZapisywalny(cel))
            throw BladOperacji(Formatuj(Fraza(QStringLiteral("dirNotWritable")), {cel}));
    } catch (const BladOperacji&) {
        UsunPuste(utworzone);
        throw;
    }

    std::vector<fs::path> wpisy;
    for (fs::directory_iterator it(folderZrodla, kod), koniec; !kod && it != koniec;
         it.increment(kod))
        wpisy.push_back(it->path());
    if (kod) {
        UsunPuste(utworzone);
        BladSystemu(kod);
    }
    std::sort(wpisy.begin(), wpisy.end());

    // Everything arrives or nothing moves: the user's data is never split between folders.
    std::vector<Przeniesienie> wykonane;
    try {
        for (const fs::path& wpis : wpisy) {
            Przeniesienie krok{wpis, folderCelu / wpis.filename(), false};
            if (Istnieje(krok.Cel))
                BladIstnieje();
            if (sposob == SposobPrzenoszenia::Automatyczny) {
                fs::rename(krok.Zrodlo, krok.Cel, kod);
                if (!kod) {
                    wykonane.push_back(krok);
                    continue;
                }
                if (kod != std::errc::cross_device_link)
                    BladSystemu(kod);
            }
            krok.Skopiowane = true;
            try {
                KopiujWpis(krok.Zrodlo, krok.Cel);
            } catch (const BladOperacji&) {
                fs::remove_all(krok.Cel, kod);
                throw;
            }
            wykonane.push_back(krok);
        }
    } catch (const BladOperacji&) {
        Cofnij(wykonane);
        UsunPuste(utworzone);
        throw;
    }

    // All data is in the target now; what stays behind is only a nuisance.
    std::error_code bladUsuwania;
    for (const Przeniesienie& krok : wykonane)
        if (krok.Skopiowane && !bladUsuwania)
            fs::remove_all(krok.Zrodlo, bladUsuwania);
    if (!bladUsuwania)
        fs::remove_all(folderZrodla, bladUsuwania);
    Wynik wynik;
    if (bladUsuwania)
        wynik.Uwaga(OpisBledu::ZFrazy(QStringLiteral("dirWarningOnDelete"),
                                      {zrodlo, TekstSystemu(bladUsuwania)}, rkOstrzezenie));
    return wynik;
}

QString UnikalnaNazwaPliku(const QString& nazwa, const std::function<QString()>& losowy) {
    if (!QFileInfo::exists(nazwa))
        return nazwa;
    const qsizetype ukosnik = nazwa.lastIndexOf(Separator);
    const QString folder = ukosnik >= 0 ? nazwa.left(ukosnik) + Separator : QString();
    const QString plik = nazwa.mid(ukosnik + 1);
    const qsizetype kropka = plik.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka >= 0 ? plik.left(kropka) : plik;
    const QString rozszerzenie = kropka >= 0 ? plik.mid(kropka) : QString();
    for (int i = 0; i < 1000; ++i) {
        const QString kandydat = folder + rdzen + (losowy ? losowy() : LosowyCiag()) + rozszerzenie;
        if (!QFileInfo::exists(kandydat))
            return kandydat;
    }
    throw BladOperacji(QStringLiteral("Cannot find unique filename for: ") + nazwa);
}

QString LosowyCiag() {
    QRandomGenerator* los = QRandomGenerator::global();
    QString wynik;
    for (int i = 0; i < 10; ++i) {
        if (los->bounded(3) == 2)
            wynik += QChar(u'0' + los->bounded(10));
        else
            wynik += QChar(u'a' + los->bounded(26));
    }
    return wynik;
}
