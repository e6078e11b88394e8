/*
 * Runs the built command as a separate process on cookbooks made in temporary folders, and
 * compares its exit status, standard output and standard error with what is expected. The cases
 * cover the order and indentation of the tree, wrong usage, and links or names that need a note.
 * The recipe files are empty, since these listings depend on names alone.
 */
#include "UruchomPrzepisy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

TEST(PolecenieDrzewo, DrzewoWKolejnosciProgramu) {
    QTemporaryDir dane;
    const QString p = dane.path() + QStringLiteral("/Przepisy/");
    // Polish alphabetical order, as the window's tree: Ś right after S, numbers by value.
    for (const char* f : {"Zupy/Barszcz.txt", "Zupy/Krem/Dyniowy.txt", "Łosoś.txt", "ala.txt",
                          "Zupy/notatka.TXT", "Śniadania/Jajecznica.txt", "Zupa 10.txt",
                          "Zupa 2.txt", "Lody.txt"}) {
        // The paths are relative to the cookbook, so the folder part is created first; opening a
        // file does not create its folders.
        const QString pelna = p + QString::fromUtf8(f);
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile(pelna).open(QIODevice::WriteOnly);
    }
    // A category without recipes must still be listed and counted.
    QDir().mkpath(p + QStringLiteral("Puste"));
    const WynikPolecenia w =
        UruchomPrzepisy({QStringLiteral("drzewo"), QStringLiteral("--dane"), dane.path()});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Within a level, categories come before recipes, so Krem precedes Barszcz. Nine files were
    // made but eight are counted: notatka.TXT, with its upper-case extension, is left out. The
    // four categories are Puste, Śniadania, Zupy and the nested Krem.
    EXPECT_EQ(w.Wyjscie, QStringLiteral("Puste/\nŚniadania/\n  Jajecznica\nZupy/\n  Krem/\n"
                                        "    Dyniowy\n  Barszcz\nala\nLody\nŁosoś\nZupa 2\n"
                                        "Zupa 10\nPrzepisów: 8 :: kategorii: 4\n"));
    EXPECT_TRUE(w.Bledy.isEmpty());
}

TEST(PolecenieDrzewo, Bledy) {
    QTemporaryDir dane;
    struct {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{QStringLiteral("drzewo"), QStringLiteral("--dane"),
          dane.path() + QStringLiteral("/brak")},
         2},
        {{QStringLiteral("drzewo"), QStringLiteral("--dane")}, 2},
        {{QStringLiteral("nieznane")}, 2},
        {{}, 2},
        {{QStringLiteral("drzewo"), QStringLiteral("nadmiar"), QStringLiteral("--dane"),
          dane.path()},
         2},
    };
    // Each case must end with status 2, print nothing as a result and explain itself on standard
    // error.
    for (const auto& p : przypadki) {
        const WynikPolecenia w = UruchomPrzepisy(p.argumenty);
        EXPECT_EQ(w.Kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.Wyjscie.isEmpty());
        EXPECT_FALSE(w.Bledy.isEmpty());
    }
    const WynikPolecenia pomoc = UruchomPrzepisy({QStringLiteral("--help")});
    EXPECT_EQ(pomoc.Kod, 0);
    EXPECT_TRUE(pomoc.Wyjscie.contains(QStringLiteral("przepisy drzewo [--dane FOLDER]")));
}

// Links that leave the cookbook or lead up, and names in an unknown encoding, are listed as
// one row each with a note on standard error; nothing outside is listed or changed.
TEST(PolecenieDrzewo, DowiazaniaINieznaneNazwyZUwagami) {
    QTemporaryDir dane;
    const QString p = dane.path() + QStringLiteral("/Przepisy/");
    const QString obcy = dane.path() + QStringLiteral("/obcy/");
    QDir().mkpath(p + QStringLiteral("Zupy"));
    QDir().mkpath(obcy + QStringLiteral("Tajne"));
    QFile(p + QStringLiteral("Zupy/Barszcz.txt")).open(QIODevice::WriteOnly);
    QFile(obcy + QStringLiteral("Tajne/Sekret.txt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), p + QStringLiteral("Dysk")));
    ASSERT_TRUE(QFile::link(obcy + QStringLiteral("Tajne"), p + QStringLiteral("Obce")));
    // This link points at its own ancestor, so following it would list the cookbook inside itself
    // without end.
    ASSERT_TRUE(QFile::link(p, p + QStringLiteral("Zupy/Wgore")));
    // The byte 0xFF cannot occur in UTF-8, and a QString could not carry it unchanged to the disk,
    // so the file is made with fopen on raw bytes.
    FILE* plik = ::fopen((QFile::encodeName(p) + "Zupy/Z\xff.txt").constData(), "w");
    ASSERT_NE(plik, nullptr);
    ::fclose(plik);
    const WynikPolecenia w =
        UruchomPrzepisy({QStringLiteral("drzewo"), QStringLiteral("--dane"), dane.path()});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Links count as categories but show no contents: Dysk, Obce, Zupy and Wgore make four. The
    // two recipes are Barszcz and the one with the undecodable name, whose bad byte is shown as
    // U+FFFD.
    EXPECT_EQ(w.Wyjscie, QString::fromUtf16(u"Dysk/\nObce/\nZupy/\n  Wgore/\n  Barszcz\n  Z\uFFFD\n"
                                            u"Przepisów: 2 :: kategorii: 4\n"));
    // One line for each of the three links and one for the name.
    EXPECT_EQ(w.Bledy.count(QStringLiteral("\n")), 4) << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.contains(QString::fromUtf16(u"nazwa w nieznanym kodowaniu")));
    for (const char* n : {"Dysk\n", "Obce\n", "Zupy/Wgore\n"})
        EXPECT_TRUE(w.Bledy.contains(QStringLiteral("nie otwierane: ") + QString::fromLatin1(n)))
            << n;
    EXPECT_FALSE(w.Wyjscie.contains(QStringLiteral("Sekret")));
    EXPECT_EQ(QDir(obcy + QStringLiteral("Tajne")).entryList(QDir::Files),
              QStringList({QStringLiteral("Sekret.txt")}));
}
