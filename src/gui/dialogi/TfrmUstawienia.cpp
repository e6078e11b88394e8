/*
 * Edits the program's settings through a working copy, kopia_. A control's handler writes its
 * field there and PokazNaZywo hands the whole copy to the shared ModelUstawien, so changes show
 * while the dialog is open; the model's Zmieniono signal returns through UstawieniaZmienione.
 * FormShow stores the settings in use in przedOtwarciem_, which also marks the dialog as open:
 * reject restores them, BtnOKClick drops them. wypelnianie_ keeps fills made by code from counting
 * as edits. Moving the data folder stands outside this scheme: it acts at once and, when it
 * succeeds, ends the program.
 */
#include "dialogi/TfrmUstawienia.h"

#include "Platforma.h"
#include "kontrolki/DolDialogu.h"
#include "kontrolki/NazwyDostepnosci.h"
#include "kontrolki/TGradientPanel.h"
#include "kontrolki/ZastosujSchemat.h"
#include "teksty/BladOperacji.h"
#include "teksty/Formatuj.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"
#include "przepisy/StraznikZmian.h"
#include "ustawienia/ListaStylow.h"
#include "ustawienia/PrzeniesienieDanych.h"
#include "wyglad/TFontTextOut.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <typename W> W* Nazwij(W* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The colour dialog's custom colours, as $00BBGGRR values.
constexpr std::array<TKolor, 20> KoloryWlasne = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000,
                                                 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
                                                 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
                                                 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

// The page's only layout is taken up by the panel, so callers must put their controls and their
// layout on the returned panel, not on the page.
TGradientPanel* PanelStrony(QWidget* strona, const char* nazwa) {
    auto* panel = Nazwij(new TGradientPanel(strona), nazwa);
    panel->SetGradientStartColorChange(10);
    panel->SetGradientEndColorChange(-10);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(panel);
    return panel;
}

