/*
 * Finds, records and prepares the folders of the user's data. UstalFoldery takes the data root
 * from a small XML file, or the default place under the application data, and hands it to
 * PrzygotujKsiazke, which creates the subfolders, picks a writable print folder and fills the
 * Ksiazka. ZapiszKonfiguracjeFolderow edits the same XML and checks the new content with the
 * reader before touching the disk. SprawdzFolderKsiazki only inspects a folder and creates
 * nothing. Troubles travel as Wynik values, except that CzyFolderZapisywalny can throw.
 */
#include "ustawienia/FolderyDanych.h"

#include "Platforma.h"
#include "pliki/ZapisAtomowy.h"
#include "teksty/BladOperacji.h"
#include "teksty/TPhraseList.h"
#include "teksty/TekstPomocniczy.h"
#include "teksty/Zasoby.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QChar Separator = QDir::separator();

QString BladXml(const QString& tekst) {
    return tekst.isEmpty() ? QStringLiteral("Błąd!") : tekst;
}

OpisBledu BladKonfiguracji(const QString& tekst) {
    return OpisBledu::ZTekstu(BladXml(tekst), QStringLiteral("Błąd"));
}

// Looks at direct children only. A null parent has no children and gives a null element, so
// lookups can be chained without testing each level.
QDomElement DzieckoOnazwie(const QDomElement& rodzic, const QString& nazwa) {
    for (QDomNode n = rodzic.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && n.toElement().tagName() == nazwa)
            return n.toElement();
    return {};
}

QString ZlaSciezka(const QString& folder) {
    return QStringLiteral("Ścieżki folderu danych nie da się zapisać w pliku %1, bo zawiera znaki "
                          "sterujące albo odstępy na początku lub na końcu: %2")
        .arg(QString::fromUtf16(NazwaPlikuKonfiguracjiFolderow), folder);
}

// Copies a tree without overwriting, keeping the files' times; stops at the first failure.
Wynik KopiujDrzewo(const QString& zrodlo, const QString& cel) {
    if (!QDir().mkpath(cel))
        return OpisBledu::ZTekstu(QStringLiteral("Nie można utworzyć folderu ") + cel);
    // Hidden entries have to be asked for; AllEntries alone leaves them out.
    QDirIterator it(zrodlo, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir baza(zrodlo);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        const QFileInfo info = it.fileInfo();
        // The path below the source is repeated below the target: with the source /a/graf, the
        // file /a/graf/x/1.png goes to x/1.png under cel.
        const QString docelowa = QDir(cel).filePath(baza.relativeFilePath(sciezka));
        if (info.isDir()) {
            if (!QDir().mkpath(docelowa))
                return OpisBledu::ZTekstu(QStringLiteral("Nie można utworzyć folderu ") + docelowa);
            continue;
        }
        if (QFileInfo::exists(docelowa))
            continue;
        QFile plik(sciezka);
        if (!plik.copy(docelowa))
            return OpisBledu::ZTekstu(plik.errorString());
        QFile kopia(docelowa);
        // The copy has to be open for its time to be set. When it cannot be opened, it keeps its
        // new time and the copying goes on.
        if (kopia.open(QIODevice::ReadWrite)) {
            kopia.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
            kopia.close();
        }
    }
    return {};
}

// A new user gets the shipped styles to choose from; a style already there is kept.
void DodajStyleDomyslne(const QString& folderStylow) {
    const QDir style(folderStylow);
    // A single style left in the folder is enough to stop here, so styles the user deleted do not
    // return while any other remains.
    if (!style.entryList({QStringLiteral("*.css")}, QDir::Files).isEmpty())
        return;
    const QDir dostarczone(FolderZasobow() + QStringLiteral("Style"));
    for (const QString& nazwa : dostarczone.entryList({QStringLiteral("*.css")}, QDir::Files)) {
        const QString cel = style.filePath(nazwa);
        if (!QFileInfo::exists(cel))
            QFile::copy(dostarczone.filePath(nazwa), cel);
    }
}

} // namespace

QString FolderSpecjalny(RodzajFolderuSpecjalnego rodzaj) {
    switch (rodzaj) {
    case RodzajFolderuSpecjalnego::DaneAplikacji:
        return Platforma::Biezaca().FolderDanychUzytkownika();
    }
    return {};
}

QString ZakonczUkosnikiem(const QString& sciezka) {
    // An empty path stays empty, since a separator alone would name the root folder.
    if (sciezka.isEmpty() || sciezka.endsWith(Separator))
        return sciezka;
    return sciezka + Separator;
}

QString FolderUzytkownika(const QString& token, const QString& podfolder) {
    const QString folder = token == QStringLiteral("$User")
                               ? FolderSpecjalny(RodzajFolderuSpecjalnego::DaneAplikacji)
                               : token;
    return ZakonczUkosnikiem(ZakonczUkosnikiem(folder) + podfolder);
}

