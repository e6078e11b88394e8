/*
 * Builds the widgets of the recipe panel and looks after their layout, fonts and sizes, without
 * reading or saving recipe data. The constructor stacks the toolbar, the name header and a
 * vertical splitter, whose upper part holds the text columns and the row of small fields and whose
 * lower part holds the photo area. The Utworz methods fill the member pointers that other classes
 * then use directly, so the methods that size or list widgets depend on the constructor having
 * finished. Sizes of the parts are set and read through the two splitters, where the order of the
 * children matters: ingredients are column 0, and the photo area is part 1.
 */
#include "edytor/PanelPrzepisu.h"

#include "edytor/ListaMiniatur.h"
#include "edytor/PolePoziomu.h"
#include "edytor/WidokZdjecia.h"
#include "kontrolki/IkonyProgramu.h"
#include "kontrolki/PasekAkcji.h"
#include "kontrolki/Podzial.h"
#include "kontrolki/TGradientPanel.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Takes UTF-16 literals, so the Polish letters do not depend on the encoding of narrow strings.
QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

// Sized in pixels, so these headers do not grow with the system's point size and still fit the
// fixed heights set below.
QFont Czcionka(int piksele, bool pogrubiona = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    return f;
}

// Changes only the role a label draws its text with; the rest of the widget's palette is kept.
void KolorTekstu(QWidget* w, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kolor);
    w->setPalette(p);
}

QPlainTextEdit* Notatka(QWidget* rodzic, const char* nazwa, const QString& podpowiedz) {
    auto* memo = new QPlainTextEdit(rodzic);
    memo->setObjectName(QString::fromLatin1(nazwa));
    memo->setToolTip(podpowiedz);
    // With the bar always there, the lines do not wrap anew when the text outgrows the box.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFrameShape(QFrame::NoFrame);
    return memo;
}

QLabel* NaglowekKolumny(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* naglowek = new QLabel(tekst, rodzic);
    naglowek->setObjectName(QString::fromLatin1(nazwa));
    naglowek->setFont(Czcionka(13, true));
    naglowek->setContentsMargins(6, 3, 6, 3);
    return naglowek;
}

// A column of the editor: a bold header over a memo that fills the rest.
QWidget* Kolumna(QWidget* rodzic, const char* nazwa, const char* nazwaNaglowka,
                 const QString& tytul, const char* nazwaNotatki, QPlainTextEdit*& notatka) {
    auto* kolumna = new QWidget(rodzic);
    kolumna->setObjectName(QString::fromLatin1(nazwa));
    kolumna->setMinimumWidth(10);
    // Handed back through the reference, which is how Skladniki and Tresc get their values. It is
    // made before the header because the header needs it as its buddy.
    notatka = Notatka(kolumna, nazwaNotatki, tytul);
    auto* uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QLabel* naglowek = NaglowekKolumny(kolumna, nazwaNaglowka, tytul);
    naglowek->setBuddy(notatka);
    uklad->addWidget(naglowek);
    uklad->addWidget(notatka, 1);
    return kolumna;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const QString& podpowiedz) {
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setToolTip(podpowiedz);
    return pole;
}

} // namespace

