#pragma once

#include "szukanie/SzukaniePrzepisow.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

class KontrolerDrzewa;
class PamiecWyszukiwania;
class PanelGorny;
class QProgressBar;
class QTimer;
class QWidget;
class StraznikZmian;

// The search bar's work: reads the phrase and the four boxes, asks about unsaved edits,
// searches off the window's thread while the window keeps painting and the progress bar
// moves, lets Escape cancel (the tree then stays as it was), and hands the resulting tree
// to the tree (KontrolerDrzewa::PokazDrzewo). Typing searches too, after a pause, without
// holding the window: a newer phrase cancels the search of the older one.
class Wyszukiwanie : public QObject {
    Q_OBJECT
public:
    using FunkcjaSzukania = std::function<WynikSzukania(
        const QString& folderPrzepisow, const ZapytanieSzukania&, const OpcjeSzukania&)>;

    // okno: the window whose closing ends a running search.
    Wyszukiwanie(QWidget& okno, PanelGorny& pasek, QProgressBar& postep, StraznikZmian& straznik,
                 KontrolerDrzewa& drzewo);
    ~Wyszukiwanie() override;

    // A pause in typing before the phrase is searched.
    static constexpr int PrzerwaPisaniaMs = 150;

    // "Szukaj" and Enter in the field: the filtered tree, fully expanded.
    void BtnSzukajClick();
    // The phrase typed so far, searched in the background; its tree is shown as "Szukaj"
    // shows it, unless a newer search came first. An empty field is left to the field's own
    // handling.
    void SzukajPodczasPisania();
    // The cache that answers searches once it is built (the window starts it).
    PamiecWyszukiwania& Pamiec() const { return *pamiec_; }
    // "Pokaż wszystkie": the whole tree, with the selection and the open categories kept;
    // the field keeps its text.
    void BtnPokazWszystkieClick();
    // The field was emptied (its clear button, or the text deleted): after a search the
    // whole tree returns as with "Pokaż wszystkie".
    void WyczyszczonoPole();
    bool Trwa() const { return trwa_; }
    // A search typed is under way.
    bool TrwaWTle() const { return !zadania_.empty(); }
    // What searches; tests put a slow one in its place.
    void UstawFunkcjeSzukania(FunkcjaSzukania funkcja) { funkcja_ = std::move(funkcja); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    ZapytanieSzukania Zapytanie() const;
    // Runs the search on a thread of its own; false when it was cancelled.
    bool Szukaj(const ZapytanieSzukania& z, bool zPostepem, WynikSzukania& wynik);
    void PokazPostep(int zbadanych);
    // Cancels the searches typed before; their trees are not shown.
    void PorzucWTle();
    void ZakonczoneWTle(quint64 numer, WynikSzukania wynik, const QString& fraza);

    struct ZadanieWTle {
        quint64 Numer = 0;
        std::atomic<bool> Przerwij = false;
        std::thread Watek;
    };

    QWidget& okno_;
    PanelGorny& pasek_;
    QProgressBar& postep_;
    StraznikZmian& straznik_;
    KontrolerDrzewa& drzewo_;
    FunkcjaSzukania funkcja_;
    bool trwa_ = false;
    std::atomic<bool> przerwij_ = false;
    std::atomic<int> zbadanych_ = 0;
    PamiecWyszukiwania* pamiec_;
    QTimer* pisanie_;
    std::list<std::unique_ptr<ZadanieWTle>> zadania_;
    quint64 numer_ = 0;
};
