#pragma once

#include <cstddef>

// A large buffer of fresh memory for a whole file read at once, eight-byte aligned. Where the
// system offers large pages the buffer asks for them: filling tens of megabytes page by page
// costs more than reading the file.
class BuforDuzy {
public:
    BuforDuzy() = default;
    explicit BuforDuzy(std::size_t rozmiar);
    ~BuforDuzy();
    BuforDuzy(BuforDuzy&& inny) noexcept;
    BuforDuzy& operator=(BuforDuzy&& inny) noexcept;
    BuforDuzy(const BuforDuzy&) = delete;
    BuforDuzy& operator=(const BuforDuzy&) = delete;

    // Null when the memory could not be had.
    char* Dane() const { return dane_; }
    std::size_t Rozmiar() const { return rozmiar_; }

private:
    void Zwolnij();

    char* dane_ = nullptr;
    std::size_t rozmiar_ = 0;
};
