/*
 * Keeps the ordered list of a recipe's photos in step with their files on disk and tells a view
 * about changes through signals. The selection is held as a position in the list, but the main
 * photo as its number, so sorting does not disturb the main photo. Each photo also stores its own
 * position, which ZaznaczFoto and IndeksId rely on; Przenumeruj therefore has to run after entries
 * are moved or removed.
 */
#include "zdjecia/TFotosy.h"

#include "zdjecia/NazwyZdjec.h"
#include "zdjecia/Obrazki.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace {

const QString Znacznik = QString::fromUtf16(ZnacznikNumeruZdjecia);

} // namespace

TFotosy::TFotosy(QObject* rodzic) : QObject(rodzic) {}

TFotosy::~TFotosy() = default;

// Sends no signal, so that the caller can announce the change once its new state is complete. The
// base name stays.
void TFotosy::UsunWpisy() {
    lista_.clear();
    wybrany_ = -1;
    glownyId_ = -2;
}

void TFotosy::Wyczysc() {
    UsunWpisy();
    Q_EMIT ListaZmieniona();
}

void TFotosy::Zaladuj(const QString& baza, bool miniatury, int glowny) {
    QString pokazac;
    bool pokazPusty = false;
    {
        // The view rebuilds once, at the end.
        const QSignalBlocker blokada(this);
        UsunWpisy();
        baza_ = baza;
        // The number from the name's own end: a recipe name may hold the marker too.
        for (const ZdjeciePrzepisu& zdjecie : ZdjeciaPrzepisu(baza))
            if (zdjecie.Numer >= 0)
                DodajPlik(zdjecie.Plik, zdjecie.Numer, miniatury);
        // Comes before the main photo is looked up, because IndeksId returns stored positions and
        // the sort changes them.
        Sortuj();
        if (wybrany_ >= Ilosc())
            wybrany_ = -1;
        if (!lista_.empty()) {
            // -1 is the user's choice of no main photo and is kept. Another negative number, or a
            // number not in the list, falls back to the first photo: with photos 0, 3 and 7,
            // glowny 3 gives position 1 and glowny 5 gives position 0.
            if (glowny == -1) {
                glownyId_ = -1;
                pokazPusty = true;
            } else {
                int pozycja = glowny < 0 ? 0 : IndeksId(glowny);
                if (pozycja < 0)
                    pozycja = 0;
                glownyId_ = lista_[pozycja]->Id;
                if (miniatury)
                    wybrany_ = pozycja;
            }
        }
    }
    // The blocker ended with its scope, so signals pass again. The list is announced first, and
    // the large picture after it.
    Q_EMIT ListaZmieniona();
    if (pokazPusty)
        Q_EMIT PokazZdjecie(QString(), QString());
    else if (wybrany_ >= 0)
        Q_EMIT PokazZdjecie(lista_[wybrany_]->Plik, Podpis());
}

bool TFotosy::DodajPlik(const QString& plik, int numer, bool miniatura) {
    if (numer < 0)
        numer = IdZNazwy(plik);
    if (numer < 0)
        return false;
    auto foto = std::make_unique<TFoto>(Ilosc());
    // Set before the thumbnail is made, because WczytajMiniature draws the number into the label.
    foto->Id = numer;
    // A failed thumbnail does not stop the adding: the entry keeps its file name on disk, so Usun
    // can still delete the photo.
    if (miniatura)
        foto->WczytajMiniature(plik);
    else
        foto->UstawPlik(plik);
    lista_.push_back(std::move(foto));
    Q_EMIT FotoDodane(Ilosc() - 1);
    return true;
}

Wynik TFotosy::DodajObrazek(const QString& zrodlo) {
    const QString cel = NastepnaNazwa();
    if (cel.isEmpty())
        return OpisBledu::ZTekstu(
            QStringLiteral("Nie można dodać kolejnego zdjęcia: ten przepis ma już zdjęcie "
                           "o największym możliwym numerze (img%1).")
                .arg(std::numeric_limits<int>::max()),
            QStringLiteral("Błąd"));
    const OpisBledu nieSkopiowany = OpisBledu::ZTekstu(
        QString::fromUtf16(u"Nie udało się dodać zdjęcia."), QStringLiteral("Błąd"));
    Wynik konwersja = KonwertujObrazek(zrodlo, cel);
    if (!QFileInfo::exists(cel))
        return konwersja.Potem(nieSkopiowany);
    if (!DodajPlik(cel, NumerNastepnego(cel), true)) {
        // A photo the list cannot show would only lie on the disk unseen.
        QFile::remove(cel);
        return nieSkopiowany;
    }
    Przenumeruj();
    return {};
}

Wynik TFotosy::Usun(int pozycja) {
    if (pozycja < 0 || pozycja >= Ilosc())
        return Wynik::Niewykonany();
    const QString plik = lista_[pozycja]->PlikNaDysku();
    // A file already gone needs no deleting.
    if (QFile f(plik); f.exists() && !f.remove())
        return OpisBledu::ZTekstu(QStringLiteral("Nie udało się usunąć pliku ") + plik +
                                      (f.errorString().isEmpty()
                                           ? QString()
                                           : QStringLiteral("\nPowód: ") + f.errorString()),
                                  QStringLiteral("Błąd"));
    // Read before the erase, which destroys the photo.
    const bool glowny = CzyGlowne(*lista_[pozycja]);
    const int poprzedniWybrany = wybrany_;
    lista_.erase(lista_.begin() + pozycja);
    Przenumeruj();
    // Keeps wybrany_ inside the list: with three photos and position 2 selected, one removal
    // leaves positions 0 and 1, and the selection becomes -1.
    if (wybrany_ >= Ilosc())
        wybrany_ = -1;
    // Sent after the renumbering, so a listener already finds the new positions.
    Q_EMIT FotoUsuniete(pozycja);
    if (wybrany_ != poprzedniWybrany)
        Q_EMIT WybranyZmieniony(poprzedniWybrany, wybrany_);
    if (glowny)
        UstawGlownyPierwszy();
    return {};
}

