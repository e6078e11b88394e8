/*
 * Holds the recipe being edited and keeps a save from silently replacing what another program
 * wrote. Opening fills dane_ and takes a print of the file's bytes in odcisk_; edits change dane_
 * and raise the flag; a save compares the file on disk with the print and, when they differ, lets
 * PytajPrzedZapisem decide. An empty sciezka_ means that no recipe is loaded, and most commands
 * stop there. While a recipe is open its main photo is tracked by the photo list, not by dane_,
 * and is copied into the data at save time. Opening and closing replace key, data and flag before
 * they emit, because receivers read them back.
 */
#include "przepisy/SesjaPrzepisu.h"

#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "przepisy/TZaladowane.h"
#include "zdjecia/TFoto.h"
#include "zdjecia/TFotosy.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Reads up to the terminating zero, so it takes only zero-terminated literals; u"" keeps the
// Polish letters independent of the narrow character encoding.
QString Tekst(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

} // namespace

// The list object is made once and never replaced, only reloaded, so this connection and the
// references given out by Fotosy() hold for the session's lifetime.
SesjaPrzepisu::SesjaPrzepisu(QObject* rodzic)
    : QObject(rodzic), fotosy_(std::make_unique<TFotosy>()) {
    connect(fotosy_.get(), &TFotosy::PokazZdjecie, this, &SesjaPrzepisu::PokazZdjecie);
}

// Defined here because the header only forward-declares TFotosy, and unique_ptr needs the complete
// type to delete it.
SesjaPrzepisu::~SesjaPrzepisu() = default;

QString SesjaPrzepisu::FolderPrzepisow() const {
    return Folder;
}

// Plain joining with no separator added: Folder has to end with one, as keys do not start with
// one.
QString SesjaPrzepisu::Baza(const QString& klucz) const {
    return FolderPrzepisow() + klucz;
}

// The only place that sets the key, so that katalog_ cannot drift from it. With '/' as separator
// "Zupy/Polskie/Barszcz" gives "Zupy/Polskie/"; a key without a separator gives lastIndexOf -1, so
// left(0), the empty folder.
void SesjaPrzepisu::UstawSciezke(const QString& klucz) {
    sciezka_ = klucz;
    katalog_ = klucz.left(klucz.lastIndexOf(QDir::separator()) + 1);
}

// Emits even when the flag keeps its value: opening, closing and saving also change what the
// commands may do, and listeners simply look again.
void SesjaPrzepisu::UstawZmieniony(bool v) {
    zmieniony_ = v && !TylkoOdczyt;
    Q_EMIT StanZmieniony();
}

