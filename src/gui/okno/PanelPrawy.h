#pragma once

#include <QWidget>

class PanelPrzepisu;
class QLabel;
class TGradientPanel;

// The right-hand side: exactly one of nothing selected, a category, the recipe editor or
// the reading view is visible.
class PanelPrawy : public QWidget {
    Q_OBJECT
public:
    // edytor: the recipe editor, shown for a recipe.
    PanelPrawy(PanelPrzepisu& edytor, QWidget* rodzic);

    enum class Strona { Puste, Kategoria, Przepis, Czytanie };
    // Shows the one page; the others hide.
    void Pokaz(Strona strona);
    // The reading page's panel, which the reading view fills.
    QWidget& Podglad() const { return *pnlPodglad; }
    // The selected node's name and parent path above the editor, a category's name on its
    // panel (rodzaj: WezelKategoria, WezelPrzepis, -1 for none).
    void PokazWezel(const QString& nazwa, const QString& sciezka, int rodzaj);

Q_SIGNALS:
    // A click on the category's name asks to rename it.
    void KliknietoKategorie();
    // A right click on the empty page asks for the tree's menu there (a point of the screen).
    void ZadanoMenu(const QPoint& globalny);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzPusty();
    void UtworzKategorie();

    TGradientPanel* pnlPrawyPuste;
    QLabel* LbNicNieWybrano;
    TGradientPanel* pnlPrawyKategoria;
    QLabel* ImageWybKat;
    QLabel* lbWybranaKategoria;
    PanelPrzepisu* pnlPrawyPrzepis;
    QWidget* pnlPodglad;
};
