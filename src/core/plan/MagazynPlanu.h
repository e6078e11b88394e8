#pragma once

#include "plan/PlanPosilkow.h"
#include "ustawienia/Ksiazka.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// The owner of a cookbook's meal plan while the program runs. Every change is written at
// once; the file is watched, so a change from another device (a sync tool) reloads the plan.
// Before each write, and on each change seen, the file is compared with what was last read
// or written: a plan changed there is merged with ours entry by entry (ScalPlany), so
// neither side's edit is dropped.
class MagazynPlanu : public QObject {
    Q_OBJECT
public:
    explicit MagazynPlanu(QObject* rodzic = nullptr);

    // Reads the cookbook's plan and watches its file. A damaged file is put aside; the
    // notice comes back.
    Wynik Otworz(const Ksiazka& ksiazka);
    const PlanPosilkow& Plan() const { return plan_; }
    const Ksiazka& KsiazkaPlanu() const { return ksiazka_; }
    QString Plik() const { return PlanPosilkow::Plik(ksiazka_); }

    Wynik Dodaj(const WpisPlanu& wpis);
    Wynik Usun(const QString& id);
    Wynik UstawPorcje(const QString& id, double porcje);
    Wynik Przenies(const QString& id, const QDate& data, const QString& posilek);
    Wynik Kopiuj(const QString& id, const QDate& data, const QString& posilek);
    // A recipe or category renamed or moved in the program (relative paths).
    Wynik ZmienSciezke(const QString& stara, const QString& nowa);

    // Reads the file again and merges what changed there; the watcher calls it.
    Wynik Sprawdz();

Q_SIGNALS:
    // The plan changed: by us or from the file.
    void Zmieniono();
    // What a change seen on disk had to tell (a damaged file put aside, a failed write).
    void Uwaga(const Wynik& wynik);

private:
    Wynik Zapisz();
    // The plan on disk now; false when the file could not be read.
    bool CzytajDysk(QByteArray& tresc, PlanPosilkow& plan, Wynik& wynik) const;
    void Obserwuj();

    Ksiazka ksiazka_;
    PlanPosilkow plan_;
    // The plan as last read or written, and the bytes of the file then.
    PlanPosilkow baza_;
    QByteArray znane_;
    QFileSystemWatcher watcher_;
    QTimer zwloka_;
};
