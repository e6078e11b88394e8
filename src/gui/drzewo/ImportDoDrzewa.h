#pragma once

#include "drzewo/WidokDrzewa.h"
#include "wymiana/ImportPrzepisow.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class KontrolerDrzewa;
class WidokDrzewa;
class QProgressBar;
class QWidget;
class StraznikZmian;

// Import of recipe files and web pages into a category of the tree: the two import actions,
// files dropped on the tree, the work off the window's thread with the progress bar, Escape
// to stop (what came in before stays), the new recipes added to the tree with the last one
// selected, and the summary at the end.
class ImportDoDrzewa : public QObject, private ZgodaNaUpuszczenie {
    Q_OBJECT
public:
    using FunkcjaImportu =
        std::function<WynikImportu(const QStringList& zrodla, const QString& kategoria,
                                   const QString& folderPrzepisow, const PostepImportu& postep,
                                   const PrzerwanieImportu& przerwanie)>;
    // The file dialog and the address dialog; tests put answers in their place.
    using WyborPlikow = std::function<QStringList(QWidget* rodzic)>;
    using PodanieAdresu = std::function<QString(QWidget* rodzic)>;

    // okno: the parent of the dialogs, whose closing stops a running import.
    ImportDoDrzewa(QWidget& okno, KontrolerDrzewa& drzewo, QProgressBar& postep,
                   StraznikZmian& straznik);
    ~ImportDoDrzewa() override;

    void acImportujPrzepisyExecute();
    void acImportujZAdresuExecute();
    // Starts importing the files or addresses into the node's category (a recipe stands for
    // its category, -1 for the top level). False when nothing started: nothing to import,
    // read-only mode, an import already running, or the user stayed with unsaved edits.
    bool Importuj(const QStringList& zrodla, int wezel);
    bool Trwa() const { return obserwator_.isRunning() || trwa_; }
    // Stops a running transfer at once, else after the file being read; what came in stays.
    void Przerwij();

    void UstawWyborPlikow(WyborPlikow f) { wyborPlikow_ = std::move(f); }
    void UstawPodanieAdresu(PodanieAdresu f) { podanieAdresu_ = std::move(f); }
    void UstawFunkcjeImportu(FunkcjaImportu f) { funkcja_ = std::move(f); }

    // "Zaimportowano 2 przepisy." and the sources that gave none, each with its reason.
    static QString Podsumowanie(const WynikImportu& wynik, bool przerwany);

Q_SIGNALS:
    // The import began: what must not run while it writes (opening another cookbook) waits.
    void Rozpoczeto();
    // The import ended and the tree shows the new recipes (their keys, in order).
    void Zakonczono(const QStringList& klucze);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool Wolno() const;
    // Files dragged over the tree are taken while an import may start.
    bool MoznaUpuscic(const QPoint&) override { return Wolno(); }
    void PokazPostep(int gotowe, int wszystkie);
    void Zakoncz();

    QWidget& okno_;
    KontrolerDrzewa& drzewo_;
    // The window ends the tree before this object: the drop hook is taken back only from a
    // view that still exists.
    QPointer<WidokDrzewa> widok_;
    QProgressBar& postep_;
    StraznikZmian& straznik_;
    FunkcjaImportu funkcja_;
    WyborPlikow wyborPlikow_;
    PodanieAdresu podanieAdresu_;
    QFutureWatcher<WynikImportu> obserwator_;
    // Shared with the worker, which may outlive a cancelled wait.
    std::shared_ptr<std::atomic<bool>> przerwij_;
    bool trwa_ = false;
    QString kategoria_;
};