// The fixed size keeps the page in place whatever font is chosen: a large one is cut off instead
// of pushing the button aside.
QLabel* Probka(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* l = Nazwij(new QLabel(tekst, rodzic), nazwa);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(395, 42);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A plain label leaves its background unpainted; without this the Window colour set in
    // FormShow would not show.
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

// ModelUstawien is a QObject and cannot be copied, so the dialog works on the caller's own model,
// which must outlive it.
TfrmUstawienia::TfrmUstawienia(ModelUstawien& model, StraznikZmian& straznik,
                               const QList<QWidget*>& okna, QWidget* rodzic)
    : QDialog(rodzic), model_(model), straznik_(straznik) {
    setObjectName(QStringLiteral("frmUstawienia"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(542, 342);
    setFont(UtworzCzcionke(QStringLiteral("Tahoma"), -13, clCzarny, 0).Font);

    // Null windows are skipped and the dialog itself goes in second, right after the first real
    // window: {null, A, B} gives A, this, B. With no real window the test after the loop adds the
    // dialog alone.
    for (QWidget* w : okna) {
        if (!w)
            continue;
        okna_.append(w);
        if (okna_.size() == 1)
            okna_.append(this);
    }
    if (!okna_.contains(this))
        okna_.append(this);

    // The three choosers report a cancelled choice in a form their callers test: nullopt for font
    // and colour, an empty text for the folder. On cancel getFont returns the font it was given,
    // so only ok tells the two cases apart.
    WyborCzcionki = [this](const QFont& poczatkowa) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, poczatkowa, this, T(u"Wybierz czcionkę"));
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    WyborKoloru = [this](TKolor poczatkowy) -> std::optional<TKolor> {
        const QColor k = QColorDialog::getColor(DoQColor(poczatkowy), this, T(u"Wybierz kolor"));
        return k.isValid() ? std::optional<TKolor>(ZQColor(k)) : std::nullopt;
    };
    WyborFolderu = [this](const QString& poczatkowy) {
        return QFileDialog::getExistingDirectory(this, T(u"Wybierz folder na dane programu"),
                                                 poczatkowy);
    };
    // exit only tells the event loop to end; the code after this call still runs until control is
    // back in the loop.
    ZakonczProgram = [] { QCoreApplication::exit(0); };
    // Qt keeps fewer custom colours than the list has; the first ones fill its slots.
    for (int i = 0; i < QColorDialog::customCount() && i < int(KoloryWlasne.size()); ++i)
        QColorDialog::setCustomColor(i, DoQColor(KoloryWlasne[std::size_t(i)]));

    // The controls must exist before FormCreate, which fills them.
    UtworzStrony();
    FormCreate();
}

// Start values are set before the signals are connected at the end, so building the pages runs
// none of the handlers.
void TfrmUstawienia::UtworzStrony() {
    PageControl1 = Nazwij(new QTabWidget(this), "PageControl1");
    // The pages are made without a parent; addTab hands them to the tab widget, which owns them
    // from then on.
    tbCzcionki = Nazwij(new QWidget, "tbCzcionki");
    tbStyle = Nazwij(new QWidget, "tbStyle");
    tbFoldery = Nazwij(new QWidget, "tbFoldery");
    tbImport = Nazwij(new QWidget, "tbImport");
    PageControl1->addTab(tbCzcionki, T(u"Wygląd"));
    PageControl1->addTab(tbStyle, T(u"Style"));
    PageControl1->addTab(tbFoldery, T(u"Foldery"));
    PageControl1->addTab(tbImport, T(u"Import"));

    // Appearance: the two base colours, the two font samples, the tree item height.
    TGradientPanel* wyglad = PanelStrony(tbCzcionki, "pnlCzcionki");
    cbKolorTla = Nazwij(new QCheckBox(T(u"Kolor tła"), wyglad), "cbKolorTla");
    colbTlo1 = Nazwij(new QToolButton(wyglad), "colbTlo1");
    colbTlo1->setToolTip(T(u"Wybierz kolor tła"));
    cbKolorWyroznienia =
        Nazwij(new QCheckBox(T(u"Kolor wyróżnienia"), wyglad), "cbKolorWyroznienia");
    colbEl = Nazwij(new QToolButton(wyglad), "colbEl");
    colbEl->setToolTip(T(u"Wybierz kolor wyróżnienia"));
    for (QToolButton* b : {colbTlo1, colbEl}) {
        b->setFixedSize(64, 26);
        b->setIconSize(QSize(50, 16));
    }
    // The leading :: picks the helper above; inside the class plain Probka means the member that
    // takes a number.
    lbCzcionka1 = ::Probka(wyglad, "lbCzcionka1", T(u"Czcionka w drzewie"));
    BtnCzcionka1 = Nazwij(new QToolButton(wyglad), "BtnCzcionka1");
    lbCzcionka2 = ::Probka(wyglad, "lbCzcionka2", T(u"Czcionka w przepisie/składnikach"));
    BtnCzcionka2 = Nazwij(new QToolButton(wyglad), "BtnCzcionka2");
    BtnCzcionka1->setAccessibleName(T(u"Wybierz czcionkę w drzewie"));
    BtnCzcionka2->setAccessibleName(T(u"Wybierz czcionkę w przepisie/składnikach"));
    for (QToolButton* b : {BtnCzcionka1, BtnCzcionka2}) {
        b->setText(T(u"Wybierz..."));
        b->setFixedSize(100, 42);
    }
    Label3 = Nazwij(new QLabel(T(u"Rozmiar elementów drzewa"), wyglad), "Label3");
    seDrzewoItemHeight = Nazwij(new QSpinBox(wyglad), "seDrzewoItemHeight");
    // setValue keeps to this range, so a stored height of 80 would show as 60.
    seDrzewoItemHeight->setRange(9, 60);
    seDrzewoItemHeight->setValue(23);
    Label3->setBuddy(seDrzewoItemHeight);
    chSprawdzajPisownie = Nazwij(
        new QCheckBox(T(u"Sprawdzaj pisownię w przepisie (podkreślaj błędy, słownik polski)"),
                      wyglad),
        "chSprawdzajPisownie");

    auto* kolory = new QHBoxLayout;
    kolory->addWidget(cbKolorTla);
    kolory->addWidget(colbTlo1);
    kolory->addSpacing(30);
    kolory->addWidget(cbKolorWyroznienia);
    kolory->addWidget(colbEl);
    kolory->addStretch(1);
    auto* czcionka1 = new QHBoxLayout;
    czcionka1->addWidget(lbCzcionka1);
    czcionka1->addWidget(BtnCzcionka1);
    czcionka1->addStretch(1);
    auto* czcionka2 = new QHBoxLayout;
    czcionka2->addWidget(lbCzcionka2);
    czcionka2->addWidget(BtnCzcionka2);
    czcionka2->addStretch(1);
    auto* wysokosc = new QHBoxLayout;
    wysokosc->addWidget(Label3);
    wysokosc->addWidget(seDrzewoItemHeight);
    wysokosc->addStretch(1);
    auto* ukladWygladu = new QVBoxLayout(wyglad);
    ukladWygladu->setContentsMargins(12, 12, 12, 12);
    ukladWygladu->setSpacing(10);
    ukladWygladu->addLayout(kolory);
    ukladWygladu->addLayout(czcionka1);
    ukladWygladu->addLayout(czcionka2);
    ukladWygladu->addLayout(wysokosc);
    ukladWygladu->addWidget(chSprawdzajPisownie);
    ukladWygladu->addStretch(1);

    // Styles: the two lists hold the same sorted names.
    TGradientPanel* style = PanelStrony(tbStyle, "pnlStyle");
    Label2 = Nazwij(new QLabel(T(u"Styl podglądu przepisu"), style), "Label2");
    cbStylPodglad = Nazwij(new QComboBox(style), "cbStylPodglad");
    Label1 = Nazwij(new QLabel(T(u"Styl druku/zapisu HTML"), style), "Label1");
    cbStylDruk = Nazwij(new QComboBox(style), "cbStylDruk");
    Label2->setBuddy(cbStylPodglad);
    Label1->setBuddy(cbStylDruk);
    auto* ukladStyli = new QVBoxLayout(style);
    ukladStyli->setContentsMargins(12, 12, 12, 12);
    ukladStyli->setSpacing(4);
    ukladStyli->addWidget(Label2);
    ukladStyli->addWidget(cbStylPodglad);
    ukladStyli->addSpacing(14);
    ukladStyli->addWidget(Label1);
    ukladStyli->addWidget(cbStylDruk);
    ukladStyli->addStretch(1);

    // Folders: where the data lives, and moving it.
    TGradientPanel* foldery = PanelStrony(tbFoldery, "pnlFoldery");
    Label5 = Nazwij(new QLabel(T(u"Główny folder danych użytkownika"), foldery), "Label5");
    edFolderGlowny = Nazwij(new QLineEdit(foldery), "edFolderGlowny");
    // The path changes only through the move buttons, which check the target and move the data
    // with it.
    edFolderGlowny->setReadOnly(true);
    Label5->setBuddy(edFolderGlowny);
    Label8 = Nazwij(
        new QLabel(T(u"Do zmiany folderu z danymi mogą być wymagane uprawnienia administratora. "
                     u"Zmiana folderu jest równoważna ze zmianą ścieżki w pliku "
                     u"TarvelPrzepisyFolderCfg.kfg. Po zmianie folderu wymagany jest restart "
                     u"programu, dlatego zapisz swoją pracę przed zmianą. Program zostanie "
                     u"zamknięty automatycznie."),
                   foldery),
        "Label8");
    Label8->setWordWrap(true);
    btnFolderGlownyOtworz =
        Nazwij(new QPushButton(T(u"Otwórz folder"), foldery), "btnFolderGlownyOtworz");
    btnFolderGlownyPrzenies = Nazwij(new QPushButton(T(u"Przenieś folder w inne miejsce"), foldery),
                                     "btnFolderGlownyPrzenies");
    btnFolderGlownyPrzeniesDomyslne =
        Nazwij(new QPushButton(T(u"Przenieś folder w domyślne miejsce"), foldery),
               "btnFolderGlownyPrzeniesDomyslne");
    auto* folder = new QHBoxLayout;
    folder->addWidget(edFolderGlowny, 1);
    folder->addWidget(btnFolderGlownyOtworz);
    auto* przenies = new QHBoxLayout;
    przenies->addWidget(btnFolderGlownyPrzenies);
    przenies->addWidget(btnFolderGlownyPrzeniesDomyslne);
    przenies->addStretch(1);
    auto* ukladFolderow = new QVBoxLayout(foldery);
    ukladFolderow->setContentsMargins(12, 12, 12, 12);
    ukladFolderow->setSpacing(6);
    ukladFolderow->addWidget(Label5);
    ukladFolderow->addLayout(folder);
    ukladFolderow->addSpacing(8);
    ukladFolderow->addWidget(Label8);
    ukladFolderow->addSpacing(8);
    ukladFolderow->addLayout(przenies);
    ukladFolderow->addStretch(1);

    // Import of the older version's recipe files.
    TGradientPanel* import = PanelStrony(tbImport, "pnlImport");
    Label7 = Nazwij(new QLabel(T(u"Poniższe ustawienia dotyczą importu plików z przepisami, które "
                                 u"były zapisane w starej wersji programu, gdzie był inny format "
                                 u"pliku."),
                               import),
                    "Label7");
    Label7->setWordWrap(true);
    // The option's words are longer than the page is wide, so they stand in a wrapping label
    // beside the check box; a click on them toggles it as a check box's own text would.
    chImportDodawajGwiazdke = Nazwij(new QCheckBox(import), "chImportDodawajGwiazdke");
    lbImportDodawajGwiazdke =
        Nazwij(new QLabel(T(u"Dodawaj gwiazdki jako punkty w każdym wierszu (kompatybilność ze "
                            u"starą wersją)"),
                          import),
               "lbImportDodawajGwiazdke");
    lbImportDodawajGwiazdke->setWordWrap(true);
    lbImportDodawajGwiazdke->setBuddy(chImportDodawajGwiazdke);
    // The check box has no text of its own, so a screen reader needs the label's words here.
    chImportDodawajGwiazdke->setAccessibleName(lbImportDodawajGwiazdke->text());
    // QLabel has no clicked signal; eventFilter watches for the mouse button's release instead.
    lbImportDodawajGwiazdke->installEventFilter(this);
    auto* opcja = new QHBoxLayout;
    opcja->setSpacing(6);
    // Top alignment keeps the box beside the first line when the label wraps.
    opcja->addWidget(chImportDodawajGwiazdke, 0, Qt::AlignTop);
    opcja->addWidget(lbImportDodawajGwiazdke, 1);
    auto* ukladImportu = new QVBoxLayout(import);
    ukladImportu->setContentsMargins(12, 12, 12, 12);
    ukladImportu->setSpacing(12);
    ukladImportu->addWidget(Label7);
    ukladImportu->addLayout(opcja);
    ukladImportu->addStretch(1);

    const DolDialogu dol = UtworzDolDialogu(this, PageControl1);
    pnlDol = dol.Panel;
    BtnOK = dol.OK;
    BtnAnuluj = dol.Anuluj;

    connect(cbKolorTla, &QCheckBox::toggled, colbTlo1, &QWidget::setEnabled);
    connect(cbKolorWyroznienia, &QCheckBox::toggled, colbEl, &QWidget::setEnabled);
    // The check box and spin box handlers may write kopia_ even during a fill, because the value
    // comes from kopia_ itself; PokazNaZywo then stops before the model.
    connect(cbKolorTla, &QCheckBox::toggled, this, [this](bool w) {
        kopia_.WlasnyKolor[0] = w;
        PokazNaZywo();
    });
    connect(cbKolorWyroznienia, &QCheckBox::toggled, this, [this](bool w) {
        kopia_.WlasnyKolor[1] = w;
        PokazNaZywo();
    });
    connect(seDrzewoItemHeight, &QSpinBox::valueChanged, this, [this](int w) {
        kopia_.WysokoscElementuDrzewa = w;
        PokazNaZywo();
    });
    connect(chSprawdzajPisownie, &QCheckBox::toggled, this, [this](bool w) {
        kopia_.SprawdzajPisownie = w;
        PokazNaZywo();
    });
    connect(chImportDodawajGwiazdke, &QCheckBox::toggled, this, [this](bool w) {
        kopia_.DodawajGwiazdke = w;
        PokazNaZywo();
    });
    // Here the test has to come before the write. Refilling an emptied list moves its index from
    // -1 to 0 at the first addItem, and that signal would replace the remembered style with the
    // first one; clear itself reports -1.
    connect(cbStylDruk, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (wypelnianie_ || i < 0)
            return;
        kopia_.StylDruku = style_.value(i);
        PokazNaZywo();
    });
    connect(cbStylPodglad, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (wypelnianie_ || i < 0)
            return;
        kopia_.StylPodgladu = style_.value(i);
        PokazNaZywo();
    });
    connect(colbTlo1, &QToolButton::clicked, this, [this] { KolorClick(0); });
    connect(colbEl, &QToolButton::clicked, this, [this] { KolorClick(1); });
    connect(BtnCzcionka1, &QToolButton::clicked, this, [this] { BtnCzcionka1Click(1); });
    connect(BtnCzcionka2, &QToolButton::clicked, this, [this] { BtnCzcionka1Click(2); });
    connect(BtnOK, &QPushButton::clicked, this, &TfrmUstawienia::BtnOKClick);
    connect(BtnAnuluj, &QPushButton::clicked, this, &TfrmUstawienia::BtnAnulujClick);
    connect(btnFolderGlownyOtworz, &QPushButton::clicked, this,
            &TfrmUstawienia::btnFolderGlownyOtworzClick);
    connect(btnFolderGlownyPrzenies, &QPushButton::clicked, this,
            &TfrmUstawienia::btnFolderGlownyPrzeniesClick);
    // The empty text stands for the default place; CelPrzeniesieniaDanych works out the real
    // target from it.
    connect(btnFolderGlownyPrzeniesDomyslne, &QPushButton::clicked, this,
            [this] { PrzeniesFolderDanych(QString()); });
    UzupelnijNazwyDostepnosci(this);
}

