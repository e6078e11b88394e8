/*
 * Shows the shop's aisles in a text field and gives the edited text back. Zapytaj is the way in:
 * it runs the dialog modally and returns the text only after OK, while the constructor fills the
 * field from the caller's text. Nothing is parsed, checked or saved here, so the caller decides
 * what happens to the result.
 */
#include "zakupy/DialogDzialowSklepu.h"

#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "wyglad/TZmieniaczKolorow.h"
#include "zakupy/DzialySklepu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogDzialowSklepu::DialogDzialowSklepu(const QString& dzialy, QWidget* rodzic)
    : QDialog(rodzic) {
    setObjectName(QStringLiteral("DialogDzialowSklepu"));
    setWindowTitle(QStringLiteral("Działy sklepu"));
    resize(620, 420);

    auto* tresc = new TGradientPanel(this);
    tresc->setObjectName(QStringLiteral("pnlDzialySklepu"));
    tresc->SetGradientStartColorChange(10);
    tresc->SetGradientEndColorChange(-10);
    LbDzialySklepu = new QLabel(
        QString::fromUtf16(u"Działy sklepu w kolejności, w jakiej je odwiedzasz, jeden w wierszu: "
                           u"nazwa, dwukropek i początki nazw składników po przecinku."),
        tresc);
    LbDzialySklepu->setObjectName(QStringLiteral("LbDzialySklepu"));
    LbDzialySklepu->setWordWrap(true);
    EditDzialySklepu = new QPlainTextEdit(tresc);
    EditDzialySklepu->setObjectName(QStringLiteral("EditDzialySklepu"));
    EditDzialySklepu->setPlainText(dzialy);
    EditDzialySklepu->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    EditDzialySklepu->setAccessibleName(QStringLiteral("Działy sklepu"));
    LbDzialySklepu->setBuddy(EditDzialySklepu);
    BtnDomyslneDzialy = new QPushButton(QString::fromUtf16(u"Przywróć domyślne"), tresc);
    BtnDomyslneDzialy->setObjectName(QStringLiteral("BtnDomyslneDzialy"));

    auto* uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(14, 12, 14, 10);
    uklad->setSpacing(6);
    uklad->addWidget(LbDzialySklepu);
    uklad->addWidget(EditDzialySklepu, 1);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(BtnDomyslneDzialy);
    wiersz->addStretch();
    uklad->addLayout(wiersz);

    // The bottom row comes from a shared helper, so BtnOK and BtnAnuluj have no value before this
    // call and can be connected only after it.
    const DolDialogu dol = UtworzDolDialogu(this, tresc);
    BtnOK = dol.OK;
    BtnAnuluj = dol.Anuluj;
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Only the field changes: the defaults reach the caller through OK like any other edit, and
    // Anuluj drops them. setPlainText also clears the undo history, so undo can't bring the
    // earlier text back.
    connect(BtnDomyslneDzialy, &QPushButton::clicked, this,
            [this] { EditDzialySklepu->setPlainText(DomyslneDzialySklepu()); });
    ZmieniaczKolorow().Zarejestruj(dol.Panel, 3);
    UzupelnijNazwyDostepnosci(this);
}

QString DialogDzialowSklepu::Dzialy() const {
    return EditDzialySklepu->toPlainText();
}

// An empty optional and an empty string differ: the first means the dialog was cancelled, the
// second that the field was emptied and confirmed.
std::optional<QString> DialogDzialowSklepu::Zapytaj(const QString& dzialy, QWidget* rodzic) {
    DialogDzialowSklepu dialog(dzialy, rodzic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Dzialy();
}
