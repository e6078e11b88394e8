/*
 * Builds a dialog's whole layout: the content stretched on top, the button bar of fixed height
 * below. The struct holds plain pointers, since Qt's parent chain from the dialog owns the
 * widgets.
 */
#include "kontrolki/DolDialogu.h"

#include "kontrolki/TGradientPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DolDialogu UtworzDolDialogu(QWidget* dialog, QWidget* tresc) {
    DolDialogu d;
    d.Panel = new TGradientPanel(dialog);
    d.Panel->setObjectName(QStringLiteral("pnlDol"));
    d.Panel->SetGradientStartColorChange(50);
    d.Panel->SetGradientEndColorChange(-50);
    d.Panel->setFixedHeight(48);
    d.OK = new QPushButton(QStringLiteral("OK"), d.Panel);
    d.OK->setObjectName(QStringLiteral("BtnOK"));
    d.OK->setDefault(true);
    d.Anuluj = new QPushButton(QStringLiteral("Anuluj"), d.Panel);
    d.Anuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    auto* dol = new QHBoxLayout(d.Panel);
    dol->setContentsMargins(10, 8, 10, 8);
    dol->addStretch();
    dol->addWidget(d.OK);
    dol->addWidget(d.Anuluj);

    // The layout goes on the dialog itself, so the dialog must not have one yet; Qt refuses a
    // second.
    auto* uklad = new QVBoxLayout(dialog);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(tresc, 1);
    uklad->addWidget(d.Panel);
    return d;
}
