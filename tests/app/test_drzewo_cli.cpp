#include "UruchomPrzepisy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(PolecenieDrzewo, DrzewoWKolejnosciProgramu) {
    QTemporaryDir dane;
    const QString p = dane.path() + QStringLiteral("/Przepisy/");
    for (const char* f : {"Zupy/Barszcz.txt", "Zupy/Krem/Dyniowy.txt", "Łosoś.txt", "ala.txt",
                          "Zupy/notatka.TXT"}) {
        const QString pelna = p + QString::fromUtf8(f);
        QDir().mkpath(pelna.left(pelna.lastIndexOf(QLatin1Char('/'))));
        QFile(pelna).open(QIODevice::WriteOnly);
    }
    QDir().mkpath(p + QStringLiteral("Puste"));
    const WynikPolecenia w =
        UruchomPrzepisy({QStringLiteral("drzewo"), QStringLiteral("--dane"), dane.path()});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(w.Wyjscie, QStringLiteral("Puste/\nZupy/\n  Krem/\n    Dyniowy\n  Barszcz\nala\n"
                                        "Łosoś\nPrzepisów: 4 :: kategorii: 3\n"));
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
