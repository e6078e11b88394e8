#pragma once

#include "szukanie/SzukaniePrzepisow.h"

#include <QObject>

#include <atomic>
#include <functional>

class KontrolerDrzewa;
class PanelGorny;
class QProgressBar;
class QWidget;
class StraznikZmian;

// The search bar's work: reads the phrase and the four boxes, asks about unsaved edits,
// searches off the window's thread while the window keeps painting and the progress bar
// moves, lets Escape cancel (the tree then stays as it was), and hands the resulting tree
// to the tree (KontrolerDrzewa::PokazDrzewo).
class Wyszukiwanie : public QObject {
    Q_OBJECT
public:
    using FunkcjaSzukania = std::function<WynikSzukania(
        const QString& folderPrzepisow, const ZapytanieSzukania&, const OpcjeSzukania&)>;

    // okno: the window whose closing ends a running search.
    Wyszukiwanie(QWidget& okno, PanelGorny& pasek, QProgressBar& postep, StraznikZmian& straznik,
                 KontrolerDrzewa& drzewo);
    ~Wyszukiwanie() override;

    // "Szukaj" and Enter in the field: the filtered tree, fully expanded.
    void BtnSzukajClick();
    // "Pokaż wszystkie": the whole tree, with the selection and the open categories kept;
    // the field keeps its text.
    void BtnPokazWszystkieClick();
    // The field was emptied (its clear button, or the text deleted): after a search the
    // whole tree returns as with "Pokaż wszystkie".
    void WyczyszczonoPole();
    bool Trwa() const { return trwa_; }
    // What searches; tests put a slow one in its place.
    void UstawFunkcjeSzukania(FunkcjaSzukania funkcja) { funkcja_ = std::move(funkcja); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    ZapytanieSzukania Zapytanie() const;
    // Runs the search on a thread of its own; false when it was cancelled.
    bool Szukaj(const ZapytanieSzukania& z, bool zPostepem, WynikSzukania& wynik);
    void PokazPostep(int zbadanych);

    QWidget& okno_;
    PanelGorny& pasek_;
    QProgressBar& postep_;
    StraznikZmian& straznik_;
    KontrolerDrzewa& drzewo_;
    FunkcjaSzukania funkcja_;
    bool trwa_ = false;
    std::atomic<bool> przerwij_ = false;
    std::atomic<int> zbadanych_ = 0;
};
