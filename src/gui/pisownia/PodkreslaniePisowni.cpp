/*
 * Underlines misspelt words block by block and stores with each block the words the corrector has
 * not judged yet. RysujCzekajace later walks the blocks that hold such a list and redraws only
 * those that need it, so new answers do not cost a full redraw. Zmieniono does redraw everything,
 * since blocks with no waiting words keep no list to check.
 */
#include "pisownia/PodkreslaniePisowni.h"

#include "pisownia/KorektorPisowni.h"
#include "pisownia/SlowaTekstu.h"

#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace {

// The words of a block still waiting for their answer.
class CzekaNaOdpowiedz : public QTextBlockUserData {
public:
    explicit CzekaNaOdpowiedz(QStringList slowa) : Slowa(std::move(slowa)) {}
    QStringList Slowa;
};

} // namespace

PodkreslaniePisowni::PodkreslaniePisowni(KorektorPisowni& korektor, QTextDocument* dokument)
    : QSyntaxHighlighter(dokument), korektor_(korektor), blad_(FormatBledu()) {
    connect(&korektor_, &KorektorPisowni::Sprawdzono, this, &PodkreslaniePisowni::RysujCzekajace);
    connect(&korektor_, &KorektorPisowni::Zmieniono, this, &QSyntaxHighlighter::rehighlight);
}

QTextCharFormat PodkreslaniePisowni::FormatBledu() {
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(Qt::red);
    return f;
}

void PodkreslaniePisowni::highlightBlock(const QString& tekst) {
    QStringList czekajace;
    if (korektor_.Aktywny()) {
        for (const SlowoTekstu& s : SlowaDoSprawdzenia(tekst)) {
            QString slowo = tekst.mid(s.Od, s.Dlugosc);
            switch (korektor_.Ocen(slowo)) {
            case KorektorPisowni::Ocena::Bledne:
                setFormat(static_cast<int>(s.Od), static_cast<int>(s.Dlugosc), blad_);
                break;
            case KorektorPisowni::Ocena::Czeka:
                czekajace << std::move(slowo);
                break;
            case KorektorPisowni::Ocena::Dobre:
                break;
            }
        }
    }
    // The block owns this data and deletes the old list when a new one or null is set. Null marks
    // the block as settled, and RysujCzekajace skips it.
    setCurrentBlockUserData(czekajace.isEmpty() ? nullptr : new CzekaNaOdpowiedz(czekajace));
}

void PodkreslaniePisowni::RysujCzekajace() {
    QTextDocument* d = document();
    if (!d)
        return;
    // Drawn again only where a word turned out misspelt: drawing a block tells the document
    // of a change, which costs whoever follows its text.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const auto* dane = static_cast<const CzekaNaOdpowiedz*>(b.userData());
        if (!dane)
            continue;
        bool bledne = false;
        bool czeka = false;
        for (const QString& slowo : dane->Slowa) {
            const KorektorPisowni::Ocena o = korektor_.Ocen(slowo);
            bledne = bledne || o == KorektorPisowni::Ocena::Bledne;
            czeka = czeka || o == KorektorPisowni::Ocena::Czeka;
        }
        // Redrawing runs highlightBlock, which builds the list anew: of one wrong, one good and
        // one waiting word, only the last stays in it. With no wrong word, the list is kept while
        // some wait and dropped once all are good.
        if (bledne)
            rehighlightBlock(b);
        else if (!czeka)
            b.setUserData(nullptr);
    }
}
