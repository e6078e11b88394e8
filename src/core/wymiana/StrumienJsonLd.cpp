#include "wymiana/StrumienJsonLd.h"

namespace {

bool Odstep(char16_t z) {
    return z == u' ' || z == u'\t' || z == u'\n' || z == u'\r';
}

} // namespace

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
    pusty_[++poziom_] = true;
}

void StrumienJsonLd::KoniecObiektu() {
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
    Przecinek();
    cel_ += QLatin1Char('"');
    cel_ += klucz;
    cel_ += QLatin1String("\":");
    poKluczu_ = true;
}

void StrumienJsonLd::Tekst(QStringView tekst, bool zwin) {
    Przecinek();
    cel_ += QLatin1Char('"');
    const QChar* p = tekst.data();
    const QChar* const koniec = p + tekst.size();
    // Runs that need no escape are appended whole.
    const QChar* odcinek = p;
    const auto dopiszOdcinek = [&](const QChar* do_) {
        if (do_ > odcinek)
            cel_.append(odcinek, do_ - odcinek);
    };
    static constexpr char Cyfry[] = "0123456789abcdef";
    for (; p < koniec; ++p) {
        const char16_t z = p->unicode();
        if (z > u'\\' ? !QChar::isSurrogate(z)
                       : (z >= 0x20 && z != u'"' && z != u'\\' && z != u'<' &&
                          !(zwin && z == u' ' && p + 1 < koniec && Odstep(p[1].unicode()))))
            continue;
        if (QChar::isSurrogate(z)) {
            if (QChar::isHighSurrogate(z) && p + 1 < koniec && p[1].isLowSurrogate()) {
                ++p;
                continue;
            }
            // Half a pair is no character: '?' as QString::toUtf8 writes it.
            dopiszOdcinek(p);
            odcinek = p + 1;
            cel_ += QLatin1Char('?');
            continue;
        }
        if (zwin && Odstep(z)) {
            dopiszOdcinek(p);
            while (p + 1 < koniec && Odstep(p[1].unicode()))
                ++p;
            cel_ += QLatin1Char(' ');
            odcinek = p + 1;
            continue;
        }
        dopiszOdcinek(p);
        odcinek = p + 1;
        switch (z) {
        case u'"':
            cel_ += QLatin1String("\\\"");
            break;
        case u'\\':
            cel_ += QLatin1String("\\\\");
            break;
        case u'\b':
            cel_ += QLatin1String("\\b");
            break;
        case u'\f':
            cel_ += QLatin1String("\\f");
            break;
        case u'\n':
            cel_ += QLatin1String("\\n");
            break;
        case u'\r':
            cel_ += QLatin1String("\\r");
            break;
        case u'\t':
            cel_ += QLatin1String("\\t");
            break;
        default: {
            // "<" and the other controls as \u00XX, in lower case as nlohmann writes them.
            const char kod[] = {'\\', 'u', '0', '0', Cyfry[(z >> 4) & 0xF], Cyfry[z & 0xF]};
            cel_ += QLatin1String(kod, 6);
        }
        }
    }
    dopiszOdcinek(koniec);
    cel_ += QLatin1Char('"');
}
