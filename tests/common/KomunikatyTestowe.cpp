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
