#include "czytanie/DrukIEksport.h"
#include "OknoTestowe.h"
#include "czytanie/DrukowanieStrony.h"
#include "czytanie/ObslugaCzytania.h"
#include "drzewo/KontrolerDrzewa.h"
#include "drzewo/ModelDrzewa.h"
#include "edytor/EdytorPrzepisu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "ustawienia/FolderyDanych.h"
#include "ustawienia/ModelUstawien.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

QString Natywna(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

// A cookbook with Zupy/Rosół and its two photos, the main window on it, Rosół selected.
struct KsiazkaTestu : OknoNaKsiazce {
    QString rosol = QStringLiteral("Zupy") + QDir::separator() + T(u"Rosół");
    // Where the export dialog started, and the file the "user" picks there.
    QString zaproponowany;
    QString wybrany;

    KsiazkaTestu() { Otworz(true); }
    void Otworz(bool przepisy) {
        Utworz();
        if (przepisy) {
            QDir().mkpath(KsiazkaOkna().przepisy + QStringLiteral("Zupy"));
            RecipeData dane;
            dane.Skladniki = QStringLiteral("*kura");
            dane.Tresc = QStringLiteral("Gotować [img2] długo.");
            dane.GlownyId = 0;
            QVERIFY(ZapiszPrzepis(rosol, dane, KsiazkaOkna().przepisy));
            Zdjecie(0, Qt::darkYellow);
            Zdjecie(2, Qt::darkGreen);
        }
        QVERIFY(Pokaz());
        Wybierz();
        okno->Czytanie().Drukowanie().ZapytajOPlik = [this](const QString& p) {
            zaproponowany = p;
            return wybrany;
        };
    }
    void Wybierz() {
        okno->Drzewo().WczytajDrzewo(QString());
        KontrolerDrzewa& d = okno->Drzewo();
        d.Wybierz(d.Model().Drzewo().ZnajdzSciezke(rosol, WezelPrzepis));
    }
    void Zdjecie(int numer, QColor kolor) const {
        QImage obraz(64, 48, QImage::Format_RGB32);
        obraz.fill(kolor);
        QVERIFY(obraz.save(KsiazkaOkna().przepisy + rosol + QStringLiteral("_!picId!%1.jpg").arg(numer),
                           "jpeg"));
    }
    QString Status() const {
        return okno->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text();
    }
    static QStringList Zdjecia(const QString& folder) {
        return QDir(folder + QStringLiteral("/pic_files")).entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

class TestEksportIWydruk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The export dialog starts in the documents folder, then in the folder of the last
    // export that succeeded (also after a restart), never in the temporary print folder; a
    // success says so with the file's name and offers to open its folder.
    void FolderEksportuISukces() {
        KsiazkaTestu k;
        const QString cel = k.platforma.Korzen() + QStringLiteral("Eksporty");
        QVERIFY(QDir().mkpath(cel));
        k.wybrany = cel + T(u"/Rosół.html");
        k.komunikaty.Odpowiedzi = {mrYes};
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(k.zaproponowany, Natywna(k.platforma.Dokumenty) + QDir::separator() + T(u"Rosół.html"));
        QVERIFY(!k.zaproponowany.startsWith(KsiazkaOkna().wydruk));
        QVERIFY(QFile::exists(k.wybrany));
        QCOMPARE(k.Status(), T(u"Wyeksportowano do pliku „Rosół.html”."));
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        QCOMPARE(k.komunikaty.Pokazane[0].Rodzaj, rkInfo);
        QVERIFY(k.komunikaty.Pokazane[0].Tekst.contains(T(u"„Rosół.html”")));
        QVERIFY(k.komunikaty.Pokazane[0].Tekst.contains(Natywna(cel)));
        // Yes opens the folder.
        QCOMPARE(k.platforma.Otwarte, QStringList{Natywna(cel)});

        k.okno->Akcje().acEksportujWszystkie->trigger();
        QCOMPARE(k.zaproponowany, Natywna(cel) + QDir::separator() + QStringLiteral("Przepisy.html"));

        // The folder lasts to the next start.
        k.okno->close();
        k.Otworz(false);
        k.wybrany.clear();
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(k.zaproponowany, Natywna(cel) + QDir::separator() + T(u"Rosół.html"));
    }

    // A failed export says what, where and why, names no success, and the dialog then
    // offers a folder that exists; a folder that is gone gives way to the nearest one above.
    void NieudanyEksportMowiGdzieIDlaczego() {
        KsiazkaTestu k;
        const QString brak = k.platforma.Korzen() + QStringLiteral("brak/folderu");
        k.wybrany = brak + QStringLiteral("/x.html");
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(k.komunikaty.Pokazane.size(), 1);
        const OpisKomunikatu& blad = k.komunikaty.Pokazane[0];
        QCOMPARE(blad.Rodzaj, rkBlad);
        const QStringList wiersze = blad.Tekst.split(QLatin1Char('\n'));
        QCOMPARE(wiersze.value(0), T(u"Błąd podczas zapisu pliku!"));
        QCOMPARE(wiersze.value(1), QStringLiteral("Plik: ") + Natywna(k.wybrany));
        QCOMPARE(wiersze.value(2), T(u"Folder „") + Natywna(brak) + T(u"” nie istnieje."));
        QVERIFY(!k.Status().contains(QStringLiteral("Wyeksportowano")));

        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(QFileInfo(k.zaproponowany).absolutePath(), QFileInfo(k.platforma.Dokumenty).absoluteFilePath());

        const QString stary = k.platforma.Korzen() + QStringLiteral("stary/podfolder");
        QVERIFY(QDir().mkpath(stary));
        k.wybrany = stary + QStringLiteral("/a.html");
        k.komunikaty.Odpowiedzi = {mrNo};
        k.okno->Akcje().acEksportujWybrane->trigger();
        QVERIFY(QDir(stary).removeRecursively());
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(QFileInfo(k.zaproponowany).absolutePath(),
                 QDir::cleanPath(k.platforma.Korzen() + QStringLiteral("stary")));
    }

    // Exporting again into the same place reuses the photos already in "pic_files" when
    // their bytes are the same; a photo that changed is copied anew.
    void PonownyEksportUzywaTychSamychZdjec() {
        KsiazkaTestu k;
        const QString cel = k.platforma.Korzen() + QStringLiteral("Eksport");
        QVERIFY(QDir().mkpath(cel));
        k.wybrany = cel + T(u"/Rosół.html");
        const QString dokument = k.wybrany;
        for (int i = 0; i < 3; ++i) {
            k.komunikaty.Odpowiedzi = {mrNo};
            k.okno->Akcje().acEksportujWybrane->trigger();
            QCOMPARE(KsiazkaTestu::Zdjecia(cel).size(), 2);
        }
        QFile f(dokument);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (const QString& zdjecie : KsiazkaTestu::Zdjecia(cel))
            QVERIFY2(html.contains(QStringLiteral("pic_files/") + zdjecie), qPrintable(zdjecie));

        k.Zdjecie(2, Qt::red);
        k.komunikaty.Odpowiedzi = {mrNo};
        k.okno->Akcje().acEksportujWybrane->trigger();
        QCOMPARE(KsiazkaTestu::Zdjecia(cel).size(), 3);
    }

    // Printing needs no other program: the page is written and the print dialog asks, even
    // where nothing could open the page; cancelled, nothing is opened and nothing is said.
    void WydrukBezProgramuIdzieDoDialogu() {
        KsiazkaTestu k;
        k.platforma.Otwiera = false;
        int pytania = 0;
        k.okno->Czytanie().Drukowanie().Wydruk().ZapytajODruk = [&pytania](QPrinter&) {
            ++pytania;
            return DrukowanieStrony::Odpowiedz::Anuluj;
        };
        k.okno->Akcje().acDrukujWybrane->trigger();
        QCOMPARE(pytania, 1);
        QVERIFY(QFileInfo::exists(KsiazkaOkna().wydruk + QStringLiteral("printtemp.html")));
        QVERIFY(k.platforma.Otwarte.isEmpty());
        QVERIFY(k.komunikaty.Pokazane.isEmpty());
    }

    // The photo dialog starts in the pictures folder, then where the last photos came from
    // (also after a restart); never in the program's folder, the current one.
    void FolderZdjec() {
        KsiazkaTestu k;
        QCOMPARE(k.okno->Edytor().FolderNaZdjecia(), Natywna(k.platforma.Obrazy));
        QVERIFY(!k.okno->Edytor().FolderNaZdjecia().startsWith(
            Natywna(k.platforma.FolderProgramu())));
        const QString skad = k.platforma.Korzen() + QStringLiteral("Aparat");
        QVERIFY(QDir().mkpath(skad));
        QImage obraz(40, 30, QImage::Format_RGB32);
        obraz.fill(Qt::blue);
        QVERIFY(obraz.save(skad + QStringLiteral("/kura.png")));
        k.okno->Edytor().UstawWyborObrazkow(
            [&](QWidget*, const QString&, const QString&) {
                return QStringList{skad + QStringLiteral("/kura.png")};
            });
        k.okno->Akcje().acDodajObrazek->trigger();
        QCOMPARE(k.okno->Edytor().FolderNaZdjecia(), Natywna(skad));
        k.okno->close();
        k.Otworz(false);
        QCOMPARE(k.okno->Edytor().FolderNaZdjecia(), Natywna(skad));
    }
};

QTEST_MAIN(TestEksportIWydruk)
#include "tst_eksport_wydruk.moc"
