#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// What the print engine may load: the document it was given, the cookbook's own photos and
// the program's own files, nothing else. A recipe text may hold any markup (an imported page
// may bring it), and a frame, an object or a style's url() must never carry a file of the
// user's into a document that is then shared.
class ZaporaWydruku : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // A document about to be loaded and the folder its photos may come from (the recipe
    // folder); until Zapomnij every load of that document is judged by them.
    void Dopusc(const QString& dokument, const QString& folderZdjec);
    void Zapomnij(const QString& dokument);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // The rule itself: dokument and folderZdjec as given to Dopusc, folderZasobow the
    // program's shipped files. Links are resolved before a path is compared.
    static bool Dozwolone(const QUrl& adres, QWebEngineUrlRequestInfo::ResourceType rodzaj,
                          const QString& dokument, const QString& folderZdjec,
                          const QString& folderZasobow);

private:
    QHash<QString, QString> dokumenty_;
};
