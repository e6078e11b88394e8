#include "okno/KlawiaturaOkna.h"

#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "edytor/ListaMiniatur.h"
#include "edytor/PanelPrzepisu.h"
#include "edytor/PolePoziomu.h"
#include "okno/AkcjeGlowne.h"
#include "okno/PanelGorny.h"
#include "okno/PanelLewyGlowny.h"
#include "okno/PanelPrawy.h"
#include "okno/PasekAkcji.h"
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

// A button's hint names its key, as the actions' hints do.
void DopiszKlawisze(QAbstractButton* przycisk, const QKeySequence& klawisze) {
    przycisk->setToolTip(przycisk->toolTip() + QStringLiteral(" (") +
                         klawisze.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

bool MoznaWejsc(const QWidget* w) {
    const QWidget* cel = w->focusProxy() ? w->focusProxy() : w;
    return w->isVisible() && w->isEnabled() && (cel->focusPolicy() & Qt::TabFocus);
}

} // namespace

KlawiaturaOkna::KlawiaturaOkna(QWidget& okno, AkcjeGlowne& akcje, PanelGorny& gora,
                               PanelLewyGlowny& lewy, PanelPrawy& prawy)
    : QObject(&okno), okno_(okno), akcje_(akcje), gora_(gora), lewy_(lewy), prawy_(prawy) {
    setObjectName(QStringLiteral("KlawiaturaOkna"));
    // The actions' keys work wherever the focus is, even when their toolbar is hidden;
    // rename and delete only in the tree.
    okno_.addActions(akcje_.ZeSkrotem());
    lewy_.Drzewo->addActions(akcje_.TylkoWDrzewie());

    Akcja("acZnajdz", QString::fromUtf16(u"Szukaj w przepisach"),
          QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(okno_.findChild<QAction*>(QStringLiteral("acZnajdz")), &QAction::triggered, this,
            [this] {
                gora_.EditSzukaj->setFocus(Qt::ShortcutFocusReason);
                gora_.EditSzukaj->selectAll();
            });
    const struct {
        const char* nazwa;
        QAbstractButton* przycisk;
        QKeySequence klawisze;
    } przyciski[] = {
        {"acZmienWidok", gora_.BtnPodlgad, QKeySequence(Qt::Key_F5)},
        {"acPomoc", gora_.BtnPomoc, QKeySequence(Qt::Key_F1)},
        {"acUstawienia", gora_.BtnUstawienia, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    for (const auto& p : przyciski) {
        QAbstractButton* przycisk = p.przycisk;
        QAction* a = Akcja(p.nazwa, przycisk->toolTip(), p.klawisze);
        connect(a, &QAction::triggered, przycisk, &QAbstractButton::click);
        DopiszKlawisze(przycisk, p.klawisze);
    }

    PanelPrzepisu* e = prawy_.pnlPrawyPrzepis;
    for (QPlainTextEdit* notatka : {e->Skladniki, e->Tresc})
        notatka->setTabChangesFocus(true);
    UstawKolejnosc();
    // Seen before the controls themselves: Tab must not reach a text column, and Shift+F10
    // may come while any control of the window has the focus.
    qApp->installEventFilter(this);
}

QAction* KlawiaturaOkna::Akcja(const char* nazwa, const QString& podpis,
                               const QKeySequence& klawisze) {
    auto* a = new QAction(podpis, &okno_);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcut(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    okno_.addAction(a);
    return a;
}

void KlawiaturaOkna::UstawKolejnosc() {
    PanelPrzepisu* e = prawy_.pnlPrawyPrzepis;
    kolejnosc_ = {lewy_.Drzewo,      gora_.EditSzukaj,    gora_.BtnSzukaj,  gora_.BtnPokazWszystkie,
                  gora_.ChWNazwach,  gora_.ChWPrzepisach, gora_.ChWSkladnikach, gora_.ChWZrodlach,
                  gora_.BtnPodlgad,  gora_.BtnUstawienia, gora_.BtnPomoc,   gora_.BtnAbout};
    for (PasekAkcji* pasek : {lewy_.tbLewy, e->tbPrawy})
        for (QToolButton* b :
             pasek->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            kolejnosc_.append(b);
    kolejnosc_ += QList<QWidget*>{e->Czas,      e->Cena,       e->Skladniki, e->Tresc,
                                  e->IlePorcji, e->IleKalorii, e->Zrodlo,    e->Miniatury};
    // Qt's own order agrees, for a widget outside the list that hands the focus on.
    for (qsizetype i = 0; i + 1 < kolejnosc_.size(); ++i)
        QWidget::setTabOrder(kolejnosc_[i], kolejnosc_[i + 1]);
}

QList<QWidget*> KlawiaturaOkna::Stopnie() const {
    // In reading mode the scale bar's controls and the page come last; inside the page Tab
    // is the page's own (from link to link).
    QList<QWidget*> stopnie = kolejnosc_;
    const QList<QWidget*> czytanie = prawy_.pnlPodglad->findChildren<QWidget*>();
    for (QWidget* w : czytanie) {
        QWidget* rodzic = w->parentWidget();
        const bool wStronie = rodzic && rodzic != prawy_.pnlPodglad &&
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
    WidokDrzewa* drzewo = lewy_.Drzewo;
    const int wezel = drzewo->WezelWybrany();
    if (wezel < 0)
        return;
    const QModelIndex indeks = drzewo->currentIndex();
    if (drzewo->Model()->Drzewo().Rodzaj(wezel) == WezelKategoria) {
        drzewo->setExpanded(indeks, !drzewo->isExpanded(indeks));
        return;
    }
    // A recipe: on to its first field, or to the page in reading mode.
    PanelPrzepisu* e = prawy_.pnlPrawyPrzepis;
    if (e->isVisible()) {
        e->Skladniki->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (prawy_.pnlPodglad->isVisible())
        if (auto* strona = prawy_.pnlPodglad->findChild<QWidget*>(QStringLiteral("Przegladarka")))
            strona->setFocus(Qt::OtherFocusReason);
}

void KlawiaturaOkna::MenuDrzewaZKlawiatury() {
    // Under the selected row, where the eye already is; the top of the tree without one.
    WidokDrzewa* drzewo = lewy_.Drzewo;
    const QRect wiersz = drzewo->visualRect(drzewo->currentIndex());
    const QPoint punkt = wiersz.isValid() && drzewo->WezelWybrany() >= 0
                             ? wiersz.bottomLeft() + QPoint(16, 0)
                             : QPoint(8, 8);
    lewy_.PopupDrzewo->popup(drzewo->viewport()->mapToGlobal(punkt));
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
        if (obiekt == lewy_.Drzewo) {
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

    if (w == gora_.EditSzukaj && k->key() == Qt::Key_Escape && BezModyfikatorow(k)) {
        gora_.EditSzukaj->clear();
        lewy_.Drzewo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (w == lewy_.Drzewo && BezModyfikatorow(k) &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        EnterWDrzewie();
        return true;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
