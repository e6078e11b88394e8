#include "ustawienia/TKonfig.h"

#include "teksty/BladOperacji.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "ustawienia/FolderyDanych.h"

namespace {
bool Zapisywalny(const QString& folder) {
    try {
        return CzyFolderZapisywalny(folder);
    } catch (const BladOperacji&) {
        // A folder whose probe names are all taken cannot be trusted with new files.
        return false;
    }
}
} // namespace

void TKonfig::UstawDomyslne() {
    DodawajGwiazdke = true;
    TylkoOdczyt = false;
}

bool TKonfig::CzyDaneZapisywalne() {
    return Zapisywalny(FolderDanych) && Zapisywalny(FolderPrzepisow);
}

void TKonfig::Wczytaj() {
    UstawDomyslne();
    if (!CzyDaneZapisywalne()) {
        TylkoOdczyt = true;
        Komunikat(rkInfo, Fraza(QStringLiteral("readOnlyModeIsOn")), QString());
    }
}
