#include "pisownia/UzupelnianieSkladnikow.h"

#include "szukanie/WielkoscLiter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextBlock>

namespace {

// The folded word the completer compares with the folded beginning.
constexpr int RolaZlozona = Qt::UserRole + 1;
// Offers start after this many letters.
constexpr int NajmniejLiter = 2;

} // namespace

UzupelnianieSkladnikow::UzupelnianieSkladnikow(QPlainTextEdit& pole, QObject* rodzic)
    : QObject(rodzic), pole_(pole), model_(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("UzupelnianieSkladnikow"));
    uzupelniacz_ = new QCompleter(model_, this);
    uzupelniacz_->setObjectName(QStringLiteral("UzupelniaczSkladnikow"));
    uzupelniacz_->setWidget(&pole_);
    uzupelniacz_->setCompletionMode(QCompleter::PopupCompletion);
    uzupelniacz_->setCompletionRole(RolaZlozona);
    uzupelniacz_->setCaseSensitivity(Qt::CaseSensitive);
    uzupelniacz_->setModelSorting(QCompleter::UnsortedModel);
    uzupelniacz_->setMaxVisibleItems(8);
    uzupelniacz_->popup()->setObjectName(QStringLiteral("PopupSkladnikow"));
    uzupelniacz_->popup()->setAccessibleName(QString::fromUtf16(u"Podpowiedzi składników"));
    // The completer would put its folded text in; the word as written goes in instead.
    connect(uzupelniacz_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& i) { Wstaw(i.data(Qt::DisplayRole).toString()); });
    connect(&pole_, &QPlainTextEdit::textChanged, this, &UzupelnianieSkladnikow::PoZmianie);
    // Installed after the completer's own filter, so it sees the popup's keys first.
    uzupelniacz_->popup()->installEventFilter(this);
}

void UzupelnianieSkladnikow::UstawSlowa(const std::vector<QString>& slowa) {
    model_->clear();
    for (const QString& s : slowa) {
        auto* pozycja = new QStandardItem(s);
        pozycja->setData(ZlozDoSzukania(s), RolaZlozona);
        pozycja->setEditable(false);
        model_->appendRow(pozycja);
    }
}

QString UzupelnianieSkladnikow::Poczatek() const {
    const QTextCursor kursor = pole_.textCursor();
    if (kursor.hasSelection())
        return {};
    const QString wiersz = kursor.block().text();
    const int koniec = kursor.positionInBlock();
    // The cursor must stand at the end of a word, not inside one.
    if (koniec < wiersz.size() && wiersz.at(koniec).isLetter())
        return {};
    int od = koniec;
    while (od > 0 && wiersz.at(od - 1).isLetter())
        --od;
    // Not a word touching a digit ("200g") nor markup.
    if (od > 0 && (wiersz.at(od - 1).isDigit() || wiersz.at(od - 1) == QLatin1Char('<') ||
                   wiersz.at(od - 1) == QLatin1Char('&')))
        return {};
    return wiersz.mid(od, koniec - od);
}

void UzupelnianieSkladnikow::PoZmianie() {
    QAbstractItemView* lista = uzupelniacz_->popup();
    const QString poczatek = Poczatek();
    // While the offers show, the keys reach the field through them.
    if ((!pole_.hasFocus() && !lista->isVisible()) || pole_.isReadOnly() ||
        poczatek.size() < NajmniejLiter) {
        lista->hide();
        return;
    }
    const QString zlozony = ZlozDoSzukania(poczatek);
    uzupelniacz_->setCompletionPrefix(zlozony);
    // Nothing to offer, or only the word already typed.
    const int ile = uzupelniacz_->completionCount();
    if (ile == 0 ||
        (ile == 1 &&
         uzupelniacz_->completionModel()->index(0, 0).data(RolaZlozona).toString() == zlozony)) {
        lista->hide();
        return;
    }
    // Shown with nothing chosen: Enter goes on making a new line until an offer is picked.
    lista->setCurrentIndex({});
    QRect miejsce = pole_.cursorRect();
    miejsce.setWidth(lista->sizeHintForColumn(0) + lista->verticalScrollBar()->sizeHint().width() +
                     8);
    uzupelniacz_->complete(miejsce);
    lista->setCurrentIndex({});
}

void UzupelnianieSkladnikow::Wstaw(const QString& slowo) {
    const QString poczatek = Poczatek();
    QTextCursor kursor = pole_.textCursor();
    kursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                        static_cast<int>(poczatek.size()));
    kursor.insertText(slowo);
    pole_.setTextCursor(kursor);
    uzupelniacz_->popup()->hide();
}

bool UzupelnianieSkladnikow::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt != uzupelniacz_->popup() || zdarzenie->type() != QEvent::KeyPress)
        return QObject::eventFilter(obiekt, zdarzenie);
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Tab)
        return QObject::eventFilter(obiekt, zdarzenie);
    const QModelIndex wybrany = uzupelniacz_->popup()->currentIndex();
    if (!wybrany.isValid() || !uzupelniacz_->popup()->selectionModel()->isSelected(wybrany)) {
        // No offer picked: the key does what it does in the field.
        uzupelniacz_->popup()->hide();
        QCoreApplication::sendEvent(&pole_, zdarzenie);
        return true;
    }
    if (k->key() == Qt::Key_Tab) {
        uzupelniacz_->popup()->hide();
        QCoreApplication::sendEvent(&pole_, zdarzenie);
        return true;
    }
    Wstaw(wybrany.data(Qt::DisplayRole).toString());
    return true;
}
