#pragma once

#include <QWidget>

class AkcjeGlowne;
class PasekAkcji;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class TGradientPanel;

// The recipe editor on the right: name and category path, ingredients, method, portions,
// calories, source, the cost and time boxes, the large photo and the thumbnail strip.
class PanelPrzepisu : public QWidget {
    Q_OBJECT
public:
    PanelPrzepisu(AkcjeGlowne& akcje, QWidget* rodzic);

    TGradientPanel* pnlToolbarPrawy;
    PasekAkcji* tbPrawy;
    QWidget* PanelNazwa;
    QLabel* Image3;
    QWidget* pnlNazwaInside;
    QLabel* lbSciezka;
    QLabel* lbNazwa;
    QWidget* Czas;
    QWidget* Cena;
    QSplitter* splHObrazek;
    QSplitter* splVSkladniki;
    QWidget* PanelSklad;
    QPlainTextEdit* Skladniki;
    QWidget* PanelPrzep;
    QPlainTextEdit* Tresc;
    TGradientPanel* pnlPorcje;
    QLineEdit* IlePorcji;
    QLineEdit* IleKalorii;
    QLineEdit* Zrodlo;
    QWidget* PanelObrazek;
    QWidget* pnlFotoLista;
    QScrollArea* scrFotoLista;
    TGradientPanel* PanelZdjecie;
    QLabel* Zdjecie;
    QLabel* ImageBrak;
    QLabel* lbFotoPodpis;

private:
    QWidget* UtworzNazwe();
    QWidget* UtworzTeksty();
    QWidget* UtworzPorcje();
    QWidget* UtworzObrazek();
};
