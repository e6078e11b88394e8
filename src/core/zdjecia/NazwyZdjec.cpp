/*
 * Matches photo files with recipes by file name, in both directions. ZdjeciaPrzepisu starts from a
 * recipe and searches its folder through ZnajdzPlik and PlikiJpg; WlascicieleZdjecia starts from a
 * file name and does not touch the disk. Both read the number with NumerZCyfr, so they agree on
 * what counts as one. Paths are split at the system's own separator, so callers must pass native
 * paths.
 */
#include "zdjecia/NazwyZdjec.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const QChar Separator = QDir::separator();
const QString Jpg = QStringLiteral(".jpg");
const QString Znacznik = QString::fromUtf16(ZnacznikNumeruZdjecia);

// Passing UTF-16 keeps Polish letters intact whatever the system's narrow encoding is.
fs::path Fs(const QString& sciezka) {
    return fs::path(sciezka.toStdU16String());
}

// Anything at the path, a dangling link included.
bool Istnieje(const fs::path& sciezka) {
    // The link itself is examined, not its target. An error gives a status that counts as not
    // existing, and nothing is thrown.
    std::error_code kod;
    return fs::exists(fs::symlink_status(sciezka, kod));
}

// An optional sign and decimal digits, nothing else.
int LiczbaLubMinusJeden(const QString& tekst) {
    bool ok = false;
    const int wynik = tekst.toInt(&ok, 10);
    // toInt accepts blanks around a number, so they are refused here: "12" gives 12, " 12" gives
    // -1.
    if (!ok || tekst.isEmpty() || tekst.at(0).isSpace() || tekst.back().isSpace())
        return -1;
    return wynik;
}

// Names of the files (not folders) in the folder, links followed.
QStringList PlikiFolderu(const QString& folder) {
    // A path without a folder part means the current folder.
    const QDir katalog(folder.isEmpty() ? QStringLiteral(".") : folder);
    return katalog.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Whether the entry found in the folder is the one asked for. Names that differ only in
// letter case are one entry on some file systems and two on others: the system answers.
bool TaSamaNazwa(const QString& folder, const QString& naDysku, const QString& szukana) {
    if (naDysku == szukana)
        return true;
    if (naDysku.compare(szukana, Qt::CaseInsensitive) != 0)
        return false;
    std::error_code kod;
    const fs::path sciezka = Fs(folder + szukana);
    // Where letter case does not matter, both spellings open one file and are equivalent. Where it
    // does, the asked spelling is either absent or a file of its own.
    return Istnieje(sciezka) && fs::equivalent(Fs(folder + naDysku), sciezka, kod);
}

} // namespace

int NumerZCyfr(QStringView cyfry) {
    // Only the ASCII digits pass; a sign, a blank or a digit of another script gives -2.
    // "99999999999" is all digits but does not fit an int, so it gives -1.
    if (cyfry.isEmpty() ||
        !std::all_of(cyfry.begin(), cyfry.end(), [](QChar z) { return z >= u'0' && z <= u'9'; }))
        return -2;
    bool ok = false;
    const int numer = cyfry.toInt(&ok);
    return ok ? numer : -1;
}

int IdZNazwy(const QString& plik) {
    QString nazwa = QFileInfo(plik).fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    if (kropka >= 0)
        nazwa.truncate(kropka);
    const qsizetype i = nazwa.indexOf(Znacznik, 0, Qt::CaseInsensitive);
    if (i < 0)
        return -1;
    // Everything after the first marker must be the number: "Zupa_!picId!12.jpg" gives 12,
    // "Zupa_!picId!12a.jpg" gives -1.
    return LiczbaLubMinusJeden(nazwa.mid(i + Znacznik.size()));
}

