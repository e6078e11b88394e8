/*
 * Lets the user pick an existing folder in QFileDialog; cancelling gives an empty string.
 */
#include "okno/WyborKsiazki.h"

#include <QFileDialog>

QString WyborKsiazkiDialogiem::Wybierz(QWidget* rodzic, const QString& poczatkowy) {
    return QFileDialog::getExistingDirectory(
        rodzic, QString::fromUtf16(u"Otwórz książkę kucharską (folder danych)"), poczatkowy);
}
