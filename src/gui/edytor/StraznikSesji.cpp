#include "edytor/StraznikSesji.h"

#include "przepisy/SesjaPrzepisu.h"
#include "teksty/Komunikaty.h"

bool StraznikSesji::MoznaOpuscic(bool anulowanie) {
    // Without a recipe there is nothing to save, whatever the flag says.
    if (!sesja_.ZmianyDoZapisu())
        return true;
    QList<int> przyciski{mrYes, mrNo};
    if (anulowanie)
        przyciski.append(mrCancel);
    const int odpowiedz = KomunikatPrzyciski(
        rkPytanie, QString::fromUtf16(u"Przepis został zmieniony. Czy chcesz zapisać zmiany?"),
        QStringLiteral("Pytanie"), przyciski);
    // The flag is cleared only once the edits are saved or given up, so a failed save
    // keeps them for another try.
    if (odpowiedz == mrYes) {
        const Wynik zapis = sesja_.ZapiszPrzepis();
        PokazBlad(zapis);
        return zapis.Udany();
    }
    if (anulowanie && odpowiedz != mrNo)
        return false;
    sesja_.UstawZmieniony(false);
    return true;
}
