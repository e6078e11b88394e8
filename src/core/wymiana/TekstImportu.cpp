#include "wymiana/TekstImportu.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace {

const QHash<QString, char32_t>& EncjeNazwane() {
    static const QHash<QString, char32_t> encje = {
        {QStringLiteral("amp"), U'&'},      {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},       {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), U'\u00a0'},
        {QStringLiteral("ndash"), U'–'},    {QStringLiteral("mdash"), U'—'},
        {QStringLiteral("hellip"), U'…'},   {QStringLiteral("laquo"), U'«'},
        {QStringLiteral("raquo"), U'»'},    {QStringLiteral("bdquo"), U'„'},
        {QStringLiteral("ldquo"), U'“'},    {QStringLiteral("rdquo"), U'”'},
        {QStringLiteral("lsquo"), U'‘'},    {QStringLiteral("rsquo"), U'’'},
        {QStringLiteral("deg"), U'°'},      {QStringLiteral("frac12"), U'½'},
        {QStringLiteral("frac14"), U'¼'},   {QStringLiteral("frac34"), U'¾'},
        {QStringLiteral("times"), U'×'},    {QStringLiteral("middot"), U'·'},
        {QStringLiteral("bull"), U'•'},     {QStringLiteral("copy"), U'©'},
        {QStringLiteral("reg"), U'®'},      {QStringLiteral("trade"), U'™'},
        {QStringLiteral("eacute"), U'é'},   {QStringLiteral("egrave"), U'è'},
        {QStringLiteral("agrave"), U'à'},   {QStringLiteral("aacute"), U'á'},
        {QStringLiteral("oacute"), U'ó'},   {QStringLiteral("Oacute"), U'Ó'},
        {QStringLiteral("ouml"), U'ö'},     {QStringLiteral("uuml"), U'ü'},
        {QStringLiteral("auml"), U'ä'},     {QStringLiteral("szlig"), U'ß'},
        {QStringLiteral("ccedil"), U'ç'},   {QStringLiteral("ntilde"), U'ñ'},
        {QStringLiteral("shy"), U'\u00ad'}, {QStringLiteral("euro"), U'€'},
    };
    return encje;
}

bool ZnakDozwolony(char32_t kod) {
    // No surrogates, no controls but tab and line breaks, nothing beyond Unicode.
    if (kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        return false;
    return kod >= 0x20 || kod == U'\t' || kod == U'\n' || kod == U'\r';
}

// Control characters of a single line (tabs and line breaks) become blanks; others vanish.
QString BezZnakowSterujacych(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar z : tekst) {
        const char16_t k = z.unicode();
        if (k == u'\n' || k == u'\r' || k == u'\t')
            wynik += z;
        else if (k < 0x20 || (k >= 0x7F && k < 0xA0) || k == 0x2028 || k == 0x2029)
            continue;
        else
            wynik += z;
    }
    return wynik;
}

} // namespace

QString DekodujTekstImportu(const QByteArray& bajty) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bajty);
    if (!utf8.hasError()) {
        if (tekst.startsWith(QChar(0xFEFF)))
            tekst.remove(0, 1);
        return tekst;
    }
    // Older programs wrote the Western code page; its decoder comes with Qt's ICU support.
    QStringDecoder zachodni("windows-1252");
    if (zachodni.isValid())
        return zachodni.decode(bajty);
    return QString::fromLatin1(bajty);
}

QString DekodujEncje(const QString& tekst) {
    if (!tekst.contains(QLatin1Char('&')))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = tekst.at(i);
        if (z != QLatin1Char('&')) {
            wynik += z;
            continue;
        }
        const qsizetype srednik = tekst.indexOf(QLatin1Char(';'), i + 1);
        if (srednik < 0 || srednik - i > 12) {
            wynik += z;
            continue;
        }
        const QString nazwa = tekst.mid(i + 1, srednik - i - 1);
        char32_t kod = 0;
        bool znany = false;
        if (nazwa.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = nazwa.size() > 1 && (nazwa.at(1) == QLatin1Char('x') ||
                                                  nazwa.at(1) == QLatin1Char('X'));
            const uint liczba = hex ? nazwa.mid(2).toUInt(&ok, 16) : nazwa.mid(1).toUInt(&ok, 10);
            if (ok && ZnakDozwolony(liczba)) {
                kod = liczba;
                znany = true;
            }
        } else {
            const auto it = EncjeNazwane().constFind(nazwa);
            if (it != EncjeNazwane().constEnd()) {
                kod = *it;
                znany = true;
            }
        }
        if (!znany) {
            wynik += z;
            continue;
        }
        wynik += QString::fromUcs4(&kod, 1);
        i = srednik;
    }
    return wynik;
}

QString TekstZHtml(const QString& html) {
    QString t = BezZnakowSterujacych(html);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    static const QRegularExpression skrypty(
        QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    t.remove(skrypty);
    static const QRegularExpression przerwy(
        QStringLiteral("<(br|/p|/li|/div|/h[1-6]|/tr|p|li)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    t.replace(przerwy, QStringLiteral("\n"));
    // A "<" that starts no tag ("x < 5") is text.
    static const QRegularExpression znaczniki(QStringLiteral("<[/!?]?[A-Za-z][^>]*>|<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    t.remove(znaczniki);
    t = DekodujEncje(t);
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    t.remove(QChar(0x00AD));
    // Entities may have brought controls back.
    t = BezZnakowSterujacych(t);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList wiersze;
    bool pustyPrzed = true;
    for (const QString& w : t.split(QLatin1Char('\n'))) {
        const QString zwiniety = w.simplified();
        if (zwiniety.isEmpty()) {
            if (!pustyPrzed)
                wiersze << QString();
            pustyPrzed = true;
            continue;
        }
        wiersze << zwiniety;
        pustyPrzed = false;
    }
    while (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    return wiersze.join(QLatin1Char('\n'));
}

QString TekstDoPrzepisu(const QString& tekst) {
    QString t = tekst;
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    t.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // The recipe file has no escape for a line equal to a section marker; the entity shows
    // the same brace.
    t.replace(QStringLiteral("{#{"), QStringLiteral("&#123;#{"));
    return t;
}

QString TekstZPrzepisu(const QString& tekst) {
    static const QRegularExpression obrazki(QStringLiteral("\\[img\\d*\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString t = tekst;
    t.remove(obrazki);
    return TekstZHtml(t);
}
