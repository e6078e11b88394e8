#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

// The page of the reading view: scripts off, and a link the user follows opens in the
// system's browser instead of replacing the recipe.
class StronaPodgladu : public QWebEnginePage {
    Q_OBJECT
public:
    explicit StronaPodgladu(QObject* rodzic);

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

private:
    bool zaladowana_ = false;
};
