#pragma once

#include "przepisy/SesjaPrzepisu.h"

#include <QObject>
#include <QStringList>

class ObserwatorKsiazki;
class PanelPrzepisu;
class PasekZmianZewnetrznych;

// The open recipe changed by another program. Unedited, it is read again and the status line
// says so; with unsaved edits nothing is lost: the bar above the editor offers to read the
// file from disk, to keep the edits (the next save overwrites) or to save them as a copy.
// A save over a file that changed since it was read asks the same (SesjaPrzepisu asks here).
// Photo files added or removed beside the recipe show in the strip.
class ZmianyZewnetrzne : public QObject {
    Q_OBJECT
public:
    ZmianyZewnetrzne(SesjaPrzepisu& sesja, ObserwatorKsiazki& obserwator, PanelPrzepisu& panel,
                     QObject* rodzic);

    PasekZmianZewnetrznych& Pasek() const { return *pasek_; }
    // Compares the open recipe's file with what the editor read and acts on a difference.
    void Sprawdz();

Q_SIGNALS:
    // A sentence for the status line.
    void Stan(const QString& tekst);

private:
    SesjaPrzepisu::DecyzjaZapisu PytajPrzedZapisem(SesjaPrzepisu::StanPliku stan);
    void WczytajZDysku();
    void ZachowajMoje();
    void ZapiszKopie();
    QString Nazwa() const;

    SesjaPrzepisu& sesja_;
    ObserwatorKsiazki& obserwator_;
    PasekZmianZewnetrznych* pasek_;
    bool usuniety_ = false;
};
