/*
 * Takes an HTML file to the printer in stages: a dialog sets up the QPrinter, RenderowaniePdf
 * turns the HTML into PDF bytes, and QPdfDocument renders those pages as images. Drukuj starts the
 * chain; Ulozono receives the bytes and either opens the preview or starts a timer, on which
 * NastepnaStrona prints one page per tick. After the dialog is answered with print or preview,
 * success, failure and stopping all end in Koniec, which frees the document and emits Zakonczono.
 */
#include "czytanie/DrukowanieStrony.h"

#include "kontrolki/PasekPostepu.h"
#include "pdf/RenderowaniePdf.h"
#include "teksty/Komunikaty.h"
#include "ustawienia/FolderyDanych.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace {

// Pages are drawn at most this fine; a printer at 600 dpi gets them scaled.
constexpr double NajwiekszaRozdzielczosc = 300.0;
// The dialog's own result for "Podgląd".
constexpr int KodPodgladu = 2;

} // namespace

DrukowanieStrony::DrukowanieStrony(QWidget& okno, PasekPostepu& pasek, QObject* rodzic)
    : QObject(rodzic), okno_(okno), pasek_(pasek), zegar_(new QTimer(this)) {
    setObjectName(QStringLiteral("DrukowanieStrony"));
    ZapytajODruk = [this](QPrinter& d) { return DialogDruku(d); };
    PokazPodglad = [this](QPrinter& d) { DialogPodgladu(d); };
    // A zero interval fires whenever the event loop has dealt with its waiting events, so a click
    // on the progress line can stop the job between two pages.
    zegar_->setInterval(0);
    connect(zegar_, &QTimer::timeout, this, &DrukowanieStrony::NastepnaStrona);
    connect(&pasek_, &PasekPostepu::Przerwano, this, &DrukowanieStrony::Przerwij);
}

DrukowanieStrony::~DrukowanieStrony() {
    if (malarz_ && malarz_->isActive()) {
        // abort() has to come before end(), which would otherwise complete the half-drawn job and
        // let it print.
        drukarka_->abort();
        malarz_->end();
    }
}

bool DrukowanieStrony::Trwa() const {
    return trwa_;
}

DrukowanieStrony::Odpowiedz DrukowanieStrony::DialogDruku(QPrinter& drukarka) {
    QPrintDialog dlg(&drukarka, &okno_);
    dlg.setObjectName(QStringLiteral("DlgDrukuj"));
    dlg.setWindowTitle(QStringLiteral("Drukuj"));
    // Qt's own print dialog has a button box; the preview joins it where it is there.
    if (auto* przyciski = dlg.findChild<QDialogButtonBox*>()) {
        QPushButton* podglad =
            przyciski->addButton(QString::fromUtf16(u"Podgląd"), QDialogButtonBox::ActionRole);
        podglad->setObjectName(QStringLiteral("btnPodglad"));
        podglad->setAccessibleName(QString::fromUtf16(u"Podgląd"));
        // ActionRole alone does not close the dialog; done() does, with 2, which differs from
        // Rejected (0) and Accepted (1).
        connect(podglad, &QAbstractButton::clicked, &dlg, [&dlg] { dlg.done(KodPodgladu); });
    }
    const int wynik = dlg.exec();
    if (wynik == KodPodgladu)
        return Odpowiedz::Podglad;
    return wynik == QDialog::Accepted ? Odpowiedz::Drukuj : Odpowiedz::Anuluj;
}

void DrukowanieStrony::DialogPodgladu(QPrinter& drukarka) {
    QPrintPreviewDialog dlg(&drukarka, &okno_);
    dlg.setObjectName(QStringLiteral("DlgPodgladWydruku"));
    dlg.setWindowTitle(QString::fromUtf16(u"Podgląd wydruku"));
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, &DrukowanieStrony::RysujStrony);
    dlg.exec();
}

void DrukowanieStrony::Drukuj(const QString& plikHtml, const QString& folderPrzepisow) {
    if (trwa_)
        Przerwij();
    drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drukarka_->setPageSize(QPageSize(QPageSize::A4));
    drukarka_->setDocName(QStringLiteral("Tarvel Przepisy"));
    const Odpowiedz odp = ZapytajODruk(*drukarka_);
    if (odp == Odpowiedz::Anuluj) {
        // trwa_ is not set yet, so a cancelled dialog ends here without Koniec and without a
        // Zakonczono signal.
        drukarka_.reset();
        return;
    }
    podglad_ = odp == Odpowiedz::Podglad;
    trwa_ = true;
    pasek_.Pokaz(QString::fromUtf16(u"Drukowanie: układanie stron…"));
    if (!silnik_)
        silnik_ = new RenderowaniePdf(this);
    silnik_->Renderuj(plikHtml, folderPrzepisow, [this](const QByteArray& pdf, const QString& blad) {
        Ulozono(pdf, blad);
    });
}

