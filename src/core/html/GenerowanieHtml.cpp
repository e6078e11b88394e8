/*
 * Runs one export through the builder: start, nodes, end. The two GenerujHTML overloads differ
 * only in the start they hand to Generuj, to a file or to a device. Apart from a thrown
 * BladOperacji, every way out goes through Zakoncz, which turns the builder's state into the
 * result.
 */
#include "html/GenerowanieHtml.h"

#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/BladOperacji.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The builder's own description wins when it has a text; otherwise a general write error names the
// file.
Wynik Zakoncz(TDruk& druk) {
    if (!druk.Zakoncz())
        return druk.Blad().Gotowy.isEmpty() ? TDruk::BladZapisu(druk.NazwaPliku) : druk.Blad();
    return {};
}

template <typename Rozpocznij>
Wynik Generuj(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
              bool rekurencyjnie, Rozpocznij rozpocznij) {
    if (!rozpocznij())
        return Zakoncz(druk);
    try {
        for (int w : wezly) {
            druk.ZapiszWezel(drzewo, w, rekurencyjnie);
            // Checked after each node, so that the first failure stops the rest.
            if (druk.Bledny())
                break;
        }
    } catch (const BladOperacji& e) {
        // The document is abandoned instead of ended; the error keeps its description but gets a
        // common title.
        druk.Porzuc();
        OpisBledu blad = e.Opis();
        blad.Tytul = QStringLiteral("Błąd");
        return blad;
    }
    return Zakoncz(druk);
}

} // namespace

QString FolderObrazkowDla(const QString& plikHtml) {
    // On Windows "C:/eksport/ciasta.html" gives "C:\eksport\pic_files"; a relative path counts
    // from the current directory.
    return QDir::toNativeSeparators(QFileInfo(plikHtml).absolutePath()) + QDir::separator() +
           FolderKopiiObrazkow;
}

Wynik GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                  bool rekurencyjnie, const QString& plik) {
    return Generuj(druk, drzewo, wezly, rekurencyjnie, [&] { return druk.Rozpocznij(plik); });
}

Wynik GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                  bool rekurencyjnie, QIODevice& wyjscie) {
    return Generuj(druk, drzewo, wezly, rekurencyjnie, [&] { return druk.Rozpocznij(wyjscie); });
}
