#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class AkcjeGlowne;
class ObslugaCzytania;
class QWidget;

// Printing (a page opened with the system's handler) and export (an HTML file with its
// photos in "pic_files" beside it) of the selected branch or of the whole cookbook. The
// documents are built from the recipe files, so the editor and its unsaved edits stay.
class DrukIEksport : public QObject {
    Q_OBJECT
public:
    // okno: the window the save dialog belongs to.
    DrukIEksport(QWidget& okno, ObslugaCzytania& czytanie, AkcjeGlowne& akcje);

    void acDrukujWybraneExecute();
    void acDrukujWszystkieExecute();
    void acDrukujBiezacyExecute() { acDrukujWybraneExecute(); }
    void acEksportujWybraneExecute();
    void acEksportujWszystkieExecute();
    void acEksportujBiezacyExecute() { acEksportujWybraneExecute(); }

    // Asks where to save the export, starting with the proposed full name; an empty answer
    // cancels. The program asks with the save dialog; tests answer themselves.
    std::function<QString(const QString& proponowany)> ZapytajOPlik;
    // The file name the export dialog offered last.
    QString Proponowany() const { return proponowany_; }

private:
    void Drukuj(const std::vector<int>& wezly);
    void Eksportuj(const std::vector<int>& wezly, const QString& nazwa);
    std::vector<int> Wybrane() const;
    std::vector<int> Wszystkie() const;
    QString DialogZapisu(const QString& proponowany);

    QWidget& okno_;
    ObslugaCzytania& czytanie_;
    QString proponowany_ = QStringLiteral("Przepisy.html");
    // Where the save dialog starts: the print folder until the first export.
    QString folderZapisu_;
};