void DrukowanieStrony::Ulozono(const QByteArray& pdf, const QString& blad) {
    if (pdf.isEmpty()) {
        Koniec(false, blad);
        return;
    }
    // dokument_ reads through bufor_, which points at pdf_ itself, so pdf_ must stay unchanged
    // until both are gone.
    pdf_ = pdf;
    bufor_ = std::make_unique<QBuffer>(&pdf_);
    bufor_->open(QIODevice::ReadOnly);
    dokument_ = std::make_unique<QPdfDocument>();
    dokument_->load(bufor_.get());
    if (dokument_->status() != QPdfDocument::Status::Ready || dokument_->pageCount() < 1) {
        Koniec(false, QStringLiteral("nie udało się odczytać ułożonych stron"));
        return;
    }
    if (podglad_) {
        pasek_.Ukryj();
        PokazPodglad(*drukarka_);
        Koniec(true);
        return;
    }
    // The pages the user chose, counted from 1; none chosen: all.
    const int ile = dokument_->pageCount();
    // The printer counts from 1 and gives 0 for no range; these fields count from 0. With 5 pages
    // laid out, a choice of 2 to 9 gives strona_ = 1 and ostatnia_ = 4.
    strona_ = drukarka_->fromPage() > 0 ? std::min(drukarka_->fromPage(), ile) - 1 : 0;
    ostatnia_ = drukarka_->toPage() > 0 ? std::min(drukarka_->toPage(), ile) - 1 : ile - 1;
    drukarka_->setFullPage(true);
    malarz_ = std::make_unique<QPainter>();
    if (!malarz_->begin(drukarka_.get())) {
        Koniec(false, QStringLiteral("drukarka nie przyjęła wydruku"));
        return;
    }
    zegar_->start();
}

bool DrukowanieStrony::RysujStrone(QPainter& p, QPrinter& drukarka, int strona) {
    const QSizeF punkty = dokument_->pagePointSize(strona);
    const double dpi = std::min<double>(drukarka.resolution(), NajwiekszaRozdzielczosc);
    // PDF points are 1/72 inch. A page of 595 x 842 points on a 600 dpi printer is capped at 300
    // dpi and rendered at 2479 x 3508 pixels.
    const QImage obraz =
        dokument_->render(strona, (punkty * dpi / 72.0).toSize());
    if (obraz.isNull())
        return false;
    // Both callers set full page mode, which puts the origin at the paper's corner; without it the
    // image would be shifted by the margins.
    p.drawImage(drukarka.paperRect(QPrinter::DevicePixel).toRect(), obraz);
    return true;
}

void DrukowanieStrony::NastepnaStrona() {
    const int ile = ostatnia_ + 1;
    pasek_.Pokaz(QStringLiteral("Drukowanie: strona %1 z %2…").arg(strona_ + 1).arg(ile),
                 strona_, ile);
    if (!RysujStrone(*malarz_, *drukarka_, strona_)) {
        Koniec(false, QStringLiteral("nie udało się narysować strony %1").arg(strona_ + 1));
        return;
    }
    if (++strona_ > ostatnia_) {
        zegar_->stop();
        malarz_->end();
        Koniec(true);
        return;
    }
    // Reached only when another page follows, so no blank sheet comes out at the end.
    drukarka_->newPage();
}

// The preview dialog may ask for this repeatedly, for instance after a change of paper, so
// dokument_ has to outlive the dialog; Ulozono calls Koniec only after PokazPodglad returns.
void DrukowanieStrony::RysujStrony(QPrinter* drukarka) {
    if (!dokument_ || !drukarka)
        return;
    drukarka->setFullPage(true);
    QPainter p;
    if (!p.begin(drukarka))
        return;
    for (int s = 0; s < dokument_->pageCount(); ++s) {
        if (s > 0)
            drukarka->newPage();
        RysujStrone(p, *drukarka, s);
    }
    p.end();
}

void DrukowanieStrony::Przerwij() {
    if (!trwa_)
        return;
    if (silnik_)
        silnik_->Przerwij();
    zegar_->stop();
    if (malarz_ && malarz_->isActive()) {
        drukarka_->abort();
        malarz_->end();
    }
    Koniec(false);
}

void DrukowanieStrony::Koniec(bool wydrukowano, const QString& blad) {
    zegar_->stop();
    if (malarz_ && malarz_->isActive()) {
        drukarka_->abort();
        malarz_->end();
    }
    // Freed from the user down to the data: the document before its buffer, the buffer before the
    // bytes.
    malarz_.reset();
    dokument_.reset();
    bufor_.reset();
    pdf_.clear();
    // Cleared before the message and the signal, so a slot of Zakonczono can call Drukuj again
    // without stopping a job that is already over.
    trwa_ = false;
    pasek_.Ukryj();
    if (!blad.isEmpty())
        Komunikat(rkBlad, QString::fromUtf16(u"Nie udało się wydrukować: ") + blad + QLatin1Char('.'),
                  QString::fromUtf16(u"Błąd"));
    Q_EMIT Zakonczono(wydrukowano);
}
