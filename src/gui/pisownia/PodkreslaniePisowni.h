#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class KorektorPisowni;
class QTextDocument;

// The wavy red underline under the misspelt words of a multi-line field. A block holding
// words not judged yet is drawn again when their answers come.
class PodkreslaniePisowni : public QSyntaxHighlighter {
    Q_OBJECT
public:
    PodkreslaniePisowni(KorektorPisowni& korektor, QTextDocument* dokument);

    static QTextCharFormat FormatBledu();

protected:
    void highlightBlock(const QString& tekst) override;

private:
    void RysujCzekajace();

    KorektorPisowni& korektor_;
    QTextCharFormat blad_;
};
