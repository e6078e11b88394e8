/*
 * Asks for an ingredient line and the amount at hand, and turns the two answers into a scaling
 * request. Zadanie alone judges the answers: Sprawdz calls it after a change in either field to
 * switch OK on or off, and Zapytaj calls it again after acceptance to get the result.
 */
#include "czytanie/DialogSkladnika.h"

#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogSkladnika::DialogSkladnika(const std::vector<WierszZIloscia>& wiersze, QWidget* rodzic)
    : QDialog(rodzic), wiersze_(wiersze) {
    setObjectName(QStringLiteral("DialogSkladnika"));
    setWindowTitle(QString::fromUtf16(u"Według składnika"));
    auto* tresc = new QWidget(this);
    LbSkladniki = new QLabel(QString::fromUtf16(u"Składnik, którego ilość znasz:"), tresc);
    LbSkladniki->setObjectName(QStringLiteral("LbSkladniki"));
    ListaSkladnikow = new QListWidget(tresc);
    ListaSkladnikow->setObjectName(QStringLiteral("ListaSkladnikow"));
    // Items follow the order of wiersze_, because Zadanie uses the list row as an index into it.
    for (const WierszZIloscia& w : wiersze_)
        ListaSkladnikow->addItem(w.Tekst.trimmed());
    LbSkladniki->setBuddy(ListaSkladnikow);
    LbPosiadanaIlosc = new QLabel(QString::fromUtf16(u"Ilość, którą masz:"), tresc);
    LbPosiadanaIlosc->setObjectName(QStringLiteral("LbPosiadanaIlosc"));
    EditPosiadanaIlosc = new QLineEdit(tresc);
    EditPosiadanaIlosc->setObjectName(QStringLiteral("EditPosiadanaIlosc"));
    EditPosiadanaIlosc->setPlaceholderText(QStringLiteral("np. 300 g"));
    LbPosiadanaIlosc->setBuddy(EditPosiadanaIlosc);

    auto* uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(12, 10, 12, 10);
    uklad->addWidget(LbSkladniki);
    uklad->addWidget(ListaSkladnikow, 1);
    uklad->addWidget(LbPosiadanaIlosc);
    uklad->addWidget(EditPosiadanaIlosc);
    const DolDialogu dol = UtworzDolDialogu(this, tresc);
    BtnOK = dol.OK;
    BtnAnuluj = dol.Anuluj;
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListaSkladnikow, &QListWidget::itemSelectionChanged, this, &DialogSkladnika::Sprawdz);
    connect(EditPosiadanaIlosc, &QLineEdit::textChanged, this, &DialogSkladnika::Sprawdz);
    // The first line starts chosen, and shows so: a line the list only made current on
    // focus would be used without the person seeing it.
    ListaSkladnikow->setCurrentRow(0);
    // Sets the starting state of OK even for an empty list, where no selection change arrives.
    Sprawdz();
    resize(420, 340);
    UzupelnijNazwyDostepnosci(this);
}

std::optional<ZadanieSkalowania> DialogSkladnika::Zadanie() const {
    // Takes the selected line, not the current one, so only a line that shows as chosen counts.
    const QList<QListWidgetItem*> wybrane = ListaSkladnikow->selectedItems();
    const int wiersz = wybrane.isEmpty() ? -1 : ListaSkladnikow->row(wybrane.first());
    if (wiersz < 0 || wiersz >= int(wiersze_.size()))
        return std::nullopt;
    const auto ilosc = CzytajPosiadanaIlosc(EditPosiadanaIlosc->text());
    if (!ilosc)
        return std::nullopt;
    // The request carries the line's own Numer, not its row in this list: if row 1 holds Numer 4,
    // it names 4.
    return ZadanieSkalowania::SkladnikWWierszu(wiersze_[size_t(wiersz)].Numer, ilosc->Liczba,
                                               ilosc->Miara);
}

void DialogSkladnika::Sprawdz() {
    BtnOK->setEnabled(Zadanie().has_value());
}

std::optional<ZadanieSkalowania>
DialogSkladnika::Zapytaj(const std::vector<WierszZIloscia>& wiersze, QWidget* rodzic) {
    DialogSkladnika dialog(wiersze, rodzic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting only hides the dialog, so its fields can still be read here.
    return dialog.Zadanie();
}
