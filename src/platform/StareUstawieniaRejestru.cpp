/*
 * Reads the old registry key through short-lived QSettings objects. Otworz hands out a reader only
 * when the parent lists the key, the getters open the key afresh for each read, and Usun removes
 * it by way of its parent.
 */
#include "StareUstawieniaRejestru.h"

#include <QSettings>

namespace {

const QString Rodzic = QStringLiteral("HKEY_CURRENT_USER\\Software");
const QString Klucz = QStringLiteral("TarvelPrzepisy");

QSettings Ustawienia() {
    return QSettings(Rodzic + QStringLiteral("\\") + Klucz, QSettings::NativeFormat);
}

} // namespace

std::unique_ptr<StareUstawienia> StareUstawieniaRejestru::Otworz() {
    QSettings rodzic(Rodzic, QSettings::NativeFormat);
    if (!rodzic.childGroups().contains(Klucz))
        return nullptr;
    return std::unique_ptr<StareUstawienia>(new StareUstawieniaRejestru);
}

bool StareUstawieniaRejestru::JestWartosc(const QString& nazwa) const {
    return Ustawienia().contains(nazwa);
}

std::optional<qint32> StareUstawieniaRejestru::Liczba(const QString& nazwa) const {
    const QVariant w = Ustawienia().value(nazwa);
    // Qt gives a DWORD as a number and every string kind as text; only numbers count.
    switch (w.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        // A DWORD above 2147483647 keeps its bits and turns negative: 4294967295 gives -1.
        return static_cast<qint32>(w.toUInt());
    default:
        return std::nullopt;
    }
}

std::optional<QString> StareUstawieniaRejestru::Tekst(const QString& nazwa) const {
    const QVariant w = Ustawienia().value(nazwa);
    if (w.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return w.toString();
}

bool StareUstawieniaRejestru::Usun() {
    QSettings rodzic(Rodzic, QSettings::NativeFormat);
    rodzic.remove(Klucz);
    // Writes the removal out now, so that status() reflects what the system answered.
    rodzic.sync();
    return rodzic.status() == QSettings::NoError;
}
