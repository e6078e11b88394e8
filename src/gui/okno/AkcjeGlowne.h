#pragma once

#include <QList>
#include <QObject>

class QAction;

// The main window's action list: toolbars, menus and label clicks all run these actions.
class AkcjeGlowne : public QObject {
    Q_OBJECT
public:
    explicit AkcjeGlowne(QObject* rodzic);

    QAction* acZmienNazwe;
    QAction* acNowyPrzepis;
    QAction* acUsunWybranyPrzepis;
    QAction* acNowaKategoria;
    QAction* acUsunWybranaKategorie;
    QAction* acNowaKategoriaGlowna;
    QAction* acPrzeniesPoziomWyzej;
    QAction* acDrzewoRozwin;
    QAction* acDrzewoZwin;
    QAction* acDrukujWybrane;
    QAction* acDrukujWszystkie;
    QAction* acDrukujBiezacy;
    QAction* acEksportujWybrane;
    QAction* acEksportujWszystkie;
    QAction* acEksportujBiezacy;
    QAction* acEksportujPdfWybrane;
    QAction* acEksportujPdfWszystkie;
    QAction* acEksportujPdfBiezacy;
    QAction* acDodajObrazek;
    QAction* acUsunObrazek;
    QAction* acAkceptujZmiany;
    QAction* acAnulujZmiany;
    QAction* acUstawObrazekJakoGlowny;
    QAction* acWylaczObrazekGlowny;
    QAction* acPokazPomoc;
    QAction* acOtworzKsiazke;
    QAction* acImportujPrzepisy;
    QAction* acImportujZAdresu;
    // The selected recipe, with the portions shown, onto the shopping list; the list's window.
    QAction* acDodajDoListyZakupow;
    QAction* acListaZakupow;
    // The week's meals; the selected recipe into it.
    QAction* acPlanPosilkow;
    QAction* acDodajDoPlanu;
    // The selected recipe step by step on the whole screen, with its timers.
    QAction* acTrybGotowania;
    // The cookbook served to the phones of the home network while the window is open.
    QAction* acSerwer;

    // Every action, in the order above.
    QList<QAction*> Wszystkie() const { return aclDrzewo_; }
    // The actions that change the cookbook; read-only mode disables them all.
    QList<QAction*> Edycyjne() const;
    // The actions whose keys work only while the tree has the focus (F2, Delete).
    QList<QAction*> TylkoWDrzewie() const;
    // The other actions with a key: the window takes them wherever the focus is.
    QList<QAction*> ZeSkrotem() const;
    // Index of the action's image in the action image list.
    static int IndeksObrazka(const QAction* akcja);

private:
    QAction* Utworz(const char* nazwa, const QString& podpis, const QString& podpowiedz,
                    int obrazek);
    QList<QAction*> aclDrzewo_;
};
