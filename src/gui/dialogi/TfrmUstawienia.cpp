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
#include "ustawienia/OknoUstawien.h"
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

template <typename W> W* Nazwij(W* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The colour dialog's custom colours, as $00BBGGRR values.
constexpr std::array<TKolor, 20> KoloryWlasne = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000,
                                                 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
                                                 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
                                                 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

// The style names compare with the case of a to z ignored, and of nothing else.
bool RowneBezWielkosciAscii(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i];
        QChar y = b[i];
        if (x >= u'A' && x <= u'Z')
            x = QChar(x.unicode() + 32);
        if (y >= u'A' && y <= u'Z')
            y = QChar(y.unicode() + 32);
        if (x != y)
            return false;
    }
    return true;
}

// A sorted list keeps its entries in alphabetical order, letter case aside.
int DodajPosortowany(QComboBox* lista, const QString& nazwa) {
    int i = 0;
    while (i < lista->count() &&
           QString::compare(lista->itemText(i), nazwa, Qt::CaseInsensitive) <= 0)
        ++i;
    lista->insertItem(i, nazwa);
    return i;
}

TGradientPanel* PanelStrony(QWidget* strona, const char* nazwa) {
    auto* panel = Nazwij(new TGradientPanel(strona), nazwa);
    panel->SetGradientStartColorChange(10);
    panel->SetGradientEndColorChange(-10);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(panel);
    return panel;
}

