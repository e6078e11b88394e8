#pragma once

#include "skalowanie/ZadanieSkalowania.h"
#include "ustawienia/Ksiazka.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrukowanieStrony;
class DrzewoPrzepisow;
class ModelUstawien;
class PasekPostepu;
class QWidget;
class TDruk;
class TworzeniePdf;
class ZrodloWezlow;

// Printing (the page written, then printed from the program through the print dialog),
// export (an HTML file with its photos in "pic_files" beside it) and the PDF book of the
// selected branch or of the whole cookbook. The documents are built from the recipe files,
// so the editor and its unsaved edits stay. It owns the HTML builder, which the reading view
// borrows for its pages, and the progress line of the jobs that run in the background.
class DrukIEksport : public QObject {
    Q_OBJECT
public:
    // The scale the reading view shows a node with, so that printing the shown recipe prints
    // what is shown; nothing: the recipe as written.
    using SkalaWezlow = std::function<std::optional<ZadanieSkalowania>(int wezel)>;

    // okno: the window the save dialog belongs to; ustawienia: the styles and the import
    // option; skalaWezla: the reading view's scale of a node.
    DrukIEksport(QWidget& okno, const ModelUstawien& ustawienia, SkalaWezlow skalaWezla);
    ~DrukIEksport() override;

    // The tree window that tells the selected node; without one nothing is selected.
    void UstawZrodloWezlow(ZrodloWezlow* zrodlo) { zrodlo_ = zrodlo; }
    TDruk& Druk() const { return *druk_; }
    // The builder set for one run: the style (0 print, 1 preview) and, for an export, the
    // folder that receives the photo copies (empty: photos linked where they lie); recipes
    // as written.
    TDruk& UstawDruk(int rodzajStylu, const QString& folderObrazkow);

    void acDrukujWybraneExecute();
    void acDrukujWszystkieExecute();
    void acDrukujBiezacyExecute() { acDrukujWybraneExecute(); }
    void acEksportujWybraneExecute();
    void acEksportujWszystkieExecute();
    void acEksportujBiezacyExecute() { acEksportujWybraneExecute(); }
    // A page made elsewhere (the shopping list) printed the way recipes are: its body in
    // the print style, through the print dialog.
    void DrukujStrone(const QString& trescHtml);
    void acEksportujPdfWybraneExecute();
    void acEksportujPdfWszystkieExecute();
    void acEksportujPdfBiezacyExecute() { acEksportujPdfWybraneExecute(); }

    // The progress line of printing and of the PDF; the window puts it in its status bar.
    PasekPostepu& Pasek() const { return *pasek_; }
    // Prints any written HTML page through the print dialog (other printouts use it too).
    DrukowanieStrony& Wydruk() const { return *drukowanie_; }
    // True while a PDF is being made.
    bool TworzyPdf() const;

    // Asks where to save the export, starting with the proposed full name; an empty answer
    // cancels. The program asks with the save dialog; tests answer themselves.
    std::function<QString(const QString& proponowany)> ZapytajOPlik;
    // The same for the PDF ("Dokument PDF (*.pdf)").
    std::function<QString(const QString& proponowany)> ZapytajOPlikPdf;
    // The file name the export dialog offered last.
    QString Proponowany() const { return proponowany_; }
    // Where the export dialog starts: the folder of the last export that succeeded, or the
    // user's documents; never the temporary print folder.
    QString FolderNaEksport() const;
    // The folder of the last export, kept between runs.
    const QString& FolderEksportu() const { return folderEksportu_; }
    void UstawFolderEksportu(const QString& folder) { folderEksportu_ = folder; }
    // The cookbook printed and exported from.
    void UstawKsiazke(const Ksiazka& ksiazka);
    const Ksiazka& KsiazkaDruku() const;

Q_SIGNALS:
    // A note for the status line: what was exported, and where.
    void Stan(const QString& tekst);

private:
    void Drukuj(const std::vector<int>& wezly,
                std::optional<ZadanieSkalowania> skala = std::nullopt);
    void Eksportuj(const std::vector<int>& wezly, const QString& nazwa);
    std::vector<int> Wybrane() const;
    std::vector<int> Wszystkie() const;
    void EksportujPdf(const std::vector<int>& wezly, const QString& nazwa);
    QString DialogZapisu(const QString& proponowany);
    QString DialogZapisuPdf(const QString& proponowany);

    void UstawieniaZmienione();
    const DrzewoPrzepisow& Drzewo() const;
    int WybranyWezel() const;

    QWidget& okno_;
    const ModelUstawien& ustawienia_;
    SkalaWezlow skalaWezla_;
    ZrodloWezlow* zrodlo_ = nullptr;
    std::unique_ptr<TDruk> druk_;
    PasekPostepu* pasek_;
    DrukowanieStrony* drukowanie_;
    std::unique_ptr<TworzeniePdf> pdf_;
    QString proponowany_ = QStringLiteral("Przepisy.html");
    QString folderEksportu_;
};
