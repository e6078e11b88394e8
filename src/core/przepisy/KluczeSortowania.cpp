#include "przepisy/KluczeSortowania.h"

#include "pliki/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unicode/ucol.h>
#include <unicode/uversion.h>

#include <cstring>
#include <memory>

namespace {

// The collator QCollator(Polish, case-insensitive, numeric) sets up, for the keys' bytes,
// which QCollatorSortKey does not give out. One per thread, as ICU asks.
UCollator* Kolacja() {
    struct Zwolnij {
        void operator()(UCollator* k) const { ucol_close(k); }
    };
    thread_local const std::unique_ptr<UCollator, Zwolnij> kolacja = [] {
        UErrorCode blad = U_ZERO_ERROR;
        UCollator* k = ucol_open("pl_PL", &blad);
        ucol_setAttribute(k, UCOL_NORMALIZATION_MODE, UCOL_ON, &blad);
        ucol_setAttribute(k, UCOL_STRENGTH, UCOL_SECONDARY, &blad);
        ucol_setAttribute(k, UCOL_NUMERIC_COLLATION, UCOL_ON, &blad);
        ucol_setAttribute(k, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &blad);
        return std::unique_ptr<UCollator, Zwolnij>(k);
    }();
    return kolacja.get();
}

// The file: this line, the collation's version, then per name its length in UTF-16 units
// and its key's length (32 bits each, this machine's order), the name and the key.
constexpr char Podpis[] = "Tarvel Przepisy: klucze sortowania 1\n";

// The signature and the collation's version, padded to an even length so that the names
// after it stand at even offsets, as QStringView needs.
QByteArray Naglowek() {
    UVersionInfo w;
    ucol_getVersion(Kolacja(), w);
    char tekst[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(w, tekst);
    QByteArray n = QByteArray(Podpis) + tekst + '\n';
    if (n.size() & 1)
        n += '\n';
    return n;
}

} // namespace

KluczeSortowania::KluczeSortowania(QString plik) : plik_(std::move(plik)) {}

QString KluczeSortowania::PlikUzytkownika() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Tarvel Przepisy/szukanie/klucze-sortowania");
}

QByteArray KluczeSortowania::Utworz(QStringView nazwa) {
    UCollator* k = Kolacja();
    const auto* tekst = reinterpret_cast<const UChar*>(nazwa.utf16());
    const auto dlugosc = static_cast<int32_t>(nazwa.size());
    QByteArray klucz(16 + nazwa.size() * 3, Qt::Uninitialized);
    int32_t n = ucol_getSortKey(k, tekst, dlugosc, reinterpret_cast<uint8_t*>(klucz.data()),
                                static_cast<int32_t>(klucz.size()));
    if (n > klucz.size()) {
        klucz.resize(n);
        n = ucol_getSortKey(k, tekst, dlugosc, reinterpret_cast<uint8_t*>(klucz.data()), n);
    }
    klucz.truncate(n);
    return klucz;
}

bool KluczeSortowania::Wczytaj() {
    znane_.clear();
    nowe_.clear();
    dane_.clear();
    if (plik_.isEmpty())
        return false;
    QFile f(plik_);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray dane = f.readAll();
    const QByteArray naglowek = Naglowek();
    if (!dane.startsWith(naglowek))
        return false;
    QHash<QStringView, QByteArrayView> znane;
    qsizetype p = naglowek.size();
    while (p < dane.size()) {
        quint32 n = 0, k = 0;
        if (dane.size() - p < 8)
            return false;
        std::memcpy(&n, dane.constData() + p, 4);
        std::memcpy(&k, dane.constData() + p + 4, 4);
        p += 8;
        if (n > 65536 || k > 1u << 20 || static_cast<qsizetype>(2 * n + k) > dane.size() - p)
            return false;
        // Names stand at even offsets: the head and every entry are of an even length.
        const QStringView nazwa(reinterpret_cast<const char16_t*>(dane.constData() + p), n);
        p += 2 * n;
        const QByteArrayView klucz(dane.constData() + p, k);
        p += k + (k & 1);
        znane.insert(nazwa, klucz);
    }
    dane_ = std::move(dane);
    znane_ = std::move(znane);
    return true;
}

bool KluczeSortowania::Zapisz() {
    if (plik_.isEmpty())
        return false;
    QByteArray dane = Naglowek();
    const auto wpis = [&dane](QStringView nazwa, QByteArrayView klucz) {
        const auto n = static_cast<quint32>(nazwa.size());
        const auto k = static_cast<quint32>(klucz.size());
        dane.append(reinterpret_cast<const char*>(&n), 4);
        dane.append(reinterpret_cast<const char*>(&k), 4);
        dane.append(reinterpret_cast<const char*>(nazwa.utf16()), 2 * nazwa.size());
        dane.append(klucz.data(), klucz.size());
        if (k & 1)
            dane.append('\0');
    };
    for (auto it = znane_.cbegin(); it != znane_.cend(); ++it)
        wpis(it.key(), it.value());
    QDir().mkpath(QFileInfo(plik_).absolutePath());
    ZapisAtomowy f(plik_);
    if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size() || !f.commit())
        return false;
    return true;
}

QByteArrayView KluczeSortowania::Klucz(const QString& nazwa) {
    const auto it = znane_.constFind(QStringView(nazwa));
    if (it != znane_.cend())
        return *it;
    nowe_.emplace_back(nazwa, Utworz(nazwa));
    const auto& [n, k] = nowe_.back();
    znane_.insert(QStringView(n), QByteArrayView(k));
    return k;
}