bool CzyFolderZapisywalny(const QString& folder) {
    // An empty folder means the working folder.
    const QString baza = ZakonczUkosnikiem(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString probka;
    for (int n = 0; n < 1000; ++n) {
        const QString nazwa =
            baza + QStringLiteral("chk") + QString::number(n) + QStringLiteral(".tmp");
        if (!QFileInfo::exists(nazwa)) {
            probka = nazwa;
            break;
        }
    }
    // Nothing here catches this, so it also passes through PrzygotujFolder and PrzygotujKsiazke to
    // their callers.
    if (probka.isEmpty())
        throw BladOperacji(QStringLiteral("Cannot check if directory is writable! ") + baza);
    QFile plik(probka);
    // Exclusive create: two processes never share one probe file.
    if (!plik.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return false;
    plik.close();
    plik.remove();
    return true;
}

bool PrzygotujFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return CzyFolderZapisywalny(folder);
    if (!QDir().mkpath(folder))
        return false;
    return CzyFolderZapisywalny(folder);
}

QString PlikKonfiguracjiFolderow() {
    return Platforma::Biezaca().FolderKonfiguracjiProgramu() +
           QString::fromUtf16(NazwaPlikuKonfiguracjiFolderow);
}

bool OdczytajKonfiguracjeFolderow(const QByteArray& xml, QString& folder, QString& blad) {
    folder.clear();
    blad.clear();
    QDomDocument dokument;
    QString tekst;
    int wiersz = 0;
    int kolumna = 0;
    if (!dokument.setContent(xml, &tekst, &wiersz, &kolumna)) {
        // The position follows the parser's text as line and column, for example (3:7).
        blad = tekst + QStringLiteral(" (") + QString::number(wiersz) + QLatin1Char(':') +
               QString::number(kolumna) + QLatin1Char(')');
        return false;
    }
    // The root element's name is not looked at.
    const QDomElement sciezki = DzieckoOnazwie(dokument.documentElement(), QStringLiteral("paths"));
    // When either element is missing, the text is empty and the call still succeeds;
    // WczytajKonfiguracjeFolderow then keeps the default place.
    const QDomElement korzen = DzieckoOnazwie(sciezki, QStringLiteral("user_files_root"));
    folder = Przytnij(korzen.text());
    return true;
}

bool UtworzKonfiguracjeFolderow(const QByteArray& poprzednia, const QString& folder,
                                QByteArray& wynik, QString& blad) {
    wynik.clear();
    blad.clear();
    // XML cannot carry most control characters, and the reader trims the value: such a
    // path would come back as another folder or not at all.
    const bool sterujace =
        std::any_of(folder.begin(), folder.end(), [](QChar z) { return z.unicode() < 0x20; });
    if (sterujace || Przytnij(folder) != folder) {
        blad = ZlaSciezka(folder);
        return false;
    }
    QDomDocument dokument;
    // Empty earlier content is not parsed, as it would be refused as XML; the document then has no
    // root and gets one below.
    if (!poprzednia.isEmpty() && !dokument.setContent(poprzednia, &blad)) {
        if (blad.isEmpty())
            blad = QStringLiteral("Błąd!");
        return false;
    }
    QDomElement korzen = dokument.documentElement();
    if (korzen.isNull()) {
        korzen = dokument.createElement(QStringLiteral("cfg"));
        dokument.appendChild(korzen);
    }
    korzen.setTagName(QStringLiteral("cfg"));
    // Returns the existing child or appends a new one, so other entries of the earlier content
    // survive. QDomElement is a handle to a shared node, so the parent passed by value still
    // changes the document.
    auto dziecko = [&](QDomElement rodzic, const QString& nazwa) {
        QDomElement e = DzieckoOnazwie(rodzic, nazwa);
        if (e.isNull()) {
            e = dokument.createElement(nazwa);
            rodzic.appendChild(e);
        }
        return e;
    };
    QDomElement wpis =
        dziecko(dziecko(korzen, QStringLiteral("paths")), QStringLiteral("user_files_root"));
    // The old text must go first: reading joins all text in the element, so a former /a followed
    // by /b would come back as /a/b.
    while (!wpis.firstChild().isNull())
        wpis.removeChild(wpis.firstChild());
    // An empty folder leaves the entry empty, which the reader reports as no recorded root.
    if (!folder.isEmpty())
        wpis.appendChild(dokument.createTextNode(folder));
    const QByteArray tresc = dokument.toByteArray(2);
    // Only what reads back is written.
    QString odczytany;
    QString bladOdczytu;
    if (!OdczytajKonfiguracjeFolderow(tresc, odczytany, bladOdczytu) || odczytany != folder) {
        blad = ZlaSciezka(folder);
        return false;
    }
    wynik = tresc;
    return true;
}

Wynik WczytajKonfiguracjeFolderow(QString& dane) {
    // Set before anything can fail, so each early return below leaves a usable path in dane.
    dane = ZakonczUkosnikiem(
        FolderUzytkownika(QStringLiteral("$User"), QStringLiteral("Tarvel Przepisy")));
    const QString sciezka = PlikKonfiguracjiFolderow();
    if (!QFileInfo::exists(sciezka))
        return {};
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return BladKonfiguracji(plik.errorString());
    QString wartosc;
    QString blad;
    if (!OdczytajKonfiguracjeFolderow(plik.readAll(), wartosc, blad))
        return BladKonfiguracji(sciezka + QStringLiteral(": ") + blad);
    if (!wartosc.isEmpty())
        dane = ZakonczUkosnikiem(wartosc);
    return {};
}

Wynik ZapiszKonfiguracjeFolderow(const QString& dane) {
    const QString sciezka = PlikKonfiguracjiFolderow();
    QByteArray poprzednia;
    if (QFileInfo::exists(sciezka)) {
        QFile plik(sciezka);
        // An existing file that cannot be read stops the save; going on with empty content would
        // lose its other entries.
        if (!plik.open(QIODevice::ReadOnly))
            return BladKonfiguracji(plik.errorString());
        poprzednia = plik.readAll();
    }
    QByteArray tresc;
    QString blad;
    if (!UtworzKonfiguracjeFolderow(poprzednia, dane, tresc, blad))
        return BladKonfiguracji(blad);
    // A failure here is not tested, because opening the file below then fails and reports it.
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    ZapisAtomowy plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return BladKonfiguracji(plik.errorString());
    if (plik.write(tresc) != tresc.size()) {
        // Taken before cancelWriting, so that the text reported is that of the failed write.
        const QString tekst = plik.errorString();
        plik.cancelWriting();
        return BladKonfiguracji(tekst);
    }
    if (!plik.commit())
        return BladKonfiguracji(plik.errorString());
    return {};
}

QString TymczasowyFolderWydruku() {
    // The folder name is appended directly, so FolderTymczasowy has to end with a separator.
    const QString temp = Platforma::Biezaca().FolderTymczasowy();
    return ZakonczUkosnikiem(ZakonczUkosnikiem(temp + QStringLiteral("Tarvel Przepisy")) +
                             QStringLiteral("Print"));
}

Wynik UstalFoldery(Ksiazka& ksiazka) {
    // A folder config that cannot be read is reported, and the default place is used.
    Wynik wynik;
    QString dane;
    const Wynik konfiguracja = WczytajKonfiguracjeFolderow(dane);
    for (const OpisBledu& blad : konfiguracja.Bledy())
        wynik.Uwaga(blad);
    if (!QFileInfo(dane).isDir())
        QDir().mkdir(dane);
    return wynik.Dolacz(PrzygotujKsiazke(dane, ksiazka));
}

Wynik PrzygotujKsiazke(const QString& dane, Ksiazka& ksiazka) {
    Wynik wynik;
    // All work is done on a local value, so the caller's ksiazka stays as it was when no print
    // folder can be used.
    Ksiazka k = Ksiazka::ZFolderu(dane);
    // Kept because k.wydruk may be replaced below, while the graf folder to copy lies under the
    // first path.
    const QString pierwszyWydruk = k.wydruk;
    if (!PrzygotujFolder(k.wydruk)) {
        k.wydruk = TymczasowyFolderWydruku();
        if (PrzygotujFolder(k.wydruk)) {
            const QString graf = pierwszyWydruk + QStringLiteral("graf");
            const QString grafTymczasowy = k.wydruk + QStringLiteral("graf");
            // Copied only while the temporary folder has no graf of its own, so a later start does
            // not repeat the work. Failures to copy become notices and do not stop the start.
            if (QFileInfo(graf).isDir() && !QFileInfo(grafTymczasowy).isDir()) {
                const Wynik kopia = KopiujDrzewo(graf, grafTymczasowy);
                for (const OpisBledu& blad : kopia.Bledy())
                    wynik.Uwaga(blad);
            }
        } else {
            return wynik.Potem(
                OpisBledu::ZFrazy(QStringLiteral("useWritableTempFolder"), {k.wydruk}));
        }
    }

    if (!QFileInfo(k.style).isDir())
        QDir().mkdir(k.style);
    // Tested again because mkdir may have failed, and the styles need a folder to go into.
    if (QFileInfo(k.style).isDir())
        DodajStyleDomyslne(k.style);
    if (!QFileInfo(k.przepisy).isDir())
        QDir().mkdir(k.przepisy);
    ksiazka = k;
    return wynik;
}

Wynik SprawdzFolderKsiazki(const QString& dane) {
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(QDir(dane).absolutePath()));
    const QFileInfo korzen(folder);
    // QDir resolves an empty path to the working folder, which exists, so an empty dane has to be
    // caught by its own test.
    if (dane.trimmed().isEmpty() || !korzen.isDir())
        return OpisBledu::ZFrazy(QStringLiteral("bookMissing"), {folder});
    const QFileInfo przepisy(Ksiazka::ZFolderu(folder).przepisy);
    // On Unix a folder needs the execute permission before anything inside it can be reached, so
    // being readable is not enough.
    const auto czytelny = [](const QFileInfo& f) {
        return f.isReadable() && f.isExecutable() && QDir(f.filePath()).isReadable();
    };
    // A missing recipe folder is accepted, since PrzygotujKsiazke creates it; a plain file of that
    // name is refused.
    if (!czytelny(korzen) || (przepisy.exists() && (!przepisy.isDir() || !czytelny(przepisy))))
        return OpisBledu::ZFrazy(QStringLiteral("bookUnreadable"), {folder});
    return {};
}
