#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class PanelPrzepisu;
class QMimeData;
class QWidget;
class SesjaPrzepisu;
template <typename T> class QFutureWatcher;
class QImage;

// Binds the editor panel to the editing session: fills the fields from it and feeds every
// edit back, runs the editor's actions, the level menus, the photo commands and dropped
// pictures. ZmienionyStan tells that what the editor's actions may do has changed.
class EdytorPrzepisu : public QObject {
    Q_OBJECT
public:
    // okno: the window the file dialog belongs to.
    EdytorPrzepisu(PanelPrzepisu& panel, QWidget* okno);
    ~EdytorPrzepisu() override;

    SesjaPrzepisu& Sesja() const { return *sesja_; }
    PanelPrzepisu& Panel() const { return panel_; }

    // Chooses picture files to add: parent window, title, filter; empty when cancelled.
    using WyborObrazkow =
        std::function<QStringList(QWidget* rodzic, const QString& tytul, const QString& filtr)>;
    // Tests put their own in place of the file dialog.
    void UstawWyborObrazkow(WyborObrazkow wybor) { wybor_ = std::move(wybor); }

    // Where the photo dialog starts: the folder photos came from last, or the user's
    // pictures; never the program's folder.
    QString FolderNaZdjecia() const;
    const QString& FolderZdjec() const { return folderObrazkow_; }
    void UstawFolderZdjec(const QString& folder) { folderObrazkow_ = folder; }
    // Opens a recipe into the editor; the recipe with unsaved edits is not read again.
    void OtworzPrzepis(const QString& klucz);
    // A node selected in the tree (item key, WezelPrzepis or WezelKategoria, -1 for none):
    // a recipe opens, anything else leaves the editor empty.
    void PokazWezel(const QString& klucz, int rodzaj);
    // Old-format files get the bullet "*" on their lines when opened.
    void UstawDodawajGwiazdke(bool dodawaj) { dodawajGwiazdke_ = dodawaj; }
    void ZastosujTylkoOdczyt(bool tylkoOdczyt);
    // The large photo has been decoded (or found unreadable).
    bool ZdjecieGotowe() const { return obserwatorZdjecia_ == nullptr; }
    // The picture files of a drag that the photo area takes.
    static QStringList PlikiObrazkow(const QMimeData* dane);

    // The actions' handlers, named after their actions.
    void acAkceptujZmianyExecute();
    void acAnulujZmianyExecute();
    void acDodajObrazekExecute();
    void acUsunObrazekExecute();
    void acUstawObrazekJakoGlownyExecute();
    void acWylaczObrazekGlownyExecute();
    void ZdjecieLubBrak(const QString& plik, const QString& podpis);

Q_SIGNALS:
    // The recipe, its edits, its photos or the read-only state changed.
    void ZmienionyStan();
    // A click on the recipe's name asks to rename it.
    void ZadanoZmianyNazwy();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Polacz();
    void WypelnijPola();
    void PokazNazwe();
    void PokazZdjecie(const QString& plik, const QString& podpis);
    void UkryjZdjecie();
    void ZdjecieZdekodowane(const QImage& obraz);
    void PorzucZdjecie();
    void UstawPodpis();
    void DodajPliki(const QStringList& pliki);

    PanelPrzepisu& panel_;
    QWidget* okno_;
    SesjaPrzepisu* sesja_;
    bool dodawajGwiazdke_ = true;
    WyborObrazkow wybor_;
    QString folderObrazkow_;
    bool wypelnianie_ = false;
    QFutureWatcher<QImage>* obserwatorZdjecia_ = nullptr;
    QString podpis_;
    bool uszkodzone_ = false;
};