QString SesjaPrzepisu::Pole(const RecipeData& dane, PoleEdytora pole) {
    switch (pole) {
    case PoleEdytora::Skladniki:
        return dane.Skladniki;
    case PoleEdytora::Tresc:
        return dane.Tresc;
    case PoleEdytora::Zrodlo:
        return dane.Zrodlo;
    case PoleEdytora::IlePorcji:
        return dane.IlePorcji;
    case PoleEdytora::IleKalorii:
        return dane.IleKalorii;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new field is not handled.
    return {};
}

void SesjaPrzepisu::ZmienPole(PoleEdytora pole, const QString& tekst) {
    switch (pole) {
    case PoleEdytora::Skladniki:
        dane_.Skladniki = tekst;
        break;
    case PoleEdytora::Tresc:
        dane_.Tresc = tekst;
        break;
    case PoleEdytora::Zrodlo:
        dane_.Zrodlo = tekst;
        break;
    case PoleEdytora::IlePorcji:
        dane_.IlePorcji = tekst;
        break;
    case PoleEdytora::IleKalorii:
        dane_.IleKalorii = tekst;
        break;
    }
    // In read-only mode the text still lands in dane_, but the flag stays down, so nothing counts
    // as waiting to be saved.
    UstawZmieniony(true);
}

void SesjaPrzepisu::UstawPoziomCeny(int poziom) {
    if (TylkoOdczyt || !Zaladowany())
        return;
    // Out-of-range levels are pulled to the nearest end: 5 becomes 2 and -1 becomes 0.
    dane_.PoziomCeny = std::clamp(poziom, 0, 2);
    Q_EMIT PoziomyZmienione();
    UstawZmieniony(true);
}

void SesjaPrzepisu::UstawPoziomCzasu(int poziom) {
    if (TylkoOdczyt || !Zaladowany())
        return;
    dane_.PoziomCzasu = std::clamp(poziom, 0, 2);
    Q_EMIT PoziomyZmienione();
    UstawZmieniony(true);
}

// Reads the file twice: the first read decides between opened, missing and failed and carries the
// error text, the second supplies the bytes for both print and fields. Unsaved edits are dropped
// without a question, so the caller asks beforehand.
SesjaPrzepisu::WynikOtwarcia SesjaPrzepisu::OtworzPrzepis(const QString& klucz, bool oznaczWczytany,
                                                          bool miniatury) {
    miniatury_ = miniatury;
    const WynikWczytania odczyt = klucz.isEmpty()
                                      ? WynikWczytania{}
                                      : WczytajPrzepis(klucz, DodawajGwiazdke, FolderPrzepisow());
    Otwarcie wynik = Otwarcie::Otwarty;
    if (odczyt.Udany()) {
        // The print and the fields come from the same bytes, so that a change written
        // between the two reads is never taken for what the editor shows.
        QByteArray bajty;
        odcisk_ = OdciskPliku::Z(SciezkaPlikuPrzepisu(klucz, FolderPrzepisow()), &bajty);
        WynikWczytania zBajtow = WczytajPrzepisZBajtow(bajty, DodawajGwiazdke);
        // If the file vanished or stopped being readable as a recipe between the two reads, the
        // first read's fields are shown; the print still describes the later state, so the next
        // check works from that.
        dane_ = zBajtow.Udany() && odcisk_.Istnieje ? zBajtow.Dane : odczyt.Dane;
        UstawSciezke(klucz);
    } else {
        // The previous recipe's key must not survive either: an edit typed now would be
        // saved over that other file.
        wynik = odczyt.Stan == WynikWczytania::Blad ? Otwarcie::Blad : Otwarcie::NieOtwarty;
        dane_ = RecipeData();
        odcisk_ = {};
        UstawSciezke(QString());
    }
    zmieniony_ = false;
    if (Zaladowane) {
        // A mark for another recipe is cleared even when oznaczWczytany is false; setting the new
        // one needs both the request and a successful opening.
        if (Zaladowane->InnyWEdytorze(klucz))
            Zaladowane->CzyscWEdytorze();
        if (oznaczWczytany && wynik == Otwarcie::Otwarty)
            Zaladowane->UstawWEdytorze(klucz);
    }
    Q_EMIT PrzepisWczytany();
    if (wynik == Otwarcie::Otwarty) {
        // Comes after PrzepisWczytany so that the fields are filled first, and takes the main
        // photo's id from the data just read.
        WczytajZdjecia(miniatury, dane_.GlownyId);
    } else {
        fotosy_->Wyczysc();
        Q_EMIT PokazZdjecie(QString(), QString());
    }
    Q_EMIT PoziomyZmienione();
    Q_EMIT StanZmieniony();
    if (wynik == Otwarcie::Blad)
        return {wynik, OpisBledu::ZTekstu(odczyt.Tekst, Tekst(u"Błąd"))};
    return {wynik, {}};
}

void SesjaPrzepisu::WczytajZdjecia(bool miniatury, int glowny) {
    // The list is read without decoding anything; the view decodes the thumbnails, so the
    // texts show at once.
    fotosy_->Zaladuj(Baza(sciezka_), false, glowny);
    // Without photos or without a main one the placeholder replaces the previous recipe's picture.
    // Otherwise the main photo is selected, but only when thumbnails were wanted.
    if (fotosy_->Ilosc() == 0 || fotosy_->GlownyId() < 0)
        Q_EMIT PokazZdjecie(QString(), QString());
    else if (miniatury)
        fotosy_->Zaznacz(fotosy_->IndeksId(fotosy_->GlownyId()));
}

// Writes the empty file first and then opens it the usual way, so the print, photo list and
// signals are set up exactly as for an existing recipe.
Wynik SesjaPrzepisu::UtworzPrzepis(const QString& klucz) {
    if (TylkoOdczyt || klucz.isEmpty())
        return Wynik::Niewykonany();
    RecipeData pusty;
    pusty.GlownyId = -2;
    if (Wynik zapis = ::ZapiszPrzepis(klucz, pusty, FolderPrzepisow()); !zapis)
        return zapis;
    WynikOtwarcia otwarcie = OtworzPrzepis(klucz);
    if (otwarcie.Stan == Otwarcie::NieOtwarty)
        return Wynik::Niewykonany();
    return otwarcie.Blad;
}

void SesjaPrzepisu::ZamknijPrzepis() {
    UstawSciezke(QString());
    odcisk_ = {};
    dane_ = RecipeData();
    zmieniony_ = false;
    if (Zaladowane)
        Zaladowane->CzyscWEdytorze();
    fotosy_->Wyczysc();
    Q_EMIT PrzepisWczytany();
    Q_EMIT PokazZdjecie(QString(), QString());
    Q_EMIT PoziomyZmienione();
    Q_EMIT StanZmieniony();
}

QString SesjaPrzepisu::PlikPrzepisu() const {
    return sciezka_.isEmpty() ? QString() : SciezkaPlikuPrzepisu(sciezka_, FolderPrzepisow());
}

// Compares contents by print, not by remembering events, so it can be called at any moment. A file
// that has come back after its absence was accepted differs from the print and counts as
// Zmieniony.
SesjaPrzepisu::StanPliku SesjaPrzepisu::SprawdzPlik() const {
    if (!Zaladowany())
        return StanPliku::Zgodny;
    const OdciskPliku teraz = OdciskPliku::Z(PlikPrzepisu());
    if (teraz == odcisk_)
        return StanPliku::Zgodny;
    // Something that cannot be read stands there (a folder, no permission): the save is
    // tried and its failure reported, as before.
    if (!teraz.Istnieje && QFileInfo::exists(PlikPrzepisu()))
        return StanPliku::Zgodny;
    return teraz.Istnieje ? StanPliku::Zmieniony : StanPliku::Usuniety;
}

void SesjaPrzepisu::PrzyjmijStanPliku() {
    if (Zaladowany())
        odcisk_ = OdciskPliku::Z(PlikPrzepisu());
}

// With nothing loaded this is a success, as there is nothing to lose; read-only mode reports
// Niewykonany instead, so a caller about to leave the recipe can tell the two apart.
Wynik SesjaPrzepisu::ZapiszPrzepis() {
    if (!Zaladowany())
        return {};
    if (TylkoOdczyt)
        return Wynik::Niewykonany();
    const StanPliku stan = SprawdzPlik();
    if (stan == StanPliku::Zgodny) {
        const Wynik zapis = Zapisz(!odcisk_.Istnieje); // kept after a deletion: made again
        // The user chose to write over what stands there; a failed try keeps that choice
        // for the next one, so the save asks no question it has already had an answer to.
        if (!zapis)
            odcisk_ = OdciskPliku::Z(PlikPrzepisu());
        return zapis;
    }
    // What another program wrote is never replaced unasked.
    const DecyzjaZapisu decyzja = PytajPrzedZapisem ? PytajPrzedZapisem(stan) : DecyzjaZapisu::Anuluj;
    switch (decyzja) {
    case DecyzjaZapisu::Nadpisz:
        // The folder is made again only when the file is gone; for a changed file it must still be
        // there.
        return Zapisz(stan == StanPliku::Usuniety);
    case DecyzjaZapisu::WczytajZDysku:
        if (stan == StanPliku::Usuniety)
            return Wynik::Niewykonany();
        return AnulujZmiany();
    case DecyzjaZapisu::ZapiszKopie:
        return ZapiszKopie();
    case DecyzjaZapisu::Anuluj:
        break;
    }
    return Wynik::Niewykonany();
}

// Writes without asking; ZapiszPrzepis has settled that question. It works on a copy of dane_, and
// the flag and print change only after a successful write, so a failure leaves the session as it
// was.
Wynik SesjaPrzepisu::Zapisz(bool odtworzFolder) {
    RecipeData dane = dane_;
    dane.GlownyId = fotosy_->GlownyId();
    const QString plik = PlikPrzepisu();
    if (odtworzFolder)
        QDir().mkpath(QFileInfo(plik).absolutePath());
    if (Wynik zapis = ::ZapiszPrzepis(sciezka_, dane, FolderPrzepisow()); !zapis)
        return zapis;
    // The print comes from the bytes meant for the file, not from reading it back: a write by
    // another program just after the save would otherwise be taken for our own.
    odcisk_ = OdciskPliku::ZBajtow(plik, TrescPlikuPrzepisu(dane));
    UstawZmieniony(false);
    return {};
}

Wynik SesjaPrzepisu::ZapiszKopie(QString* nowyKlucz) {
    if (!Zaladowany() || TylkoOdczyt)
        return Wynik::Niewykonany();
    // The recipe's folder, or the nearest one above it still on disk.
    QString katalog = katalog_;
    // Climbs one level per turn: "Zupy/Polskie/" loses its separator, then everything after the
    // previous one, leaving "Zupy/", and next the empty text, which ends the loop at the recipe
    // folder itself.
    while (!katalog.isEmpty() && !QFileInfo(FolderPrzepisow() + katalog).isDir()) {
        katalog.chop(1);
        katalog = katalog.left(katalog.lastIndexOf(QDir::separator()) + 1);
    }
    // Cut with katalog_, the recipe's real folder, since katalog may have become shorter above.
    const QString nazwa = sciezka_.mid(katalog_.size());
    QString plik;
    try {
        plik = UnikalnaNazwaPliku(FolderPrzepisow() + katalog + nazwa + Tekst(u" (kopia).txt"));
    } catch (const BladOperacji& blad) {
        return OpisBledu::ZTekstu(blad.Tekst(), Tekst(u"Błąd!"));
    }
    // The key is taken from the name actually found free. completeBaseName drops only the last
    // suffix, so dots inside a recipe's name survive: "Ciasto 1.5 (kopia).txt" gives "Ciasto 1.5
    // (kopia)".
    const QString klucz = katalog + QFileInfo(plik).completeBaseName();
    RecipeData dane = dane_;
    // The photos stay with the recipe they belong to.
    dane.GlownyId = -2;
    if (Wynik zapis = ::ZapiszPrzepis(klucz, dane, FolderPrzepisow()); !zapis)
        return zapis;
    if (nowyKlucz)
        *nowyKlucz = klucz;
    const WynikOtwarcia otwarcie = OtworzPrzepis(klucz);
    Q_EMIT ZapisanoKopie(klucz);
    return otwarcie.Blad;
}

void SesjaPrzepisu::OdswiezZdjecia() {
    if (!Zaladowany())
        return;
    const int glowny = fotosy_->GlownyId();
    // Most changes in the folder are the recipe's own saves: the strip is built again only
    // when the photo files are not the same.
    TFotosy nowe;
    // Loaded into a separate list with no connections, so the comparison disturbs neither the
    // shown photo nor the selection.
    nowe.Zaladuj(Baza(sciezka_), false, glowny);
    auto Pliki = [](const TFotosy& f) {
        QStringList wynik;
        for (const auto& foto : f.Lista())
            wynik.append(foto->PlikNaDysku());
        return wynik;
    };
    if (Pliki(nowe) == Pliki(*fotosy_))
        return;
    const int wybrany = fotosy_->Wybrany();
    // The id is remembered, not the index, because positions shift when files come or go: if ids
    // 3, 5, 7 lose 3, the selected 5 moves from index 1 to 0.
    const int wybranyId = wybrany >= 0 ? fotosy_->Lista()[static_cast<size_t>(wybrany)]->Id : -1;
    fotosy_->Zaladuj(Baza(sciezka_), false, glowny);
    if (miniatury_ && wybranyId >= 0 && fotosy_->IndeksId(wybranyId) >= 0)
        fotosy_->Zaznacz(fotosy_->IndeksId(wybranyId));
    else if (miniatury_ && fotosy_->Ilosc() > 0 && fotosy_->GlownyId() >= 0)
        fotosy_->Zaznacz(fotosy_->IndeksId(fotosy_->GlownyId()));
    else
        Q_EMIT PokazZdjecie(QString(), QString());
    Q_EMIT StanZmieniony();
}

Wynik SesjaPrzepisu::AnulujZmiany() {
    if (!Zaladowany())
        return {};
    if (Zaladowane)
        Zaladowane->CzyscWszystko();
    return OtworzPrzepis(sciezka_, true, true).Blad;
}

void SesjaPrzepisu::SciezkaZmieniona(const QString& stara, const QString& nowa) {
    // Sent before the checks below, because keepers of item keys must hear of moves that do not
    // touch the open recipe.
    if (!stara.isEmpty() && stara != nowa)
        Q_EMIT SciezkaPrzeniesiona(stara, nowa);
    if (sciezka_.isEmpty() || stara.isEmpty())
        return;
    QString klucz;
    if (sciezka_ == stara)
        klucz = nowa;
    else if (sciezka_.startsWith(stara + QDir::separator()))
        klucz = nowa + sciezka_.mid(stara.size());
    else
        return;
    // Has to run before UstawSciezke, as it asks about the old key.
    if (Zaladowane && !Zaladowane->InnyWEdytorze(sciezka_))
        Zaladowane->UstawWEdytorze(klucz);
    UstawSciezke(klucz);
    // The photo files moved with the recipe: read their new names, keeping the main photo
    // and the selection the user has.
    const int glowny = fotosy_->GlownyId();
    const int wybrany = fotosy_->Wybrany();
    const int wybranyId = wybrany >= 0 ? fotosy_->Lista()[static_cast<size_t>(wybrany)]->Id : -1;
    fotosy_->Zaladuj(Baza(sciezka_), false, glowny);
    if (miniatury_ && wybranyId >= 0 && fotosy_->IndeksId(wybranyId) >= 0)
        fotosy_->Zaznacz(fotosy_->IndeksId(wybranyId));
    else
        Q_EMIT PokazZdjecie(QString(), QString());
    Q_EMIT StanZmieniony();
}

Wynik SesjaPrzepisu::DodajObrazek(const QString& plik) {
    if (!Zaladowany() || TylkoOdczyt)
        return Wynik::Niewykonany();
    Wynik dodany = fotosy_->DodajObrazek(plik);
    // An empty list means that nothing was added, even if the call reported success, so the caller
    // still gets a failure.
    if (fotosy_->Ilosc() == 0) {
        Q_EMIT PokazZdjecie(QString(), QString());
        return dodany ? Wynik::Niewykonany() : dodany;
    }
    if (!dodany)
        return dodany;
    if (fotosy_->Ilosc() == 1)
        fotosy_->UstawGlownyPierwszy();
    fotosy_->Zaznacz(fotosy_->Ilosc());
    return {};
}

bool SesjaPrzepisu::MoznaUsunacObrazek() const {
    return Zaladowany() && !TylkoOdczyt && fotosy_->Wybrany() >= 0;
}

Wynik SesjaPrzepisu::UsunObrazek() {
    if (!MoznaUsunacObrazek())
        return Wynik::Niewykonany();
    if (Wynik usuniety = fotosy_->Usun(fotosy_->Wybrany()); !usuniety)
        return usuniety;
    if (fotosy_->Ilosc() == 0) {
        Q_EMIT PokazZdjecie(QString(), QString());
        return {};
    }
    // After the last photo of the list its neighbour above shows, never the deleted one.
    const int nastepny = fotosy_->Wybrany() >= 0 ? fotosy_->Wybrany() : fotosy_->Ilosc() - 1;
    fotosy_->Zaznacz(nastepny);
    return {};
}

void SesjaPrzepisu::UstawObrazekJakoGlowny() {
    if (!Zaladowany() || TylkoOdczyt || fotosy_->Wybrany() < 0)
        return;
    // Only the photo list changes here; Zapisz reads the main photo's id from it, so raising the
    // flag is enough to get the choice written.
    fotosy_->UstawGlowny(fotosy_->Wybrany());
    UstawZmieniony(true);
}

void SesjaPrzepisu::WylaczObrazekGlowny() {
    if (!Zaladowany() || TylkoOdczyt)
        return;
    fotosy_->UstawGlowny(-1);
    UstawZmieniony(true);
}
