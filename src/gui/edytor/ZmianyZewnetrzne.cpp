/*
 * Reacts when the open recipe's file changes outside the program. The observer reports files and
 * folders, and Sprawdz compares the file with what the session knows: without edits a changed
 * recipe is simply read again, with edits the bar appears and its three buttons lead to the
 * handlers below. Separately, the session asks through PytajPrzedZapisem when a save meets a
 * changed or deleted file. The session's own signals keep the observer on the current file and
 * take the bar down once it no longer applies.
 */
#include "edytor/ZmianyZewnetrzne.h"

#include "edytor/PanelPrzepisu.h"
#include "edytor/PasekZmianZewnetrznych.h"
#include "obserwacja/ObserwatorKsiazki.h"
#include "teksty/Komunikaty.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

} // namespace

ZmianyZewnetrzne::ZmianyZewnetrzne(SesjaPrzepisu& sesja, ObserwatorKsiazki& obserwator,
                                   PanelPrzepisu& panel, QObject* rodzic)
    : QObject(rodzic), sesja_(sesja), obserwator_(obserwator) {
    setObjectName(QStringLiteral("ZmianyZewnetrzne"));
    pasek_ = new PasekZmianZewnetrznych(&panel);
    panel.WstawPasek(*pasek_);
    connect(pasek_, &PasekZmianZewnetrznych::WybranoWczytanie, this,
            &ZmianyZewnetrzne::WczytajZDysku);
    connect(pasek_, &PasekZmianZewnetrznych::WybranoZachowanie, this,
            &ZmianyZewnetrzne::ZachowajMoje);
    connect(pasek_, &PasekZmianZewnetrznych::WybranoKopie, this, &ZmianyZewnetrzne::ZapiszKopie);

    // A callback rather than a signal, because a decision has to come back.
    sesja_.PytajPrzedZapisem = [this](SesjaPrzepisu::StanPliku stan) {
        return PytajPrzedZapisem(stan);
    };
    // The bar spoke of the recipe as it was before this load, so it goes, and the observer turns
    // to the file now open.
    connect(&sesja_, &SesjaPrzepisu::PrzepisWczytany, this, [this] {
        pasek_->hide();
        obserwator_.UstawPlik(sesja_.PlikPrzepisu());
    });
    connect(&sesja_, &SesjaPrzepisu::StanZmieniony, this, [this] {
        obserwator_.UstawPlik(sesja_.PlikPrzepisu());
        // Saved (or the edits given up): nothing waits for a choice any more. Every keystroke
        // comes here, so the file is compared only while the bar is up.
        if (pasek_->isVisible() && !sesja_.Zmieniony() &&
            sesja_.SprawdzPlik() == SesjaPrzepisu::StanPliku::Zgodny)
            pasek_->hide();
    });
    connect(&obserwator_, &ObserwatorKsiazki::ZmienionePliki, this, [this](const QStringList& pliki) {
        if (sesja_.Zaladowany() && pliki.contains(sesja_.PlikPrzepisu()))
            Sprawdz();
    });
    connect(&obserwator_, &ObserwatorKsiazki::ZmienioneFoldery, this,
            [this](const QStringList& foldery) {
                if (!sesja_.Zaladowany())
                    return;
                // Folders are compared as text with a closing slash: for /k/zupy/rosol the list
                // must hold /k/zupy/, and absolutePath() gives it without the slash.
                const QString folder = QFileInfo(sesja_.PlikPrzepisu()).absolutePath() + QLatin1Char('/');
                if (foldery.contains(folder))
                    sesja_.OdswiezZdjecia();
            });
}

QString ZmianyZewnetrzne::Nazwa() const {
    // Takes the part after the last slash, so Zupy/Rosół gives Rosół.
    return QFileInfo(sesja_.SciezkaPrzepisu()).fileName();
}

