/*
 * Moves the contents of the data folder to another folder and records the new place.
 * PrzeniesFolderDanych moves first, saves the configuration next, and moves everything back when
 * saving fails. PrzeniesZawartosc renames or copies entry by entry and notes each finished step,
 * so that a failure can be undone through Cofnij; copied originals are deleted only after the last
 * entry has arrived.
 */
#include "ustawienia/PrzeniesienieDanych.h"

#include "przepisy/SystemPlikow.h"
#include "teksty/Formatuj.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace SystemPlikow;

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
    // Looks at a link itself, not at what it points to, so a link is recreated as a link and a
    // loop of links is not followed.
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
        // An error ends the loop and is checked after it; the recursive call has an error code of
        // its own.
        for (fs::directory_iterator it(zrodlo, kod), koniec; !kod && it != koniec;
             it.increment(kod))
            KopiujWpis(it->path(), cel / it->path().filename());
        if (kod)
            BladSystemu(kod);
        // Set after the contents are in, because adding entries changes the folder's time.
        KopiujCzas(zrodlo, cel);
    } else {
        fs::copy_file(zrodlo, cel, fs::copy_options::none, kod);
        if (kod)
            BladSystemu(kod);
        KopiujCzas(zrodlo, cel);
    }
    // Here for the link branch, whose error has not been looked at yet.
    if (kod)
        BladSystemu(kod);
}

// The folder levels that creating the folder would add, deepest first.
std::vector<fs::path> BrakujacePoziomy(fs::path folder) {
    std::vector<fs::path> poziomy;
    folder = folder.lexically_normal();
    // A trailing separator leaves an empty last part; without this step "/a/b/" would list the
    // same folder twice.
    if (!folder.has_filename())
        folder = folder.parent_path();
    while (!folder.empty() && !Istnieje(folder)) {
        poziomy.push_back(folder);
        // A root is its own parent, so an absent drive would otherwise keep the loop running for
        // ever.
        if (folder.parent_path() == folder)
            break;
        folder = folder.parent_path();
    }
    return poziomy;
}

void UsunPuste(const std::vector<fs::path>& poziomy) {
    std::error_code kod;
    // Deepest first, each parent is already empty when its turn comes; errors are ignored and a
    // folder with contents stays.
    for (const fs::path& p : poziomy)
        fs::remove(p, kod); // removes only empty folders
}

bool WewnatrzLubRowny(const fs::path& folder, const fs::path& mozeRodzic) {
    std::error_code kod;
    const fs::path a = fs::weakly_canonical(folder, kod);
    const fs::path b = fs::weakly_canonical(mozeRodzic, kod);
    const fs::path wzgledna = a.lexically_relative(b);
    // Compares whole path parts: against /a/b, the folder /a/b/c gives "c" and /a/b itself gives
    // ".", both inside, while /a/bc gives "../bc", outside. The result is empty when the two have
    // no common root, which counts as outside.
    return !wzgledna.empty() && *wzgledna.begin() != fs::path(u"..");
}

} // namespace

bool CzyFolderPusty(const QString& folder) {
    const QDir katalog(folder);
    // A missing folder counts as empty; in an existing one hidden and system entries count as
    // contents.
    if (!katalog.exists())
        return true;
    return katalog.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

Wynik PrzeniesZawartosc(const QString& zrodlo, const QString& cel, SposobPrzenoszenia sposob) {
    const fs::path folderZrodla = Fs(zrodlo);
    const fs::path folderCelu = Fs(cel);
    // Must be worked out before the folders are created, as afterwards no level would be missing.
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

    // The names are collected before the first move, since changing a folder while iterating over
    // it may or may not show in the iteration.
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
            // Checked first because a rename can silently replace a file of the same name.
            if (Istnieje(krok.Cel))
                BladIstnieje();
            if (sposob == SposobPrzenoszenia::Automatyczny) {
                fs::rename(krok.Zrodlo, krok.Cel, kod);
                if (!kod) {
                    wykonane.push_back(krok);
                    continue;
                }
                // Only a target on another volume leads on to copying; other errors are handed to
                // BladSystemu.
                if (kod != std::errc::cross_device_link)
                    BladSystemu(kod);
            }
            krok.Skopiowane = true;
            try {
                KopiujWpis(krok.Zrodlo, krok.Cel);
            } catch (const BladOperacji&) {
                // The unfinished copy is not in wykonane yet, so Cofnij would not know of it.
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
    // Renamed entries have already left the source. The first failed deletion stops the clean-up
    // and becomes a warning, not an error.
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

QString CelPrzeniesieniaDanych(const QString& nowyFolder) {
    return nowyFolder.isEmpty()
               ? FolderUzytkownika(QStringLiteral("$User"), QStringLiteral("Tarvel Przepisy"))
               : nowyFolder;
}

Wynik SprawdzCelPrzeniesienia(const QString& cel) {
    if (!CzyFolderPusty(cel))
        return OpisBledu::ZFrazy(QStringLiteral("dirNotEmpty"), {cel});
    return {};
}

// The data go to cel, while nowyFolder is what the configuration records; it may be empty, as
// CelPrzeniesieniaDanych turns an empty name into the default folder.
WynikPrzeniesienia PrzeniesFolderDanych(const QString& stary, const QString& nowyFolder,
                                        const QString& cel) {
    WynikPrzeniesienia wynik;
    try {
        wynik.Komunikaty.Dolacz(PrzeniesZawartosc(stary, cel));
    } catch (const BladOperacji& e) {
        wynik.Komunikaty.Potem(e.Opis());
        return wynik;
    }
    // Recorded only once the data have arrived: a failed move returns above and leaves the
    // configuration alone.
    const Wynik zapis = ZapiszKonfiguracjeFolderow(nowyFolder);
    if (zapis) {
        wynik.Stan = StanPrzeniesienia::Przeniesione;
        return wynik;
    }
    wynik.Komunikaty.Dolacz(zapis);
    try {
        // The way back is the same all-or-nothing move and creates the old folder again if it was
        // deleted; an entry left behind there under the same name stops it.
        wynik.Komunikaty.Dolacz(PrzeniesZawartosc(cel, stary));
    } catch (const BladOperacji& e) {
        // The data stay in the target, which nothing records: the user must know where.
        wynik.Komunikaty.Potem(e.Opis());
        return wynik;
    }
    wynik.Stan = StanPrzeniesienia::Cofniete;
    wynik.Komunikaty.Potem(OpisBledu::ZTekstu(
        QString::fromUtf16(u"Nie udało się zapisać nowego położenia danych w pliku:\n") +
        PlikKonfiguracjiFolderow() + QString::fromUtf16(u"\n\nDane pozostały w folderze:\n") +
        stary));
    return wynik;
}
