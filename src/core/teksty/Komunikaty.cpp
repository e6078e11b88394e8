/*
 * Turns a kind, text, title and button codes into a full message description, then hands it to the
 * installed displayer or, without one, writes it to stderr and answers with the default button.
 * Komunikat and PokazBlad go through KomunikatPrzyciski, which has missing titles and buttons
 * filled in, while PokazKomunikat takes a finished description as it is. They share one displayer
 * pointer, set by UstawWyswietlaczKomunikatow.
 */
#include "teksty/Komunikaty.h"

#include "teksty/BladOperacji.h"

#include <QTextStream>

namespace {
// Not owned: replacing it deletes nothing, so an installed displayer must live until another one,
// or null, takes its place.
WyswietlaczKomunikatow* wyswietlacz = nullptr;

bool Zawiera(const QList<PrzyciskKomunikatu>& przyciski, int kod) {
    for (const auto& p : przyciski)
        if (p.Kod == kod)
            return true;
    return false;
}

// Escape, like closing the box, means "don't go on": Cancel where there is one (on a
// Yes/No/Cancel question "No" gives something up), then No, then a lone button; never Yes.
int KodEscape(const QList<PrzyciskKomunikatu>& przyciski) {
    for (int kod : {int(mrCancel), int(mrNo), int(mrNoToAll)})
        if (Zawiera(przyciski, kod))
            return kod;
    if (przyciski.size() == 1)
        return przyciski.first().Kod;
    // Several buttons but no Cancel or No among them: the first that is not a Yes, so OK and Retry
    // give OK.
    for (const auto& p : przyciski)
        if (p.Kod != mrYes && p.Kod != mrYesToAll)
            return p.Kod;
    return mrNone;
}
} // namespace

int OpisKomunikatu::KodDomyslny() const {
    for (const auto& p : Przyciski)
        if (p.Domyslny)
            return p.Kod;
    // With no button marked the first one counts: codes mrYes, mrNo passed by a caller give mrYes
    // here, though Escape gives mrNo.
    return Przyciski.isEmpty() ? mrNone : Przyciski.first().Kod;
}

QString PodpisPrzycisku(int kod) {
    switch (kod) {
    case mrOk:
        return QStringLiteral("OK");
    case mrCancel:
        return QStringLiteral("Anuluj");
    case mrYes:
        return QStringLiteral("Tak");
    case mrNo:
        return QStringLiteral("Nie");
    case mrNoToAll:
        return QStringLiteral("Nie na wszystkie");
    case mrYesToAll:
        return QStringLiteral("Tak na wszystkie");
    default:
        return {};
    }
}

OpisKomunikatu OpiszKomunikat(std::uint8_t rodzaj, const QString& tekst, const QString& tytul,
                              const QList<int>& przyciski) {
    OpisKomunikatu opis;
    opis.Tekst = tekst;
    opis.Tytul = tytul;
    for (int kod : przyciski)
        opis.Przyciski.append({kod, PodpisPrzycisku(kod), false});
    const bool bezPrzyciskow = opis.Przyciski.isEmpty();
    auto domyslnyTytul = [&](const char16_t* t) {
        if (opis.Tytul.isEmpty())
            opis.Tytul = QString::fromUtf16(t);
    };
    switch (rodzaj) {
    case rkPytanie:
        opis.Rodzaj = rkPytanie;
        domyslnyTytul(u"Pytanie");
        if (bezPrzyciskow) {
            opis.Przyciski.append({mrYes, PodpisPrzycisku(mrYes), false});
            // No is the default, so a plain question asked without a displayer is answered No.
            opis.Przyciski.append({mrNo, PodpisPrzycisku(mrNo), true});
        }
        break;
    case rkBlad:
        opis.Rodzaj = rkBlad;
        domyslnyTytul(u"Błąd");
        break;
    case rkOstrzezenie:
        opis.Rodzaj = rkOstrzezenie;
        domyslnyTytul(u"Ostrzeżenie");
        break;
    // Any other number becomes rkInfo, which keeps Rodzaj within the known kinds.
    default:
        opis.Rodzaj = rkInfo;
        domyslnyTytul(u"Info");
        break;
    }
    // A question has its buttons by now; the other kinds get a lone OK, which Escape then answers
    // too.
    if (opis.Przyciski.isEmpty())
        opis.Przyciski.append({mrOk, PodpisPrzycisku(mrOk), true});
    // Has to come after the buttons are final: for an empty list it would be mrNone.
    opis.KodEscape = KodEscape(opis.Przyciski);
    return opis;
}

WyswietlaczKomunikatow* UstawWyswietlaczKomunikatow(WyswietlaczKomunikatow* nowy) {
    WyswietlaczKomunikatow* poprzedni = wyswietlacz;
    wyswietlacz = nowy;
    return poprzedni;
}

int KomunikatPrzyciski(std::uint8_t rodzaj, const QString& tekst, const QString& tytul,
                       const QList<int>& przyciski) {
    const OpisKomunikatu opis = OpiszKomunikat(rodzaj, tekst, tytul, przyciski);
    if (wyswietlacz)
        return wyswietlacz->Pokaz(opis);
    QTextStream(stderr) << opis.Tytul << QStringLiteral(": ") << opis.Tekst << Qt::endl;
    return opis.KodDomyslny();
}

int PokazKomunikat(const OpisKomunikatu& opis) {
    if (wyswietlacz)
        return wyswietlacz->Pokaz(opis);
    QTextStream(stderr) << opis.Tytul << QStringLiteral(": ") << opis.Tekst << Qt::endl;
    return opis.KodDomyslny();
}

int Komunikat(std::uint8_t rodzaj, const QString& tekst, const QString& tytul) {
    return KomunikatPrzyciski(rodzaj, tekst, tytul, {});
}

std::unique_ptr<PowiadomienieTrwania> PokazPowiadomienie(const QString& tytul,
                                                         const QString& tekst) {
    std::unique_ptr<PowiadomienieTrwania> wynik;
    if (wyswietlacz)
        wynik = wyswietlacz->PokazPowiadomienie(tytul, tekst);
    // Covers both a missing displayer and one that returned null; the plain object shows nothing.
    if (!wynik)
        wynik = std::make_unique<PowiadomienieTrwania>();
    return wynik;
}

int PokazBlad(const OpisBledu& blad) {
    return Komunikat(blad.Rodzaj, blad.Tekst(), blad.Tytul);
}

void PokazBlad(const Wynik& wynik) {
    // Goes by the messages, not by Udany(), so a success carrying notices shows them too.
    for (const OpisBledu& blad : wynik.Bledy())
        PokazBlad(blad);
}
