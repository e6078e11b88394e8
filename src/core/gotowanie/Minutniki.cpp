/*
 * Keeps countdown timers as end times on a clock instead of counters, so a late Tik does not make
 * a timer run longer. A running timer is described by Koniec and a paused one by Zostalo;
 * Wstrzymaj and Wznow turn one into the other. Only Tik marks a timer finished, so it has to be
 * called regularly. Calls that change nothing emit nothing.
 */
#include "gotowanie/Minutniki.h"

#include <QElapsedTimer>

#include <algorithm>

Minutniki::Minutniki(QObject* rodzic) : QObject(rodzic) {
    // The static clock starts at its first reading and is shared by the instances that keep this
    // default. Replace Zegar before adding timers, as their end times count from its zero.
    Zegar = [] {
        static QElapsedTimer zegar;
        if (!zegar.isValid())
            zegar.start();
        return zegar.elapsed();
    };
}

int Minutniki::Dodaj(const QString& fraza, int sekundy, const QString& przepis, int krok) {
    Minutnik m;
    m.Id = nastepny_++;
    m.Fraza = fraza;
    m.Sekundy = sekundy;
    m.Przepis = przepis;
    m.Krok = krok;
    // Widened before multiplying: as an int the product would overflow above 2147483 seconds.
    m.Koniec = Zegar() + qint64(sekundy) * 1000;
    lista_.push_back(m);
    Q_EMIT Zmieniono();
    return m.Id;
}

// The pointer leads into lista_, so adding or removing a timer may invalidate it.
Minutniki::Minutnik* Minutniki::Szukaj(int id) {
    for (Minutnik& m : lista_)
        if (m.Id == id)
            return &m;
    return nullptr;
}

const Minutniki::Minutnik* Minutniki::Znajdz(int id) const {
    return const_cast<Minutniki*>(this)->Szukaj(id);
}

void Minutniki::Wstrzymaj(int id) {
    Minutnik* m = Szukaj(id);
    if (!m || m->Wstrzymany || m->Zakonczony)
        return;
    // The end may have passed with no Tik since; the time left is then 0, and the timer finishes
    // at the first Tik after it is resumed.
    m->Zostalo = std::max<qint64>(0, m->Koniec - Zegar());
    m->Wstrzymany = true;
    Q_EMIT Zmieniono();
}

void Minutniki::Wznow(int id) {
    Minutnik* m = Szukaj(id);
    if (!m || !m->Wstrzymany)
        return;
    m->Koniec = Zegar() + m->Zostalo;
    m->Wstrzymany = false;
    Q_EMIT Zmieniono();
}

void Minutniki::Anuluj(int id) {
    const auto i = std::find_if(lista_.begin(), lista_.end(), [id](const Minutnik& m) { return m.Id == id; });
    if (i == lista_.end())
        return;
    lista_.erase(i);
    Q_EMIT Zmieniono();
}

void Minutniki::DodajMinute(int id) {
    Minutnik* m = Szukaj(id);
    if (!m)
        return;
    // A finished timer's end lies in the past, so the minute counts from now; added to the old end
    // it would come out short.
    if (m->Zakonczony) {
        m->Zakonczony = false;
        m->Koniec = Zegar() + 60000;
    } else if (m->Wstrzymany) {
        m->Zostalo += 60000;
    } else {
        m->Koniec += 60000;
    }
    Q_EMIT Zmieniono();
}

qint64 Minutniki::Zostalo(int id) const {
    const Minutnik* m = Znajdz(id);
    if (!m || m->Zakonczony)
        return 0;
    return m->Wstrzymany ? m->Zostalo : std::max<qint64>(0, m->Koniec - Zegar());
}

int Minutniki::Odliczajace() const {
    return static_cast<int>(
        std::count_if(lista_.begin(), lista_.end(), [](const Minutnik& m) { return !m.Zakonczony; }));
}

void Minutniki::Tik() {
    const qint64 teraz = Zegar();
    std::vector<int> zakonczone;
    for (Minutnik& m : lista_)
        if (!m.Zakonczony && !m.Wstrzymany && m.Koniec <= teraz) {
            m.Zakonczony = true;
            zakonczone.push_back(m.Id);
        }
    // Signalled after the loop, from copied numbers: a slot may add or cancel timers, which would
    // break an iteration over lista_.
    for (int id : zakonczone)
        Q_EMIT Zakonczyl(id);
    if (!zakonczone.empty())
        Q_EMIT Zmieniono();
}
