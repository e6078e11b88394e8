/*
 * Walks a window's widgets and writes colours from the scheme into their palettes. Zastosuj sorts
 * each widget through one chain of tests, where the first match wins, and the small predicates
 * above it supply those tests. Panels are coloured through KolorDla, so a caption asks for its
 * parent's colours and matches the panel under it. Fields go through KolorujPole, which
 * ZastosujDoPola also uses to refresh a single one.
 */
#include "kontrolki/ZastosujSchemat.h"

#include "kontrolki/TGradientPanel.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

// The Disabled group is left out, so disabled widgets keep the greys they had. The palette is
// copied, changed and set once, which keeps the roles not listed.
void UstawKolory(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, TKolor>> role) {
    QPalette paleta = w->palette();
    for (const auto& [rola, kolor] : role)
        for (QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive})
            paleta.setColor(grupa, rola, DoQColor(kolor));
    w->setPalette(paleta);
}

void UstawTlo(QWidget* w, TKolor kolor) {
    UstawKolory(w, {{QPalette::Window, kolor}});
    // A plain child widget does not paint its Window colour unless this is on.
    w->setAutoFillBackground(true);
}

// Qt's own inner widgets (viewports, the line edit of a spin box) are not panels.
bool Wewnetrzny(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("qt_"));
}

bool Strona(const QWidget* w) {
    // A widget without a parent gives false here, as qobject_cast accepts null.
    return qobject_cast<QStackedWidget*>(w->parentWidget());
}

// The content area of a main window belongs to the window, as a form's client area does.
bool CzescOkna(const QWidget* w, const QWidget* korzen) {
    const auto* glowne = qobject_cast<const QMainWindow*>(korzen);
    return w == korzen || (glowne && glowne->centralWidget() == w);
}

bool ZwyklyPanel(const QWidget* w) {
    const QMetaObject* klasa = w->metaObject();
    // The exact class is compared because a cast would match far too much: every widget is a
    // QWidget, and QLabel derives from QFrame.
    return (klasa == &QWidget::staticMetaObject || klasa == &QFrame::staticMetaObject) &&
           !Wewnetrzny(w);
}

bool PanelLubStrona(const QWidget* w, const QWidget* korzen) {
    if (!w || CzescOkna(w, korzen))
        return false;
    return qobject_cast<const TGradientPanel*>(w) || ZwyklyPanel(w) || Strona(w);
}

bool PoleTekstowe(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

bool Podpis(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w))
        return true;
    const auto* przycisk = qobject_cast<const QToolButton*>(w);
    // An auto-raise button shows the panel behind it while idle, so its text needs the panel's
    // text colour.
    return przycisk && przycisk->autoRaise();
}

bool TylkoDoOdczytu(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly();
    // Spin boxes and combo boxes end here and so get the plain field colour.
    return false;
}

// A field that cannot be edited wears the panel's shade instead of the field colour, so
// that it does not invite typing.
void KolorujPole(const TZmieniaczKolorow& z, QWidget* w) {
    const TKolor tlo = TylkoDoOdczytu(w) ? MieszajKolory(z.Kolor(9), z.Kolor(2), 55) : z.Kolor(9);
    UstawKolory(w, {{QPalette::Base, tlo}, {QPalette::Text, z.Kolor(10)}});
}

// The order of the tests matters: the window's own surface is a plain QWidget too and must be
// caught before the panel test.
void Zastosuj(const TZmieniaczKolorow& z, QWidget* w, QWidget* korzen) {
    if (auto* gradient = qobject_cast<TGradientPanel*>(w)) {
        gradient->SetColor(z.KolorDla(w, 2));
    } else if (CzescOkna(w, korzen)) {
        UstawTlo(w, z.Kolor(2));
    } else if (ZwyklyPanel(w) || Strona(w)) {
        UstawTlo(w, z.KolorDla(w, 2));
    } else if (qobject_cast<QTreeView*>(w)) {
        UstawKolory(w, {{QPalette::Window, z.Kolor(9)},
                        {QPalette::Base, z.Kolor(9)},
                        {QPalette::Text, z.Kolor(10)},
                        {QPalette::WindowText, z.Kolor(10)},
                        {QPalette::Highlight, z.Kolor(11)}});
    } else if (PoleTekstowe(w)) {
        KolorujPole(z, w);
    } else if (qobject_cast<QSplitterHandle*>(w)) {
        UstawTlo(w, z.Kolor(8));
    } else if (Podpis(w) && PanelLubStrona(w->parentWidget(), korzen)) {
        const TKolor tekst = z.KolorDla(w->parentWidget(), 3);
        // Labels draw with WindowText and tool buttons with ButtonText, so both are set.
        UstawKolory(w, {{QPalette::WindowText, tekst}, {QPalette::ButtonText, tekst}});
    }
    w->update();
}

} // namespace

void ZastosujDo(const TZmieniaczKolorow& zmieniacz, QWidget* korzen) {
    if (!korzen)
        return;
    Zastosuj(zmieniacz, korzen, korzen);
    const QList<QWidget*> wszystkie = korzen->findChildren<QWidget*>();
    for (QWidget* w : wszystkie)
        Zastosuj(zmieniacz, w, korzen);
}

void ZastosujDo(QWidget* korzen) {
    ZastosujDo(ZmieniaczKolorow(), korzen);
}

// Call it after the read-only flag has changed, as the shade is chosen from the flag's present
// value. Null and widgets that are not fields are ignored.
void ZastosujDoPola(QWidget* pole) {
    if (pole && PoleTekstowe(pole)) {
        KolorujPole(ZmieniaczKolorow(), pole);
        pole->update();
    }
}
