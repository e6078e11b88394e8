/*
 * Works out the text that explains a failed write. PowodBleduZapisu tests the folder holding the
 * file and lets the first obstacle found win over the system's reason; SzczegolyBledu starts each
 * of its lines with a line break, so the result joins directly onto a message.
 */
#include "teksty/PowodBledu.h"

#include <QDir>
#include <QFileInfo>

QString PowodBleduZapisu(const QString& plik, const QString& powodSystemu) {
    if (!plik.isEmpty()) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(plik).absolutePath());
        const QFileInfo f(folder);
        if (!f.exists())
            return QString::fromUtf16(u"Folder „%1” nie istnieje.").arg(folder);
        if (!f.isDir())
            return QString::fromUtf16(u"„%1” nie jest folderem.").arg(folder);
        if (!f.isWritable())
            return QString::fromUtf16(u"Brak uprawnień do zapisu w folderze „%1”.").arg(folder);
    }
    const QString powod = powodSystemu.trimmed();
    // Qt's default text for an unset error tells the user nothing, so it is dropped.
    if (powod.isEmpty() || powod == QStringLiteral("Unknown error"))
        return {};
    return QString::fromUtf16(u"Powód: %1").arg(powod);
}

QString SzczegolyBledu(const QString& plik, const QString& powod) {
    QString tekst;
    if (!plik.isEmpty())
        tekst += QStringLiteral("\nPlik: ") + QDir::toNativeSeparators(plik);
    if (!powod.isEmpty())
        tekst += QLatin1Char('\n') + powod;
    return tekst;
}
