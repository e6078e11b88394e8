#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QWebEnginePage;

// A local HTML file printed to PDF bytes by the web engine, A4 with the print margins,
// without a window. Scripts stay off, as in the reading view. One file at a time. The page
// may load its own file, the photos in the folder it is given and the program's files only
// (ZaporaWydruku): no frame, object or style brings in any other file.
class RenderowaniePdf : public QObject {
    Q_OBJECT
public:
    explicit RenderowaniePdf(QObject* rodzic = nullptr);
    ~RenderowaniePdf() override;

    // Loads the file and prints it; gotowe gets the bytes, or empty bytes and the reason.
    // folderZdjec: the recipe folder, whose photos the page may show.
    void Renderuj(const QString& plikHtml, const QString& folderZdjec,
                  std::function<void(const QByteArray& pdf, const QString& blad)> gotowe);
    // Stops a run; its callback is not called.
    void Przerwij();

private:
    QWebEnginePage* strona_;
    std::function<void(const QByteArray&, const QString&)> gotowe_;
    quint64 przebieg_ = 0;
    QString dokument_;
};