Wynik TFotosy::UsunWszystkie() {
    Wynik wynik;
    // Goes from the end, so a removal does not shift the positions still to be visited. A photo
    // that cannot be deleted stays, and the loop carries on with the rest.
    for (int i = Ilosc() - 1; i >= 0; --i)
        wynik.Dolacz(Usun(i));
    return wynik;
}

void TFotosy::Zaznacz(int pozycja) {
    // Among three photos 9 becomes 2. An empty list leaves only -1, so nothing is selected.
    pozycja = std::clamp(pozycja, -1, Ilosc() - 1);
    if (pozycja >= 0)
        ZaznaczFoto(lista_[pozycja].get());
}

void TFotosy::ZaznaczFoto(TFoto* foto) {
    if (!foto)
        return;
    const int poprzedni = wybrany_;
    // Set before the signals, because Podpis builds the caption from wybrany_.
    wybrany_ = foto->Pozycja;
    Q_EMIT WybranyZmieniony(poprzedni, wybrany_);
    Q_EMIT PokazZdjecie(foto->Plik, Podpis());
}

void TFotosy::UstawGlownyId(int id) {
    const int poprzedni = glownyId_;
    glownyId_ = id;
    Q_EMIT GlownyZmieniony(poprzedni, glownyId_);
}

void TFotosy::UstawGlowny(int pozycja) {
    if (pozycja < -2)
        pozycja = -2;
    // Past the end means the last photo. In an empty list this gives -1, which clears the main
    // photo below.
    if (pozycja >= Ilosc())
        pozycja = Ilosc() - 1;
    if (pozycja < 0)
        UstawGlownyId(-1);
    else
        UstawGlownyFoto(lista_[pozycja].get());
}

void TFotosy::UstawGlownyPierwszy() {
    if (!lista_.empty())
        UstawGlownyFoto(lista_.front().get());
}

void TFotosy::UstawGlownyFoto(TFoto* foto) {
    if (foto)
        UstawGlownyId(foto->Id);
}

// The first match wins. Two photos may both have number 0, the plain file and a numbered one;
// after Sortuj the plain one is found.
TFoto* TFotosy::ZnajdzId(int numer) const {
    for (const auto& foto : lista_)
        if (foto->Id == numer)
            return foto.get();
    return nullptr;
}

int TFotosy::IndeksId(int numer) const {
    const TFoto* foto = ZnajdzId(numer);
    return foto ? foto->Pozycja : -1;
}

QString TFotosy::PlikId(int numer) const {
    const TFoto* foto = ZnajdzId(numer);
    return foto ? foto->Plik : QString();
}

QString TFotosy::NastepnaNazwa() const {
    // The search starts one above the largest number, so gaps are not refilled: photos 0, 2 and 5
    // give 6, and an empty list gives 0. Names already taken on the disk are then passed over. The
    // counter has 64 bits, so it can step past the largest int and end the loop.
    qint64 n = -1;
    for (const auto& foto : lista_)
        n = std::max<qint64>(n, foto->Id);
    // Beyond the largest number a photo would be named by an overflowed one.
    for (++n; n <= std::numeric_limits<int>::max(); ++n) {
        const QString nazwa = NazwaZdjecia(baza_, n);
        if (!QFileInfo::exists(nazwa))
            return nazwa;
    }
    return {};
}

// Cuts off the base name and the marker by their lengths, then the four characters of ".jpg": with
// the base "Zupa", "Zupa_!picId!7.jpg" leaves "7.jpg" and then 7. A rest that is not a number
// gives -1.
int TFotosy::NumerNastepnego(const QString& plik) const {
    const QString koniec =
        QFileInfo(plik).fileName().mid(QFileInfo(baza_).fileName().size() + Znacznik.size());
    bool ok = false;
    const int numer = koniec.left(koniec.size() - 4).toInt(&ok);
    return ok ? numer : -1;
}

QString TFotosy::Podpis() const {
    if (wybrany_ < 0 || wybrany_ >= Ilosc())
        return {};
    const TFoto& foto = *lista_[wybrany_];
    QString podpis = QStringLiteral("img") + QString::number(foto.Id);
    if (CzyGlowne(foto))
        podpis += QString::fromUtf16(u" – zdjęcie główne");
    return podpis;
}

void TFotosy::Sortuj() {
    // By number; the file named like the recipe comes before a numbered photo 0.
    std::stable_sort(lista_.begin(), lista_.end(), [](const auto& a, const auto& b) {
        const bool aNumerowany = IdZNazwy(a->PlikNaDysku()) >= 0;
        const bool bNumerowany = IdZNazwy(b->PlikNaDysku()) >= 0;
        // false orders before true, so the plain file's (0, false) precedes (0, true).
        return std::pair(a->Id, aNumerowany) < std::pair(b->Id, bNumerowany);
    });
    Przenumeruj();
    Q_EMIT ListaZmieniona();
}

void TFotosy::Przenumeruj() {
    for (size_t i = 0; i < lista_.size(); ++i)
        lista_[i]->UstawPozycje(static_cast<int>(i));
}
