#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// Settings as one JSON object, addressed by paths such as "frmMain/position/left": every
// segment but the last names a nested object. Members keep their order, so a file read and
// written again keeps its members (known or not) in their places.
class TMagazynJson {
public:
    // Objects and arrays nested deeper than this make a file damaged.
    static constexpr std::size_t NajglebszeZagniezdzenie = 100;

    // Thrown when a file is not JSON, nests too deeply or its top level is not an object.
    class Uszkodzony : public std::exception {
    public:
        explicit Uszkodzony(std::string opis) : opis_(std::move(opis)) {}
        const char* what() const noexcept override { return opis_.c_str(); }

    private:
        std::string opis_;
    };

    // An existing file is parsed (throws Uszkodzony); a missing one gives an empty object.
    // Throws BladOperacji when an existing file cannot be read.
    void Otworz(const QString& plik);
    void Wczytaj(const QByteArray& tresc); // throws Uszkodzony

    // A value of another type is converted from its text when possible, otherwise the
    // default applies.
    int Int(const QString& sciezka, int domyslna) const;
    bool Bool(const QString& sciezka, bool domyslna) const;
    QString Tekst(const QString& sciezka, const QString& domyslna) const;
    bool Jest(const QString& sciezka) const;

    // Intermediate objects are created; a member in the way that is not an object is replaced.
    void UstawInt(const QString& sciezka, int wartosc);
    void UstawBool(const QString& sciezka, bool wartosc);
    void UstawTekst(const QString& sciezka, const QString& wartosc);

    // The one-line form: "{ "a" : 1, "b" : { } }" with CR LF at the end, "{}" when empty.
    QByteArray Tresc() const;
    // Writes the file atomically; throws BladOperacji when it cannot.
    void Zapisz(const QString& plik) const;

private:
    const nlohmann::ordered_json* Znajdz(const QString& sciezka) const;
    nlohmann::ordered_json& Miejsce(const QString& sciezka);

    nlohmann::ordered_json dane_ = nlohmann::ordered_json::object();
};
