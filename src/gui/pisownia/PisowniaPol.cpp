/*
 * Marks misspelt words in the given fields and adds spelling entries to their context menus. The
 * constructor ties the fields to the corrector: notes get a highlighter each, while one-line
 * fields are underlined here on text changes and corrector signals. eventFilter hands context menu
 * events to MenuNotatki or MenuWiersza, which find the word, give DodajPozycje a function that
 * replaces it, and let Pokaz open the menu. The actions run later, so those functions check the
 * text again before writing.
 */
#include "pisownia/PisowniaPol.h"

#include "pisownia/KorektorPisowni.h"
#include "pisownia/PodkreslaniePisowni.h"
#include "pisownia/SlowaTekstu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <optional>

namespace {

QString T(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The checked word holding position pozycja of the text (or ending there), if any.
std::optional<SlowoTekstu> SlowoPrzy(const QString& tekst, qsizetype pozycja) {
    // With Od 0 and Dlugosc 3, positions 0 to 3 all match. If two words touch the same position,
    // the one earlier in the list wins.
    for (const SlowoTekstu& s : SlowaDoSprawdzenia(tekst))
        if (pozycja >= s.Od && pozycja <= s.Od + s.Dlugosc)
            return s;
    return std::nullopt;
}

} // namespace

PisowniaPol::PisowniaPol(KorektorPisowni& korektor, const QList<QPlainTextEdit*>& notatki,
                         const QList<QLineEdit*>& wiersze, QObject* rodzic)
    : QObject(rodzic), korektor_(korektor), notatki_(notatki), wiersze_(wiersze) {
    setObjectName(QStringLiteral("PisowniaPol"));
    for (QPlainTextEdit* n : notatki_) {
        // The highlighter takes the document as its parent and is deleted with it, so no pointer
        // is kept.
        new PodkreslaniePisowni(korektor_, n->document());
        n->installEventFilter(this);
        // A mouse click's menu event arrives at the viewport, one from the keyboard at the edit
        // box, so both are watched.
        n->viewport()->installEventFilter(this);
    }
    for (QLineEdit* w : wiersze_) {
        w->installEventFilter(this);
        connect(w, &QLineEdit::textChanged, this, [this, w] { PodkreslWiersz(w); });
    }
    connect(&korektor_, &KorektorPisowni::Sprawdzono, this, &PisowniaPol::PodkreslWiersze);
    connect(&korektor_, &KorektorPisowni::Zmieniono, this, &PisowniaPol::PodkreslWiersze);
}

void PisowniaPol::PodkreslWiersze() {
    for (QLineEdit* w : wiersze_)
        PodkreslWiersz(w);
}

void PisowniaPol::PodkreslWiersz(QLineEdit* wiersz) {
    // A one-line field takes text formats only through an input method event; their
    // places count from the cursor.
    QList<QInputMethodEvent::Attribute> formaty;
    const QString tekst = wiersz->text();
    // Only words judged wrong are marked. One still waiting stays plain until Sprawdzono brings
    // the one-line fields back here through PodkreslWiersze.
    if (korektor_.Aktywny()) {
        const QTextCharFormat blad = PodkreslaniePisowni::FormatBledu();
        // With the cursor at 10, a word at 4 of length 5 gets the start 4 - 10 = -6 and the length
        // 5.
        const int kursor = wiersz->cursorPosition();
        for (const SlowoTekstu& s : SlowaDoSprawdzenia(tekst))
            if (korektor_.Ocen(tekst.mid(s.Od, s.Dlugosc)) == KorektorPisowni::Ocena::Bledne)
                formaty << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                        static_cast<int>(s.Od) - kursor,
                                                        static_cast<int>(s.Dlugosc), blad);
    }
    // The property remembers whether the last event carried marks. An empty list must still be
    // sent once to wipe old underlines; after that nothing is sent while there is nothing to mark.
    if (formaty.isEmpty() && !wiersz->property("tpPodkreslone").toBool())
        return;
    wiersz->setProperty("tpPodkreslone", !formaty.isEmpty());
    QInputMethodEvent zdarzenie(QString(), formaty);
    QCoreApplication::sendEvent(wiersz, &zdarzenie);
}