// UtworzTeksty and UtworzPorcje run before the loop over the columns and before the splitters are
// connected, as both use pointers set there.
PanelPrzepisu::PanelPrzepisu(const QList<QAction*>& pasek, const QList<QAction*>& menuZdjecia,
                             QWidget* rodzic)
    : QWidget(rodzic) {
    setObjectName(QStringLiteral("pnlPrawyPrzepis"));

    pnlToolbarPrawy = new TGradientPanel(this);
    pnlToolbarPrawy->setObjectName(QStringLiteral("pnlToolbarPrawy"));
    tbPrawy = new PasekAkcji(QStringLiteral("tbPrawy"), pasek, pnlToolbarPrawy);
    auto* ukladPaska = new QVBoxLayout(pnlToolbarPrawy);
    ukladPaska->setContentsMargins(3, 3, 3, 3);
    ukladPaska->addWidget(tbPrawy);

    auto* gora = new QWidget(this);
    auto* ukladGory = new QVBoxLayout(gora);
    ukladGory->setContentsMargins(0, 0, 0, 0);
    ukladGory->setSpacing(0);
    // The stretch gives spare height to the texts; the row of fields below has a fixed height.
    ukladGory->addWidget(UtworzTeksty(), 1);
    ukladGory->addWidget(UtworzPorcje());

    splHObrazek = new QSplitter(Qt::Vertical, this);
    splHObrazek->setObjectName(QStringLiteral("splHObrazek"));
    splHObrazek->setHandleWidth(6);
    splHObrazek->setChildrenCollapsible(false);
    splHObrazek->addWidget(gora);
    splHObrazek->addWidget(UtworzObrazek(menuZdjecia));
    // When the window grows, the extra height goes to the texts and the photo area keeps its own.
    splHObrazek->setStretchFactor(0, 1);
    // Starting proportions rather than final heights: the splitter scales them to the space it
    // really gets.
    splHObrazek->setSizes({300, 230});

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pnlToolbarPrawy);
    uklad->addWidget(UtworzNazwe());
    uklad->addWidget(splHObrazek, 1);

    // Tab moves on from the two text columns (Ctrl+Tab types one).
    for (QPlainTextEdit* kolumna : {Skladniki, Tresc})
        kolumna->setTabChangesFocus(true);
    // Qt emits splitterMoved when the handle is dragged, not for setSizes, so sizes set from code
    // are not reported as the user's choice.
    connect(splVSkladniki, &QSplitter::splitterMoved, this, &PanelPrzepisu::PrzesunietoSkladniki);
    connect(splHObrazek, &QSplitter::splitterMoved, this, &PanelPrzepisu::PrzesunietoZdjecie);
}

// Leaves Czas and Cena with their menus attached. The boxes must exist before UtworzMenuPoziomu,
// which takes them as a parameter.
QWidget* PanelPrzepisu::UtworzNazwe() {
    PanelNazwa = new QWidget(this);
    PanelNazwa->setObjectName(QStringLiteral("PanelNazwa"));
    PanelNazwa->setAutoFillBackground(true);
    PanelNazwa->setFixedHeight(44);

    Image3 = new QLabel(PanelNazwa);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedWidth(40);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setPixmap(IkonyProgramu::Obraz(QStringLiteral("panel_przepis"), 30));

    pnlNazwaInside = new QWidget(PanelNazwa);
    pnlNazwaInside->setObjectName(QStringLiteral("pnlNazwaInside"));
    pnlNazwaInside->setAutoFillBackground(true);
    lbSciezka = new QLabel(pnlNazwaInside);
    lbSciezka->setObjectName(QStringLiteral("lbSciezka"));
    lbSciezka->setTextFormat(Qt::PlainText); // names are user data, never markup
    lbSciezka->setFont(Czcionka(11));
    KolorTekstu(lbSciezka, QColor(0xE2, 0xE2, 0xE2));
    lbNazwa = new QLabel(pnlNazwaInside);
    lbNazwa->setObjectName(QStringLiteral("lbNazwa"));
    lbNazwa->setTextFormat(Qt::PlainText);
    lbNazwa->setFont(Czcionka(17, true));
    KolorTekstu(lbNazwa, Qt::white);
    lbNazwa->setWordWrap(true);
    // The label does not react to clicks itself; the event filter of EdytorPrzepisu turns a left
    // click into a request to rename.
    lbNazwa->setCursor(Qt::PointingHandCursor);
    lbNazwa->setToolTip(T(u"Zmień nazwę"));
    auto* ukladNazwy = new QVBoxLayout(pnlNazwaInside);
    ukladNazwy->setContentsMargins(4, 1, 4, 1);
    ukladNazwy->setSpacing(0);
    ukladNazwy->addWidget(lbSciezka);
    ukladNazwy->addWidget(lbNazwa, 1);

    // Makes a level box with three pictures, named by adding the level to the prefix:
    // "poziom_czas_" gives "poziom_czas_0" to "poziom_czas_2".
    auto ramka = [this](const char* nazwa, const QString& podpowiedz, const QString& obrazki) {
        auto* pole = new PolePoziomu(
            {obrazki + QLatin1Char('0'), obrazki + QLatin1Char('1'), obrazki + QLatin1Char('2')},
            PanelNazwa);
        pole->setObjectName(QString::fromLatin1(nazwa));
        pole->setToolTip(podpowiedz);
        return pole;
    };
    Czas = ramka("Czas", T(u"Czas potrzebny na wykonanie. Kliknij, aby zmienić."),
                 QStringLiteral("poziom_czas_"));
    Czas->setAccessibleName(T(u"Czas przygotowania"));
    Cena = ramka("Cena", T(u"Koszt składników. Kliknij, aby zmienić."),
                 QStringLiteral("poziom_cena_"));
    Cena->setAccessibleName(T(u"Koszt składników"));
    PopupIkoCena = UtworzMenuPoziomu("PopupIkoCena", T(u"Koszt składników"), "Cena",
                                     {T(u"Niski"), T(u"Średni"), T(u"Wysoki")},
                                     QStringLiteral("poziom_cena_"), Cena, Cena1, Cena2, Cena3);
    PopupCzas = UtworzMenuPoziomu("PopupCzas", T(u"Czas wykonania"), "Czas",
                                  {T(u"Szybko"), T(u"Średnio"), T(u"Długo")},
                                  QStringLiteral("poziom_czas_"), Czas, Czas1, Czas2, Czas3);

    auto* uklad = new QHBoxLayout(PanelNazwa);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Image3);
    uklad->addWidget(pnlNazwaInside, 1);
    uklad->addWidget(Czas);
    uklad->addWidget(Cena);
    return PanelNazwa;
}

