/*
 * Builds the window's top bar and turns clicks, Enter and typing in it into signals, without
 * searching or opening anything itself. The constructor creates the widgets, arranges them in
 * layouts and connects them last. The signals carry no data, so a listener asks Fraza and Opcje
 * for the state when one arrives. DodajKlawisze comes afterwards, with the window as its argument:
 * its button keys click the bar's own buttons, so a key and a click take the same path.
 */
#include "okno/PanelGorny.h"

#include "kontrolki/IkonyProgramu.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

// nazwa and ikona are read as Latin-1, so Polish letters belong only in podpis and podpowiedz. The
// width is fixed: a longer caption needs a larger szerokosc.
QToolButton* PrzyciskZObrazkiem(QWidget* rodzic, const char* nazwa, const QString& podpis,
                                const QString& podpowiedz, const char* ikona, int szerokosc) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(podpis);
    b->setToolTip(podpowiedz);
    b->setIcon(IkonyProgramu::Nazwana(QString::fromLatin1(ikona)));
    b->setIconSize(QSize(26, 26));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(szerokosc, 59);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QCheckBox* Opcja(QWidget* rodzic, const char* nazwa, const QString& podpis,
                 const QString& podpowiedz, bool zaznaczona) {
    auto* c = new QCheckBox(podpis, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setToolTip(podpowiedz);
    c->setChecked(zaznaczona);
    return c;
}

} // namespace