// kopia_ is loaded before the controls are filled from it. The model's signal is connected only
// after that, and przedOtwarciem_ is still empty, so nothing done here is sent back to the model.
void TfrmUstawienia::FormCreate() {
    kopia_ = model_.Wartosc();
    ZastosujWyglad();
    WczytajStyle();
    Wypelnij();
    connect(&model_, &ModelUstawien::Zmieniono, this, &TfrmUstawienia::UstawieniaZmienione);
    ZmieniaczKolorow().Zarejestruj(pnlDol, 3);
    PageControl1->setCurrentWidget(tbCzcionki);
    const QString tytul = Fraza(QStringLiteral("set_caption"));
    if (!tytul.isEmpty())
        setWindowTitle(tytul);
}

void TfrmUstawienia::showEvent(QShowEvent* zdarzenie) {
    FormShow();
    QDialog::showEvent(zdarzenie);
}

// Reloads what may have changed since the dialog was built: the folder path, the samples'
// background from the current colour scheme, the settings and the style lists.
void TfrmUstawienia::FormShow() {
    edFolderGlowny->setText(ksiazka_.dane);
    for (QLabel* probka : {lbCzcionka1, lbCzcionka2}) {
        QPalette paleta = probka->palette();
        paleta.setColor(QPalette::Window, DoQColor(ZmieniaczKolorow().Kolor(9)));
        probka->setPalette(paleta);
    }
    // Each opening starts from the settings in use; "Anuluj" brings them back.
    przedOtwarciem_ = model_.Wartosc();
    kopia_ = *przedOtwarciem_;
    // If a remembered style is gone, this puts another one in kopia_ only. The model gets it with
    // the next live change or OK, while przedOtwarciem_ still holds the old name for cancelling.
    WczytajStyle();
    Wypelnij();
}

