#include "okno/KlawiaturaOkna.h"

#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/ListaMiniatur.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/PolePoziomu.h"
#include "kontrolki/PasekAkcji.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "przepisy/DrzewoPrzepisow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

bool BezModyfikatorow(const QKeyEvent* k) {
    return (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool MoznaWejsc(const QWidget* w) {
    const QWidget* cel = w->focusProxy() ? w->focusProxy() : w;
    return w->isVisible() && w->isEnabled() && (cel->focusPolicy() & Qt::TabFocus);
}

} // namespace

KlawiaturaOkna::KlawiaturaOkna(QWidget& okno, AkcjeGlowne& akcje, PanelGorny& gora,
                               PanelLewyGlowny& lewy, PanelPrawy& prawy, PanelPrzepisu& edytor)
    : QObject(&okno), okno_(okno), akcje_(akcje), gora_(gora), lewy_(lewy), prawy_(prawy),
      edytor_(edytor) {
    setObjectName(QStringLiteral("KlawiaturaOkna"));
    // The actions' keys work wherever the focus is, even when their toolbar is hidden;
    // rename and delete only in the tree.
    okno_.addActions(akcje_.ZeSkrotem());
    lewy_.Drzewo().addActions(akcje_.TylkoWDrzewie());

    gora_.DodajKlawisze(okno_);

    UstawKolejnosc();
    // Seen before the controls themselves: Tab must not reach a text column, and Shift+F10
    // may come while any control of the window has the focus.
    qApp->installEventFilter(this);
}

void KlawiaturaOkna::UstawKolejnosc() {
    kolejnosc_ = {&lewy_.Drzewo()};
    kolejnosc_ += gora_.KolejnoscTab();
    kolejnosc_ += lewy_.PrzyciskiPaska();
    kolejnosc_ += edytor_.KolejnoscTab();
    // Qt's own order agrees, for a widget outside the list that hands the focus on.
    for (qsizetype i = 0; i + 1 < kolejnosc_.size(); ++i)
        QWidget::setTabOrder(kolejnosc_[i], kolejnosc_[i + 1]);
}

QList<QWidget*> KlawiaturaOkna::Stopnie() const {
    // In reading mode the scale bar's controls and the page come last; inside the page Tab
    // is the page's own (from link to link).
    QList<QWidget*> stopnie = kolejnosc_;
    const QList<QWidget*> czytanie = prawy_.Podglad().findChildren<QWidget*>();
    for (QWidget* w : czytanie) {
        QWidget* rodzic = w->parentWidget();
        const bool wStronie = rodzic && rodzic != &prawy_.Podglad() &&
                              rodzic->objectName() == QStringLiteral("Przegladarka");
        if (!wStronie && ((w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) &&
            !stopnie.contains(w))
            stopnie.append(w);
    }
    return stopnie;
}

bool KlawiaturaOkna::Przejdz(QWidget* od, bool dalej) {
    const QList<QWidget*> stopnie = Stopnie();
    const qsizetype start = stopnie.indexOf(od);
    if (start < 0)
        return false;
    const qsizetype n = stopnie.size();
    for (qsizetype krok = 1; krok < n; ++krok) {
        QWidget* w = stopnie[(start + (dalej ? krok : n - krok)) % n];
        if (MoznaWejsc(w)) {
            w->setFocus(dalej ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void KlawiaturaOkna::EnterWDrzewie() {
    WidokDrzewa* drzewo = &lewy_.Drzewo();
    const int wezel = drzewo->WezelWybrany();
    if (wezel < 0)
        return;
    const QModelIndex indeks = drzewo->currentIndex();
    if (drzewo->Model()->Drzewo().Rodzaj(wezel) == WezelKategoria) {
        drzewo->setExpanded(indeks, !drzewo->isExpanded(indeks));
        return;
    }
    // A recipe: on to its first field, or to the page in reading mode.
    if (edytor_.isVisible()) {
        edytor_.PrzejdzDoPol();
        return;
    }
    if (prawy_.Podglad().isVisible())
        if (auto* strona = prawy_.Podglad().findChild<QWidget*>(QStringLiteral("Przegladarka")))
            strona->setFocus(Qt::OtherFocusReason);
}

void KlawiaturaOkna::MenuDrzewaZKlawiatury() {
    // Under the selected row, where the eye already is; the top of the tree without one.
    WidokDrzewa* drzewo = &lewy_.Drzewo();
    const QRect wiersz = drzewo->visualRect(drzewo->currentIndex());
    const QPoint punkt = wiersz.isValid() && drzewo->WezelWybrany() >= 0
                             ? wiersz.bottomLeft() + QPoint(16, 0)
                             : QPoint(8, 8);
    lewy_.PokazMenu(drzewo->viewport()->mapToGlobal(punkt));
}

bool KlawiaturaOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() != QEvent::KeyPress && zdarzenie->type() != QEvent::ContextMenu)
        return QObject::eventFilter(obiekt, zdarzenie);
    auto* w = qobject_cast<QWidget*>(obiekt);
    if (zdarzenie->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(zdarzenie)->reason() == QContextMenuEvent::Keyboard) {
        // A platform that makes its own menu event of the Menu key: the key already did.
        if (!wysylamMenu_ && menuZKlawisza_.isValid() && menuZKlawisza_.elapsed() < 300)
            return true;
        if (obiekt == &lewy_.Drzewo()) {
            MenuDrzewaZKlawiatury();
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
    if (zdarzenie->type() != QEvent::KeyPress || !w)
        return QObject::eventFilter(obiekt, zdarzenie);
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);

    // The Menu key and Shift+F10: the context menu of the control with the focus.
    const bool klawiszMenu = k->key() == Qt::Key_Menu && BezModyfikatorow(k);
    if ((klawiszMenu || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier)) &&
        w->window() == &okno_) {
        const QPoint srodek = w->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, srodek, w->mapToGlobal(srodek));
        wysylamMenu_ = true;
        QCoreApplication::sendEvent(w, &menu);
        wysylamMenu_ = false;
        if (klawiszMenu)
            menuZKlawisza_.start();
        return true;
    }
    if (w->window() != &okno_ || !Stopnie().contains(w))
        return QObject::eventFilter(obiekt, zdarzenie);

    const bool ctrl = k->modifiers() == Qt::ControlModifier;
    auto* notatka = qobject_cast<QPlainTextEdit*>(w);
    if (notatka && k->key() == Qt::Key_Tab && ctrl) {
        if (!notatka->isReadOnly())
            notatka->insertPlainText(QStringLiteral("\t"));
        return true;
    }
    if (k->key() == Qt::Key_Tab && BezModyfikatorow(k))
        return Przejdz(w, true);
    if (k->key() == Qt::Key_Backtab ||
        (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ShiftModifier))
        return Przejdz(w, false);

    if (gora_.PoleSzukania(w) && k->key() == Qt::Key_Escape && BezModyfikatorow(k)) {
        gora_.WyczyscFraze();
        lewy_.Drzewo().setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (w == &lewy_.Drzewo() && BezModyfikatorow(k) &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        EnterWDrzewie();
        return true;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
