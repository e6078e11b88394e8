/*
 * Makes one tool button for each action, in list order, and hands them to a UkladPrzeplywowy that
 * wraps the rows. Each button takes its icon, hint and enabled state from its default action and
 * triggers it.
 */
#include "kontrolki/PasekAkcji.h"

#include "kontrolki/UkladPrzeplywowy.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

PasekAkcji::PasekAkcji(const QString& nazwa, const QList<QAction*>& akcje, QWidget* rodzic)
    : QWidget(rodzic) {
    setObjectName(nazwa);
    auto* uklad = new UkladPrzeplywowy(this, 1);
    uklad->setContentsMargins(0, 0, 0, 0);
    for (QAction* akcja : akcje) {
        auto* przycisk = new QToolButton(this);
        // Built from the action's object name, so actions must be named before the bar is made.
        przycisk->setObjectName(QStringLiteral("btn") + akcja->objectName());
        przycisk->setDefaultAction(akcja);
        przycisk->setAutoRaise(true);
        przycisk->setIconSize(QSize(24, 24));
        przycisk->setFixedSize(28, 28);
        // An action with a menu (the recent cookbooks) opens it from the arrow beside it.
        if (akcja->menu()) {
            przycisk->setPopupMode(QToolButton::MenuButtonPopup);
            przycisk->setFixedSize(40, 28);
        }
        przycisk->setToolButtonStyle(Qt::ToolButtonIconOnly);
        uklad->addWidget(przycisk);
    }
    QSizePolicy polityka(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the surrounding layout that the height depends on the width, so wrapped rows get their
    // space.
    polityka.setHeightForWidth(true);
    setSizePolicy(polityka);
}