// Call it after writing kopia_, since the whole copy is sent and not a single field. Outside an
// opening przedOtwarciem_ is empty and nothing goes out.
void TfrmUstawienia::PokazNaZywo() {
    // Every change shows in the open windows at once, while the dialog is open.
    if (wypelnianie_ || !przedOtwarciem_)
        return;
    // The model's signal can lead to UstawieniaZmienione, which assigns kopia_; a separate copy
    // keeps the value passed to Ustaw from changing under it.
    const UstawieniaProgramu kopia = kopia_;
    model_.Ustaw(kopia);
}

void TfrmUstawienia::reject() {
    // Cancel, Escape and the window's close button put back what was in use at the opening.
    if (przedOtwarciem_) {
        const UstawieniaProgramu przed = *przedOtwarciem_;
        // Emptied before Ustaw, so the restoring is not taken for a live edit and a second reject
        // finds nothing left to put back.
        przedOtwarciem_.reset();
        kopia_ = przed;
        model_.Ustaw(przed);
        Wypelnij();
    }
    QDialog::reject();
}

// Writes kopia_ into every control that edits it. With wypelnianie_ set the handlers these calls
// trigger do not reach the model; otherwise a half-filled form would be sent out once per changed
// control.
void TfrmUstawienia::Wypelnij() {
    wypelnianie_ = true;
    cbKolorTla->setChecked(kopia_.WlasnyKolor[0]);
    cbKolorWyroznienia->setChecked(kopia_.WlasnyKolor[1]);
    // toggled is emitted only when the state changes. A box that was unticked and stays so sends
    // nothing, so its colour button is set directly.
    colbTlo1->setEnabled(kopia_.WlasnyKolor[0]);
    colbEl->setEnabled(kopia_.WlasnyKolor[1]);
    UstawKolorPrzycisku(0, kopia_.Kolor[0]);
    UstawKolorPrzycisku(1, kopia_.Kolor[1]);
    lbCzcionka1->setFont(DoQFont(kopia_.CzcionkaDrzewa));
    lbCzcionka2->setFont(DoQFont(kopia_.CzcionkaPrzepisu));
    seDrzewoItemHeight->setValue(kopia_.WysokoscElementuDrzewa);
    chImportDodawajGwiazdke->setChecked(kopia_.DodawajGwiazdke);
    chSprawdzajPisownie->setChecked(kopia_.SprawdzajPisownie);
    WypelnijStyle();
    wypelnianie_ = false;
}

