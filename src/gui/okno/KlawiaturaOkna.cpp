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
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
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

bool KlawiaturaOkna::Przejdz(QWidget* od, bool dalej) {
    const qsizetype start = kolejnosc_.indexOf(od);
    if (start < 0)
        return false;
    const qsizetype n = kolejnosc_.size();
    for (qsizetype krok = 1; krok < n; ++krok) {
        QWidget* w = kolejnosc_[(start + (dalej ? krok : n - krok)) % n];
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
    auto* w = qobject_cast<QWidget*>(obiekt);
    if (zdarzenie->type() == QEvent::ContextMenu && obiekt == lewy_.Drzewo &&
        static_cast<QContextMenuEvent*>(zdarzenie)->reason() == QContextMenuEvent::Keyboard) {
        MenuDrzewaZKlawiatury();
        return true;
    }
    if (zdarzenie->type() != QEvent::KeyPress || !w)
        return QObject::eventFilter(obiekt, zdarzenie);
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);

    // Shift+F10 is the Menu key's twin: the context menu of the control with the focus.
    if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier &&
        w->window() == &okno_) {
        const QPoint srodek = w->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, srodek, w->mapToGlobal(srodek));
        QCoreApplication::sendEvent(w, &menu);
        return true;
    }
    if (!kolejnosc_.contains(w) && w != gora_.EditSzukaj && w != lewy_.Drzewo)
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
