/*
 * Makes the access key, puts it into a cookie, takes it out again and compares it. UstawCiasteczko
 * writes the "Set-Cookie" value, KluczZCiasteczek finds the key in a later "Cookie" header, and
 * Pasuje holds what came back against the key kept in klucz_.
 */
#include "serwer/DostepSerwera.h"

#include <QList>
#include <QRandomGenerator>

#include <array>

QByteArray DostepSerwera::NowyKlucz() {
    std::array<quint32, 4> losowe{};
    QRandomGenerator::system()->fillRange(losowe.data(), losowe.size());
    return QByteArray(reinterpret_cast<const char*>(losowe.data()), sizeof(losowe)).toHex();
}

bool DostepSerwera::KluczPoprawny(QByteArrayView klucz) {
    if (klucz.size() != 32)
        return false;
    for (char z : klucz)
        if (!((z >= '0' && z <= '9') || (z >= 'a' && z <= 'f')))
            return false;
    return true;
}

bool DostepSerwera::Pasuje(QByteArrayView podany) const {
    // An empty kept key matches nothing; without this test an empty input would equal it.
    return !klucz_.isEmpty() && RowneStaloczasowo(podany, klucz_);
}

QByteArray DostepSerwera::UstawCiasteczko(const QByteArray& klucz) {
    // HttpOnly: the page's script never sees it; Strict: no other site's page sends it.
    return QByteArray(NazwaCiasteczka) + '=' + klucz +
           "; Path=/; HttpOnly; SameSite=Strict; Max-Age=31536000";
}

std::optional<QByteArray> DostepSerwera::KluczZCiasteczek(QByteArrayView naglowek) {
    const QByteArray szukana = QByteArray(NazwaCiasteczka) + '=';
    for (const QByteArray& c : naglowek.toByteArray().split(';')) {
        const QByteArray ciasteczko = c.trimmed();
        // The "=" belongs to the searched text, so a cookie whose name only begins alike is passed
        // over.
        if (ciasteczko.startsWith(szukana))
            return ciasteczko.mid(szukana.size());
    }
    return std::nullopt;
}

bool RowneStaloczasowo(QByteArrayView a, QByteArrayView b) {
    // Every byte of the expected value is looked at whatever was given.
    unsigned roznica = a.size() == b.size() ? 0u : 1u;
    // Missing bytes count as 0; the length difference already set roznica to 1, so padding cannot
    // make a short text match.
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
        roznica |= x ^ static_cast<unsigned char>(b[i]);
    }
    return roznica == 0;
}
