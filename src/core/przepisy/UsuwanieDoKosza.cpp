#include "przepisy/UsuwanieDoKosza.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

ZawartoscKategorii PoliczZawartosc(const QString& folder) {
    ZawartoscKategorii z;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo plik = it.nextFileInfo();
        const QString nazwa = plik.fileName();
        if (plik.isDir() && !plik.isSymLink())
            continue;
        if (nazwa.endsWith(QStringLiteral(".txt")))
            ++z.Przepisow;
        else if (nazwa.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            ++z.Zdjec;
        else
            ++z.Innych;
    }
    // Folders without a file below them still go along.
    if (z.Pusta() && !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                           QDir::System))
        z.Innych = 1;
    return z;
}

namespace {

// "z 1 przepisem", "z 5 przepisami": the instrumental has one plural form for every number.
QString Liczba(int n, const char16_t* jeden, const char16_t* wiele) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf16(n == 1 ? jeden : wiele);
}

} // namespace

QString PytanieOUsuniecieKategorii(const QString& nazwa, const ZawartoscKategorii& zawartosc) {
    if (zawartosc.Pusta())
        return QString::fromUtf16(u"Czy usunąć wybraną kategorię? Usunięcie jest nieodwracalne!");
    QStringList czesci;
    if (zawartosc.Przepisow > 0)
        czesci << Liczba(zawartosc.Przepisow, u"przepisem", u"przepisami");
    if (zawartosc.Zdjec > 0)
        czesci << Liczba(zawartosc.Zdjec, u"zdjęciem", u"zdjęciami");
    const QString co = czesci.isEmpty() ? QString::fromUtf16(u"całą zawartością")
                                        : czesci.join(QStringLiteral(" i "));
    return QString::fromUtf16(u"Czy usunąć kategorię „%1” razem z %2? Wszystko zostanie "
                              u"przeniesione do kosza.")
        .arg(nazwa, co);
}

bool PrzeniesDoKosza(const QString& sciezka) {
    // The user's trash lies in the user's data folder, which Qt uses only when it exists.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString wKoszu;
    if (!QFile::moveToTrash(sciezka, &wKoszu))
        return false;
    if (!QDir::isRelativePath(wKoszu))
        return true;
    // Finding no trash, Qt (6.4) moves the entry to "files" below the current folder and
    // names it relatively: that is no trash, so it goes back where it was.
    const QFileInfo przeniesiony(wKoszu);
    QDir folder = przeniesiony.absoluteDir();
    const QString opis = folder.absoluteFilePath(
        QStringLiteral("../info/") + przeniesiony.fileName() + QStringLiteral(".trashinfo"));
    if (!QFile::rename(przeniesiony.absoluteFilePath(), sciezka))
        return true; // it stays where Qt put it; better than reporting it gone
    QFile::remove(opis);
    QDir wyzej = folder;
    wyzej.cdUp();
    folder.rmdir(folder.absolutePath());
    wyzej.rmdir(QStringLiteral("info"));
    return false;
}
