/*
 * Builds the row of controls and translates between them and scaling requests. Edits flow out: a
 * changed portion count or a finished factor text leaves as Zadano, and a text that cannot be read
 * as a factor leaves as BlednyMnoznik. Values flow in through Pokaz, which stores the portions and
 * the factor's text that both handlers compare against. Those two stored values change only there,
 * so whoever answers a request has to call Pokaz for the bar to take the new scale as current.
 */
#include "czytanie/PasekSkali.h"

#include "kontrolki/NazwyDostepnosci.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "skalowanie/ZapisLiczby.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

PasekSkali::PasekSkali(QAction& drukuj, QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PasekSkali"));
    // Slim: the page below takes all the height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LbPorcje = new QLabel(QStringLiteral("Porcje:"), this);
    LbPorcje->setObjectName(QStringLiteral("LbPorcje"));
    SpinPorcje = new QSpinBox(this);
    SpinPorcje->setObjectName(QStringLiteral("SpinPorcje"));
    // Typed digits count once the person is done (Enter or leaving); arrows at once.
    SpinPorcje->setKeyboardTracking(false);
    SpinPorcje->setAccelerated(true);
    LbPorcje->setBuddy(SpinPorcje);

    LbMnoznik = new QLabel(QString::fromUtf16(u"Mnożnik:"), this);
    LbMnoznik->setObjectName(QStringLiteral("LbMnoznik"));
    EditMnoznik = new QLineEdit(this);
    EditMnoznik->setObjectName(QStringLiteral("EditMnoznik"));
    EditMnoznik->setPlaceholderText(QStringLiteral("1"));
    EditMnoznik->setToolTip(QString::fromUtf16(u"Liczba od 0,1 do 100, np. 1,5 albo 1/2"));
    EditMnoznik->setMaximumWidth(
        EditMnoznik->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    LbMnoznik->setBuddy(EditMnoznik);

    BtnWedlugSkladnika = new QPushButton(QString::fromUtf16(u"Według składnika…"), this);
    BtnWedlugSkladnika->setObjectName(QStringLiteral("BtnWedlugSkladnika"));
    BtnJakWPrzepisie = new QPushButton(QStringLiteral("Jak w przepisie"), this);
    BtnJakWPrzepisie->setObjectName(QStringLiteral("BtnJakWPrzepisie"));
    BtnDrukujPrzepis = new QToolButton(this);
    BtnDrukujPrzepis->setObjectName(QStringLiteral("BtnDrukujPrzepis"));
    // The button takes its icon, hint and enabled state from the action and triggers it, so no
    // click handler is connected below.
    BtnDrukujPrzepis->setDefaultAction(&drukuj);
    BtnDrukujPrzepis->setAutoRaise(true);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(8, 3, 8, 3);
    uklad->setSpacing(6);
    uklad->addWidget(LbPorcje);
    uklad->addWidget(SpinPorcje);
    uklad->addSpacing(10);
    uklad->addWidget(LbMnoznik);
    uklad->addWidget(EditMnoznik);
    uklad->addSpacing(10);
    uklad->addWidget(BtnWedlugSkladnika);
    uklad->addWidget(BtnJakWPrzepisie);
    uklad->addStretch();
    uklad->addWidget(BtnDrukujPrzepis);

    connect(SpinPorcje, &QSpinBox::valueChanged, this, &PasekSkali::PorcjeZmienione);
    // This signal comes on Enter and again on leaving the field, so MnoznikWpisany has to ignore a
    // text that has not changed.
    connect(EditMnoznik, &QLineEdit::editingFinished, this, &PasekSkali::MnoznikWpisany);
    connect(BtnWedlugSkladnika, &QPushButton::clicked, this, &PasekSkali::WybranoWedlugSkladnika);
    connect(BtnJakWPrzepisie, &QPushButton::clicked, this, [this] { Q_EMIT Zadano(std::nullopt); });
    UzupelnijNazwyDostepnosci(this);
    // Runs last because it touches the controls made above.
    Pokaz(std::nullopt, 1);
}

QToolButton* PasekSkali::DodajAkcje(QAction& akcja) {
    auto* przycisk = new QToolButton(this);
    przycisk->setObjectName(QStringLiteral("btn") + akcja.objectName());
    przycisk->setDefaultAction(&akcja);
    przycisk->setAutoRaise(true);
    // Icon only, as the print button beside it: the bar stays one line in a narrow window.
    przycisk->setToolButtonStyle(Qt::ToolButtonIconOnly);
    przycisk->setAccessibleName(akcja.text());
    auto* uklad = static_cast<QHBoxLayout*>(layout());
    // Inserting at the print button's index pushes that button to the right: adding A and then B
    // gives A, B, print.
    uklad->insertWidget(uklad->indexOf(BtnDrukujPrzepis), przycisk);
    return przycisk;
}

void PasekSkali::Pokaz(std::optional<double> porcje, double czynnik) {
    porcje_ = porcje;
    LbPorcje->setVisible(porcje.has_value());
    SpinPorcje->setVisible(porcje.has_value());
    if (porcje) {
        // Both calls below can change the value and so emit valueChanged, which would go out as a
        // request from the person. The 1e-9 keeps a product a hair off a whole number from being
        // rounded past it. A recipe for 25 portions gets the range 3 to 2500.
        const QSignalBlocker cisza(SpinPorcje);
        // The portions a factor from 0,1 to 100 gives, at least one.
        SpinPorcje->setRange(std::max(1, int(std::ceil(*porcje * NajmniejszyMnoznik - 1e-9))),
                             std::max(1, int(std::floor(*porcje * NajwiekszyMnoznik + 1e-9))));
        // Comes after the range, because the spin box clamps a value to the range it has. 4
        // portions at factor 1.5 show 6; 2.5 portions at factor 1 show 3.
        SpinPorcje->setValue(int(std::lround(*porcje * czynnik)));
    }
    mnoznik_ = ZapiszLiczbe(czynnik);
    EditMnoznik->setText(mnoznik_);
    BtnJakWPrzepisie->setEnabled(czynnik != 1);
}

// The recipe's portions may be fractional while the spin box holds whole numbers. With 4 portions,
// choosing 4 sends the empty request; with 2.5, choosing 3 matches the rounded number but not the
// real one, so it asks for 3 portions.
void PasekSkali::PorcjeZmienione(int ile) {
    if (!porcje_)
        return;
    // Back at the recipe's own number is the recipe as written.
    if (ile == std::lround(*porcje_) && std::abs(*porcje_ - ile) < 1e-9)
        Q_EMIT Zadano(std::nullopt);
    else
        Q_EMIT Zadano(ZadanieSkalowania::Porcje(ile));
}

void PasekSkali::MnoznikWpisany() {
    const QString tekst = EditMnoznik->text().trimmed();
    if (tekst == mnoznik_)
        return;
    if (tekst.isEmpty()) {
        Q_EMIT Zadano(std::nullopt);
        return;
    }
    const OdczytZadania odczyt = CzytajMnoznik(tekst);
    if (!odczyt.Zadanie) {
        // The last shown factor goes back before the signal, so the field is already valid when
        // the receiver reacts. Setting the text from code does not emit editingFinished, so this
        // does not call itself.
        EditMnoznik->setText(mnoznik_);
        Q_EMIT BlednyMnoznik(odczyt.Blad);
        return;
    }
    Q_EMIT Zadano(odczyt.Zadanie);
}
