#include "Platforma.h"

namespace {
const Platforma* zastepcza = nullptr;
}

const Platforma& Platforma::Biezaca() {
    return zastepcza ? *zastepcza : PlatformaSystemowa();
}

void Platforma::Ustaw(const Platforma* platforma) {
    zastepcza = platforma;
}
