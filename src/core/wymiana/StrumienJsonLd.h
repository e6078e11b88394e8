#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// JSON written straight onto the end of a text, with no value tree in between: an export
// of a whole cookbook writes one object per recipe. The caller gives keys in the order they
// are to stand. Texts are escaped as nlohmann's writer escapes them (quote, backslash,
// controls) and "<" becomes \u003c, so the text may stand inside a <script> element; half
// of a surrogate pair becomes '?', as QString::toUtf8 makes it.
class StrumienJsonLd {
public:
    explicit StrumienJsonLd(QString& cel) : cel_(cel) {}

    void Obiekt();
    void KoniecObiektu();
    void Tablica();
    void KoniecTablicy();
    // The next member's key (inside an object).
    void Klucz(QLatin1StringView klucz);
    // A text value. zwin: every run of blanks, tabs and line breaks written as one blank
    // (for a text already trimmed, as QString::simplified leaves it).
    void Tekst(QStringView tekst, bool zwin = false);
    // A key with its text value.
    void Pole(QLatin1StringView klucz, QStringView tekst, bool zwin = false) {
        Klucz(klucz);
        Tekst(tekst, zwin);
    }

private:
    void Przecinek();

    QString& cel_;
    // Per open level: nothing written in it yet.
    static constexpr int NajwiecejPoziomow = 16;
    bool pusty_[NajwiecejPoziomow] = {};
    int poziom_ = -1;
    bool poKluczu_ = false;
};
