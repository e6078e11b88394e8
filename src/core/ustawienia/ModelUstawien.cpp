#include "ustawienia/ModelUstawien.h"

#include "ustawienia/TabelaUstawien.h"

ModelUstawien::ModelUstawien(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("ModelUstawien"));
}

void ModelUstawien::Ustaw(const UstawieniaProgramu& nowe) {
    const Pola co = RozniceUstawien(u_, nowe);
    if (!co)
        return;
    u_ = nowe;
    Q_EMIT Zmieniono(co);
}

void ModelUstawien::UstawWszystko(const UstawieniaProgramu& nowe) {
    u_ = nowe;
    Q_EMIT Zmieniono(WszystkiePolaUstawien());
}
