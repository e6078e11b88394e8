#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Wynik;

class KontekstDrzewa;
struct StanAkcjiDrzewa;

// The commands that change the cookbook from the tree: new categories and recipes, rename,
// delete and one level up. Each does its disk step first and changes the tree only when it
// succeeded; a refusal is shown and changes nothing.
class KomendyDrzewa : public QObject {
    Q_OBJECT
public:
    explicit KomendyDrzewa(KontekstDrzewa& kontroler);

    void acNowaKategoriaGlownaExecute();
    void acNowaKategoriaExecute();
    void acNowyPrzepisExecute();
    void acZmienNazweExecute();
    void acUsunWybranyPrzepisExecute();
    void acUsunWybranaKategorieExecute();
    void acPrzeniesPoziomWyzejExecute();

    // Before a command acts on the selected node: false when its file or folder is gone
    // (the check says so itself). Unset: every node counts as present.
    std::function<bool(int wezel)> SprawdzWezel;

private:
    // Shows the name dialog with the question and the text; it keeps refusing, while open, a
    // name the category already holds (stara: the node's name for a rename). True and the
    // trimmed name after OK.
    bool ZapytajONazwe(const QString& pytanie, const QString& tekst, const QString& kategoria,
                       int rodzaj, const QString& stara, QString& nazwa);
    static bool Blad(const QString& tekst);
    static bool Blad(const Wynik& wynik);
    StanAkcjiDrzewa Stan() const;
    bool Wolno(bool dozwolone) const;

    KontekstDrzewa& kontroler_;
};
