/*
 * Paints tree rows from the model's nodes and the colour scheme. paint turns Qt's style flags into
 * a StanWiersza and leaves the drawing to RysujWiersz, which lays down the background, the lines,
 * the button and icon, and last the text, each over the one before. The pixmaps are made once in
 * the constructor, so a repaint creates none.
 */
#include "drzewo/DelegatDrzewa.h"

#include "drzewo/ModelDrzewa.h"
#include "kontrolki/IkonyProgramu.h"
#include "przepisy/OznaczeniaWezlow.h"
#include "wyglad/KoloryFunkcje.h"
#include "wyglad/RysowanieGradientu.h"
#include "wyglad/TZmieniaczKolorow.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr TKolor KolorLinii = 0x008CABB4;
constexpr int RozmiarObrazka = 16;
constexpr int NajglebszyOdcien = 5;
} // namespace

DelegatDrzewa::DelegatDrzewa(const ModelDrzewa& model, QObject* rodzic)
    : QStyledItemDelegate(rodzic), model_(model) {
    for (int i = 0; i < static_cast<int>(obrazki_.size()); ++i)
        obrazki_[static_cast<std::size_t>(i)] =
            IkonyProgramu::Drzewo(i).pixmap(RozmiarObrazka, RozmiarObrazka);
}

QSize DelegatDrzewa::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {RozmiarObrazka, wysokosc_};
}

void DelegatDrzewa::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                          const QModelIndex& indeks) const {
    // The indent and scroll position keep their defaults here, 19 and 0; a caller with other
    // values has to call RysujWiersz itself.
    StanWiersza stan;
    stan.Wybrany = opcje.state.testFlag(QStyle::State_Selected);
    stan.Goracy = opcje.state.testFlag(QStyle::State_MouseOver);
    stan.Rozwiniety = opcje.state.testFlag(QStyle::State_Open);
    RysujWiersz(*p, opcje.rect, model_.Wezel(indeks), stan, opcje.font);
}

void DelegatDrzewa::RysujWiersz(QPainter& p, const QRect& r, int wezel, const StanWiersza& stan,
                                const QFont& czcionka) const {
    const DrzewoPrzepisow& d = model_.Drzewo();
    const bool kategoria = d.Rodzaj(wezel) == WezelKategoria;
    const int poziom = d.Poziom(wezel);
    const int h = r.height() + 1;
    const int srodek = r.top() + h / 2;
    const TZmieniaczKolorow& schemat = ZmieniaczKolorow();

    QFont f = czcionka;
    TKolor tlo;
    TKolor tekst;
    bool gradient = true;
    // Selection wins over the kind of node: a selected recipe gets the gradient too, and only the
    // bold face still marks a category.
    if (stan.Wybrany) {
        tlo = schemat.Kolor(11);
        tekst = schemat.Kolor(12);
        f.setBold(kategoria);
    } else if (kategoria) {
        f.setBold(true);
        tekst = schemat.Kolor(14);
        // The shift grows by 4 a level and stops at the fifth: level 0 gives 0, level 2 gives -8,
        // level 5 and deeper give -20.
        tlo = PrzesunKolor(schemat.Kolor(13), -4 * std::min(poziom, NajglebszyOdcien));
    } else {
        f.setBold(false);
        tekst = schemat.Kolor(10);
        tlo = schemat.Kolor(9);
        gradient = false;
    }
    tlo = KolorRGB(tlo);
    if (stan.Goracy) {
        f.setUnderline(true);
        // Only red, the lowest byte, is raised. The cap matters: 250 + 20 = 270 would spill into
        // the next byte, so 255 is used.
        tlo = (tlo & 0xFFFF00u) | static_cast<TKolor>(std::min(SkladowaR(tlo) + 20, 255));
    }
    const int s = stan.Przesuniecie;

    if (gradient)
        RysujGradient(p, r.left(), r.top(), r.left() + r.width(), r.bottom(), tlo,
                      PrzesunKolor(tlo, 25), true);
    else
        p.fillRect(r, DoQColor(tlo));

    // The lines: for each level from the node's up to the top, continued down where the
    // node (or its ancestor on that level) has a sibling after it.
    const int i = stan.Wciecie;
    p.setPen(DoQColor(KolorLinii));
    int biezacy = wezel;
    // biezacy must climb one parent for each step of e, so that both name the same level. At level
    // 2 with indent 19 and no scroll the verticals fall at x = 47, 28 and 9. A last child's own
    // line stops at the middle, forming a corner.
    for (int e = poziom; e >= 0; --e) {
        const int x = e * i + i / 2 - s;
        if (model_.MaNastepnego(biezacy))
            p.drawLine(x, r.top(), x, r.bottom());
        else if (e == poziom)
            p.drawLine(x, r.top(), x, srodek - 1);
        if (e == poziom)
            p.drawLine(x, srodek, (e + 1) * i - s - 1, srodek);
        biezacy = d.Rodzic(biezacy);
    }

    const int y = srodek - RozmiarObrazka / 2;
    // Button, icon and text take successive indent columns. At level 2, indent 19, left edge 0 and
    // no scroll they start at 39, 57 and 77.
    if (!d.Dzieci(wezel).empty())
        p.drawPixmap(poziom * i + r.left() - s + 1, y, obrazki_[stan.Rozwiniety ? 3 : 4]);
    const int ikona = !kategoria ? 1 : (poziom == 0 ? 2 : 0);
    p.drawPixmap((poziom + 1) * i + r.left() - s, y, obrazki_[static_cast<std::size_t>(ikona)]);

    QRect obszar = r;
    obszar.setLeft((poziom + 2) * i + r.left() - s + 1);
    p.setFont(f);
    p.setPen(DoQColor(tekst));
    // Measured with f, since bold text is wider than the view's plain font. A deep node in a
    // narrow row can leave a negative width, hence the floor of 0.
    const QString napis =
        QFontMetrics(f).elidedText(TekstWezlaDoPokazania(d, wezel), Qt::ElideRight,
                                   std::max(0, obszar.width()));
    p.drawText(obszar, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, napis);
}
