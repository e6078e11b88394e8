#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Who may read: whoever shows the key, in the pairing address once and then in a cookie.
class DostepSerwera {
public:
    explicit DostepSerwera(QByteArray klucz = NowyKlucz()) : klucz_(std::move(klucz)) {}

    // 128 bits from the system's generator as 32 hex digits.
    static QByteArray NowyKlucz();
    // Whether a text can be a key the program made.
    static bool KluczPoprawny(QByteArrayView klucz);

    const QByteArray& Klucz() const { return klucz_; }
    // The old key stops working at once.
    void UstawKlucz(QByteArray klucz) { klucz_ = std::move(klucz); }
    // Compared in constant time, so the answer's timing tells nothing about the key.
    bool Pasuje(QByteArrayView podany) const;

    // The cookie's name and its "Set-Cookie" value.
    static constexpr const char* NazwaCiasteczka = "tp_klucz";
    static QByteArray UstawCiasteczko(const QByteArray& klucz);
    // The cookie's value in a "Cookie" header; nothing when it has none.
    static std::optional<QByteArray> KluczZCiasteczek(QByteArrayView naglowek);

private:
    QByteArray klucz_;
};

// True when both hold the same bytes; the time depends only on their lengths.
bool RowneStaloczasowo(QByteArrayView a, QByteArrayView b);