PanelGorny::PanelGorny(QWidget* rodzic) : TGradientPanel(rodzic) {
    setObjectName(QStringLiteral("pnlGora"));
    setFixedHeight(63);

    BtnPodlgad = PrzyciskZObrazkiem(this, "BtnPodlgad", T(u"Czytanie"),
                                    T(u"Zmień widok główny: edycja przepisów/czytanie przepisów"),
                                    "gora_czytanie", 80);
    BtnPodlgad->setFixedSize(80, 63);
    QFont pogrubiona = BtnPodlgad->font();
    pogrubiona.setBold(true);
    BtnPodlgad->setFont(pogrubiona);

    EditSzukaj = new QLineEdit(this);
    EditSzukaj->setObjectName(QStringLiteral("EditSzukaj"));
    EditSzukaj->setToolTip(T(u"Szukany zwrot w przepisach"));
    EditSzukaj->setPlaceholderText(T(u"Szukaj w przepisach…"));
    EditSzukaj->setClearButtonEnabled(true);
    QFont duza = EditSzukaj->font();
    duza.setPixelSize(19);
    EditSzukaj->setFont(duza);
    EditSzukaj->setMinimumWidth(180);
    // Ground and text are set as a pair: with the yellow ground alone, a dark scheme's light text
    // would be hard to read.
    QPalette paleta = EditSzukaj->palette();
    paleta.setColor(QPalette::Base, QColor(0xFE, 0xFC, 0xCF));
    paleta.setColor(QPalette::Text, Qt::black);
    EditSzukaj->setPalette(paleta);

    BtnSzukaj =
        new QPushButton(IkonyProgramu::Nazwana(QStringLiteral("gora_szukaj")), T(u"Szukaj"), this);
    BtnSzukaj->setObjectName(QStringLiteral("BtnSzukaj"));
    BtnSzukaj->setToolTip(T(u"Szukaj w przepisach podanego zwrotu"));
    BtnPokazWszystkie = new QPushButton(IkonyProgramu::Nazwana(QStringLiteral("gora_wszystkie")),
                                        T(u"Pokaż wszystkie"), this);
    BtnPokazWszystkie->setObjectName(QStringLiteral("BtnPokazWszystkie"));
    BtnPokazWszystkie->setToolTip(T(u"Pokaż wszystkie przepisy (nie używaj filtra)"));

    // Until the user or UstawOpcje changes them, the boxes give {true, true, true, false} in
    // Opcje.
    ChWNazwach = Opcja(this, "ChWNazwach", T(u"w nazwach"), T(u"Szukaj w nazwach przepisów"), true);
    ChWPrzepisach =
        Opcja(this, "ChWPrzepisach", T(u"w przepisach"), T(u"Szukaj w treści przepisów"), true);
    ChWSkladnikach = Opcja(this, "ChWSkladnikach", T(u"w składnikach"),
                           T(u"Szukaj w składnikach przepisów"), true);
    ChWZrodlach =
        Opcja(this, "ChWZrodlach", T(u"w źródłach"), T(u"Szukaj w źródłach przepisów"), false);

    BtnUstawienia = PrzyciskZObrazkiem(this, "BtnUstawienia", T(u"Ustawienia"),
                                       T(u"Ustawienia programu"), "gora_ustawienia", 72);
    BtnPomoc = PrzyciskZObrazkiem(this, "BtnPomoc", T(u"Pomoc"), T(u"Pomoc"), "gora_pomoc", 56);
    BtnAbout = PrzyciskZObrazkiem(this, "BtnAbout", T(u"O programie"), T(u"O programie"),
                                  "gora_o_programie", 80);

    // Done after caption and icon are set, as sizeHint counts both: a hint of 90 gives a minimum
    // of 98. In a narrow window it is the search field that shrinks.
    for (QPushButton* b : {BtnSzukaj, BtnPokazWszystkie})
        b->setMinimumWidth(b->sizeHint().width() + 8);

    auto* wierszSzukania = new QHBoxLayout;
    wierszSzukania->setSpacing(6);
    wierszSzukania->addWidget(EditSzukaj, 1);
    wierszSzukania->addWidget(BtnSzukaj);
    wierszSzukania->addWidget(BtnPokazWszystkie);
    auto* wierszOpcji = new QHBoxLayout;
    wierszOpcji->setSpacing(14);
    for (QCheckBox* c : {ChWNazwach, ChWPrzepisach, ChWSkladnikach, ChWZrodlach})
        wierszOpcji->addWidget(c);
    wierszOpcji->addStretch(1);
    auto* szukanie = new QVBoxLayout;
    szukanie->setContentsMargins(0, 3, 0, 2);
    szukanie->setSpacing(2);
    szukanie->addLayout(wierszSzukania);
    szukanie->addLayout(wierszOpcji);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 6, 0);
    uklad->setSpacing(8);
    uklad->addWidget(BtnPodlgad);
    uklad->addLayout(szukanie, 1);
    uklad->addSpacing(12);
    uklad->addWidget(BtnUstawienia);
    uklad->addWidget(BtnPomoc);
    uklad->addWidget(BtnAbout);

    connect(BtnPodlgad, &QAbstractButton::clicked, this, &PanelGorny::ZadanoZmianyWidoku);
    connect(BtnPomoc, &QAbstractButton::clicked, this, &PanelGorny::ZadanoPomocy);
    connect(BtnUstawienia, &QAbstractButton::clicked, this, &PanelGorny::ZadanoUstawien);
    connect(BtnAbout, &QAbstractButton::clicked, this, &PanelGorny::ZadanoInformacji);
    connect(BtnSzukaj, &QAbstractButton::clicked, this, &PanelGorny::ZadanoSzukania);
    connect(EditSzukaj, &QLineEdit::returnPressed, this, &PanelGorny::ZadanoSzukania);
    connect(BtnPokazWszystkie, &QAbstractButton::clicked, this, &PanelGorny::ZadanoWszystkich);
    connect(EditSzukaj, &QLineEdit::textEdited, this, &PanelGorny::WpisanoFraze);
    // textChanged also follows setText and clear, which textEdited does not, so emptying by the
    // program is reported too. Deleting the last letter by hand emits both WpisanoFraze and
    // WyczyszczonoFraze; clearing an empty field emits nothing.
    connect(EditSzukaj, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        if (tekst.isEmpty())
            Q_EMIT WyczyszczonoFraze();
    });
}

QString PanelGorny::Fraza() const {
    return EditSzukaj->text();
}

void PanelGorny::UstawFraze(const QString& fraza) {
    EditSzukaj->setText(fraza);
}

