// Runs a fuzz target's entry function over files and folders of inputs, in name order, so
// the ordinary test suite replays the seed corpus and every crash ever found.

#include "Fuzz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

QStringList Wejscia(const QString& sciezka) {
    const QFileInfo info(sciezka);
    if (!info.isDir())
        return {sciezka};
    QStringList pliki;
    // Hidden files (.gitkeep) keep empty folders in git; they are no inputs.
    for (const QString& nazwa : QDir(sciezka).entryList(QDir::Files, QDir::Name))
        pliki.append(QDir(sciezka).filePath(nazwa));
    return pliki;
}

} // namespace

int main(int argc, char** argv) {
    int ile = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& plik : Wejscia(QFile::decodeName(argv[i]))) {
            QFile f(plik);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Nie można otworzyć %s\n", qPrintable(plik));
                return 1;
            }
            const QByteArray dane = f.readAll();
            std::printf("%s\n", qPrintable(plik));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dane.constData()),
                                   static_cast<size_t>(dane.size()));
            ++ile;
        }
    }
    std::printf("Sprawdzono %d wejść.\n", ile);
    return ile > 0 ? 0 : 1;
}
