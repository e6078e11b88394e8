// Crash tool: one mode saves or moves in an endless loop and is killed with SIGKILL from
// outside (tools/przerwania); the check mode then starts as the program does and tells
// whether every file is whole and in exactly one place.
//
//   przerwania przygotuj KORZEN     a cookbook: Zupy/Rosół with ten photos, Desery/Kisiel
//   przerwania zapis KORZEN         saves Zupy/Rosół again and again, two contents in turn
//   przerwania przenoszenie KORZEN  moves and renames Rosół with its photos, and Desery
//   przerwania sprawdz KORZEN       the start's tidying, then the checks (exit 1: broken)

#include "pliki/Porzadki.h"
#include "pliki/ZapisAtomowy.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PoleceniaDrzewa.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "teksty/BladOperacji.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

RecipeData Wersja(char ktora) {
    // Large enough that a kill often lands inside the write.
    RecipeData d;
    d.Skladniki = QString(200000, QLatin1Char(ktora));
    d.Tresc = QStringLiteral("Wersja ") + QLatin1Char(ktora);
    d.GlownyId = 1;
    return d;
}

const QStringList Kategorie = {QStringLiteral("Zupy"), QStringLiteral("Obiady")};
const QStringList NazwyPrzepisu = {QStringLiteral("Rosół"), QStringLiteral("Rosół z kury")};
const QStringList NazwyKategorii = {QStringLiteral("Desery"), QStringLiteral("Słodkie")};
constexpr int Zdjec = 10;

QString Zdjecie(const QString& baza, int n) {
    return baza + QStringLiteral("_!picId!%1.jpg").arg(n);
}

int Przygotuj(const QString& p) {
    QDir(p).removeRecursively();
    for (const QString& k : Kategorie)
        QDir().mkpath(p + k);
    QDir().mkpath(p + QStringLiteral("Desery"));
    if (!ZapiszPrzepis(QStringLiteral("Zupy/Rosół"), Wersja('A'), p))
        return 2;
    ZapiszPrzepis(QStringLiteral("Desery/Kisiel"), Wersja('K'), p);
    for (int n = 1; n <= Zdjec; ++n) {
        QFile f(Zdjecie(p + QStringLiteral("Zupy/Rosół"), n));
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(QByteArray(4096, char('0' + n % 10)));
    }
    return 0;
}

int Zapis(const QString& p) {
    // Starts with the content the file does not hold, so every save changes it.
    QFile f(SciezkaPlikuPrzepisu(QStringLiteral("Zupy/Rosół"), p));
    const bool a = f.open(QIODevice::ReadOnly) && f.readAll() == TrescPlikuPrzepisu(Wersja('A'));
    for (long i = a ? 1 : 0;; ++i)
        ZapiszPrzepis(QStringLiteral("Zupy/Rosół"), Wersja(i % 2 ? 'B' : 'A'), p);
}

// Where the recipe file is: category and name; empty when not exactly one.
bool ZnajdzPrzepis(const QString& p, QString& kategoria, QString& nazwa, int& ile) {
    ile = 0;
    for (const QString& k : Kategorie)
        for (const QString& n : NazwyPrzepisu)
            if (QFile::exists(p + k + QLatin1Char('/') + n + QStringLiteral(".txt"))) {
                kategoria = k;
                nazwa = n;
                ++ile;
            }
    return ile == 1;
}

// Where the category is: its parent ("" or "Obiady/") and name.
bool ZnajdzKategorie(const QString& p, QString& rodzic, QString& nazwa, int& ile) {
    ile = 0;
    for (const QString& r : {QString(), QStringLiteral("Obiady/")})
        for (const QString& n : NazwyKategorii)
            if (QFileInfo(p + r + n).isDir()) {
                rodzic = r;
                nazwa = n;
                ++ile;
            }
    return ile == 1;
}

