#pragma once

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>

class KorektorPisowni;
class PodkreslaniePisowni;
class QLineEdit;
class QPlainTextEdit;
class QPoint;
class QWidget;

// Spelling in the editor's text fields: the underline (a highlighter in the multi-line
// ones, the input method's formats in the one-line ones) and the context menu of a marked
// word: up to five suggestions, "Dodaj do słownika", "Ignoruj w tym przepisie", then the
// field's usual entries.
class PisowniaPol : public QObject {
    Q_OBJECT
public:
    PisowniaPol(KorektorPisowni& korektor, const QList<QPlainTextEdit*>& notatki,
                const QList<QLineEdit*>& wiersze, QObject* rodzic);

    // The menu last opened (tests look at it).
    QMenu* OstatnieMenu() const { return menu_; }

Q_SIGNALS:
    // Adding to the dictionary failed: the text for the message.
    void Blad(const QString& tekst);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PodkreslWiersz(QLineEdit* wiersz);
    void PodkreslWiersze();
    void MenuNotatki(QPlainTextEdit* notatka, const QPoint& punkt, bool zKlawiatury);
    void MenuWiersza(QLineEdit* wiersz, const QPoint& punkt, bool zKlawiatury);
    // Puts the spelling entries for the word at the top of the field's menu; zamien
    // replaces it with the chosen text.
    void DodajPozycje(QMenu* menu, const QString& slowo, bool edytowalne,
                      const std::function<void(const QString&)>& zamien);
    void Pokaz(QMenu* menu, QWidget* pole, const QPoint& globalny);

    KorektorPisowni& korektor_;
    QList<QPlainTextEdit*> notatki_;
    QList<QLineEdit*> wiersze_;
    QPointer<QMenu> menu_;
};
