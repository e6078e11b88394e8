#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PasekPostepu;
class QPdfDocument;
class QPrinter;
class QTimer;
class QWidget;
class RenderowaniePdf;

// Prints an HTML page from the program: the print dialog (printer, copies, pages, paper; its
// "Podgląd" opens the print preview), then the web engine lays the page out as A4 pages and
// they go to the printer one by one in the background, with the progress line and
// "Przerwij". No window is shown for the page, and nothing else of the program is touched.
class DrukowanieStrony : public QObject {
    Q_OBJECT
public:
    // okno: the dialogs' parent; pasek: the progress line.
    DrukowanieStrony(QWidget& okno, PasekPostepu& pasek, QObject* rodzic = nullptr);
    ~DrukowanieStrony() override;

    // The answer of the print dialog.
    enum class Odpowiedz { Anuluj, Drukuj, Podglad };
    // Asks how to print; the program shows the print dialog, tests answer themselves (and
    // may set the printer, e.g. to a PDF file).
    std::function<Odpowiedz(QPrinter& drukarka)> ZapytajODruk;
    // Shows the preview; the program shows the print preview dialog, which paints with
    // RysujStrony.
    std::function<void(QPrinter& drukarka)> PokazPodglad;

    // Prints the page (a file written before, e.g. "printtemp.html"), which may show photos
    // of the recipe folder. A print already running is stopped first.
    void Drukuj(const QString& plikHtml, const QString& folderPrzepisow);
    void Przerwij();
    bool Trwa() const;

    // Paints every page of the laid-out document onto the printer at once (the preview).
    void RysujStrony(QPrinter* drukarka);

Q_SIGNALS:
    // A print ended: printed, failed (the message has been shown) or stopped.
    void Zakonczono(bool wydrukowano);

private:
    Odpowiedz DialogDruku(QPrinter& drukarka);
    void DialogPodgladu(QPrinter& drukarka);
    void Ulozono(const QByteArray& pdf, const QString& blad);
    void NastepnaStrona();
    void Koniec(bool wydrukowano, const QString& blad = QString());
    bool RysujStrone(class QPainter& p, QPrinter& drukarka, int strona);

    QWidget& okno_;
    PasekPostepu& pasek_;
    RenderowaniePdf* silnik_ = nullptr;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<QPdfDocument> dokument_;
    std::unique_ptr<class QBuffer> bufor_;
    std::unique_ptr<class QPainter> malarz_;
    QByteArray pdf_;
    QTimer* zegar_;
    bool podglad_ = false;
    int strona_ = 0;
    int ostatnia_ = 0;
    bool trwa_ = false;
};
