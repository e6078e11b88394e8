/*
 * Makes a PDF in steps driven by the web engine's answers. Rozpocznij checks the target, Przebieg
 * writes the HTML and has it printed, and Wydrukowany either prints again with the page numbers
 * just found or passes the bytes to Zapisz. strony_ carries those numbers from one print to the
 * next. Success, failure and stopping all end in Zakoncz, which emits Koniec.
 */
#include "pdf/TworzeniePdf.h"

#include "html/TDruk.h"
#include "pdf/CzytnikPdf.h"
#include "pdf/RenderowaniePdf.h"
#include "pdf/UzupelnieniePdf.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Page numbers of the contents settle in the second print; more are a safety net only.
constexpr int NajwiecejPrzebiegow = 4;

} // namespace

// The members depend on their order in the header: dokument_ is built from drzewo_ and zadanie_,
// druk_ from zadanie_. The parameter zadanie is already moved from by then, so only zadanie_ is
// read.
TworzeniePdf::TworzeniePdf(const DrzewoPrzepisow& drzewo, Zadanie zadanie, QObject* rodzic)
    : QObject(rodzic), drzewo_(drzewo), zadanie_(std::move(zadanie)),
      dokument_(drzewo_, zadanie_.Wezly), druk_(std::make_unique<TDruk>(zadanie_.Zrodlo)),
      silnik_(new RenderowaniePdf(this)) {
    druk_->RodzajStylu = 0;
    druk_->KopiujObrazki = false;
    druk_->StylDruku = zadanie_.StylDruku;
    druk_->DodawajGwiazdke = zadanie_.DodawajGwiazdke;
}

// Defined here, where TDruk and QTemporaryDir are complete types, as their unique_ptrs need for
// deleting.
TworzeniePdf::~TworzeniePdf() = default;

OpisBledu TworzeniePdf::BladZapisuPdf(const QString& plik, const QString& powod) {
    // The full stop is added here, so the reasons are passed without one: "folder nie istnieje"
    // ends the message as "…”: folder nie istnieje."
    return OpisBledu::ZTekstu(QString::fromUtf16(u"Nie udało się zapisać pliku PDF „") +
                                  QDir::toNativeSeparators(plik) + QString::fromUtf16(u"”: ") +
                                  powod + QLatin1Char('.'),
                              QStringLiteral("Błąd"));
}

QString TworzeniePdf::AutorDomyslny() {
    // An unset variable and an empty one are treated alike: the next name is tried.
    for (const char* zmienna : {"USER", "USERNAME"}) {
        const QString nazwa = qEnvironmentVariable(zmienna);
        if (!nazwa.isEmpty())
            return nazwa;
    }
    return QStringLiteral("Tarvel Przepisy");
}

// A failed check emits Koniec before this returns, so connect to the signal first.
void TworzeniePdf::Rozpocznij() {
    trwa_ = true;
    przebieg_ = 0;
    strony_.clear();
    // The target's folder is checked first, so a wrong place is said before the work.
    const QFileInfo cel(zadanie_.Plik);
    const QFileInfo folder(cel.absolutePath());
    if (!folder.isDir()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik, QStringLiteral("folder nie istnieje")));
        return;
    }
    if (!folder.isWritable()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik, QStringLiteral("brak prawa zapisu w folderze")));
        return;
    }
    // A file cannot be renamed over a folder, so this would otherwise fail only after all the
    // printing.
    if (cel.isDir()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik, QStringLiteral("pod tą nazwą jest folder")));
        return;
    }
    // Holds the HTML between prints; Zakoncz deletes it with its contents.
    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik,
                              QStringLiteral("nie można utworzyć folderu tymczasowego")));
        return;
    }
    Przebieg();
}

void TworzeniePdf::Przebieg() {
    ++przebieg_;
    Q_EMIT Postep(przebieg_ == 1
                      ? QStringLiteral("Tworzenie PDF: układanie stron…")
                      : QString::fromUtf16(u"Tworzenie PDF: numery stron w spisie treści…"));
    const QString html = folder_->filePath(QStringLiteral("ksiazka.html"));
    // In the first print strony_ is empty, so the contents have no page numbers to show yet.
    const Wynik zapisany = dokument_.Zapisz(*druk_, html, strony_, zadanie_.Dzien);
    if (!zapisany) {
        Zakoncz(zapisany);
        return;
    }
    silnik_->Renderuj(html, zadanie_.Zrodlo.przepisy, [this](const QByteArray& pdf, const QString& blad) {
        Wydrukowany(pdf, blad);
    });
}

