#pragma once

#include <QString>
class ModelDrzewa;
class SesjaPrzepisu;
class TFormNazwa;
class TTreeHelper;
class WidokDrzewa;

// What the tree's commands and its drag-and-drop helper need of the tree: the model, the
// selection and the state they act on. The tree controller provides it; the helpers never
// see the controller itself.
class KontekstDrzewa {
public:
    virtual ~KontekstDrzewa() = default;
    virtual WidokDrzewa& Widok() const = 0;
    virtual ModelDrzewa& Model() const = 0;
    virtual SesjaPrzepisu& Sesja() const = 0;
    virtual TFormNazwa* FormNazwa() const = 0;
    virtual TTreeHelper& PomocnikDrzewa() const = 0;
    virtual bool TylkoOdczyt() const = 0;
    // The recipe folder of the cookbook the tree shows.
    virtual const QString& FolderPrzepisow() const = 0;
    // The selected node; -1 when none.
    virtual int Wybrany() const = 0;
    virtual void Wybierz(int wezel) = 0;
};