// Builds a menu of three exclusive levels and attaches it to its box. The actions come back
// through a1 to a3, so the caller's members can be connected later. Choosing an item does not
// change the box here; that is left to whoever listens to the actions.
QMenu* PanelPrzepisu::UtworzMenuPoziomu(const char* nazwa, const QString& tytul,
                                        const char* nazwaPozycji, const QStringList& pozycje,
                                        const QString& obrazki, PolePoziomu* pole, QAction*& a1,
                                        QAction*& a2, QAction*& a3) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(nazwa));
    // A disabled item serves as the title, so it can be neither chosen nor confused with a level.
    QAction* naglowek = menu->addAction(tytul);
    naglowek->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Tytul"));
    naglowek->setEnabled(false);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    menu->addSeparator();
    auto* grupa = new QActionGroup(menu);
    grupa->setExclusive(true);
    // Pointers to the caller's members, so that one loop can fill the three of them.
    QAction** akcje[] = {&a1, &a2, &a3};
    for (int i = 0; i < 3; ++i) {
        QAction* a =
            menu->addAction(IkonyProgramu::Nazwana(obrazki + QString::number(i)), pozycje.value(i));
        // Names count from 1 and data from 0: the first price item is Cena1, carries 0 and shows
        // "poziom_cena_0".
        a->setObjectName(QString::fromLatin1(nazwaPozycji) + QString::number(i + 1));
        a->setCheckable(true);
        a->setData(i);
        a->setActionGroup(grupa);
        *akcje[i] = a;
    }
    a1->setChecked(true);
    // The menu shows the level the box shows; a negative level checks nothing.
    connect(menu, &QMenu::aboutToShow, this, [grupa, pole] {
        // setChecked does not emit triggered, so bringing the menu up to date is not taken for a
        // choice by the user.
        for (QAction* a : grupa->actions())
            a->setChecked(a->data().toInt() == pole->Poziom());
    });
    pole->UstawMenu(menu);
    return menu;
}

// An invalid colour changes the font alone and leaves the palettes as they are. The widths are
// worked out again at the end, since they depend on the font.
void PanelPrzepisu::UstawCzcionkePrzepisu(const QFont& czcionka, const QColor& kolor) {
    const QList<QWidget*> pola = {Skladniki, Tresc, IlePorcji, IleKalorii, Zrodlo};
    for (QWidget* pole : pola) {
        pole->setFont(czcionka);
        if (kolor.isValid()) {
            QPalette p = pole->palette();
            p.setColor(QPalette::Text, kolor);
            pole->setPalette(p);
        }
    }
    DopasujPola();
}

void PanelPrzepisu::DopasujPola() {
    // Wide enough for what people write there ("ok. 250 kcal") in the font in use.
    for (QLineEdit* pole : {IlePorcji, IleKalorii}) {
        const int tekst = pole->fontMetrics().horizontalAdvance(QStringLiteral("ok. 2500 kcal"));
        // A sample 130 pixels wide gives 154; one of 80 would give 104, so the minimum of 110 is
        // used.
        pole->setFixedWidth(qMax(110, tekst + 24));
    }
}