// Colours are applied whoever made the change. After that, a model equal to kopia_ during an
// opening is just the echo of the dialog's own edit; any other change replaces the copy and
// refills the controls.
void TfrmUstawienia::UstawieniaZmienione(ModelUstawien::Pola co) {
    if (co.testFlag(ModelUstawien::Pole::Kolory))
        ZastosujWyglad();
    // While the dialog shows its own edits the controls already hold them.
    if (przedOtwarciem_ && model_.Wartosc() == kopia_)
        return;
    kopia_ = model_.Wartosc();
    Wypelnij();
}

// The click only toggles the box, whose toggled handler then updates kopia_ as for a direct click.
// The event is passed on, so the label still handles it as usual.
bool TfrmUstawienia::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == lbImportDodawajGwiazdke && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton)
        chImportDodawajGwiazdke->toggle();
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmUstawienia::keyPressEvent(QKeyEvent* zdarzenie) {
    // Escape answers as the Cancel button does; the window's close button does not.
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        BtnAnuluj->click();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

// Number 1 is the tree's font and any other the recipe's. CzcionkaKopii must use the same rule,
// because BtnCzcionka1Click reads the font from one and stores it through the other.
QLabel* TfrmUstawienia::Probka(int numer) const {
    return numer == 1 ? lbCzcionka1 : lbCzcionka2;
}

OpisCzcionki& TfrmUstawienia::CzcionkaKopii(int numer) {
    return numer == 1 ? kopia_.CzcionkaDrzewa : kopia_.CzcionkaPrzepisu;
}

// The sample's font is both the starting choice and the preview; a cancelled dialog changes
// neither the sample nor the copy.
void TfrmUstawienia::BtnCzcionka1Click(int tag) {
    QLabel* probka = Probka(tag);
    if (std::optional<QFont> wybrana = WyborCzcionki(probka->font())) {
        // The fonts carry no effects; Qt's dialog offers them anyway.
        wybrana->setUnderline(false);
        wybrana->setStrikeOut(false);
        probka->setFont(*wybrana);
        OpisCzcionki& czcionka = CzcionkaKopii(tag);
        // A QFont carries neither colour nor character set, so both are taken over from the old
        // description.
        czcionka = ZQFont(*wybrana, czcionka.Kolor, czcionka.ZestawZnakow);
        PokazNaZywo();
    }
}

// Index 0 is the background and any other the highlight. The copy, the button's swatch and the
// open windows are updated in that order, and only after a colour was really chosen.
void TfrmUstawienia::KolorClick(int indeks) {
    const std::size_t i = indeks == 0 ? 0 : 1;
    if (const std::optional<TKolor> wybrany = WyborKoloru(KolorRGB(kopia_.Kolor[i]))) {
        kopia_.Kolor[i] = *wybrany;
        UstawKolorPrzycisku(indeks, *wybrany);
        PokazNaZywo();
    }
}

// Works from the model, not from kopia_, so the windows show what is in force even when the change
// came from elsewhere.
void TfrmUstawienia::ZastosujWyglad() {
    const UstawieniaProgramu& u = model_.Wartosc();
    TZmieniaczKolorow& schemat = ZmieniaczKolorow();
    // The flag is passed reversed: a ticked box means an own colour and gives false, an unticked
    // one gives true. Both base colours must be set before Przelicz, and the windows are done last
    // so that they get the recalculated scheme.
    schemat.UstawKolorBazowy(0, !u.WlasnyKolor[0], u.Kolor[0]);
    schemat.UstawKolorBazowy(1, !u.WlasnyKolor[1], u.Kolor[1]);
    schemat.Przelicz();
    for (QWidget* w : okna_)
        ZastosujDo(schemat, w);
}

// Call it before the dialog is shown: the folder field takes its path from ksiazka_ only in
// FormShow, while the style lists are reloaded here at once.
void TfrmUstawienia::UstawKsiazke(const Ksiazka& ksiazka) {
    ksiazka_ = ksiazka;
    WczytajStyle();
}

// Both lists are filled in the order of style_, so entry i of either one is style_[i]; the index
// handlers depend on this. The user sees a display name, while the settings keep the name from
// style_.
void TfrmUstawienia::WczytajStyle() {
    style_ = ListaStylow(ksiazka_.style);
    wypelnianie_ = true;
    cbStylDruk->clear();
    cbStylPodglad->clear();
    for (const QString& styl : style_) {
        cbStylDruk->addItem(NazwaStyluDlaUzytkownika(styl), styl);
        cbStylPodglad->addItem(NazwaStyluDlaUzytkownika(styl), styl);
    }
    WypelnijStyle();
    wypelnianie_ = false;
}

// Works in both directions: it selects the remembered style and then writes the selected one back
// to kopia_. For a style that is not listed, a negative index becomes 0 and the copy takes
// style_[0].
void TfrmUstawienia::WypelnijStyle() {
    // The callers have already set the flag, so the earlier value is put back instead of false;
    // their fill stays guarded until they end it themselves.
    const bool bylo = wypelnianie_;
    wypelnianie_ = true;
    for (QComboBox* lista : {cbStylDruk, cbStylPodglad}) {
        QString& styl = lista == cbStylDruk ? kopia_.StylDruku : kopia_.StylPodgladu;
        // With no entries currentIndex is -1 and value(-1) gives an empty text, so going on would
        // wipe the remembered style.
        if (lista->count() == 0)
            continue;
        // A list without the remembered style starts with its first entry.
        lista->setCurrentIndex(qMax(0, IndeksStylu(style_, styl)));
        styl = style_.value(lista->currentIndex());
    }
    wypelnianie_ = bylo;
}

// The copy is sent once more because it can hold a replaced style that no live change has carried
// to the model. Dropping przedOtwarciem_ first makes the new settings final: a later reject has
// nothing to restore.
void TfrmUstawienia::BtnOKClick() {
    const UstawieniaProgramu kopia = kopia_;
    przedOtwarciem_.reset();
    model_.Ustaw(kopia);
    accept();
}

void TfrmUstawienia::BtnAnulujClick() {
    reject();
}

void TfrmUstawienia::btnFolderGlownyOtworzClick() {
    Platforma::Biezaca().OtworzWPowloce(ksiazka_.dane);
}

void TfrmUstawienia::btnFolderGlownyPrzeniesClick() {
    const QString wybrany = WyborFolderu(ksiazka_.dane);
    // Qt's folder dialog returns forward slashes; on Windows "D:/Dane" becomes "D:\Dane" before
    // the target is worked out.
    if (!wybrany.isEmpty())
        PrzeniesFolderDanych(QDir::toNativeSeparators(wybrany));
}

// Each test can end the move before a file is touched: the target must be acceptable and differ
// from the present folder, the user must say yes, and the editor must be free to close. The
// program is ended only after a completed move.
void TfrmUstawienia::PrzeniesFolderDanych(const QString& NowyFolder) {
    const QString cel = CelPrzeniesieniaDanych(NowyFolder);
    if (const Wynik sprawdzenie = SprawdzCelPrzeniesienia(cel); !sprawdzenie) {
        PokazBlad(sprawdzenie);
        return;
    }
    // Already in that place: there is nothing to ask and no reason to end the program.
    if (cel == ksiazka_.dane)
        return;
    const QString pytanie = Formatuj(Fraza(QStringLiteral("set_moveFolder_chDirMsg")), {cel});
    if (KomunikatPrzyciski(rkOstrzezenie, pytanie, Fraza(QStringLiteral("warning")),
                           {mrYes, mrNo}) != mrYes)
        return;
    // The program ends after the move: edits still in the editor are saved first, or
    // the move waits until they can be.
    if (!straznik_.MoznaOpuscic())
        return;
    // Declared outside the block so that the result outlives the notice, which goes away at the
    // closing brace, before any message is shown.
    WynikPrzeniesienia wynik;
    {
        const auto powiadomienie = PokazPowiadomienie(
            Fraza(QStringLiteral("set_moveFolder_caption")),
            Formatuj(Fraza(QStringLiteral("set_moveFolder_msg")), {ksiazka_.dane, cel}));
        // The leading :: calls the free function that does the moving, not this method of the same
        // name.
        wynik = ::PrzeniesFolderDanych(ksiazka_.dane, NowyFolder, cel);
    }
    // Comes before the state is tested, so messages are shown for a completed move as well as for
    // a failed one.
    PokazBlad(wynik.Komunikaty);
    if (wynik.Stan != StanPrzeniesienia::Przeniesione)
        return;
    // Sent while the program is still fully running, so directly connected slots finish before the
    // closing message appears and the exit is asked for.
    Q_EMIT PrzeniesionoDane();
    Komunikat(rkInfo, Fraza(QStringLiteral("set_moveFolder_finish")), QString());
    ZakonczProgram();
}

// Read from the copy, since the button itself holds only a drawn icon.
TKolor TfrmUstawienia::KolorPrzycisku(int indeks) const {
    return kopia_.Kolor[indeks == 0 ? 0 : 1];
}

// Only draws the swatch; callers keep kopia_ in step themselves.
void TfrmUstawienia::UstawKolorPrzycisku(int indeks, TKolor kolor) {
    const std::size_t i = indeks == 0 ? 0 : 1;
    QPixmap probka(50, 16);
    probka.fill(DoQColor(kolor));
    QPainter p(&probka);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given width and height, so 49 x 15 frames
    // the whole 50 x 16 pixmap.
    p.drawRect(0, 0, 49, 15);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    (i == 0 ? colbTlo1 : colbEl)->setIcon(QIcon(probka));
}
