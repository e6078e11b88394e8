#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class AkcjeGlowne;
class PanelPrzepisu;
class QMimeData;
class QWidget;
class SesjaPrzepisu;
class StraznikZmian;
template <typename T> class QFutureWatcher;
class QImage;

// Binds the editor panel to the editing session: fills the fields from it and feeds every
// edit back, runs the editor's actions, the level menus, the photo commands, dropped
// pictures and the question when the window is closed with unsaved edits.
class EdytorPrzepisu : public QObject {
    Q_OBJECT
public:
    // okno: the main window, whose closing asks about unsaved edits.
    EdytorPrzepisu(PanelPrzepisu& panel, AkcjeGlowne& akcje, QWidget* okno);
    ~EdytorPrzepisu() override;

    SesjaPrzepisu& Sesja() const { return *sesja_; }
    // Asks before the session's unsaved edits are left.
    StraznikZmian& Straznik() const { return *straznik_; }
    PanelPrzepisu& Panel() const { return panel_; }

    // Chooses picture files to add: parent window, title, filter; empty when cancelled.
    using WyborObrazkow =
        std::function<QStringList(QWidget* rodzic, const QString& tytul, const QString& filtr)>;
    // Tests put their own in place of the file dialog.
    void UstawWyborObrazkow(WyborObrazkow wybor) { wybor_ = std::move(wybor); }

    // Opens a recipe into the editor; the recipe with unsaved edits is not read again.
    void OtworzPrzepis(const QString& klucz, bool dodawajGwiazdke);
    void ZastosujTylkoOdczyt(bool tylkoOdczyt);
    // The large photo has been decoded (or found unreadable).
    bool ZdjecieGotowe() const { return obserwatorZdjecia_ == nullptr; }
    // The picture files of a drag that the photo area takes.
    static QStringList PlikiObrazkow(const QMimeData* dane);

    // Handlers of the Part's names.
    void acDodajObrazekExecute();
    void ZdjecieLubBrak(const QString& plik, const QString& podpis);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Polacz();
    void WypelnijPola();
    void PokazNazwe();
    void OdswiezAkcje();
    void PokazZdjecie(const QString& plik, const QString& podpis);
    void UkryjZdjecie();
    void ZdjecieZdekodowane(const QImage& obraz);
    void PorzucZdjecie();
    void UstawPodpis();
    void DodajPliki(const QStringList& pliki);

    PanelPrzepisu& panel_;
    AkcjeGlowne& akcje_;
    QWidget* okno_;
    SesjaPrzepisu* sesja_;
    std::unique_ptr<StraznikZmian> straznik_;
    WyborObrazkow wybor_;
    QString folderObrazkow_;
    bool wypelnianie_ = false;
    QFutureWatcher<QImage>* obserwatorZdjecia_ = nullptr;
    QString podpis_;
    bool uszkodzone_ = false;
};