// With a height of 600, lines of 16, an overhead of 30 and a fields row of 60, the texts need 30 +
// 192 + 4 + 60 = 286. That leaves 308 beside the handle of 6, so the third, 200, decides. At a
// height of 400 only 108 is left, less than the third of 133, and 108 is the limit. When nothing
// is left, the area's minimum height is returned.
int PanelPrzepisu::NajwiekszeZdjecie() const {
    // The texts keep at least twelve lines, and the photo a third of the height at most.
    const int cala = splHObrazek->height();
    const int linia = Skladniki->fontMetrics().lineSpacing();
    // What a column needs besides its lines of text, the header above all. It is kept from going
    // below zero.
    const int narzut = qMax(0, PanelSklad->height() - Skladniki->viewport()->height());
    const int teksty = narzut + 12 * linia + 4 + pnlPorcje->height();
    return qMax(PanelObrazek->minimumHeight(),
                qMin(cala / 3, cala - splHObrazek->handleWidth() - teksty));
}

// Only ever shrinks the photo; one already within the limit is left as it is, and so is a splitter
// that has no height yet.
void PanelPrzepisu::OgraniczZdjecie() {
    const int cala = splHObrazek->height();
    const int najwyzej = NajwiekszeZdjecie();
    if (cala <= 0 || PanelObrazek->height() <= najwyzej)
        return;
    // The two sizes and the handle add up to the whole height: 600 with a limit of 200 gives 394
    // and 200.
    splHObrazek->setSizes({cala - splHObrazek->handleWidth() - najwyzej, najwyzej});
}

QWidget* PanelPrzepisu::UtworzTeksty() {
    splVSkladniki = new QSplitter(Qt::Horizontal, this);
    splVSkladniki->setObjectName(QStringLiteral("splVSkladniki"));
    splVSkladniki->setHandleWidth(6);
    splVSkladniki->setChildrenCollapsible(false);

    PanelSklad = Kolumna(splVSkladniki, "PanelSklad", "pnlSkladniki", T(u"Składniki"), "Skladniki",
                         Skladniki);
    PanelPrzep = Kolumna(splVSkladniki, "PanelPrzep", "pnlPrzepis", T(u"Przepis"), "Tresc", Tresc);

    // The order of these calls fixes the column numbers that UstawSzerokoscSkladnikow,
    // RozmiescCzesci and OdslonKolumne count on.
    splVSkladniki->addWidget(PanelSklad);
    splVSkladniki->addWidget(PanelPrzep);
    // Extra width goes to the method; the ingredients keep theirs.
    splVSkladniki->setStretchFactor(1, 1);
    splVSkladniki->setSizes({254, 380});
    return splVSkladniki;
}

QWidget* PanelPrzepisu::UtworzPorcje() {
    pnlPorcje = new TGradientPanel(this);
    pnlPorcje->setObjectName(QStringLiteral("pnlPorcje"));
    pnlPorcje->setFixedHeight(60);
    IlePorcji = Pole(pnlPorcje, "IlePorcji", T(u"Liczba porcji, które wychodzą z przepisu"));
    IleKalorii = Pole(pnlPorcje, "IleKalorii", T(u"Liczba kalorii w potrawie z tego przepisu"));
    Zrodlo = Pole(pnlPorcje, "Zrodlo", T(u"Źródło lub autor przepisu"));
    // Needs both narrow fields to exist, so it comes after they are made.
    DopasujPola();

    auto* uklad = new QGridLayout(pnlPorcje);
    uklad->setContentsMargins(8, 4, 8, 6);
    uklad->setHorizontalSpacing(10);
    uklad->setVerticalSpacing(2);
    int kolumna = 0;
    // The labels take columns 0, 1 and 2 in the order of this list, and the fields are placed by
    // hand below. The two orders must agree, or a label would stand over another field.
    for (auto [podpis, pole] :
         {std::pair{T(u"Liczba porcji"), IlePorcji}, std::pair{T(u"Liczba kalorii"), IleKalorii},
          std::pair{T(u"Źródło/autor"), Zrodlo}}) {
        auto* etykieta = new QLabel(podpis, pnlPorcje);
        etykieta->setBuddy(pole);
        uklad->addWidget(etykieta, 0, kolumna++);
    }
    uklad->addWidget(IlePorcji, 1, 0);
    uklad->addWidget(IleKalorii, 1, 1);
    uklad->addWidget(Zrodlo, 1, 2);
    // The first two fields have fixed widths, so the source takes what is left of the row.
    uklad->setColumnStretch(2, 1);
    return pnlPorcje;
}

