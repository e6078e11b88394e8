/*
 * Replaces the message displayer for the object's lifetime and keeps the previous one to put back,
 * so nested objects must be destroyed in reverse order.
 */
#include "KomunikatyTestowe.h"

KomunikatyTestowe::KomunikatyTestowe() : poprzedni_(UstawWyswietlaczKomunikatow(this)) {}

KomunikatyTestowe::~KomunikatyTestowe() {
    UstawWyswietlaczKomunikatow(poprzedni_);
}

int KomunikatyTestowe::Pokaz(const OpisKomunikatu& opis) {
    Pokazane.append(opis);
    if (!Odpowiedzi.isEmpty())
        return Odpowiedzi.takeFirst();
    return opis.KodDomyslny();
}

namespace {
// Counts itself up and down in its maker's OtwartePowiadomienia, held by reference, so it must not
// outlive that object.
class PowiadomienieTestowe : public PowiadomienieTrwania {
public:
    explicit PowiadomienieTestowe(int& licznik) : licznik_(licznik) { ++licznik_; }
    ~PowiadomienieTestowe() override { --licznik_; }

private:
    int& licznik_;
};
} // namespace

std::unique_ptr<PowiadomienieTrwania> KomunikatyTestowe::PokazPowiadomienie(const QString& tytul,
                                                                            const QString& tekst) {
    Powiadomienia.append({tytul, tekst});
    return std::make_unique<PowiadomienieTestowe>(OtwartePowiadomienia);
}
