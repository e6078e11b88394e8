// The main window receives a tree rebuilt by the search (or "Pokaż wszystkie").
#include "okno/TFormGlowny.h"

#include "drzewo/KontrolerDrzewa.h"
#include "przepisy/DrzewoPrzepisow.h"

void TFormGlowny::PokazDrzewo(DrzewoPrzepisow drzewo, const QString& fraza, bool rozwin) {
    Drzewo_->PokazDrzewo(std::move(drzewo), fraza, rozwin);
}
