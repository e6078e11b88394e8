#pragma once

#include "zakupy/BudowaListyZakupow.h"
#include "zakupy/ListaZakupow.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ModelUstawien;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The shopping list's window and the owner of the list: the chosen recipes with their
// portions (changed and removed here), the list built from them with a tick for what is
// already at home, printing, copying as plain text and clearing. Every change is kept at
// once in the data root.
class OknoListyZakupow : public QWidget {
    Q_OBJECT
public:
    // ustawienia: the shop's aisles, the list's order, read-only mode and the import option.
    OknoListyZakupow(ModelUstawien& ustawienia, QWidget* rodzic);

    const ListaZakupow& Lista() const { return lista_; }
    // The list as copied: what is still to buy, as plain text.
    QString TekstDoSkopiowania() const;

    // The cookbook whose list this is; another one's list is read at once.
    void UstawKsiazke(const Ksiazka& ksiazka);
    // Takes the list kept in the data root; a damaged one is reported and put aside.
    void WczytajListe();
    // Puts the recipe onto the list with the portions it is shown at (see PozycjaPrzepisu)
    // and shows the window.
    void DodajPrzepis(const QString& klucz, double czynnik);
    void Dodaj(const PozycjaZakupow& pozycja);
    void UstawLiczbe(const QString& klucz, double liczba);
    void Usun(const QString& klucz);
    // Asks first.
    void WyczyscListe();
    void KopiujListe();
    void DrukujListe();
    void EdytujDzialy();
    // Shows the window in front.
    void Pokaz();

    // Asks for the aisles; nothing when cancelled. Tests answer themselves.
    std::function<std::optional<QString>(const QString& dzialy)> ZapytajODzialy;

Q_SIGNALS:
    // The list of recipes or the list built from them changed.
    void Zmieniono();
    // The list as a page body, to be printed through the program's print path.
    void DrukujStrone(const QString& trescHtml);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    Ksiazka ksiazka_;
    void WypelnijTabele();
    // Reads the recipes again and builds the list anew.
    void Odswiez();
    void WypelnijListe();
    void Zapisz();
    void Odhaczono(QTreeWidgetItem* element);

    ModelUstawien& ustawienia_;
    ListaZakupow lista_;
    std::vector<GrupaListy> grupy_;

    QTableWidget* TabelaPrzepisowZakupow;
    QLabel* LbPorzadekZakupow;
    QComboBox* CbPorzadekZakupow;
    QPushButton* BtnDzialySklepu;
    QTreeWidget* ListaSkladnikowZakupow;
    QLabel* LbPustaListaZakupow;
    QLabel* LbBledyZakupow;
    QLabel* LbStanZakupow;
    QPushButton* BtnDrukujListe;
    QPushButton* BtnKopiujListe;
    QPushButton* BtnWyczyscListe;
    QPushButton* BtnZamknijListe;
};