QLabel* Probka(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* l = Nazwij(new QLabel(tekst, rodzic), nazwa);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(395, 42);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

TfrmUstawienia::TfrmUstawienia(OknoUstawien& okno, const QList<QWidget*>& okna, QWidget* rodzic)
    : QDialog(rodzic), okno_(okno) {
    setObjectName(QStringLiteral("frmUstawienia"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(542, 342);
    setFont(UtworzCzcionke(QStringLiteral("Tahoma"), -13, clCzarny, 0).Font);

    for (QWidget* w : okna) {
        if (!w)
            continue;
        okna_.append(w);
        if (okna_.size() == 1)
            okna_.append(this);
    }
    if (!okna_.contains(this))
        okna_.append(this);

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
    ZakonczProgram = [] { QCoreApplication::exit(0); };
    // Qt keeps fewer custom colours than the list has; the first ones fill its slots.
    for (int i = 0; i < QColorDialog::customCount() && i < int(KoloryWlasne.size()); ++i)
        QColorDialog::setCustomColor(i, DoQColor(KoloryWlasne[std::size_t(i)]));

    UtworzStrony();
    FormCreate();
}

void TfrmUstawienia::UtworzStrony() {
    PageControl1 = Nazwij(new QTabWidget(this), "PageControl1");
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
    seDrzewoItemHeight->setRange(9, 60);
    seDrzewoItemHeight->setValue(23);
    Label3->setBuddy(seDrzewoItemHeight);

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
    chImportDodawajGwiazdke->setAccessibleName(lbImportDodawajGwiazdke->text());
    lbImportDodawajGwiazdke->installEventFilter(this);
    auto* opcja = new QHBoxLayout;
    opcja->setSpacing(6);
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
    connect(btnFolderGlownyPrzeniesDomyslne, &QPushButton::clicked, this,
            [this] { PrzeniesFolderDanych(QString()); });
    UzupelnijNazwyDostepnosci(this);
}

void TfrmUstawienia::FormCreate() {
    kolorCzcionki_ = {clWindowText, clWindowText};
    UstawKolorPrzycisku(0, KolorRGB(clBtnFace));
    UstawKolorPrzycisku(1, KolorRGB(clHighlight));
    colbTlo1->setEnabled(false);
    colbEl->setEnabled(false);
    ZastosujWyglad();
    WczytajStyle();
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

void TfrmUstawienia::FormShow() {
    edFolderGlowny->setText(FolderDanych);
    for (QLabel* probka : {lbCzcionka1, lbCzcionka2}) {
        QPalette paleta = probka->palette();
        paleta.setColor(QPalette::Window, DoQColor(ZmieniaczKolorow().Kolor(9)));
        probka->setPalette(paleta);
    }
    PobierzUstawienia();
}

void TfrmUstawienia::PobierzUstawienia() {
    seDrzewoItemHeight->setValue(okno_.WysokoscElementuDrzewa());
    chImportDodawajGwiazdke->setChecked(okno_.DodawajGwiazdke());
}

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

QLabel* TfrmUstawienia::Probka(int numer) const {
    return numer == 1 ? lbCzcionka1 : lbCzcionka2;
}

void TfrmUstawienia::BtnCzcionka1Click(int tag) {
    QLabel* probka = Probka(tag);
    if (std::optional<QFont> wybrana = WyborCzcionki(probka->font())) {
        // The fonts carry no effects; Qt's dialog offers them anyway.
        wybrana->setUnderline(false);
        wybrana->setStrikeOut(false);
        probka->setFont(*wybrana);
    }
}

void TfrmUstawienia::KolorClick(int indeks) {
    if (const std::optional<TKolor> wybrany = WyborKoloru(KolorRGB(kolory_[std::size_t(indeks)])))
        UstawKolorPrzycisku(indeks, *wybrany);
}

void TfrmUstawienia::ZastosujWyglad() {
    okno_.UstawCzcionkePrzepisu(lbCzcionka2->font());
    okno_.UstawCzcionkeDrzewa(lbCzcionka1->font());
    TZmieniaczKolorow& schemat = ZmieniaczKolorow();
    schemat.UstawKolorBazowy(0, !cbKolorTla->isChecked(), kolory_[0]);
    schemat.UstawKolorBazowy(1, !cbKolorWyroznienia->isChecked(), kolory_[1]);
    schemat.Przelicz();
    for (QWidget* w : okna_)
        ZastosujDo(schemat, w);
}

void TfrmUstawienia::WczytajStyle() {
    cbStylDruk->clear();
    cbStylPodglad->clear();
    QStringList pliki;
    if (!FolderStylow.isEmpty())
        pliki = QDir(FolderStylow).entryList({QStringLiteral("*.css")}, QDir::Files);
    const QString druku = okno_.StylDruku();
    const QString podgladu = okno_.StylPodgladu();
    for (const QString& plik : pliki) {
        const QString nazwa = plik.left(plik.size() - 4);
        const int wDruku = DodajPosortowany(cbStylDruk, nazwa);
        const int wPodgladzie = DodajPosortowany(cbStylPodglad, nazwa);
        // An insertion before the selected entry moves it; the selection follows.
        if (RowneBezWielkosciAscii(nazwa, druku))
            cbStylDruk->setCurrentIndex(wDruku);
        if (RowneBezWielkosciAscii(nazwa, podgladu))
            cbStylPodglad->setCurrentIndex(wPodgladzie);
    }
    for (QComboBox* lista : {cbStylDruk, cbStylPodglad}) {
        if (lista->count() == 0 || lista->currentIndex() >= 0)
            continue;
        // A list without the remembered style starts with its first entry.
        lista->setCurrentIndex(0);
    }
    if (cbStylDruk->count() > 0 && !RowneBezWielkosciAscii(cbStylDruk->currentText(), druku))
        okno_.UstawStylDruku(cbStylDruk->currentText());
    if (cbStylPodglad->count() > 0 &&
        !RowneBezWielkosciAscii(cbStylPodglad->currentText(), podgladu))
        okno_.UstawStylPodgladu(cbStylPodglad->currentText());
}

void TfrmUstawienia::Zastosuj(bool PrzyStarcie) {
    ZastosujWyglad();
    for (QComboBox* lista : {cbStylDruk, cbStylPodglad}) {
        if (lista->count() == 0)
            continue;
        if (lista->currentIndex() < 0)
            lista->setCurrentIndex(0);
        if (lista == cbStylDruk)
            okno_.UstawStylDruku(lista->currentText());
        else
            okno_.UstawStylPodgladu(lista->currentText());
    }
    if (PrzyStarcie)
        return;
    okno_.UstawWysokoscElementuDrzewa(seDrzewoItemHeight->value());
    okno_.UstawDodawajGwiazdke(chImportDodawajGwiazdke->isChecked());
}

void TfrmUstawienia::PrzywrocCzcionki() {
    lbCzcionka2->setFont(okno_.CzcionkaPrzepisu());
    lbCzcionka1->setFont(okno_.CzcionkaDrzewa());
}

void TfrmUstawienia::BtnOKClick() {
    Zastosuj(false);
    accept();
}

void TfrmUstawienia::BtnAnulujClick() {
    PrzywrocCzcionki();
    reject();
}

void TfrmUstawienia::btnFolderGlownyOtworzClick() {
    Platforma::Biezaca().OtworzWPowloce(FolderDanych);
}

void TfrmUstawienia::btnFolderGlownyPrzeniesClick() {
    const QString wybrany = WyborFolderu(FolderDanych);
    if (!wybrany.isEmpty())
        PrzeniesFolderDanych(QDir::toNativeSeparators(wybrany));
}

void TfrmUstawienia::PrzeniesFolderDanych(const QString& NowyFolder) {
    const QString cel = CelPrzeniesieniaDanych(NowyFolder);
    if (const Wynik sprawdzenie = SprawdzCelPrzeniesienia(cel); !sprawdzenie) {
        PokazBlad(sprawdzenie);
        return;
    }
    if (cel == FolderDanych)
        return;
    const QString pytanie = Formatuj(Fraza(QStringLiteral("set_moveFolder_chDirMsg")), {cel});
    if (KomunikatPrzyciski(rkOstrzezenie, pytanie, Fraza(QStringLiteral("warning")),
                           {mrYes, mrNo}) != mrYes)
        return;
    // The program ends after the move: edits still in the editor are saved first, or
    // the move waits until they can be.
    if (!okno_.ZapytajOZapisPrzepisu())
        return;
    WynikPrzeniesienia wynik;
    {
        const auto powiadomienie = PokazPowiadomienie(
            Fraza(QStringLiteral("set_moveFolder_caption")),
            Formatuj(Fraza(QStringLiteral("set_moveFolder_msg")), {FolderDanych, cel}));
        wynik = ::PrzeniesFolderDanych(NowyFolder, cel);
    }
    PokazBlad(wynik.Komunikaty);
    if (wynik.Stan != StanPrzeniesienia::Przeniesione)
        return;
    okno_.AnulujZmianyPrzepisu();
    Komunikat(rkInfo, Fraza(QStringLiteral("set_moveFolder_finish")), QString());
    ZakonczProgram();
}

OpisCzcionki TfrmUstawienia::Czcionka(int numer) const {
    const std::size_t i = numer == 1 ? 0 : 1;
    return ZQFont(Probka(numer)->font(), kolorCzcionki_[i], zestawZnakow_[i]);
}

void TfrmUstawienia::UstawCzcionke(int numer, const OpisCzcionki& czcionka) {
    const std::size_t i = numer == 1 ? 0 : 1;
    QLabel* probka = Probka(numer);
    probka->setFont(DoQFont(czcionka, probka->font()));
    kolorCzcionki_[i] = czcionka.Kolor;
    zestawZnakow_[i] = czcionka.ZestawZnakow;
}

int TfrmUstawienia::IndeksStyluDruku() const {
    return cbStylDruk->currentIndex();
}

void TfrmUstawienia::UstawIndeksStyluDruku(int indeks) {
    if (indeks >= 0 && indeks < cbStylDruk->count())
        cbStylDruk->setCurrentIndex(indeks);
}

int TfrmUstawienia::IndeksStyluPodgladu() const {
    return cbStylPodglad->currentIndex();
}

void TfrmUstawienia::UstawIndeksStyluPodgladu(int indeks) {
    if (indeks >= 0 && indeks < cbStylPodglad->count())
        cbStylPodglad->setCurrentIndex(indeks);
}

int TfrmUstawienia::IndeksStylu(const QString& Nazwa) const {
    for (int i = 0; i < cbStylDruk->count(); ++i)
        if (cbStylDruk->itemText(i) == Nazwa)
            return i;
    return -1;
}

bool TfrmUstawienia::WlasnyKolor(int indeks) const {
    return (indeks == 0 ? cbKolorTla : cbKolorWyroznienia)->isChecked();
}

void TfrmUstawienia::UstawWlasnyKolor(int indeks, bool wlasny) {
    (indeks == 0 ? cbKolorTla : cbKolorWyroznienia)->setChecked(wlasny);
}

TKolor TfrmUstawienia::KolorPrzycisku(int indeks) const {
    return kolory_[indeks == 0 ? 0 : 1];
}

void TfrmUstawienia::UstawKolorPrzycisku(int indeks, TKolor kolor) {
    const std::size_t i = indeks == 0 ? 0 : 1;
    kolory_[i] = kolor;
    QPixmap probka(50, 16);
    probka.fill(DoQColor(kolor));
    QPainter p(&probka);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 49, 15);
    p.end();
    (i == 0 ? colbTlo1 : colbEl)->setIcon(QIcon(probka));
}

int TfrmUstawienia::PoleWysokosciElementu() const {
    return seDrzewoItemHeight->value();
}

void TfrmUstawienia::UstawPoleWysokosciElementu(int wysokosc) {
    seDrzewoItemHeight->setValue(wysokosc);
}

bool TfrmUstawienia::PoleDodawajGwiazdke() const {
    return chImportDodawajGwiazdke->isChecked();
}

void TfrmUstawienia::UstawPoleDodawajGwiazdke(bool wlaczone) {
    chImportDodawajGwiazdke->setChecked(wlaczone);
}

void TfrmUstawienia::UstawStanPoczatkowy() {
    colbTlo1->setEnabled(cbKolorTla->isChecked());
    colbEl->setEnabled(cbKolorWyroznienia->isChecked());
    okno_.UstawWysokoscElementuDrzewa(25);
}
