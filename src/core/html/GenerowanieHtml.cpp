#include "html/GenerowanieHtml.h"

#include "html/TDruk.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"

#include <QDir>
#include <QFileInfo>

namespace {

template <typename Rozpocznij>
bool Generuj(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
             bool rekurencyjnie, Rozpocznij rozpocznij) {
    if (!rozpocznij())
        return druk.Zakoncz();
    try {
        for (int w : wezly) {
            druk.ZapiszWezel(drzewo, w, rekurencyjnie);
            if (druk.Bledny())
                break;
        }
    } catch (const BladOperacji& e) {
        druk.Porzuc();
        Komunikat(rkBlad, e.Tekst(), QStringLiteral("Błąd"));
        return false;
    }
    return druk.Zakoncz();
}

} // namespace

QString FolderObrazkowDla(const QString& plikHtml) {
    return QDir::toNativeSeparators(QFileInfo(plikHtml).absolutePath()) + QDir::separator() +
           FolderKopiiObrazkow;
}

bool GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                 bool rekurencyjnie, const QString& plik) {
    return Generuj(druk, drzewo, wezly, rekurencyjnie, [&] { return druk.Rozpocznij(plik); });
}

bool GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                 bool rekurencyjnie, QIODevice& wyjscie) {
    return Generuj(druk, drzewo, wezly, rekurencyjnie, [&] { return druk.Rozpocznij(wyjscie); });
}
