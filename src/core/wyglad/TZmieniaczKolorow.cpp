/*
 * Derives the program's colour scheme from two base colours and picks the entry that suits a given
 * control. Base colours are set first, then Przelicz fills the derived list; a changed base has no
 * effect on that list until Przelicz runs again. KolorDla reads the list through the role a
 * control was registered with.
 */
#include "wyglad/TZmieniaczKolorow.h"

#include <stdexcept>

namespace {

// Index errors are programming errors; the colour code stays free of the text layer.
[[noreturn]] void ZlyIndeks(const QString& tekst) {
    throw std::out_of_range(tekst.toStdString());
}

const QString kZlyIdKoloru = QStringLiteral("Zły ID koloru");

} // namespace

TKolorElementu& TKoloryLista::operator[](int indeks) {
    if (indeks < 0 || indeks >= Liczba())
        ZlyIndeks(QStringLiteral("Indeks listy poza zakresem (%1)").arg(indeks));
    return elementy_[static_cast<std::size_t>(indeks)];
}

const TKolorElementu& TKoloryLista::operator[](int indeks) const {
    return const_cast<TKoloryLista&>(*this)[indeks];
}

TZmieniaczKolorow::TZmieniaczKolorow() {
    // The handler must be in place before the two calls below, which would otherwise store the 0
    // they pass, black.
    Bazowe.OnDomyslny = [](int indeks) {
        return indeks == 0 ? KolorRGB(clBtnFace) : KolorRGB(clHighlight);
    };
    UstawKolorBazowy(0, true, 0);
    UstawKolorBazowy(1, true, 0);
}

void TZmieniaczKolorow::Zarejestruj(const QObject* kontrolka, int rola) {
    Wyroznione.append(TObiektWyrozniony{kontrolka, rola});
}

// The first match wins, so registering a control again doesn't change its role. Null and
// unregistered controls get 0.
int TZmieniaczKolorow::RolaKontrolki(const QObject* kontrolka) const {
    if (!kontrolka)
        return 0;
    for (const TObiektWyrozniony& w : Wyroznione)
        if (w.Obiekt == kontrolka)
            return w.Rola;
    return 0;
}

void TZmieniaczKolorow::UstawKolorBazowy(int indeks, bool domyslny, TKolor kolor) {
    if (indeks < 0 || indeks > 1)
        ZlyIndeks(kZlyIdKoloru);
    // With domyslny set the handler's colour replaces the argument. A colour passed in should
    // already be RGB, because Przelicz reads its channels directly.
    if (domyslny && Bazowe.OnDomyslny)
        kolor = Bazowe.OnDomyslny(indeks);
    Bazowe[indeks].Kolor = kolor;
}

TKolor TZmieniaczKolorow::KolorBazowy(int indeks) const {
    return Bazowe[indeks].Kolor;
}

void TZmieniaczKolorow::UstawKolor(int indeks, TKolor kolor) {
    if (indeks < 0 || indeks >= LiczbaKolorow)
        ZlyIndeks(kZlyIdKoloru);
    Kolory[indeks].Kolor = kolor;
}

TKolor TZmieniaczKolorow::Kolor(int indeks) const {
    return Kolory[indeks].Kolor;
}

// Order matters: each contrast colour reads the background written just before it. With a base 0
// of grey 240, entry 0 is 360 cut to 254, entry 6 is 168 and entry 8 is 120.
void TZmieniaczKolorow::Przelicz() {
    const TKolor b0 = KolorBazowy(0);
    const TKolor b1 = KolorBazowy(1);
    UstawKolor(0, SkalujKolor(b0, 1.5));
    UstawKolor(1, KolorKontrastowy(Kolor(0)));
    UstawKolor(2, b0);
    UstawKolor(3, KolorKontrastowy(Kolor(2)));
    UstawKolor(4, SkalujKolor(b1, 0.8));
    UstawKolor(5, KolorKontrastowy(Kolor(4)));
    UstawKolor(6, SkalujKolor(b0, 0.7));
    UstawKolor(7, KolorKontrastowy(Kolor(6)));
    UstawKolor(8, SkalujKolor(b0, 0.5));
    // Text fields move away from the background: lighter on light, darker on dark.
    UstawKolor(9, KolorKontrastowy(b0) == clBialy ? PrzesunKolor(b0, -15) : PrzesunKolor(b0, 15));
    UstawKolor(10, KolorKontrastowy(Kolor(9)));
    UstawKolor(11, b1);
    UstawKolor(12, KolorKontrastowy(Kolor(11)));
    UstawKolor(13, MieszajKolory(b0, b1, 20));
    // The text for entry 13 is black or white tinted 40 per cent towards base 1: black with (0,
    // 120, 215) gives (0, 48, 86).
    UstawKolor(14, MieszajKolory(KolorKontrastowy(Kolor(13)), b1, 40));
}

TKolor TZmieniaczKolorow::KolorDla(const QObject* kontrolka, int indeks) const {
    const int rola = RolaKontrolki(kontrolka);
    // Only the pair 2 and 3 depends on the role: for role 3 they become 6 and 7. Other indices and
    // roles read the list unchanged.
    if (indeks == 2 || indeks == 3) {
        const bool tekst = indeks == 3;
        switch (rola) {
        case 1:
        case 2:
            return Kolor(tekst ? 5 : 4);
        case 3:
            return Kolor(tekst ? 7 : 6);
        case 4:
            return Kolor(tekst ? 1 : 0);
        default:
            break;
        }
    }
    return Kolor(indeks);
}

TZmieniaczKolorow& ZmieniaczKolorow() {
    // Built at the first call, when the constructor resolves the default bases; a palette loaded
    // later doesn't reach them until they are set again.
    static TZmieniaczKolorow zmieniacz;
    return zmieniacz;
}
