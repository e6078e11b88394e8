#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QWebEnginePage;

// A local HTML file printed to PDF bytes by the web engine, A4 with the print margins,
// without a window. Scripts stay off, as in the reading view. One file at a time.
class RenderowaniePdf : public QObject {
    Q_OBJECT
public:
    explicit RenderowaniePdf(QObject* rodzic = nullptr);
    ~RenderowaniePdf() override;

    // Loads the file and prints it; gotowe gets the bytes, or empty bytes and the reason.
    void Renderuj(const QString& plikHtml,
                  std::function<void(const QByteArray& pdf, const QString& blad)> gotowe);
    // Stops a run; its callback is not called.
    void Przerwij();

private:
    QWebEnginePage* strona_;
    std::function<void(const QByteArray&, const QString&)> gotowe_;
    quint64 przebieg_ = 0;
};
