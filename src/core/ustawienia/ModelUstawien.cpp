/*
 * Keeps the program's settings as one value and announces changes as a set of flags. Both setters
 * store the new value before they emit, so a slot that reads Wartosc already sees it.
 */
#include "ustawienia/ModelUstawien.h"

ModelUstawien::ModelUstawien(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("ModelUstawien"));
}

// Fields applied together share a flag: a change of Kolor alone sets Kolory. Ustaw relies on this
// result alone, so a new setting needs its comparison here; without it, a value differing only in
// that setting would be neither stored nor announced.
ModelUstawien::Pola ModelUstawien::Roznice(const UstawieniaProgramu& a,
                                           const UstawieniaProgramu& b) {
    Pola p;
    p.setFlag(Pole::StylDruku, a.StylDruku != b.StylDruku);
    p.setFlag(Pole::StylPodgladu, a.StylPodgladu != b.StylPodgladu);
    p.setFlag(Pole::DodawajGwiazdke, a.DodawajGwiazdke != b.DodawajGwiazdke);
    p.setFlag(Pole::TylkoOdczyt, a.TylkoOdczyt != b.TylkoOdczyt);
    p.setFlag(Pole::WysokoscElementuDrzewa, a.WysokoscElementuDrzewa != b.WysokoscElementuDrzewa);
    p.setFlag(Pole::CzcionkaDrzewa, a.CzcionkaDrzewa != b.CzcionkaDrzewa);
    p.setFlag(Pole::CzcionkaPrzepisu, a.CzcionkaPrzepisu != b.CzcionkaPrzepisu);
    p.setFlag(Pole::Kolory, a.WlasnyKolor != b.WlasnyKolor || a.Kolor != b.Kolor);
    p.setFlag(Pole::PolozenieOkna, a.Granice != b.Granice || a.StanOkna != b.StanOkna);
    p.setFlag(Pole::RozmiaryPaneli, a.SzerokoscDrzewa != b.SzerokoscDrzewa ||
                                        a.SzerokoscSkladu != b.SzerokoscSkladu ||
                                        a.WysokoscObrazka != b.WysokoscObrazka);
    p.setFlag(Pole::Szukanie,
              a.OpcjeSzukania != b.OpcjeSzukania || a.TekstSzukania != b.TekstSzukania);
    p.setFlag(Pole::Czytanie, a.Czytanie != b.Czytanie);
    p.setFlag(Pole::Zakupy, a.DzialySklepu != b.DzialySklepu ||
                                a.ZakupyWedlugDzialow != b.ZakupyWedlugDzialow);
    p.setFlag(Pole::PowiekszenieCzytania, a.PowiekszenieCzytania != b.PowiekszenieCzytania);
    p.setFlag(Pole::FolderyDialogow,
              a.FolderEksportu != b.FolderEksportu || a.FolderZdjec != b.FolderZdjec);
    p.setFlag(Pole::Pisownia, a.SprawdzajPisownie != b.SprawdzajPisownie);
    p.setFlag(Pole::KluczSerwera, a.KluczSerwera != b.KluczSerwera);
    return p;
}

void ModelUstawien::Ustaw(const UstawieniaProgramu& nowe) {
    const Pola co = Roznice(u_, nowe);
    // A slot that hands the same settings back ends here, so the signal does not go round in
    // circles.
    if (!co)
        return;
    u_ = nowe;
    Q_EMIT Zmieniono(co);
}

void ModelUstawien::UstawWszystko(const UstawieniaProgramu& nowe) {
    u_ = nowe;
    // The mask covers the 17 flags of Pole, bits 0 to 16; a further flag needs it widened.
    Q_EMIT Zmieniono(Pola::fromInt(WszystkiePola));
}