bool PisowniaPol::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() != QEvent::ContextMenu)
        return QObject::eventFilter(obiekt, zdarzenie);
    auto* menu = static_cast<QContextMenuEvent*>(zdarzenie);
    const bool zKlawiatury = menu->reason() == QContextMenuEvent::Keyboard;
    for (QPlainTextEdit* n : notatki_)
        if (obiekt == n || obiekt == n->viewport()) {
            // A point on the edit box itself lies in its viewport's coordinates too.
            const QPoint punkt = obiekt == n ? n->viewport()->mapFrom(n, menu->pos()) : menu->pos();
            // Returning true afterwards keeps the field from opening its own menu as well.
            MenuNotatki(n, punkt, zKlawiatury);
            return true;
        }
    for (QLineEdit* w : wiersze_)
        if (obiekt == w) {
            MenuWiersza(w, menu->pos(), zKlawiatury);
            return true;
        }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void PisowniaPol::MenuNotatki(QPlainTextEdit* notatka, const QPoint& punkt, bool zKlawiatury) {
    QMenu* menu = notatka->createStandardContextMenu(punkt);
    const QTextCursor kursor =
        zKlawiatury ? notatka->textCursor() : notatka->cursorForPosition(punkt);
    const QTextBlock blok = kursor.block();
    const QString tekst = blok.text();
    if (const auto s = SlowoPrzy(tekst, kursor.positionInBlock())) {
        const QString slowo = tekst.mid(s->Od, s->Dlugosc);
        // Block offset to document offset: in a block starting at 40, a word at 5 lies at 45. The
        // action sets its own cursor, which counts from the start of the document.
        const int od = blok.position() + static_cast<int>(s->Od);
        // The menu does not block, so the field may be gone or its text edited before an action is
        // triggered. QPointer turns null in the first case; the comparison with slowo covers the
        // second.
        QPointer<QPlainTextEdit> pole = notatka;
        DodajPozycje(menu, slowo, !notatka->isReadOnly(), [pole, od, slowo](const QString& nowe) {
            if (!pole || pole->isReadOnly())
                return;
            QTextCursor c(pole->document());
            c.setPosition(od);
            c.setPosition(od + static_cast<int>(slowo.size()), QTextCursor::KeepAnchor);
            // The text moved meanwhile: the word is no longer there.
            if (c.selectedText() != slowo)
                return;
            c.insertText(nowe);
            pole->setTextCursor(c);
        });
    }
    const QPoint globalny =
        zKlawiatury ? notatka->viewport()->mapToGlobal(notatka->cursorRect().bottomLeft())
                    : notatka->viewport()->mapToGlobal(punkt);
    Pokaz(menu, notatka, globalny);
}

void PisowniaPol::MenuWiersza(QLineEdit* wiersz, const QPoint& punkt, bool zKlawiatury) {
    QMenu* menu = wiersz->createStandardContextMenu();
    const QString tekst = wiersz->text();
    const int pozycja = zKlawiatury ? wiersz->cursorPosition() : wiersz->cursorPositionAt(punkt);
    if (const auto s = SlowoPrzy(tekst, pozycja)) {
        const QString slowo = tekst.mid(s->Od, s->Dlugosc);
        const int od = static_cast<int>(s->Od);
        QPointer<QLineEdit> pole = wiersz;
        // The same check as for notes: if the text at od no longer reads slowo, nothing is
        // replaced. The word is then selected first because insert() overwrites the selection.
        DodajPozycje(menu, slowo, !wiersz->isReadOnly(), [pole, od, slowo](const QString& nowe) {
            if (!pole || pole->isReadOnly() || pole->text().mid(od, slowo.size()) != slowo)
                return;
            pole->setSelection(od, static_cast<int>(slowo.size()));
            pole->insert(nowe);
        });
    }
    Pokaz(menu, wiersz, wiersz->mapToGlobal(zKlawiatury ? wiersz->rect().bottomLeft() : punkt));
}

void PisowniaPol::DodajPozycje(QMenu* menu, const QString& slowo, bool edytowalne,
                               const std::function<void(const QString&)>& zamien) {
    // Words judged right or still waiting add nothing, and the field's usual menu is shown as it
    // was.
    if (korektor_.Ocen(slowo) != KorektorPisowni::Ocena::Bledne)
        return;
    // Everything is inserted before this action, so the order of calls is the order in the menu.
    // In an empty menu it is null and Qt appends instead.
    QAction* pierwsza = menu->actions().value(0);
    QList<QAction*> nowe;
    // A read-only field gets no suggestions, but its words can still go to the dictionary or be
    // ignored.
    if (edytowalne) {
        const QStringList propozycje = korektor_.Propozycje(slowo);
        int numer = 0;
        for (const QString& p : propozycje) {
            auto* a = new QAction(p, menu);
            a->setObjectName(QStringLiteral("acPropozycja%1").arg(++numer));
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
            connect(a, &QAction::triggered, this, [zamien, p] { zamien(p); });
            nowe << a;
        }
        if (propozycje.isEmpty()) {
            auto* a = new QAction(T(u"(brak propozycji)"), menu);
            a->setObjectName(QStringLiteral("acBrakPropozycji"));
            a->setEnabled(false);
            nowe << a;
        }
    }
    auto* dodaj = new QAction(T(u"Dodaj do słownika"), menu);
    dodaj->setObjectName(QStringLiteral("acDodajDoSlownika"));
    connect(dodaj, &QAction::triggered, this, [this, slowo] {
        const Wynik w = korektor_.DodajDoSlownika(slowo);
        if (!w)
            Q_EMIT Blad(w.Bledy().value(0).Tekst());
    });
    auto* ignoruj = new QAction(T(u"Ignoruj w tym przepisie"), menu);
    ignoruj->setObjectName(QStringLiteral("acIgnorujWPrzepisie"));
    connect(ignoruj, &QAction::triggered, this, [this, slowo] { korektor_.Ignoruj(slowo); });
    menu->insertActions(pierwsza, nowe);
    if (!nowe.isEmpty())
        menu->insertSeparator(pierwsza);
    menu->insertActions(pierwsza, {dodaj, ignoruj});
    menu->insertSeparator(pierwsza);
}

void PisowniaPol::Pokaz(QMenu* menu, QWidget* pole, const QPoint& globalny) {
    if (menu_)
        menu_->close();
    menu->setObjectName(QStringLiteral("PopupPisownia"));
    // popup() returns at once, so the menu has to delete itself when closed; menu_ is a QPointer
    // and then becomes null.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // setParent() without flags would turn the popup into a plain child widget, so its window
    // flags are passed along.
    menu->setParent(pole, menu->windowFlags());
    menu_ = menu;
    menu->popup(globalny);
}
