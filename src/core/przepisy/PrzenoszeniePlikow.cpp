#include "przepisy/PrzenoszeniePlikow.h"

#include "pliki/Porzadki.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/SystemPlikow.h"
#include "teksty/BladOperacji.h"
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace SystemPlikow;

const QChar Separator = QDir::separator();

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

// A path that resolves outside the recipe folder would put files where no tree shows them.
void WymagajWewnatrz(const QString& sciezka, const QString& folderPrzepisow, bool samFolder) {
    if (!CzyWewnatrzFolderu(sciezka, folderPrzepisow, samFolder))
        throw BladOperacji(QStringLiteral("Ścieżka wychodzi poza folder przepisów: ") + sciezka);
}

} // namespace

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
    // The new entry reaches the disk, so a power cut cannot bring the old name back.
    ZapisAtomowy::SynchronizujFolder(QFileInfo(nowa).absolutePath());
    if (QFileInfo(stara).absolutePath() != QFileInfo(nowa).absolutePath())
        ZapisAtomowy::SynchronizujFolder(QFileInfo(stara).absolutePath());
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
    // Several files: a crash half way is finished or undone at the next start.
    std::optional<DziennikPrzeniesien> dziennik;
    if (plan.size() > 1) {
        DziennikPrzeniesien::Plan doDziennika;
        for (const Przeniesienie& krok : plan)
            doDziennika.emplace_back(QString::fromStdU16String(krok.Zrodlo.u16string()),
                                     QString::fromStdU16String(krok.Cel.u16string()));
        dziennik.emplace(folderPrzepisow, doDziennika);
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
    ZapisAtomowy::SynchronizujFolder(QFileInfo(baza).absolutePath());
    ZapisAtomowy::SynchronizujFolder(folderCelu);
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
