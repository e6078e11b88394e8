#include "pisownia/PodkreslaniePisowni.h"

#include "pisownia/KorektorPisowni.h"
#include "pisownia/SlowaTekstu.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Marks a block that had words still waiting for their answer.
class CzekaNaOdpowiedz : public QTextBlockUserData {};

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
    bool czeka = false;
    if (korektor_.Aktywny()) {
        for (const SlowoTekstu& s : SlowaDoSprawdzenia(tekst)) {
            switch (korektor_.Ocen(tekst.mid(s.Od, s.Dlugosc))) {
            case KorektorPisowni::Ocena::Bledne:
                setFormat(static_cast<int>(s.Od), static_cast<int>(s.Dlugosc), blad_);
                break;
            case KorektorPisowni::Ocena::Czeka:
                czeka = true;
                break;
            case KorektorPisowni::Ocena::Dobre:
                break;
            }
        }
    }
    setCurrentBlockUserData(czeka ? new CzekaNaOdpowiedz : nullptr);
}

void PodkreslaniePisowni::RysujCzekajace() {
    QTextDocument* d = document();
    if (!d)
        return;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        if (b.userData())
            rehighlightBlock(b);
}
