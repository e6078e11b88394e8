/*
 * Builds the text to append to a PDF so that it gains an outline, new document information and a
 * rewritten catalog. The nested bookmarks are first flattened into one list, then given object
 * numbers, linked to their siblings and counted, and only then written, because each object names
 * others by number. Positions are noted as objects are written and end up in the closing
 * cross-reference table. UzupelnijPdf returns only the addition, and its offsets hold only if it
 * directly follows the bytes of pdf.Dane().
 */
#include "pdf/UzupelnieniePdf.h"

#include <QHash>

#include <algorithm>

namespace {

// An outline entry with its object number and the numbers it points at.
struct Pozycja {
    QString Tytul;
    QByteArray Cel;
    int Numer = 0;
    // Rodzic is an index into the flat list, with -1 for a top-level entry, while Numer, Poprzedni
    // and Nastepny are object numbers, where 0 means none.
    int Rodzic = 0;
    int Poprzedni = 0;
    int Nastepny = 0;
    std::vector<int> Dzieci; // indices into the flat list
    // Counts everything below the entry, not just its direct children.
    int Potomkowie = 0;
};

// Entries whose destination the file names, in order; the others give way to their own.
void Splaszcz(const std::vector<ZakladkaPdf>& z, const QHash<QByteArray, CzytnikPdf::Cel>& cele,
              std::vector<Pozycja>& lista, int rodzic, std::vector<int>& poziom, int glebokosc) {
    for (const ZakladkaPdf& w : z) {
        const auto cel = cele.constFind(w.Cel);
        // The entries below a skipped one get its parent and its sibling list, so they move up in
        // place. Past depth 64 every entry is skipped, and so is all that lies below it, since the
        // depth only grows.
        if (cel == cele.constEnd() || glebokosc > 64) {
            Splaszcz(w.Dzieci, cele, lista, rodzic, poziom, glebokosc + 1);
            continue;
        }
        const int i = static_cast<int>(lista.size());
        lista.push_back(Pozycja{w.Tytul, cel->Tablica, 0, rodzic, 0, 0, {}, 0});
        poziom.push_back(i);
        // Gathered aside: the list grows below and may move its entries.
        std::vector<int> dzieci;
        Splaszcz(w.Dzieci, cele, lista, i, dzieci, glebokosc + 1);
        lista[i].Dzieci = std::move(dzieci);
    }
}

QByteArray Odw(int numer) {
    return QByteArray::number(numer) + " 0 R";
}

// The time is turned into UTC first, which is what makes the fixed Z at the end true.
QByteArray DataPdf(const QDateTime& t) {
    return "(D:" + t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

} // namespace

// Setting bit 0x10000 forces five hex digits, and mid(1) drops the leading 1, so zeros at the
// front survive: ą is 0x105, becomes 10105 and is written 0105. Characters beyond the basic plane
// come out as their two surrogates, as UTF-16 wants.
QByteArray NapisPdf(const QString& tekst) {
    QByteArray b = "<FEFF";
    for (QChar z : tekst)
        b += QByteArray::number(z.unicode() | 0x10000, 16).mid(1).toUpper();
    return b + '>';
}

QByteArray UzupelnijPdf(CzytnikPdf& pdf, const UzupelnienieDokumentu& u) {
    std::vector<Pozycja> lista;
    std::vector<int> szczyt;
    Splaszcz(u.Zakladki, pdf.Cele(), lista, -1, szczyt, 0);

    // New numbers start at pdf.Rozmiar() and run on without gaps. With a size of 50 and two
    // bookmarks the outline root gets 50, the entries 51 and 52 and the information dictionary 53,
    // leaving nastepny at 54 for the new /Size. Without bookmarks korzen stays 0 and no root is
    // written.
    int nastepny = pdf.Rozmiar();
    const int korzen = lista.empty() ? 0 : nastepny++;
    for (Pozycja& p : lista)
        p.Numer = nastepny++;
    const int info = nastepny++;
    const auto powiaz = [&lista](const std::vector<int>& rodzenstwo) {
        for (std::size_t i = 0; i < rodzenstwo.size(); ++i) {
            Pozycja& p = lista[rodzenstwo[i]];
            p.Poprzedni = i > 0 ? lista[rodzenstwo[i - 1]].Numer : 0;
            p.Nastepny = i + 1 < rodzenstwo.size() ? lista[rodzenstwo[i + 1]].Numer : 0;
        }
    };
    // Linking copies the numbers of neighbours, so it has to wait until every entry has one.
    powiaz(szczyt);
    for (Pozycja& p : lista)
        powiaz(p.Dzieci);
    // Children come after their parent, so counting backwards sums every level once.
    for (auto i = lista.size(); i-- > 0;)
        for (int d : lista[i].Dzieci)
            lista[i].Potomkowie += 1 + lista[d].Potomkowie;

    QByteArray dopisek;
    const QByteArray& dane = pdf.Dane();
    // Keeps the first new object on a line of its own. The added byte sits in dopisek, so the
    // offsets below include it.
    if (!dane.endsWith('\n') && !dane.endsWith('\r'))
        dopisek += '\n';
    std::vector<std::pair<int, qint64>> polozenia;
    const auto obiekt = [&](int numer, int generacja, const QByteArray& tresc) {
        // The offset must be taken before the object is added: it is the place in the finished
        // file, original bytes included, where the object's number begins.
        polozenia.emplace_back(numer, dane.size() + dopisek.size());
        dopisek += QByteArray::number(numer) + ' ' + QByteArray::number(generacja) + " obj\n" +
                   tresc + "\nendobj\n";
    };

    if (korzen) {
        // The root counts entries of all levels: two top entries, one of them with three below it,
        // give 5.
        int wszystkie = static_cast<int>(szczyt.size());
        for (int i : szczyt)
            wszystkie += lista[i].Potomkowie;
        obiekt(korzen, 0,
               "<</Type /Outlines /First " + Odw(lista[szczyt.front()].Numer) + " /Last " +
                   Odw(lista[szczyt.back()].Numer) + " /Count " + QByteArray::number(wszystkie) +
                   ">>");
    }
    for (const Pozycja& p : lista) {
        QByteArray d = "<</Title " + NapisPdf(p.Tytul) + " /Parent " +
                       Odw(p.Rodzic < 0 ? korzen : lista[p.Rodzic].Numer) + " /Dest " + p.Cel;
        if (p.Poprzedni)
            d += " /Prev " + Odw(p.Poprzedni);
        if (p.Nastepny)
            d += " /Next " + Odw(p.Nastepny);
        if (!p.Dzieci.empty())
            d += " /First " + Odw(lista[p.Dzieci.front()].Numer) + " /Last " +
                 Odw(lista[p.Dzieci.back()].Numer) + " /Count " +
                 QByteArray::number(p.Potomkowie);
        obiekt(p.Numer, 0, d + ">>");
    }

    // The information dictionary: the browser's dates and producer kept, ours added.
    const WartoscPdf* stareInfo = nullptr;
    // An Info entry that is not a reference is ignored, and stareInfo then stays null, as if the
    // file had none.
    if (const WartoscPdf* i = pdf.Trailer().Pole("Info"); i && i->Typ == WartoscPdf::Odwolanie)
        stareInfo = pdf.Obiekt(i->Numer);
    QByteArray inf = "<</Title " + NapisPdf(u.Tytul) + " /Author " + NapisPdf(u.Autor) +
                     " /Creator " + NapisPdf(u.Tworca);
    // Remembers whether the old dictionary gave a creation date; if it did not, the current time
    // serves as both creation and modification date.
    bool data = false;
    if (stareInfo && stareInfo->Typ == WartoscPdf::Slownik)
        for (const auto& [k, w] : stareInfo->Klucze)
            if (k == "Producer" || k == "CreationDate") {
                inf += " /" + k + ' ' + w.Surowe;
                data = data || k == "CreationDate";
            }
    const QByteArray teraz = DataPdf(QDateTime::currentDateTimeUtc());
    if (!data)
        inf += " /CreationDate " + teraz;
    obiekt(info, 0, inf + " /ModDate " + teraz + ">>");

    // The catalog again, its own entries unchanged, with the outline.
    const WartoscPdf* root = pdf.Trailer().Pole("Root");
    // Entries are copied as their raw text. The old Outlines and PageMode are dropped only when
    // new ones follow, since a dictionary must not hold a key twice; with no bookmarks both stay
    // as they were.
    QByteArray kat = "<<";
    for (const auto& [k, w] : pdf.Katalog().Klucze)
        if (!korzen || (k != "Outlines" && k != "PageMode"))
            kat += '/' + k + ' ' + w.Surowe + '\n';
    if (korzen)
        kat += "/Outlines " + Odw(korzen) + "\n/PageMode /UseOutlines";
    // The catalog keeps its number and generation, so its newer table entry takes the place of the
    // old one and references to it still hold.
    obiekt(pdf.NumerKatalogu(), root->Generacja, kat + ">>");

    const qint64 xref = dane.size() + dopisek.size();
    dopisek += "xref\n";
    // One subsection per run of consecutive numbers.
    std::sort(polozenia.begin(), polozenia.end());
    // Sorting put the catalog, written last, where its number belongs. With catalog 1 and new
    // objects 50 to 53 the headers are "1 1" and "50 4".
    for (std::size_t i = 0; i < polozenia.size();) {
        std::size_t j = i + 1;
        while (j < polozenia.size() && polozenia[j].first == polozenia[j - 1].first + 1)
            ++j;
        dopisek += QByteArray::number(polozenia[i].first) + ' ' + QByteArray::number(j - i) + '\n';
        for (std::size_t k = i; k < j; ++k) {
            const int gen = polozenia[k].first == pdf.NumerKatalogu() ? root->Generacja : 0;
            // Each entry must be exactly 20 bytes, because readers find them by position: ten
            // digits, a space, five digits, a space, n and a two-byte line end.
            dopisek += QByteArray::number(polozenia[k].second).rightJustified(10, '0') + ' ' +
                       QByteArray::number(gen).rightJustified(5, '0') + " n\r\n";
        }
        i = j;
    }
    // /Prev leads to the earlier table, through which all objects not rewritten here are still
    // found.
    dopisek += "trailer\n<</Size " + QByteArray::number(nastepny) + " /Root " +
               QByteArray::number(pdf.NumerKatalogu()) + ' ' +
               QByteArray::number(root->Generacja) + " R /Info " + Odw(info) + " /Prev " +
               QByteArray::number(pdf.PoczatekXref());
    if (const WartoscPdf* id = pdf.Trailer().Pole("ID"))
        dopisek += " /ID " + id->Surowe;
    dopisek += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return dopisek;
}