QStringList PlikiJpg(const QString& prefiks) {
    // Without a separator i is -1, which makes the folder empty and the whole prefix the name
    // part.
    const qsizetype i = prefiks.lastIndexOf(Separator);
    const QString folder = prefiks.left(i + 1);
    const QString poczatek = prefiks.mid(i + 1);
    QStringList wynik;
    // The compared name joins the asked beginning to the found ending, so only the beginning is in
    // question. The size test keeps the beginning from overlapping ".jpg".
    for (const QString& nazwa : PlikiFolderu(folder))
        if (nazwa.size() >= poczatek.size() + Jpg.size() &&
            nazwa.endsWith(Jpg, Qt::CaseInsensitive) &&
            TaSamaNazwa(folder, nazwa, poczatek + nazwa.mid(poczatek.size())))
            wynik.append(folder + nazwa);
    return wynik;
}

QString ZnajdzPlik(const QString& pelnaNazwa) {
    const qsizetype i = pelnaNazwa.lastIndexOf(Separator);
    const QString folder = pelnaNazwa.left(i + 1);
    const QString szukana = pelnaNazwa.mid(i + 1);
    const qsizetype kropka = szukana.lastIndexOf(QLatin1Char('.'));
    // Where the extension starts, or the end of the name when it has none.
    const qsizetype rdzen = kropka >= 0 ? kropka : szukana.size();
    for (const QString& nazwa : PlikiFolderu(folder)) {
        // The extension as found, the rest as asked: the file system decides the rest.
        if (nazwa.size() != szukana.size() ||
            nazwa.mid(rdzen).compare(szukana.mid(rdzen), Qt::CaseInsensitive) != 0)
            continue;
        if (TaSamaNazwa(folder, nazwa, szukana.left(rdzen) + nazwa.mid(rdzen)))
            return folder + nazwa;
    }
    return {};
}

QList<ZdjeciePrzepisu> ZdjeciaPrzepisu(const QString& baza) {
    QList<ZdjeciePrzepisu> wynik;
    const QString bezNumeru = ZnajdzPlik(baza + Jpg);
    if (!bezNumeru.isEmpty())
        wynik.append({bezNumeru, 0});
    const QString prefiks = baza + Znacznik;
    // The length of the prefix without its folder. For "/k/Zupa_!picId!" that is 15 - 3 = 12, so
    // in "Zupa_!picId!7.jpg" (17 characters) the digits take 17 - 12 - 4 = 1 place.
    const qsizetype dlugosc = prefiks.size() - (prefiks.lastIndexOf(Separator) + 1);
    for (const QString& plik : PlikiJpg(prefiks)) {
        const QString nazwa = QFileInfo(plik).fileName();
        const int numer =
            NumerZCyfr(QStringView(nazwa).mid(dlugosc, nazwa.size() - dlugosc - Jpg.size()));
        // -2 is no photo of this recipe; -1 is kept, as the file belongs to it though its number
        // cannot be held.
        if (numer >= -1)
            wynik.append({plik, numer});
    }
    return wynik;
}

QList<WlascicielZdjecia> WlascicieleZdjecia(const QString& nazwaPliku) {
    QList<WlascicielZdjecia> wynik;
    // A file called just ".jpg" would belong to a recipe without a name.
    if (!nazwaPliku.endsWith(Jpg, Qt::CaseInsensitive) || nazwaPliku.size() == Jpg.size())
        return wynik;
    const QStringView rdzen = QStringView(nazwaPliku).chopped(Jpg.size());
    wynik.append({rdzen.toString(), 0, false});
    // Each marker is tried as the dividing one. "A_!picId!5_!picId!7.jpg" is the unnumbered photo
    // of its whole stem and photo 7 of "A_!picId!5", but not a photo of "A", because "5_!picId!7"
    // is not digits.
    for (qsizetype i = rdzen.indexOf(Znacznik); i > 0; i = rdzen.indexOf(Znacznik, i + 1)) {
        const int numer = NumerZCyfr(rdzen.mid(i + Znacznik.size()));
        if (numer >= -1)
            wynik.append({rdzen.left(i).toString(), numer, true});
    }
    return wynik;
}

QString NazwaZdjecia(const QString& baza, qint64 numer) {
    return baza + Znacznik + QString::number(numer) + Jpg;
}
