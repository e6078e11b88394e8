#pragma once

#include "plan/DialogDodaniaDoPlanu.h"
#include "plan/PosilkiDnia.h"
#include "zakupy/ListaZakupow.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class KomorkaPlanu;
class MagazynPlanu;
class ModelUstawien;
class QGridLayout;
class QLabel;
class QMimeData;
class QPrinter;
class QPushButton;
class Wynik;

// The window "Plan posiłków": a week with the days as columns and the meals as rows. Recipes
// come from the tree (dragged into a cell, or "Dodaj do planu…"); entries are moved and
// copied by drag, their portions changed, removed. The chosen days go onto the shopping list,
// into a calendar file or, for the shown week, onto one printed page. The plan itself is the
// store's; this window shows it and hands it the user's changes.
class OknoPlanu : public QWidget {
    Q_OBJECT
public:
    OknoPlanu(MagazynPlanu& magazyn, ModelUstawien& ustawienia, QWidget* rodzic);

    // The week holding the day.
    void PokazTydzien(const QDate& dzien);
    const QDate& Poniedzialek() const { return poniedzialek_; }

    // Asks the day, the meal and the portions (the recipe's own offered), then adds.
    void DodajDoPlanu(const QString& klucz);
    void Dodaj(const QString& klucz, const QDate& dzien, const QString& posilek, double porcje);
    // Asks the new number.
    void ZmienPorcje(const QString& id);
    void Usun(const QString& id);
    // Ask which days first (the shown week offered).
    void ListaZakupowZPlanu();
    void EksportujDoKalendarza();
    // The shown week on one page, through the print dialog.
    void DrukujPlan();
    void EdytujPosilki();

    // The recipe's key of data dragged from the tree; empty for anything else.
    std::function<QString(const QMimeData*)> KluczPrzeciaganego;
    // The questions the window asks; tests answer them themselves.
    std::function<std::optional<WyborDodania>(const QString& nazwa, double porcje,
                                              const std::vector<PosilekDnia>& posilki,
                                              const QDate& dzien)>
        ZapytajODodanie;
    std::function<std::optional<double>(const QString& nazwa, double porcje)> ZapytajOPorcje;
    std::function<std::optional<std::pair<QDate, QDate>>(const QString& tytul, const QDate& od,
                                                         const QDate& doDnia)>
        ZapytajODni;
    std::function<QString(const QString& proponowany)> ZapytajOPlikKalendarza;
    // Shows the print dialog on the printer; false when cancelled.
    std::function<bool(QPrinter& drukarka)> ZapytajODruk;
    std::function<std::optional<QString>(const QString& posilki)> ZapytajOPosilki;

Q_SIGNALS:
    // Double-click on an entry: the window opens its recipe as the tree would.
    void OtworzPrzepis(const QString& klucz);
    // The chosen days' recipes with their portions, for the shopping list.
    void DoListyZakupow(const std::vector<PozycjaZakupow>& pozycje);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    std::vector<PosilekDnia> Posilki() const;
    // Builds the grid for the meals shown (settings first, then any others the week has).
    void UtworzSiatke();
    void Wypelnij();
    KomorkaPlanu* KomorkaZFokusem() const;
    bool PrzepisUsuniety(const QString& klucz) const;
    void Pokaz(const Wynik& wynik);

    MagazynPlanu& magazyn_;
    ModelUstawien& ustawienia_;
    QDate poniedzialek_;
    std::vector<PosilekDnia> pokazane_;

    QPushButton* BtnPoprzedniTydzien;
    QPushButton* BtnDzis;
    QPushButton* BtnNastepnyTydzien;
    QLabel* LbTydzien;
    QPushButton* BtnZmienPorcje;
    QPushButton* BtnUsunZPlanu;
    QPushButton* BtnListaZPlanu;
    QPushButton* BtnEksportujKalendarz;
    QPushButton* BtnDrukujPlan;
    QPushButton* BtnPosilkiPlanu;
    QLabel* LbStanPlanu;
    QWidget* pnlSiatkaPlanu;
    QGridLayout* siatka_;
    std::vector<QLabel*> dni_;
    std::vector<QLabel*> wiersze_;
    std::vector<KomorkaPlanu*> komorki_;
    // The cell whose entry was chosen last: the buttons act on it.
    KomorkaPlanu* ostatnia_ = nullptr;
};
