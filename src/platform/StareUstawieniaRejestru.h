#pragma once

#include "StareUstawienia.h"

#include <memory>

// The older version's key read through Qt's native settings, which on Windows are the
// registry. Only Windows has such a key; elsewhere it is never opened.
class StareUstawieniaRejestru final : public StareUstawienia {
public:
    // The key "Software\TarvelPrzepisy" of the current user, or nullptr when it does not exist.
    static std::unique_ptr<StareUstawienia> Otworz();

    bool JestWartosc(const QString& nazwa) const override;
    std::optional<qint32> Liczba(const QString& nazwa) const override;
    std::optional<QString> Tekst(const QString& nazwa) const override;
    bool Usun() override;

private:
    StareUstawieniaRejestru() = default;
};
