/*
 * Turns a local HTML file into PDF bytes with an offscreen web page. Renderuj registers the file
 * with the profile's ZaporaWydruku and starts the load; loadFinished starts the print, and the
 * print's answer goes to the callback. A set gotowe_ means a run is waiting for its answer, and
 * przebieg_ numbers the runs so that a late print of an earlier one is told apart.
 */
#include "pdf/RenderowaniePdf.h"

#include "pdf/ZaporaWydruku.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Off the record: nothing of a run stays in the user's folders. One for the program, kept
// to its end: the engine lets a profile go only after every page of it is gone.
QPointer<QWebEngineProfile> profil;
// The profile owns it, so it turns null when the profile goes.
QPointer<ZaporaWydruku> zapora;

// Every load of its pages passes the profile's ZaporaWydruku.
QWebEngineProfile* ProfilWydruku() {
    if (!profil) {
        profil = new QWebEngineProfile(QCoreApplication::instance());
        zapora = new ZaporaWydruku(profil);
        profil->setUrlRequestInterceptor(zapora);
    }
    return profil;
}

} // namespace

RenderowaniePdf::RenderowaniePdf(QObject* rodzic)
    : QObject(rodzic), strona_(new QWebEnginePage(ProfilWydruku(), this)) {
    QWebEngineSettings* s = strona_->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Photos are files other than the page's own; ZaporaWydruku then narrows which of them load.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    connect(strona_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!gotowe_)
            return;
        const quint64 ten = przebieg_;
        if (!ok) {
            // Emptied before the call, because the callback may start the next Renderuj at once,
            // which sets gotowe_ anew.
            auto g = std::exchange(gotowe_, nullptr);
            g({}, QStringLiteral("silnik stron nie wczytał dokumentu"));
            return;
        }
        // Leaves 180 x 263 mm for the text: 210 - 15 - 15 wide, 297 - 16 - 18 high.
        const QPageLayout uklad(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(15, 16, 15, 18), QPageLayout::Millimeter);
        QPointer<RenderowaniePdf> ja(this);
        strona_->printToPdf(
            [ja, ten](const QByteArray& pdf) {
                // The print answers later, when this object may be gone. If run 1 was stopped,
                // przebieg_ is 2 and the answer carrying 1 is dropped.
                if (!ja || ja->przebieg_ != ten || !ja->gotowe_)
                    return;
                auto g = std::exchange(ja->gotowe_, nullptr);
                g(pdf, pdf.isEmpty() ? QStringLiteral("silnik stron nie utworzył dokumentu PDF")
                                     : QString());
            },
            uklad);
    });
}

RenderowaniePdf::~RenderowaniePdf() {
    gotowe_ = nullptr;
    if (zapora && !dokument_.isEmpty())
        zapora->Zapomnij(dokument_);
}

void RenderowaniePdf::Renderuj(const QString& plikHtml, const QString& folderZdjec,
                               std::function<void(const QByteArray&, const QString&)> gotowe) {
    ++przebieg_;
    gotowe_ = std::move(gotowe);
    ProfilWydruku();
    // Forgotten before Dopusc: a second print uses the same path, and the other order would remove
    // the new entry.
    if (!dokument_.isEmpty())
        zapora->Zapomnij(dokument_);
    dokument_ = plikHtml;
    // Must come before the load, as a document that is not registered is blocked.
    zapora->Dopusc(dokument_, folderZdjec);
    strona_->load(QUrl::fromLocalFile(plikHtml));
}

void RenderowaniePdf::Przerwij() {
    ++przebieg_;
    // Emptied before Stop, so a loadFinished caused by stopping finds no callback and reports
    // nothing.
    gotowe_ = nullptr;
    strona_->triggerAction(QWebEnginePage::Stop);
}
