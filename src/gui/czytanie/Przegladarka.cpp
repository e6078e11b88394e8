#include "czytanie/Przegladarka.h"

#include "Platforma.h"

#include <QWebEngineSettings>

namespace {

// A window a link asks for (target="_blank"): its address goes to the system's browser.
class StronaNowegoOkna : public QWebEnginePage {
public:
    explicit StronaNowegoOkna(QObject* rodzic) : QWebEnginePage(rodzic) {}

protected:
    bool acceptNavigationRequest(const QUrl& adres, NavigationType, bool) override {
        Platforma::Biezaca().OtworzWPowloce(adres.toString());
        deleteLater();
        return false;
    }
};

} // namespace

StronaPodgladu::StronaPodgladu(QObject* rodzic) : QWebEnginePage(rodzic) {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

bool StronaPodgladu::acceptNavigationRequest(const QUrl& adres, NavigationType rodzaj,
                                             bool glownaRamka) {
    if (rodzaj == NavigationTypeLinkClicked) {
        Platforma::Biezaca().OtworzWPowloce(adres.toString());
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(adres, rodzaj, glownaRamka);
}

QWebEnginePage* StronaPodgladu::createWindow(WebWindowType) {
    return new StronaNowegoOkna(this);
}

Przegladarka::Przegladarka(QWidget* rodzic) : QWebEngineView(rodzic) {
    setObjectName(QStringLiteral("Przegladarka"));
    setAccessibleName(QString::fromUtf16(u"Podgląd przepisu"));
    setPage(new StronaPodgladu(this));
    connect(this, &QWebEngineView::loadStarted, this, [this] { zaladowana_ = false; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) { zaladowana_ = true; });
}

void Przegladarka::Pokaz(const QString& plik) {
    zaladowana_ = false;
    load(QUrl::fromLocalFile(plik));
}
