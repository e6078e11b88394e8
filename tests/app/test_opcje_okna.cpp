/*
 * Starts the program at TP_PROGRAM_OKNO once per table row and compares its exit code, output and
 * errors with that row, covering both spellings of --dane and the option without its value.
 */
#include "UruchomPrzepisy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// The window program takes the cookbook's folder as the command does; --help shows the folder
// the window would open, and needs no display.
TEST(OpcjeOkna, DaneJakWPoleceniu) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The name has a space and Polish letters, so the row fails if the argument is split or
    // wrongly decoded on its way. The test does not create the folder.
    const QString dane = tmp.filePath(QStringLiteral("Moja książka"));
    // The help is expected to show the path with the platform's separators and one more at its
    // end.
    const QString oczekiwany = QDir::toNativeSeparators(dane) + QDir::separator();
    struct Przypadek {
        const char* nazwa;
        QStringList argumenty;
        int kod;
        QString naWyjsciu;
        QString naBledach;
    };
    const Przypadek przypadki[] = {
        {"--dane FOLDER", {QStringLiteral("--dane"), dane, QStringLiteral("--help")}, 0,
         oczekiwany, {}},
        {"--dane=FOLDER", {QStringLiteral("--dane=") + dane, QStringLiteral("--help")}, 0,
         oczekiwany, {}},
        {"bez folderu", {QStringLiteral("--dane")}, 2, {}, QStringLiteral("--dane")},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const WynikPolecenia w = UruchomProgram(QStringLiteral(TP_PROGRAM_OKNO), c.argumenty);
        EXPECT_EQ(w.Kod, c.kod) << w.Bledy.toStdString();
        // A row leaves out the text of a stream it does not check; the failing one looks at the
        // errors alone.
        if (!c.naWyjsciu.isEmpty()) {
            EXPECT_TRUE(w.Wyjscie.contains(QStringLiteral("--dane FOLDER")));
            EXPECT_TRUE(w.Wyjscie.contains(QStringLiteral("dane użytkownika:  ") + c.naWyjsciu))
                << w.Wyjscie.toStdString();
        }
        if (!c.naBledach.isEmpty()) {
            EXPECT_TRUE(w.Bledy.contains(c.naBledach)) << w.Bledy.toStdString();
        }
    }
}
