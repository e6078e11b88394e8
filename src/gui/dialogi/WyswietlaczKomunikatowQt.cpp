/*
 * Turns a message description into a modal QMessageBox and the clicked button back into one of the
 * description's codes. It also puts up a notice window with a wait cursor that lasts as long as
 * the returned object. Message boxes block the caller in Pokaz until answered, while
 * PokazPowiadomienie returns at once so the job can run under the notice.
 */
#include "dialogi/WyswietlaczKomunikatowQt.h"

#include "dialogi/TfrmInfoForm.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox::Icon Ikona(RodzajKomunikatu rodzaj) {
    switch (rodzaj) {
    case rkPytanie:
        return QMessageBox::Question;
    case rkBlad:
        return QMessageBox::Critical;
    case rkOstrzezenie:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Information;
    }
}

// Codes without a caption of ours get Qt's own translated button.
QMessageBox::StandardButton PrzyciskStandardowy(int kod) {
    switch (kod) {
    case mrOk:
        return QMessageBox::Ok;
    case mrCancel:
        return QMessageBox::Cancel;
    case mrAbort:
        return QMessageBox::Abort;
    case mrRetry:
        return QMessageBox::Retry;
    case mrIgnore:
        return QMessageBox::Ignore;
    case mrYes:
        return QMessageBox::Yes;
    case mrNo:
        return QMessageBox::No;
    case mrAll:
        return QMessageBox::YesToAll;
    case mrNoToAll:
        return QMessageBox::NoToAll;
    case mrYesToAll:
        return QMessageBox::YesToAll;
    default:
        // NoButton stands for "no counterpart": Pokaz then adds the button with its own caption,
        // even an empty one.
        return QMessageBox::NoButton;
    }
}

} // namespace

int WyswietlaczKomunikatowQt::Pokaz(const OpisKomunikatu& opis) {
    QMessageBox okno(Ikona(opis.Rodzaj), opis.Tytul, opis.Tekst, QMessageBox::NoButton,
                     QApplication::activeWindow());
    // Messages name files and folders, which are user data: never read as markup.
    okno.setTextFormat(Qt::PlainText);
    QHash<QAbstractButton*, int> kody;
    QAbstractButton* escape = nullptr;
    const int domyslny = opis.KodDomyslny();
    for (const PrzyciskKomunikatu& p : opis.Przyciski) {
        QPushButton* przycisk = nullptr;
        if (p.Podpis.isEmpty() && PrzyciskStandardowy(p.Kod) != QMessageBox::NoButton)
            przycisk = okno.addButton(PrzyciskStandardowy(p.Kod));
        else
            przycisk = okno.addButton(p.Podpis, QMessageBox::ActionRole);
        // Codes are looked up by button pointer, not by standard button, because mrAll and
        // mrYesToAll both become YesToAll and could not be told apart afterwards.
        kody.insert(przycisk, p.Kod);
        if (p.Kod == domyslny)
            okno.setDefaultButton(przycisk);
        if (p.Kod == opis.KodEscape)
            escape = przycisk;
    }
    if (escape)
        okno.setEscapeButton(escape);
    okno.exec();
    QAbstractButton* klikniety = okno.clickedButton();
    // If the box closed without one of the buttons added above, the answer counts as Escape.
    if (klikniety && kody.contains(klikniety))
        return kody.value(klikniety);
    return opis.KodEscape;
}

// The notice window stays up, with the busy cursor, until the job drops the result.
namespace {
class OknoPowiadomienia : public PowiadomienieTrwania {
public:
    OknoPowiadomienia(const QString& tytul, const QString& tekst)
        : okno_(TfrmInfoForm::Pokaz(QApplication::activeWindow(), tytul, tekst)) {
        // Override cursors form a stack, so this call must be matched by exactly one restore,
        // which the destructor makes.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~OknoPowiadomienia() override {
        QApplication::restoreOverrideCursor();
        delete okno_.data(); // null when its owner went first
    }

private:
    QPointer<TfrmInfoForm> okno_;
};
} // namespace

// The caller owns the notice and must hold the pointer while the job runs; a dropped result closes
// the window immediately.
std::unique_ptr<PowiadomienieTrwania>
WyswietlaczKomunikatowQt::PokazPowiadomienie(const QString& tytul, const QString& tekst) {
    return std::make_unique<OknoPowiadomienia>(tytul, tekst);
}
