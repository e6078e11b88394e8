#pragma once

#include "teksty/Komunikaty.h"

#include <QList>

// Records every message instead of showing it and answers from a script. Installed for its
// lifetime; restores the previous displayer when destroyed.
class KomunikatyTestowe : public WyswietlaczKomunikatow {
public:
    KomunikatyTestowe();
    ~KomunikatyTestowe() override;

    int Pokaz(const OpisKomunikatu& opis) override;
    std::unique_ptr<PowiadomienieTrwania> PokazPowiadomienie(const QString& tytul,
                                                             const QString& tekst) override;

    // Answers for the next messages, in order; when they run out the default button answers.
    QList<int> Odpowiedzi;
    QList<OpisKomunikatu> Pokazane;
    // Notices put up, as caption and text, and how many are still up.
    QList<QPair<QString, QString>> Powiadomienia;
    int OtwartePowiadomienia = 0;

private:
    WyswietlaczKomunikatow* poprzedni_;
};