// Does nothing when the file still agrees with the session, so a repeated report is harmless.
void ZmianyZewnetrzne::Sprawdz() {
    if (!sesja_.Zaladowany())
        return;
    const SesjaPrzepisu::StanPliku stan = sesja_.SprawdzPlik();
    if (stan == SesjaPrzepisu::StanPliku::Zgodny)
        return;
    if (!sesja_.Zmieniony()) {
        // Gone without edits: the tree takes its row away and the selection moves on.
        if (stan == SesjaPrzepisu::StanPliku::Zmieniony) {
            // Read before the recipe is opened again, since Nazwa follows the session's current
            // path.
            const QString nazwa = Nazwa();
            sesja_.OtworzPrzepis(sesja_.SciezkaPrzepisu(), true, sesja_.Miniatury());
            Q_EMIT Stan(T(u"Przepis „%1” zmieniono poza programem; wczytano go ponownie.").arg(nazwa));
        }
        return;
    }
    // Remembered for ZachowajMoje, whose question differs for a deleted file.
    usuniety_ = stan == SesjaPrzepisu::StanPliku::Usuniety;
    pasek_->Pokaz(usuniety_);
}

// Asks once more because the edits are lost; any answer but yes leaves both the edits and the bar.
void ZmianyZewnetrzne::WczytajZDysku() {
    const int odpowiedz = KomunikatPrzyciski(
        rkPytanie,
        T(u"Twoje zmiany w przepisie „%1” zostaną porzucone. Wczytać przepis z dysku?").arg(Nazwa()),
        QStringLiteral("Pytanie"), {mrYes, mrNo});
    if (odpowiedz != mrYes)
        return;
    PokazBlad(sesja_.AnulujZmiany());
    pasek_->hide();
}

// Writes nothing now: the session accepts the file's present state, and the user's version waits
// for the next save.
void ZmianyZewnetrzne::ZachowajMoje() {
    const QString tekst =
        usuniety_ ? T(u"Przy następnym zapisie przepis „%1” zostanie zapisany w dawnym miejscu "
                      u"(brakujący folder zostanie utworzony). Zachować Twoje zmiany?")
                  : T(u"Przy następnym zapisie Twoja wersja zastąpi przepis „%1” zmieniony poza "
                      u"programem. Zachować Twoje zmiany?");
    if (KomunikatPrzyciski(rkPytanie, tekst.arg(Nazwa()), QStringLiteral("Pytanie"),
                           {mrYes, mrNo}) != mrYes)
        return;
    sesja_.PrzyjmijStanPliku();
    // Hidden by hand, because the edits are still unsaved and the StanZmieniony handler hides the
    // bar only when there are none.
    pasek_->hide();
}

void ZmianyZewnetrzne::ZapiszKopie() {
    const Wynik zapis = sesja_.ZapiszKopie();
    PokazBlad(zapis);
    // After a failed copy the bar stays, so the user can still choose another way.
    if (zapis)
        pasek_->hide();
}

// Turns the pressed button into the session's decision. Reading from disk is offered only for a
// changed file, as a deleted one has nothing to read.
SesjaPrzepisu::DecyzjaZapisu ZmianyZewnetrzne::PytajPrzedZapisem(SesjaPrzepisu::StanPliku stan) {
    using D = SesjaPrzepisu::DecyzjaZapisu;
    OpisKomunikatu opis;
    opis.Rodzaj = rkPytanie;
    opis.Tytul = QStringLiteral("Pytanie");
    if (stan == SesjaPrzepisu::StanPliku::Usuniety) {
        opis.Tekst = T(u"Plik przepisu „%1” został usunięty poza programem. Gdzie zapisać Twoje "
                       u"zmiany?")
                         .arg(Nazwa());
        opis.Przyciski = {{mrYes, T(u"Zapisz w dawnym miejscu"), false},
                          {mrRetry, T(u"Zapisz jako kopię"), false},
                          {mrCancel, T(u"Anuluj"), true}};
    } else {
        opis.Tekst = T(u"Przepis „%1” został zmieniony poza programem, odkąd go wczytano. Co "
                       u"zrobić z Twoimi zmianami?")
                         .arg(Nazwa());
        opis.Przyciski = {{mrNo, T(u"Wczytaj z dysku"), false},
                          {mrYes, T(u"Zachowaj moje"), false},
                          {mrRetry, T(u"Zapisz jako kopię"), false},
                          {mrCancel, T(u"Anuluj"), true}};
    }
    opis.KodEscape = mrCancel;
    switch (PokazKomunikat(opis)) {
    case mrYes:
        return D::Nadpisz;
    case mrNo:
        return D::WczytajZDysku;
    case mrRetry:
        return D::ZapiszKopie;
    // Cancel, Escape and any unexpected code end here, so only an explicit choice leads to writing
    // or reloading.
    default:
        return D::Anuluj;
    }
}