QWidget* PanelPrzepisu::UtworzObrazek(const QList<QAction*>& menuZdjecia) {
    PanelObrazek = new QWidget(this);
    PanelObrazek->setObjectName(QStringLiteral("PanelObrazek"));
    // The lowest height the splitter can give the photo area, and also the floor of
    // NajwiekszeZdjecie.
    PanelObrazek->setMinimumHeight(15);

    PanelZdjecie = new TGradientPanel(PanelObrazek);
    PanelZdjecie->setObjectName(QStringLiteral("PanelZdjecie"));
    Zdjecie = new WidokZdjecia(PanelZdjecie);
    ImageBrak = new QLabel(PanelZdjecie);
    ImageBrak->setObjectName(QStringLiteral("ImageBrak"));
    ImageBrak->setPixmap(IkonyProgramu::Obraz(QStringLiteral("panel_brak_zdjecia"), 96));
    ImageBrak->setAlignment(Qt::AlignCenter);
    // Serves as the holder of the placeholder picture: EdytorPrzepisu takes its pixmap and gives
    // it to Zdjecie.
    ImageBrak->hide();
    lbFotoPodpis = new QLabel(PanelZdjecie);
    lbFotoPodpis->setObjectName(QStringLiteral("lbFotoPodpis"));
    lbFotoPodpis->setTextFormat(Qt::PlainText);
    lbFotoPodpis->setFont(Czcionka(16));
    // The caption lies on top of the photo and needs a background of its own to stay readable.
    lbFotoPodpis->setAutoFillBackground(true);
    lbFotoPodpis->setContentsMargins(6, 2, 6, 2);
    lbFotoPodpis->hide();

    auto* ukladZdjecia = new QGridLayout(PanelZdjecie);
    ukladZdjecia->setContentsMargins(4, 4, 4, 4);
    // The three widgets share one cell, so they overlap. The caption is the last one created,
    // which puts it in front, and its alignment keeps it in the lower left corner.
    ukladZdjecia->addWidget(Zdjecie, 0, 0);
    ukladZdjecia->addWidget(ImageBrak, 0, 0);
    ukladZdjecia->addWidget(lbFotoPodpis, 0, 0, Qt::AlignLeft | Qt::AlignBottom);

    pnlFotoLista = new QWidget(PanelObrazek);
    pnlFotoLista->setObjectName(QStringLiteral("pnlFotoLista"));
    pnlFotoLista->setFixedWidth(160);
    scrFotoLista = new QScrollArea(pnlFotoLista);
    scrFotoLista->setObjectName(QStringLiteral("scrFotoLista"));
    scrFotoLista->setFrameShape(QFrame::NoFrame);
    scrFotoLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PopupFoto = new QMenu(this);
    PopupFoto->setObjectName(QStringLiteral("PopupFoto"));
    // A null entry in the list stands for a separator.
    for (QAction* a : menuZdjecia) {
        if (a)
            PopupFoto->addAction(a);
        else
            PopupFoto->addSeparator();
    }
    // The menu has to exist by now, as the list keeps its pointer. The list places itself in the
    // scroll area in its own constructor.
    Miniatury = new ListaMiniatur(scrFotoLista, PopupFoto);
    // Pictures dragged from a file manager land anywhere on the photo area.
    PanelObrazek->setAcceptDrops(true);
    auto* ukladListy = new QVBoxLayout(pnlFotoLista);
    ukladListy->setContentsMargins(0, 0, 0, 0);
    ukladListy->addWidget(scrFotoLista);

    auto* uklad = new QHBoxLayout(PanelObrazek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // The photo takes the spare width beside the thumbnail column, which is fixed at 160.
    uklad->addWidget(PanelZdjecie, 1);
    uklad->addWidget(pnlFotoLista);
    return PanelObrazek;
}

// Shows the header for a tree node without opening a recipe. The level boxes appear for a recipe
// only.
void PanelPrzepisu::PokazNaglowek(const QString& nazwa, const QString& sciezka, int rodzaj) {
    // A category's name in italics.
    QFont pogrubiona = lbNazwa->font();
    pogrubiona.setBold(true);
    pogrubiona.setItalic(rodzaj == WezelKategoria);
    lbNazwa->setText(nazwa);
    lbSciezka->setText(sciezka);
    // With a negative kind, meaning no node, the texts are still replaced but the font stays as it
    // was.
    if (rodzaj >= 0)
        lbNazwa->setFont(pogrubiona);
    Cena->setVisible(rodzaj == WezelPrzepis);
    Czas->setVisible(rodzaj == WezelPrzepis);
}

void PanelPrzepisu::ZarejestrujKolory() {
    TZmieniaczKolorow& schemat = ZmieniaczKolorow();
    schemat.Zarejestruj(pnlNazwaInside, 1);
    schemat.Zarejestruj(PanelNazwa, 1);
    schemat.Zarejestruj(pnlToolbarPrawy, 4);
}

int PanelPrzepisu::SzerokoscSkladnikow() const {
    return PanelSklad->width();
}

int PanelPrzepisu::WysokoscZdjecia() const {
    return PanelObrazek->height();
}

void PanelPrzepisu::UstawSzerokoscSkladnikow(int szerokosc) {
    UstawWSplitterze(splVSkladniki, 0, szerokosc);
}

void PanelPrzepisu::UstawWysokoscZdjecia(int wysokosc) {
    UstawWSplitterze(splHObrazek, 1, wysokosc);
}

// The 6 is the handle width set when the splitters were made: a width of 640 with 254 for the
// ingredients leaves 380 for the method. If the requested part takes too much, the other one still
// gets at least 10 or 15.
void PanelPrzepisu::RozmiescCzesci(int skladniki, int zdjecie) {
    const int szerokosc = splVSkladniki->width();
    splVSkladniki->setSizes({skladniki, qMax(10, szerokosc - skladniki - 6)});
    const int wysokosc = splHObrazek->height();
    splHObrazek->setSizes({qMax(15, wysokosc - zdjecie - 6), zdjecie});
}

// The splitter becomes the parent and puts the column last. Stretch 0 lets it keep its width when
// the window grows.
void PanelPrzepisu::DodajKolumne(QWidget& kolumna) {
    splVSkladniki->addWidget(&kolumna);
    splVSkladniki->setStretchFactor(splVSkladniki->indexOf(&kolumna), 0);
}

// Shows an added column and makes room for it; a column already open keeps the widths the user
// gave it.
void PanelPrzepisu::OdslonKolumne(QWidget& kolumna, int szerokosc) {
    // Asks whether the column is hidden by itself, not whether it is on screen. isVisible would be
    // false for an open column while the window is not shown yet.
    if (kolumna.isVisibleTo(parentWidget() ? parentWidget() : this))
        return;
    kolumna.show();
    QList<int> rozmiary = splVSkladniki->sizes();
    // The sharing below is written for exactly three columns; with another number the splitter's
    // own sizes stand.
    if (rozmiary.size() != 3)
        return;
    const int razem = rozmiary[0] + rozmiary[1] + rozmiary[2];
    // At least 160, otherwise the requested width up to a third of the total: 250 asked for out of
    // 900 stays 250, while 400 would become 300.
    const int kolumny = qMax(160, qMin(szerokosc, razem / 3));
    // Taken from the method first, the ingredients keeping what they can.
    rozmiary[2] = kolumny;
    // With 260 and 220 before, a total of 480 and 160 for the new column, 60 would be left for the
    // method, so it gets 100 and the ingredients drop to 220. With a total of 900 and 250 for the
    // new column, the method gets 390 and the ingredients keep their 260.
    rozmiary[1] = qMax(100, razem - rozmiary[0] - kolumny);
    rozmiary[0] = qMax(100, razem - rozmiary[1] - kolumny);
    splVSkladniki->setSizes(rozmiary);
}

void PanelPrzepisu::WstawPasek(QWidget& pasek) {
    // Position 1 is right under the toolbar and above the name. A bar inserted later goes above an
    // earlier one.
    if (auto* uklad = qobject_cast<QVBoxLayout*>(layout()))
        uklad->insertWidget(1, &pasek);
}

QList<QPlainTextEdit*> PanelPrzepisu::Kolumny() const {
    return {Skladniki, Tresc};
}

QList<QLineEdit*> PanelPrzepisu::Wiersze() const {
    return {Zrodlo, IlePorcji, IleKalorii};
}

// Only returns the order and does not set it. Buttons nested deeper in the toolbar are left out by
// the search for direct children. Miniatury stands for its whole column, as the boxes inside are
// reached with the arrows.
QList<QWidget*> PanelPrzepisu::KolejnoscTab() const {
    QList<QWidget*> kolejnosc;
    for (QToolButton* b :
         tbPrawy->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        kolejnosc.append(b);
    kolejnosc +=
        QList<QWidget*>{Czas, Cena, Skladniki, Tresc, IlePorcji, IleKalorii, Zrodlo, Miniatury};
    return kolejnosc;
}

void PanelPrzepisu::PrzejdzDoPol() {
    Skladniki->setFocus(Qt::OtherFocusReason);
}
