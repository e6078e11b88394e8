#pragma once

#include "teksty/BladOperacji.h"

#include <QString>

#include <filesystem>
#include <system_error>
#include <vector>

// What the file moves and the data-folder move share: paths for std::filesystem, the
// system's reason as a failure, and the steps of a move that a later failure undoes.
namespace SystemPlikow {

inline std::filesystem::path Fs(const QString& sciezka) {
    return std::filesystem::path(sciezka.toStdU16String());
}

inline QString TekstSystemu(const std::error_code& kod) {
    return QString::fromLocal8Bit(kod.message());
}

[[noreturn]] inline void BladSystemu(const std::error_code& kod) {
    throw BladOperacji(TekstSystemu(kod));
}

[[noreturn]] inline void BladIstnieje() {
    BladSystemu(std::make_error_code(std::errc::file_exists));
}

// Anything at the path, a dangling link included.
inline bool Istnieje(const std::filesystem::path& sciezka) {
    std::error_code kod;
    return std::filesystem::exists(std::filesystem::symlink_status(sciezka, kod));
}

// One finished step of a move, undone in reverse order when a later step fails.
struct Przeniesienie {
    std::filesystem::path Zrodlo;
    std::filesystem::path Cel;
    bool Skopiowane = false; // copied: the source is still there and goes only at the end
};

inline void Cofnij(const std::vector<Przeniesienie>& wykonane) {
    std::error_code kod;
    for (auto it = wykonane.rbegin(); it != wykonane.rend(); ++it) {
        if (it->Skopiowane)
            std::filesystem::remove_all(it->Cel, kod);
        else
            std::filesystem::rename(it->Cel, it->Zrodlo, kod);
    }
}

} // namespace SystemPlikow
