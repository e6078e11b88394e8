#pragma once

#include <QObject>
#include <QString>

#include <functional>

class KontekstDrzewa;
class QAction;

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
    // Shows the name dialog with the text; true and the trimmed name after OK.
    bool ZapytajONazwe(const QString& tekst, QString& nazwa);
    static bool Blad(const QString& tekst);
    bool Wolno(const QAction* akcja) const;

    KontekstDrzewa& kontroler_;
};
