/*
 * Builds a modal form for adding one recipe to the plan and returns what was chosen. Zapytaj
 * creates the dialog on the stack, runs it and reads the fields through Wybor only after
 * acceptance. The constructor sets up the fields and ties the buttons to accept and reject. The
 * dialog changes no plan itself; the caller gets the values or nothing.
 */
#include "plan/DialogDodaniaDoPlanu.h"

#include "plan/PlanPosilkow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

DialogDodaniaDoPlanu::DialogDodaniaDoPlanu(const QString& nazwa, double porcje,
                                           const std::vector<PosilekDnia>& posilki,
                                           const QDate& dzien, QWidget* rodzic)
    : QDialog(rodzic) {
    setObjectName(QStringLiteral("DialogDodaniaDoPlanu"));
    setWindowTitle(T(u"Dodaj do planu"));
    auto* uklad = new QVBoxLayout(this);
    auto* naglowek = new QLabel(nazwa, this);
    naglowek->setObjectName(QStringLiteral("LbPrzepisPlanu"));
    // Keeps a name such as "<b>Bigos</b>" visible as typed; by default a label guesses whether its
    // text is rich text.
    naglowek->setTextFormat(Qt::PlainText);
    naglowek->setWordWrap(true);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    uklad->addWidget(naglowek);
    auto* pola = new QFormLayout;
    EditDzienPlanu = new QDateEdit(dzien, this);
    EditDzienPlanu->setObjectName(QStringLiteral("EditDzienPlanu"));
    EditDzienPlanu->setCalendarPopup(true);
    EditDzienPlanu->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
    // Day and month names come out in Polish whatever the system language is.
    EditDzienPlanu->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    EditDzienPlanu->setAccessibleName(T(u"Dzień"));
    CbPosilekPlanu = new QComboBox(this);
    CbPosilekPlanu->setObjectName(QStringLiteral("CbPosilekPlanu"));
    // The first meal added becomes the current one. With no meals the box stays empty and Wybor
    // returns an empty Posilek.
    for (const PosilekDnia& p : posilki)
        CbPosilekPlanu->addItem(p.Nazwa);
    CbPosilekPlanu->setAccessibleName(T(u"Posiłek"));
    EditPorcjePlanu = new QDoubleSpinBox(this);
    EditPorcjePlanu->setObjectName(QStringLiteral("EditPorcjePlanu"));
    EditPorcjePlanu->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    EditPorcjePlanu->setDecimals(1);
    EditPorcjePlanu->setRange(0.1, PlanPosilkow::Najwiecej);
    // Set after the decimals and the range, which round and clamp it: 2.34 becomes 2.3 and 0
    // becomes 0.1. Before setRange the default top of 99.99 would cut larger values.
    EditPorcjePlanu->setValue(porcje);
    EditPorcjePlanu->setAccessibleName(T(u"Porcje"));
    // addRow makes each field its label's buddy, so Alt with the marked letter moves to it; D, P
    // and O must stay distinct.
    pola->addRow(T(u"&Dzień:"), EditDzienPlanu);
    pola->addRow(T(u"&Posiłek:"), CbPosilekPlanu);
    pola->addRow(T(u"P&orcje:"), EditPorcjePlanu);
    uklad->addLayout(pola);
    auto* przyciski = new QDialogButtonBox(this);
    QPushButton* dodaj = przyciski->addButton(T(u"Dodaj"), QDialogButtonBox::AcceptRole);
    dodaj->setObjectName(QStringLiteral("BtnDodajDoPlanu"));
    dodaj->setDefault(true);
    QPushButton* anuluj = przyciski->addButton(T(u"Anuluj"), QDialogButtonBox::RejectRole);
    anuluj->setObjectName(QStringLiteral("BtnAnulujDodanie"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

WyborDodania DialogDodaniaDoPlanu::Wybor() const {
    return {EditDzienPlanu->date(), CbPosilekPlanu->currentText(), EditPorcjePlanu->value()};
}

std::optional<WyborDodania> DialogDodaniaDoPlanu::Zapytaj(const QString& nazwa, double porcje,
                                                          const std::vector<PosilekDnia>& posilki,
                                                          const QDate& dzien, QWidget* rodzic) {
    DialogDodaniaDoPlanu dialog(nazwa, porcje, posilki, dzien, rodzic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Wybor();
}
