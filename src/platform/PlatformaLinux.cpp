/*
 * Answers the program's system-dependent questions through Qt's standard paths, desktop services
 * and iconv. The folder getters pass their result through one helper, so a caller can append a
 * file name directly. The implementation object holds no state: a call asks Qt or the environment
 * again.
 */
#include "Platforma.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <iconv.h>

namespace {

// An empty path stays empty: a separator added to it would turn an unknown folder into "/", the
// root.
QString ZSeparatorem(const QString& sciezka) {
    if (sciezka.isEmpty())
        return sciezka;
    QString wynik = QDir::toNativeSeparators(sciezka);
    if (!wynik.endsWith(QDir::separator()))
        wynik += QDir::separator();
    return wynik;
}

class PlatformaLinux final : public Platforma {
public:
    QString FolderDanychUzytkownika() const override {
        return ZSeparatorem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    }

    QString FolderTymczasowy() const override {
        // TEMP wins over TMP, and a variable set to empty text counts as unset.
        for (const char* zmienna : {"TEMP", "TMP"}) {
            const QString wartosc = qEnvironmentVariable(zmienna);
            if (!wartosc.isEmpty())
                return ZSeparatorem(wartosc);
        }
        return ZSeparatorem(QDir::tempPath());
    }

    QString FolderProgramu() const override {
        QString folder = QCoreApplication::applicationDirPath();
        if (folder.isEmpty())
            folder = QDir::currentPath();
        return ZSeparatorem(folder);
    }

    QString FolderKonfiguracjiProgramu() const override {
        // The program's folder is not writable once installed, so the record lives with the
        // user's configuration.
        const QString baza =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        return ZSeparatorem(ZSeparatorem(baza) + QStringLiteral("Tarvel Przepisy"));
    }

    QString DekodujAnsi(const QByteArray& bajty) const override {
        iconv_t konwerter = iconv_open("UTF-8", "WINDOWS-1250");
        if (konwerter == reinterpret_cast<iconv_t>(-1))
            return QString::fromLatin1(bajty);
        QByteArray wejscie = bajty;
        // A character of this code page needs at most three bytes in UTF-8, as does U+FFFD, so the
        // room suffices: 10 input bytes get 44.
        QByteArray wyjscie(bajty.size() * 4 + 4, '\0');
        char* we = wejscie.data();
        size_t zostalo = static_cast<size_t>(wejscie.size());
        char* wy = wyjscie.data();
        size_t miejsce = static_cast<size_t>(wyjscie.size());
        while (zostalo > 0) {
            // iconv advances the pointers and counters past what it converted even when it fails,
            // so the loop resumes at the offending byte. For "A", 0x81, "B" it stops at 0x81,
            // three replacement bytes go out, one input byte is skipped, and "B" follows.
            if (iconv(konwerter, &we, &zostalo, &wy, &miejsce) == static_cast<size_t>(-1)) {
                if (errno != EILSEQ && errno != EINVAL)
                    break;
                // Bytes unassigned in the code page become U+FFFD instead of cutting the text.
                if (miejsce < 3)
                    break;
                *wy++ = '\xEF';
                *wy++ = '\xBF';
                *wy++ = '\xBD';
                miejsce -= 3;
                ++we;
                --zostalo;
            }
        }
        iconv_close(konwerter);
        // Drops the unused zero bytes, which would otherwise end up in the text.
        wyjscie.truncate(static_cast<qsizetype>(wy - wyjscie.data()));
        return QString::fromUtf8(wyjscie);
    }

    bool OtworzWPowloce(const QString& sciezkaLubAdres) const override {
        const QUrl adres =
            QUrl::fromUserInput(sciezkaLubAdres, QDir::currentPath(), QUrl::AssumeLocalFile);
        return QDesktopServices::openUrl(adres);
    }
};

} // namespace

const Platforma& PlatformaSystemowa() {
    static const PlatformaLinux instancja;
    return instancja;
}