int Przenoszenie(const QString& p) {
    for (long i = QRandomGenerator::global()->bounded(4);; ++i) {
        QString kategoria, nazwa, rodzic, kat;
        int ile = 0;
        try {
            switch (i % 4) {
            case 0:
                if (ZnajdzPrzepis(p, kategoria, nazwa, ile))
                    PrzeniesPrzepis(kategoria + QLatin1Char('/') + nazwa,
                                    Kategorie[kategoria == Kategorie[0] ? 1 : 0], p);
                break;
            case 1:
                if (ZnajdzPrzepis(p, kategoria, nazwa, ile))
                    ZmienNazwePrzepisu(kategoria, nazwa,
                                       NazwyPrzepisu[nazwa == NazwyPrzepisu[0] ? 1 : 0], p);
                break;
            case 2:
                if (ZnajdzKategorie(p, rodzic, kat, ile))
                    ZmienNazweKategorii(rodzic.chopped(rodzic.isEmpty() ? 0 : 1), kat,
                                        NazwyKategorii[kat == NazwyKategorii[0] ? 1 : 0], p);
                break;
            case 3:
                if (ZnajdzKategorie(p, rodzic, kat, ile))
                    PrzeniesKategorie(rodzic + kat,
                                      (rodzic.isEmpty() ? QStringLiteral("Obiady/") : QString()) + kat, p);
                break;
            }
        } catch (const BladOperacji&) {
        }
    }
}

int Sprawdz(const QString& p, const QString& tryb) {
    QTextStream wyjscie(stdout);
    // As the program starts: the journal first, then the scan that tidies every folder. The
    // killed writer is known dead, so its temporary file counts as stale at once.
    UstawWiekPorzuconych(0);
    const auto dziennik = DziennikPrzeniesien::Dokoncz(p);
    DrzewoPrzepisow drzewo;
    WczytajDrzewo(drzewo, p);
    QStringList bledy;
    int tymczasowe = 0;
    for (QDirIterator it(p, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        if (ZapisAtomowy::CzyNazwaTymczasowa(QFileInfo(it.next()).fileName()))
            ++tymczasowe;
    if (tymczasowe)
        bledy << QStringLiteral("pliki tymczasowe: %1").arg(tymczasowe);
    if (tryb == QStringLiteral("zapis")) {
        QFile f(SciezkaPlikuPrzepisu(QStringLiteral("Zupy/Rosół"), p));
        const QByteArray tresc = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        const bool a = tresc == TrescPlikuPrzepisu(Wersja('A'));
        const bool b = tresc == TrescPlikuPrzepisu(Wersja('B'));
        if (!a && !b)
            bledy << QStringLiteral("przepis ani stary, ani nowy (%1 bajtów)").arg(tresc.size());
        wyjscie << (a ? "A" : b ? "B" : "?");
    } else {
        QString kategoria, nazwa, rodzic, kat;
        int ile = 0;
        if (!ZnajdzPrzepis(p, kategoria, nazwa, ile))
            bledy << QStringLiteral("plików przepisu: %1").arg(ile);
        int przyPrzepisie = 0, wszystkich = 0;
        for (QDirIterator it(p, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString z = it.next();
            ++wszystkich;
            for (int n = 1; n <= Zdjec; ++n)
                przyPrzepisie += z == Zdjecie(p + kategoria + QLatin1Char('/') + nazwa, n);
        }
        if (przyPrzepisie != Zdjec || wszystkich != Zdjec)
            bledy << QStringLiteral("zdjęć przy przepisie %1, wszystkich %2").arg(przyPrzepisie).arg(wszystkich);
        if (!ZnajdzKategorie(p, rodzic, kat, ile))
            bledy << QStringLiteral("kategorii: %1").arg(ile);
        else if (!QFile::exists(p + rodzic + kat + QStringLiteral("/Kisiel.txt")))
            bledy << QStringLiteral("kategoria bez przepisu");
        wyjscie << (dziennik == DziennikPrzeniesien::Wynik::Dokonczone ? "D"
                    : dziennik == DziennikPrzeniesien::Wynik::Cofniete ? "C"
                                                                       : "-");
    }
    wyjscie << (tymczasowe ? " T" : "") << Qt::endl;
    for (const QString& b : bledy)
        QTextStream(stderr) << b << Qt::endl;
    return bledy.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    if (a.size() < 3)
        return 2;
    const QString p = QDir(a[2]).absolutePath() + QLatin1Char('/');
    if (a[1] == QStringLiteral("przygotuj"))
        return Przygotuj(p);
    if (a[1] == QStringLiteral("zapis"))
        return Zapis(p);
    if (a[1] == QStringLiteral("przenoszenie"))
        return Przenoszenie(p);
    if (a[1] == QStringLiteral("sprawdz"))
        return Sprawdz(p, a.size() > 3 ? a[3] : QStringLiteral("zapis"));
    return 2;
}
