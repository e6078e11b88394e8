/*
 * Turns foreign bytes and HTML into plain text, and plain text into recipe markup and back.
 * DekodujTekstImportu picks the character encoding, TekstZHtml strips tags and then calls
 * DekodujEncje, and TekstDoPrzepisu escapes a plain text for the recipe file. TekstZPrzepisu goes
 * the other way through TekstZHtml. Nothing is kept between calls except constant tables and
 * patterns, and input that cannot be understood is kept or dropped instead of being reported as an
 * error.
 */
#include "wymiana/TekstImportu.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace {

// Keys stand without "&" and ";" and are matched with their letter case, since "oacute" and
// "Oacute" are different letters.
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

// Guards numeric entities: one that names a refused code, such as "&#0;", stays in the text as
// written.
bool ZnakDozwolony(char32_t kod) {
    // No surrogates, no controls but tab and line breaks, nothing beyond Unicode.
    if (kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        return false;
    return kod >= 0x20 || kod == U'\t' || kod == U'\n' || kod == U'\r';
}

// Control characters of a single line (tabs and line breaks) become blanks; others vanish.
QString BezZnakowSterujacych(const QString& tekst) {
    // Tabs and line breaks pass through unchanged, because TekstZHtml later splits its text at the
    // line breaks.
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

QString KodowanieZNaglowka(const QString& tekst) {
    // The quote is optional, so both a header's charset=utf-8 and an element's
    // charset="ISO-8859-2" match; the latter gives "iso-8859-2". Without a match captured(1) is
    // empty.
    static const QRegularExpression wzor(QStringLiteral("charset\\s*=\\s*[\"']?([\\w.:-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return wzor.match(tekst).captured(1).toLower();
}

QString DekodujTekstImportu(const QByteArray& bajty, const QString& kodowanie) {
    // UTF-8 is tried first even when kodowanie names something else: text in a single-byte code
    // page with accented letters is rarely valid UTF-8, so success here says more than a label
    // does. Pure ASCII also ends here.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bajty);
    if (!utf8.hasError()) {
        if (tekst.startsWith(QChar(0xFEFF)))
            tekst.remove(0, 1);
        return tekst;
    }
    // Polish pages still come in Windows-1250 or ISO-8859-2 and say so.
    QString nazwa = kodowanie;
    // A name given by the caller wins over one in the content. Latin-1 maps each byte to one
    // character, so an ASCII "charset=" can be found before the real encoding is known.
    if (nazwa.isEmpty())
        nazwa = KodowanieZNaglowka(QString::fromLatin1(bajty.left(4096)));
    if (!nazwa.isEmpty()) {
        QStringDecoder nazwany(nazwa.toLatin1().constData());
        // An unknown name, or bytes that do not fit the named encoding, fall through to the next
        // guess.
        if (nazwany.isValid()) {
            const QString t = nazwany.decode(bajty);
            if (!nazwany.hasError())
                return t;
        }
    }
    // Older programs wrote the Western code page; its decoder comes with Qt's ICU support.
    QStringDecoder zachodni("windows-1252");
    if (zachodni.isValid())
        return zachodni.decode(bajty);
    // The last resort cannot fail, as Latin-1 has a character for every byte value.
    return QString::fromLatin1(bajty);
}

// Decodes in a single pass, and the output is not looked at again: "&amp;lt;" becomes "&lt;", not
// "<".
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
        // Entities are short; looking further would make a text of "&" quadratic.
        const qsizetype wOkienku = QStringView(tekst).mid(i + 1, 12).indexOf(QLatin1Char(';'));
        // The window starts after the "&", so its offset is moved back to a position in tekst. For
        // "&nbsp;" at 0 the semicolon is at 4 in the window and 5 in the text; a name can have at
        // most 11 characters.
        const qsizetype srednik = wOkienku < 0 ? -1 : i + 1 + wOkienku;
        if (srednik < 0) {
            wynik += z;
            continue;
        }
        const QString nazwa = tekst.mid(i + 1, srednik - i - 1);
        char32_t kod = 0;
        bool znany = false;
        if (nazwa.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = nazwa.size() > 1 &&
                             (nazwa.at(1) == QLatin1Char('x') || nazwa.at(1) == QLatin1Char('X'));
            // "&#x17C;" is read from after the "x" in base 16 and "&#380;" from after the "#" in
            // base 10; both give 380, "ż". With no digits ok stays false and the entity is left
            // alone.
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
        // Only the "&" is written and the scan goes on right behind it, so a real entity inside
        // the window is still found: "&x&lt;" gives "&x<".
        if (!znany) {
            wynik += z;
            continue;
        }
        wynik += QString::fromUcs4(&kod, 1);
        // The loop's own increment then steps past the semicolon.
        i = srednik;
    }
    return wynik;
}

QString TekstZHtml(const QString& html) {
    const QString z = BezZnakowSterujacych(html);
    QString t;
    t.reserve(z.size());
    // One pass, each "<" looked at once: a hostile text of unclosed tags must not take
    // quadratic time.
    const qsizetype n = z.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = z.at(i);
        // A "<" opens a tag only before a letter, "/", "!" or "?", so "a < b" and "<3" stay text.
        // At the very end the null character stands in for the next one, and the "<" is kept.
        const QChar nast = i + 1 < n ? z.at(i + 1) : QChar();
        if (c != QLatin1Char('<') || !(nast.isLetter() || nast == QLatin1Char('/') ||
                                       nast == QLatin1Char('!') || nast == QLatin1Char('?'))) {
            t += c;
            ++i;
            continue;
        }
        if (QStringView(z).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype koniec = z.indexOf(QStringLiteral("-->"), i + 4);
            // An unclosed comment swallows the rest of the text.
            if (koniec < 0)
                break;
            i = koniec + 3;
            continue;
        }
        const qsizetype zamkniecie = z.indexOf(QLatin1Char('>'), i + 1);
        if (zamkniecie < 0) {
            // No tag can close any more: the rest is text.
            t += QStringView(z).mid(i);
            break;
        }
        qsizetype p = i + 1;
        const bool konczacy = nast == QLatin1Char('/');
        if (konczacy)
            ++p;
        // The name ends at the first character that is no letter or digit, so "<br/>" and "<p
        // class=x>" give "br" and "p". For "<!DOCTYPE html>" it is empty and the tag just
        // disappears.
        qsizetype k = p;
        while (k < zamkniecie && z.at(k).isLetterOrNumber())
            ++k;
        const QString nazwa = z.mid(p, k - p).toLower();
        i = zamkniecie + 1;
        if (!konczacy && (nazwa == QStringLiteral("script") || nazwa == QStringLiteral("style"))) {
            // Their content is no text.
            const qsizetype koniec =
                z.indexOf(QStringLiteral("</") + nazwa, i, Qt::CaseInsensitive);
            const qsizetype za = koniec < 0 ? -1 : z.indexOf(QLatin1Char('>'), koniec);
            // Without a closing tag everything after the opening one is dropped, so script code
            // never ends up in a recipe.
            if (za < 0)
                break;
            i = za + 1;
            continue;
        }
        static const QStringList blokowe = {
            QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("li"), QStringLiteral("div"),
            QStringLiteral("tr"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
            QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6")};
        // Opening and closing tags both add a break: "<p>a</p><p>b</p>" gives two breaks between a
        // and b, which the line loop below turns into one empty line.
        if (blokowe.contains(nazwa))
            t += QLatin1Char('\n');
    }
    // Done before lone carriage returns become line feeds, or each Windows line end would count as
    // two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" survives as the visible
    // text "<b>". The no-break space and soft hyphen are handled afterwards because "&nbsp;" and
    // "&shy;" produce them here.
    t = DekodujEncje(t);
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    t.remove(QChar(0x00AD));
    // Entities may have brought controls back.
    t = BezZnakowSterujacych(t);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList wiersze;
    // Starting as if an empty line came before drops leading empty lines; later runs of them
    // shrink to one, and a trailing one is removed after the loop.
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
    // The ampersand must go first, or the "&" of the entities added below would be escaped again
    // and "<" would end up as "&amp;lt;". For the same reason the section marker comes last.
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
    // Photo tags such as "[img]" and "[IMG2]" go before entities are decoded, so brackets written
    // as entities are left as text.
    t.remove(obrazki);
    return TekstZHtml(t);
}
