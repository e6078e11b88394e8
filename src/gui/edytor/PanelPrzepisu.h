#pragma once

#include <QWidget>

class AkcjeGlowne;
class ListaMiniatur;
class PolePoziomu;
class QAction;
class QMenu;
class WidokZdjecia;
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

    // The recipe font of the settings, for the five fields; an invalid colour keeps the
    // scheme's text colour.
    void UstawCzcionkePrzepisu(const QFont& czcionka, const QColor& kolor = QColor());
    // The photo panel's height the window leaves room for: a third of the editor at most,
    // and never so much that the ingredients and method show fewer than twelve lines.
    int NajwiekszeZdjecie() const;
    // Brings the photo down to that height when it is taller.
    void OgraniczZdjecie();

    TGradientPanel* pnlToolbarPrawy;
    PasekAkcji* tbPrawy;
    QWidget* PanelNazwa;
    QLabel* Image3;
    QWidget* pnlNazwaInside;
    QLabel* lbSciezka;
    QLabel* lbNazwa;
    PolePoziomu* Czas;
    PolePoziomu* Cena;
    QMenu* PopupIkoCena;
    QAction* Cena1;
    QAction* Cena2;
    QAction* Cena3;
    QMenu* PopupCzas;
    QAction* Czas1;
    QAction* Czas2;
    QAction* Czas3;
    QMenu* PopupFoto;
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
    WidokZdjecia* Zdjecie;
    QLabel* ImageBrak;
    QLabel* lbFotoPodpis;
    ListaMiniatur* Miniatury;

private:
    void DopasujPola();
    QWidget* UtworzNazwe();
    QWidget* UtworzTeksty();
    QWidget* UtworzPorcje();
    QWidget* UtworzObrazek(AkcjeGlowne& akcje);
    QMenu* UtworzMenuPoziomu(const char* nazwa, const QString& tytul, const char* nazwaPozycji,
                             const QStringList& pozycje, const QString& obrazki, PolePoziomu* pole,
                             QAction*& a1, QAction*& a2, QAction*& a3);
};
