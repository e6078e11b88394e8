#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class DrzewoPrzepisow;
class KontrolerDrzewa;
class ObserwatorKsiazki;

// Keeps the shown tree in step with the recipe folder while other programs change it:
// a changed folder is scanned again and only the differences go into the model, so the
// selection, the open branches, the scroll position and the counts stay right. A recipe
// with unsaved edits keeps its row even when its file is gone, so the edits can still be
// saved. A tree filtered by a search is left as it is.
class OdswiezanieDrzewa : public QObject {
    Q_OBJECT
public:
    OdswiezanieDrzewa(KontrolerDrzewa& drzewo, ObserwatorKsiazki& obserwator, QObject* rodzic);

    // Brings the branches of these folders (full paths) in line with the disk.
    void Odswiez(const QStringList& foldery);
    // Every category folder the tree shows, and the recipe folder itself.
    QStringList Foldery() const;
    // Hands the tree's folders to the watcher (after a new tree or a change).
    void ObserwujFoldery();
    // False when the node's file or folder is gone: says so and refreshes its branch.
    bool SprawdzWezel(int wezel);

private:
    // Makes the children of wezel (the model's) equal to those of wzor in skan.
    void Porownaj(int wezel, const DrzewoPrzepisow& skan, int wzor);
    int DodajGalaz(int rodzic, const DrzewoPrzepisow& skan, int wzor);
    bool Chroniony(int wezel) const;
    // The node to select when the selected one goes with wezel.
    int Nastepca(int wezel, const std::vector<int>& usuwane) const;

    KontrolerDrzewa& drzewo_;
    ObserwatorKsiazki& obserwator_;
};
