/*
 * Chooses the form of a Polish noun after a number from its last one and two digits.
 */
#include "skalowanie/Odmiana.h"

#include <cmath>

int FormaPoLiczbie(double liczba) {
    if (liczba != std::floor(liczba))
        return 3;
    if (liczba == 1)
        return 0;
    const double jednosci = std::fmod(liczba, 10);
    const double dwieCyfry = std::fmod(liczba, 100);
    // 22 leaves 2 and 22, so form 1; 12 leaves 2 and 12, so form 2.
    if (jednosci >= 2 && jednosci <= 4 && !(dwieCyfry >= 12 && dwieCyfry <= 14))
        return 1;
    return 2;
}

QString OdmienPoLiczbie(const FormyWyrazu& formy, double liczba) {
    return formy[static_cast<std::size_t>(FormaPoLiczbie(liczba))];
}
