#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

// Lets screen readers on Linux read the reading page: the web engine shows its page on the
// accessibility bus only when told so before its first view exists. A value the user set
// stays. Call it before the application object is made.
void WlaczDostepnoscPodgladu();

// The page of the reading view: scripts off, and a link the user follows opens in the
// system's browser instead of replacing the recipe, when it is a web page or an e-mail.
class StronaPodgladu : public QWebEnginePage {
    Q_OBJECT
public:
    explicit StronaPodgladu(QObject* rodzic);

    // Shows the address on the status line, then opens it or says why it does not.
    void OtworzOdnosnik(const QUrl& adres);

Q_SIGNALS:
    // A text for the status line.
    void Stan(const QString& tekst);
    // A link of a category's page to one of its items (item key) was followed.
    void OtworzWezel(const QString& klucz);

protected:
    bool acceptNavigationRequest(const QUrl& adres, NavigationType rodzaj,
                                 bool glownaRamka) override;
    QWebEnginePage* createWindow(WebWindowType rodzaj) override;
};

// The embedded browser of reading mode; it lives exactly while reading mode is on.
class Przegladarka : public QWebEngineView {
    Q_OBJECT
public:
    explicit Przegladarka(QWidget* rodzic);

    // True once the last page asked for has finished loading.
    bool Zaladowana() const { return zaladowana_; }
    void Pokaz(const QString& plik);
    // The zoom every page is shown at (1: as designed).
    void UstawPowiekszenie(double czynnik);

Q_SIGNALS:
    // A text for the status line: the address of a link pointed at or followed.
    void Stan(const QString& tekst);
    // A link of a category's page to one of its items (item key) was followed.
    void OtworzWezel(const QString& klucz);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void childEvent(QChildEvent* zdarzenie) override;

private:
    bool zaladowana_ = false;
    int numerStrony_ = 0;
    double powiekszenie_ = 1;
    // The link under the mouse: a click on one the engine never asks about (a "javascript:"
    // link with scripts off) is refused with a note all the same.
    QUrl najechany_;
};