void TworzeniePdf::Wydrukowany(const QByteArray& pdf, const QString& blad) {
    if (!trwa_)
        return;
    if (pdf.isEmpty()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik, blad));
        return;
    }
    CzytnikPdf czytnik(pdf);
    if (!czytnik.Wczytaj()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik,
                              QStringLiteral("silnik stron dał nieczytelny PDF: ") + czytnik.Blad()));
        return;
    }
    QHash<QByteArray, int> strony;
    // Strona counts from zero, the contents from one: Strona 0 becomes page 1.
    for (auto it = czytnik.Cele().cbegin(); it != czytnik.Cele().cend(); ++it)
        strony.insert(it.key(), it->Strona + 1);
    // A book prints again until its contents name the pages the entries lie on.
    if (dokument_.Ksiazka() && strony != strony_ && przebieg_ < NajwiecejPrzebiegow) {
        // The first print finds, say, an entry on page 5 while strony_ is empty, so the book is
        // printed with 5. If the second print finds 5 again, the maps are equal and it is saved. A
        // fourth print is saved even if its numbers still differ.
        strony_ = std::move(strony);
        Przebieg();
        return;
    }
    Q_EMIT Postep(QStringLiteral("Tworzenie PDF: zapis pliku…"));
    UzupelnienieDokumentu u;
    u.Tytul = dokument_.Tytul();
    u.Autor = zadanie_.Autor;
    u.Tworca = QStringLiteral("Tarvel Przepisy");
    u.Zakladki = dokument_.Zakladki();
    // The additions come as separate bytes, written after the engine's own, which stay unchanged.
    Zapisz(pdf, UzupelnijPdf(czytnik, u));
}

void TworzeniePdf::Zapisz(const QByteArray& pdf, const QByteArray& dopisek) {
    // Written beside the target under another name and renamed into place at the end.
    QSaveFile plik(zadanie_.Plik);
    if (!plik.open(QIODevice::WriteOnly)) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik, plik.errorString()));
        return;
    }
    // A short write counts as failure, and after one the second part is not tried.
    if (plik.write(pdf) != pdf.size() || plik.write(dopisek) != dopisek.size()) {
        const QString powod = plik.errorString();
        // The reason is read first; after cancelWriting the older file of that name is left alone.
        plik.cancelWriting();
        Zakoncz(BladZapisuPdf(zadanie_.Plik,
                              QString::fromUtf16(u"zapis się nie powiódł (czy jest miejsce na "
                                                 u"dysku?): ") + powod));
        return;
    }
    if (!plik.commit()) {
        Zakoncz(BladZapisuPdf(zadanie_.Plik,
                              QString::fromUtf16(u"zapis się nie powiódł (czy jest miejsce na "
                                                 u"dysku?): ") + plik.errorString()));
        return;
    }
    Zakoncz({});
}

void TworzeniePdf::Przerwij() {
    if (!trwa_)
        return;
    // The engine drops its callback first, so no print can arrive after Koniec.
    silnik_->Przerwij();
    Zakoncz(Wynik::Niewykonany());
}

void TworzeniePdf::Zakoncz(const Wynik& w) {
    // The state is cleared before the signal, so whoever receives Koniec sees a finished run and
    // Trwa() false.
    trwa_ = false;
    folder_.reset();
    Q_EMIT Koniec(w);
}

Wynik TworzeniePdf::Utworz(const DrzewoPrzepisow& drzewo, Zadanie zadanie) {
    TworzeniePdf t(drzewo, std::move(zadanie));
    QEventLoop petla;
    Wynik wynik = Wynik::Niewykonany();
    bool koniec = false;
    QObject::connect(&t, &TworzeniePdf::Koniec, &petla, [&](const Wynik& w) {
        wynik = w;
        koniec = true;
        petla.quit();
    });
    t.Rozpocznij();
    // When Rozpocznij fails at once, Koniec has already come. A quit() before exec() has no
    // effect, so entering the loop then would wait forever.
    if (!koniec)
        petla.exec();
    return wynik;
}
