#pragma once

#include <QList>
#include <QWidget>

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
    // pasek: the actions of the toolbar; menuZdjecia: of the photos' menu, a null for a
    // separator.
    PanelPrzepisu(const QList<QAction*>& pasek, const QList<QAction*>& menuZdjecia,
                  QWidget* rodzic);

    // The selected node's name and parent path above the fields; the cost and time boxes
    // only for a recipe (rodzaj: WezelKategoria, WezelPrzepis, -1 none).
    void PokazNaglowek(const QString& nazwa, const QString& sciezka, int rodzaj);

    // The recipe font of the settings, for the five fields; an invalid colour keeps the
    // scheme's text colour.
    void UstawCzcionkePrzepisu(const QFont& czcionka, const QColor& kolor = QColor());
    // The photo panel's height the window leaves room for: a third of the editor at most,
    // and never so much that the ingredients and method show fewer than twelve lines.
    int NajwiekszeZdjecie() const;
    // Brings the photo down to that height when it is taller.
    void OgraniczZdjecie();

    // The name bar and the toolbar take the scheme's colours.
    void ZarejestrujKolory();
    // The two parts the window keeps in proportion: the ingredients column (by width) and
    // the photo area (by height).
    QWidget& CzescSkladnikow() const { return *PanelSklad; }
    QWidget& CzescZdjecia() const { return *PanelObrazek; }
    int SzerokoscSkladnikow() const;
    int WysokoscZdjecia() const;
    void UstawSzerokoscSkladnikow(int szerokosc);
    void UstawWysokoscZdjecia(int wysokosc);
    // Gives the ingredients column and the photo area their sizes, the method and the texts
    // the rest (the first time the editor shows).
    void RozmiescCzesci(int skladniki, int zdjecie);
    // A column beside the two texts (the tag help), and room made for it when it shows:
    // about as wide as szerokosc, taken from the method first.
    void DodajKolumne(QWidget& kolumna);
    void OdslonKolumne(QWidget& kolumna, int szerokosc);
    // A bar right under the toolbar, above the recipe's name.
    void WstawPasek(QWidget& pasek);
    // The fields spelling looks at: the two text columns and the three lines.
    QList<QPlainTextEdit*> Kolumny() const;
    QList<QLineEdit*> Wiersze() const;
    QPlainTextEdit& PoleSkladnikow() const { return *Skladniki; }
    // The editor's stops of the Tab order: the toolbar, the levels, the fields, the photos.
    QList<QWidget*> KolejnoscTab() const;
    // The focus to the first field.
    void PrzejdzDoPol();

Q_SIGNALS:
    // The user moved the border of the ingredients column or of the photo area.
    void PrzesunietoSkladniki();
    void PrzesunietoZdjecie();

private:
    // The panel's controller fills the fields and follows the user's edits.
    friend class EdytorPrzepisu;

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

    void DopasujPola();
    QWidget* UtworzNazwe();
    QWidget* UtworzTeksty();
    QWidget* UtworzPorcje();
    QWidget* UtworzObrazek(const QList<QAction*>& menuZdjecia);
    QMenu* UtworzMenuPoziomu(const char* nazwa, const QString& tytul, const char* nazwaPozycji,
                             const QStringList& pozycje, const QString& obrazki, PolePoziomu* pole,
                             QAction*& a1, QAction*& a2, QAction*& a3);
};
