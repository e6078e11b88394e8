#include "czytanie/Przegladarka.h"

#include "Platforma.h"
#include "czytanie/OdnosnikPodgladu.h"
#include "html/SpisKategorii.h"

#include <QChildEvent>
#include <QEvent>
#include <QWebEngineSettings>

namespace {

// A window a link asks for (target="_blank"): its address goes the way of a clicked link.
class StronaNowegoOkna : public QWebEnginePage {
public:
    explicit StronaNowegoOkna(StronaPodgladu* rodzic) : QWebEnginePage(rodzic), strona_(rodzic) {}

protected:
    bool acceptNavigationRequest(const QUrl& adres, NavigationType, bool) override {
        strona_->OtworzOdnosnik(adres);
        deleteLater();
        return false;
    }

private:
    StronaPodgladu* strona_;
};

} // namespace

void WlaczDostepnoscPodgladu() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

StronaPodgladu::StronaPodgladu(QObject* rodzic) : QWebEnginePage(rodzic) {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

bool StronaPodgladu::acceptNavigationRequest(const QUrl& adres, NavigationType rodzaj,
                                             bool glownaRamka) {
    // The page stays; the tree selects the item, which then shows here.
    const QString klucz = KluczOdnosnika(adres, url());
    if (!klucz.isEmpty()) {
        Q_EMIT OtworzWezel(klucz);
        return false;
    }
    if (rodzaj == NavigationTypeLinkClicked) {
        OtworzOdnosnik(adres);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(adres, rodzaj, glownaRamka);
}

void StronaPodgladu::OtworzOdnosnik(const QUrl& adres) {
    if (!OdnosnikDoOtwarcia(adres)) {
        Q_EMIT Stan(TekstOdrzuconegoOdnosnika(adres));
        return;
    }
    Q_EMIT Stan(TekstOtwieranegoOdnosnika(adres));
    Platforma::Biezaca().OtworzWPowloce(adres.toString(QUrl::FullyEncoded));
}

QWebEnginePage* StronaPodgladu::createWindow(WebWindowType) {
    return new StronaNowegoOkna(this);
}

Przegladarka::Przegladarka(QWidget* rodzic) : QWebEngineView(rodzic) {
    setObjectName(QStringLiteral("Przegladarka"));
    setAccessibleName(QString::fromUtf16(u"Podgląd przepisu"));
    auto* strona = new StronaPodgladu(this);
    setPage(strona);
    connect(strona, &StronaPodgladu::Stan, this, &Przegladarka::Stan);
    connect(strona, &StronaPodgladu::OtworzWezel, this, &Przegladarka::OtworzWezel);
    // The address of a link pointed at shows before anything opens.
    connect(strona, &QWebEnginePage::linkHovered, this, [this](const QString& adres) {
        najechany_ = QUrl(adres);
        if (!adres.isEmpty())
            Q_EMIT Stan(najechany_.toDisplayString());
    });
    if (focusProxy())
        focusProxy()->installEventFilter(this);
    connect(this, &QWebEngineView::loadStarted, this, [this] { zaladowana_ = false; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
        // A new page keeps the reader's zoom.
        setZoomFactor(powiekszenie_);
        zaladowana_ = true;
    });
}

void Przegladarka::childEvent(QChildEvent* zdarzenie) {
    if (zdarzenie->added() && zdarzenie->child()->isWidgetType())
        zdarzenie->child()->installEventFilter(this);
    QWebEngineView::childEvent(zdarzenie);
}

bool Przegladarka::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonRelease && !najechany_.isEmpty() &&
        !OdnosnikDoOtwarcia(najechany_))
        Q_EMIT Stan(TekstOdrzuconegoOdnosnika(najechany_));
    return QWebEngineView::eventFilter(obiekt, zdarzenie);
}

void Przegladarka::Pokaz(const QString& plik) {
    zaladowana_ = false;
    // The preview file keeps its name; the engine would take the same address as a reload
    // and keep the old page's scroll position, so each page gets an address of its own and
    // opens at its top.
    QUrl adres = QUrl::fromLocalFile(plik);
    adres.setQuery(QStringLiteral("strona=%1").arg(++numerStrony_));
    load(adres);
}

void Przegladarka::UstawPowiekszenie(double czynnik) {
    powiekszenie_ = czynnik;
    setZoomFactor(czynnik);
}
