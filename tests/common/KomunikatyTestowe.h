#pragma once

#include "Komunikaty.h"

#include <QList>

// Records every message instead of showing it and answers from a script. Installed for its
// lifetime; restores the previous displayer when destroyed.
class KomunikatyTestowe : public WyswietlaczKomunikatow {
public:
    KomunikatyTestowe();
    ~KomunikatyTestowe() override;

    int Pokaz(const OpisKomunikatu& opis) override;

    // Answers for the next messages, in order; when they run out the default button answers.
    QList<int> Odpowiedzi;
    QList<OpisKomunikatu> Pokazane;

private:
    WyswietlaczKomunikatow* poprzedni_;
};
