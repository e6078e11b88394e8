/*
 * Walks the widgets below a root and names the controls that have no accessible name.
 * JestKontrolka picks the widgets, then Nazwa tries the sources of text in order and takes the
 * first that is not empty. It is a single pass, so widgets created later need another call.
 */
#include "kontrolki/NazwyDostepnosci.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Looks at the whole chain of parents, because the inner widgets of a combo box can lie several
// levels deep.
bool CzescInnejKontrolki(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

QString BezSkrotu(QString tekst) {
    // "&&" is a literal ampersand, a single one marks the mnemonic.
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The pairs must be set aside before this removal, or literal ampersands would go too: "A &&
    // &B" ends as "A & B".
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return tekst.simplified();
}

// The first label whose buddy is the field wins, and one closing colon is cut: "&Nazwa:" gives
// "Nazwa". An empty result sends Nazwa on to its next source.
QString PodpisEtykiety(const QWidget* korzen, const QWidget* pole) {
    for (const QLabel* l : korzen->findChildren<QLabel*>())
        if (l->buddy() == pole) {
            QString t = BezSkrotu(l->text());
            if (t.endsWith(QLatin1Char(':')))
                t.chop(1);
            return t;
        }
    return {};
}

QString Nazwa(const QWidget* korzen, const QWidget* w) {
    // Buttons return from these two branches, so labels and placeholders are not tried for them.
    if (auto* tb = qobject_cast<const QToolButton*>(w); tb && tb->defaultAction()) {
        const QString t = BezSkrotu(tb->defaultAction()->text());
        return t.isEmpty() ? tb->defaultAction()->toolTip() : t;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString t = BezSkrotu(b->text());
        return t.isEmpty() ? b->toolTip() : t;
    }
    QString t = PodpisEtykiety(korzen, w);
    if (t.isEmpty())
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            t = e->placeholderText().remove(QChar(0x2026)).simplified();
    if (t.isEmpty())
        t = w->toolTip();
    return t;
}

} // namespace

bool JestKontrolka(const QWidget* w) {
    if (!w || CzescInnejKontrolki(w))
        return false;
    // A header is an item view as well, so it must be tested before the general list below, which
    // would accept a hidden one.
    if (auto* h = qobject_cast<const QHeaderView*>(w))
        return !h->isHidden();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QProgressBar*>(w) ||
           (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor &&
            !qobject_cast<const QLabel*>(w));
}

void UzupelnijNazwyDostepnosci(QWidget* korzen) {
    for (QWidget* w : korzen->findChildren<QWidget*>()) {
        if (!JestKontrolka(w) || !w->accessibleName().isEmpty())
            continue;
        // The name found may be empty; the widget then stays unnamed and a later call tries again.
        w->setAccessibleName(Nazwa(korzen, w));
    }
}
