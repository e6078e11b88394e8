/*
 * Keeps the user's word list in two forms: lower-case words in a set for lookup, and the words as
 * typed, in order, for the file. Wczytaj fills both, and Dodaj rewrites the whole file with each
 * new word.
 */
#include "pisownia/SlownikUzytkownika.h"

#include "pliki/ZapisAtomowy.h"

#include <QDir>
#include <QFile>

QString SlownikUzytkownika::PlikWFolderze(const QString& folderDanych) {
    return QDir(folderDanych).absoluteFilePath(QStringLiteral("slownik.txt"));
}

void SlownikUzytkownika::Wczytaj() {
    slowa_.clear();
    kolejne_.clear();
    QFile f(plik_);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList wiersze = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& w : wiersze) {
        const QString slowo = w.trimmed();
        // The first spelling wins: after "Żurek", a line "żurek" is skipped.
        if (!slowo.isEmpty() && !slowa_.contains(slowo.toLower())) {
            slowa_.insert(slowo.toLower());
            kolejne_ << slowo;
        }
    }
}

Wynik SlownikUzytkownika::Dodaj(const QString& slowo) {
    const QString s = slowo.trimmed();
    if (s.isEmpty() || Zawiera(s))
        return {};
    QStringList nowe = kolejne_;
    nowe << s;
    QString blad;
    if (!ZapiszAtomowo(plik_, (nowe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &blad))
        return OpisBledu::ZTekstu(QStringLiteral("Nie można zapisać słownika użytkownika %1: %2")
                                      .arg(QDir::toNativeSeparators(plik_), blad),
                                  QStringLiteral("Błąd"));
    // Memory changes after the file is written, so a failed write leaves the word unknown and
    // Dodaj can be tried again.
    kolejne_ = nowe;
    slowa_.insert(s.toLower());
    return {};
}
