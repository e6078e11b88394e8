/*
 * Sorts ingredients into shop aisles by the words each aisle is given. The aisles travel as one
 * settings text; CzytajDzialy turns it into a vector whose order matters, because DzialSkladnika
 * returns an index into it and settles ties by position. Nothing is stored between calls, so an
 * index holds only for the vector it was computed from.
 */
#include "zakupy/DzialySklepu.h"

#include "zakupy/PorownanieSkladnikow.h"

std::vector<DzialSklepu> CzytajDzialy(const QString& tekst) {
    std::vector<DzialSklepu> dzialy;
    for (const QString& wiersz : tekst.split(QLatin1Char('\n'))) {
        const QString w = wiersz.trimmed();
        if (w.isEmpty())
            continue;
        // The first colon divides the line, so a later one stays inside a word.
        const qsizetype dwukropek = w.indexOf(QLatin1Char(':'));
        DzialSklepu d;
        d.Nazwa = (dwukropek < 0 ? w : w.left(dwukropek)).trimmed();
        if (dwukropek >= 0)
            for (const QString& slowo : w.mid(dwukropek + 1).split(QLatin1Char(',')))
                if (!slowo.trimmed().isEmpty())
                    d.Slowa << slowo.trimmed();
        // A line such as ": cebul" has words but no name and is dropped.
        if (!d.Nazwa.isEmpty())
            dzialy.push_back(d);
    }
    return dzialy;
}

// Must stay in the form CzytajDzialy reads. Stems that change in declension are listed in both
// shapes, as "boczek" and "boczk".
QString DomyslneDzialySklepu() {
    return QString::fromUtf16(
        u"Warzywa i owoce: cebul, czosn, marchew, ziemniak, pietruszk, seler, por, "
        u"kapust, pomidor, ogór, papryk, sałat, szczypior, koper, natk, fasol, groszek, "
        u"brokuł, kalafior, cukini, dyni, burak, buracz, grzyb, pieczark, jabł, gruszk, "
        u"cytryn, limonk, pomarańcz, banan, śliwk, truskaw, malin, borówk, wiśni, owoc, "
        u"warzyw, rodzyn\n"
        u"Pieczywo: chleb, bułk, bagietk, tortill, pieczyw\n"
        u"Nabiał i jajka: mlek, mleka, śmietan, jogurt, kefir, maślank, masł, ser, twaróg, "
        u"twarog, jaj, jajk\n"
        u"Mięso i ryby: mięs, kurcz, indyk, wołow, wieprzow, schab, boczek, boczk, kiełbas, "
        u"szynk, ryb, łosoś, łososi, dorsz, śledź, śledzi, tuńczyk, krewet, filet, pierś, "
        u"piersi, udk, mielon\n"
        u"Produkty sypkie: mąk, cukier, cukru, sól, soli, ryż, kasz, makaron, płatk, proszek, "
        u"proszku, drożdż, bułki tartej, bułka tarta, kakao, żelatyn\n"
        u"Przyprawy: pieprz, majeran, oregano, bazyli, tymian, cynamon, liść laurow, liście "
        u"laurowe, ziele angielskie, kmin, curry, imbir, gałk, wanili, goździk, przypraw\n"
        u"Oleje i sosy: olej, oliw, ocet, octu, musztard, majonez, ketchup, sos, koncentrat\n"
        u"Napoje: wod, sok, wino, wina, piwo, piwa, kaw, herbat");
}

int DzialSkladnika(const std::vector<DzialSklepu>& dzialy, const QString& nazwa) {
    const QString klucz = KluczPorownania(nazwa);
    int najlepszy = -1;
    qsizetype najdluzsze = 0;
    for (std::size_t d = 0; d < dzialy.size(); ++d)
        for (const QString& slowo : dzialy[d].Slowa) {
            const QString s = KluczPorownania(slowo);
            // "papryka w proszku" holds "papryk" (6 letters) and "proszku" (7), so it goes with
            // the dry goods. The strict comparison leaves a tie with the earlier aisle and keeps a
            // word whose key is empty from matching.
            if (s.size() > najdluzsze && klucz.contains(s)) {
                najdluzsze = s.size();
                najlepszy = int(d);
            }
        }
    return najlepszy;
}
