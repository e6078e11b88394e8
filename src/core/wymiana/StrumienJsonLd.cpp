/*
 * Appends JSON to the caller's QString piece by piece, placing commas from a small stack of flags
 * instead of building a tree. Opening an object or array pushes a level, closing it pops one, and
 * Przecinek decides before each key or value whether a separator is due. Inside an object Klucz
 * must come right before its value, because poKluczu_ tells the value to skip the comma. Texts go
 * through one escaping loop in Tekst.
 */
#include "wymiana/StrumienJsonLd.h"

#include <array>
#include <cstring>

namespace {

bool Odstep(char16_t z) {
    return z == u' ' || z == u'\t' || z == u'\n' || z == u'\r';
}

// ASCII characters a text value cannot carry as they are (a blank only when folding).
constexpr std::array<bool, 0x80> DoZmiany = [] {
    std::array<bool, 0x80> t{};
    for (int z = 0; z < 0x20; ++z)
        t[static_cast<std::size_t>(z)] = true;
    t['"'] = t['\\'] = t['<'] = true;
    return t;
}();

} // namespace

// Right after a key the value needs no comma, and the pending flag is used up here. Otherwise the
// first item of a level only clears its "empty" flag and later ones add a comma; outside any level
// nothing is written.
void StrumienJsonLd::Przecinek() {
    if (poKluczu_) {
        poKluczu_ = false;
        return;
    }
    if (poziom_ >= 0) {
        if (!pusty_[poziom_])
            cel_ += QLatin1Char(',');
        pusty_[poziom_] = false;
    }
}

void StrumienJsonLd::Obiekt() {
    Przecinek();
    cel_ += QLatin1Char('{');
    // The new level starts as empty. Nesting must stay within NajwiecejPoziomow levels, because
    // poziom_ indexes pusty_ directly.
    pusty_[++poziom_] = true;
}

void StrumienJsonLd::KoniecObiektu() {
    // The parent's flag needs no update: Przecinek already marked it as non-empty when this object
    // was opened.
    --poziom_;
    cel_ += QLatin1Char('}');
}

void StrumienJsonLd::Tablica() {
    Przecinek();
    cel_ += QLatin1Char('[');
    pusty_[++poziom_] = true;
}

void StrumienJsonLd::KoniecTablicy() {
    --poziom_;
    cel_ += QLatin1Char(']');
}

void StrumienJsonLd::Klucz(QLatin1StringView klucz) {
    // ,"klucz": in one piece.
    char bufor[64];
    std::size_t n = 0;
    // Read before Przecinek clears the flags; the comma it appends is then chopped so that it can
    // go out with the key in one append. The key is copied unescaped, so it must hold no quote,
    // backslash or control character.
    const bool przecinek = !poKluczu_ && poziom_ >= 0 && !pusty_[poziom_];
    Przecinek();
    if (przecinek)
        cel_.chop(1);
    // Comma, two quotes and colon take four characters, so keys of up to 60 fit the 64-byte
    // buffer.
    if (static_cast<std::size_t>(klucz.size()) + 4 > sizeof bufor) {
        if (przecinek)
            cel_ += QLatin1Char(',');
        cel_ += QLatin1Char('"');
        cel_ += klucz;
        cel_ += QLatin1String("\":");
    } else {
        if (przecinek)
            bufor[n++] = ',';
        bufor[n++] = '"';
        std::memcpy(bufor + n, klucz.data(), static_cast<std::size_t>(klucz.size()));
        n += static_cast<std::size_t>(klucz.size());
        bufor[n++] = '"';
        bufor[n++] = ':';
        cel_ += QLatin1String(bufor, static_cast<qsizetype>(n));
    }
    poKluczu_ = true;
}

void StrumienJsonLd::Tekst(QStringView tekst, bool zwin) {
    Przecinek();
    // Written through a pointer into room made once: at most six characters for one.
    const qsizetype byl = cel_.size();
    // tekst must not be a view into cel_, since this resize may move its buffer. The unused tail
    // is cut off at the end.
    cel_.resize(byl + 6 * tekst.size() + 2);
    QChar* w = cel_.data() + byl;
    *w++ = QLatin1Char('"');
    const QChar* p = tekst.data();
    const QChar* const koniec = p + tekst.size();
    static constexpr char Cyfry[] = "0123456789abcdef";
    for (; p < koniec; ++p) {
        const char16_t z = p->unicode();
        if (z < 0x80) {
            if (!DoZmiany[z] && !(zwin && z == u' ' && p + 1 < koniec && Odstep(p[1].unicode()))) {
                *w++ = *p;
                continue;
            }
        } else if (!QChar::isSurrogate(z)) {
            *w++ = *p;
            continue;
        }
        if (QChar::isSurrogate(z)) {
            if (QChar::isHighSurrogate(z) && p + 1 < koniec && p[1].isLowSurrogate()) {
                *w++ = p[0];
                *w++ = p[1];
                ++p;
            } else {
                // Half a pair is no character: '?' as QString::toUtf8 writes it.
                *w++ = QLatin1Char('?');
            }
            continue;
        }
        // With zwin, "a \n b" gives "a b": the first blank is written and the rest of the run
        // skipped.
        if (zwin && Odstep(z)) {
            while (p + 1 < koniec && Odstep(p[1].unicode()))
                ++p;
            *w++ = QLatin1Char(' ');
            continue;
        }
        const auto dwa = [&w](char a, char b) {
            *w++ = QLatin1Char(a);
            *w++ = QLatin1Char(b);
        };
        switch (z) {
        case u'"':
            dwa('\\', '"');
            break;
        case u'\\':
            dwa('\\', '\\');
            break;
        case u'\b':
            dwa('\\', 'b');
            break;
        case u'\f':
            dwa('\\', 'f');
            break;
        case u'\n':
            dwa('\\', 'n');
            break;
        case u'\r':
            dwa('\\', 'r');
            break;
        case u'\t':
            dwa('\\', 't');
            break;
        default:
            // "<" and the other controls as \u00XX, in lower case as nlohmann writes them.
            dwa('\\', 'u');
            dwa('0', '0');
            dwa(Cyfry[(z >> 4) & 0xF], Cyfry[z & 0xF]);
        }
    }
    *w++ = QLatin1Char('"');
    cel_.resize(w - cel_.constData());
}