std::array<bool, 4> PanelGorny::Opcje() const {
    return {ChWNazwach->isChecked(), ChWPrzepisach->isChecked(), ChWSkladnikach->isChecked(),
            ChWZrodlach->isChecked()};
}

// The order is that of Opcje, so its result can be handed back as it is: {true, false, false,
// true} checks ChWNazwach and ChWZrodlach and clears the other two.
void PanelGorny::UstawOpcje(const std::array<bool, 4>& opcje) {
    const std::array<QCheckBox*, 4> pola = {ChWNazwach, ChWPrzepisach, ChWSkladnikach, ChWZrodlach};
    for (std::size_t i = 0; i < pola.size(); ++i)
        pola[i]->setChecked(opcje[i]);
}

// The button's size is fixed at 80 by 63, so a new text does not move the layout. The hint stays
// as it was, with the key that DodajKlawisze added.
void PanelGorny::PokazPrzyciskWidoku(const QString& tekst, const QIcon& ikona) {
    BtnPodlgad->setText(tekst);
    BtnPodlgad->setIcon(ikona);
}

// With the old phrase selected, the next typed letter replaces it.
void PanelGorny::ZacznijSzukanie() {
    EditSzukaj->setFocus(Qt::ShortcutFocusReason);
    EditSzukaj->selectAll();
}

bool PanelGorny::PoleSzukania(const QObject* obiekt) const {
    return obiekt == EditSzukaj;
}

void PanelGorny::WyczyscFraze() {
    EditSzukaj->clear();
}

// Tab begins with the search field, although BtnPodlgad stands left of it on the bar: that button
// is the eighth stop, after the check boxes.
QList<QWidget*> PanelGorny::KolejnoscTab() const {
    return {EditSzukaj,  BtnSzukaj,  BtnPokazWszystkie, ChWNazwach, ChWPrzepisach, ChWSkladnikach,
            ChWZrodlach, BtnPodlgad, BtnUstawienia,     BtnPomoc,   BtnAbout};
}

QAction* PanelGorny::Klawisz(QWidget& okno, const char* nazwa, const QString& podpis,
                             const QKeySequence& klawisze) {
    // On the window, so the key works while the bar is hidden too (full screen).
    auto* a = new QAction(podpis, &okno);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcut(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    // Being its parent only makes the window delete the action; addAction is what ties the
    // shortcut to the window, and without it the key would do nothing.
    okno.addAction(a);
    return a;
}

// Meant for one call per window: a second one would register the same keys again, which Qt treats
// as ambiguous and triggers neither action for, and would add the key to each hint twice.
void PanelGorny::DodajKlawisze(QWidget& okno) {
    QAction* znajdz =
        Klawisz(okno, "acZnajdz", T(u"Szukaj w przepisach"), QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(znajdz, &QAction::triggered, this, &PanelGorny::ZacznijSzukanie);
    const struct {
        const char* nazwa;
        QAbstractButton* przycisk;
        QKeySequence klawisze;
    } przyciski[] = {
        {"acZmienWidok", BtnPodlgad, QKeySequence(Qt::Key_F5)},
        {"acPomoc", BtnPomoc, QKeySequence(Qt::Key_F1)},
        {"acUstawienia", BtnUstawienia, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    // The hint is read for the action's text before the key is appended: F1 gets an action called
    // Pomoc and a button hint of Pomoc (F1).
    for (const auto& p : przyciski) {
        QAbstractButton* przycisk = p.przycisk;
        QAction* a = Klawisz(okno, p.nazwa, przycisk->toolTip(), p.klawisze);
        // click does nothing on a disabled button and otherwise emits clicked, so the key follows
        // the button's state. The pointer is copied, as przyciski ends with this method.
        connect(a, &QAction::triggered, przycisk, &QAbstractButton::click);
        // A button's hint names its key, as the actions' hints do.
        przycisk->setToolTip(przycisk->toolTip() + QStringLiteral(" (") +
                             p.klawisze.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
}
