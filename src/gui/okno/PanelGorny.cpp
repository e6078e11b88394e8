#include "okno/PanelGorny.h"

#include "okno/IkonyProgramu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

QString T(const char16_t* tekst) {
    return QString::fromUtf16(tekst);
}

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
}
