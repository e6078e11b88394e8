#pragma once

#include "teksty/RodzajKomunikatu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

// What failed, as the caller will report it: a phrase key with its arguments (or a ready
// text where the program has no phrase for it), the kind of message and its title. Core
// only describes; the window shows it, the command prints it.
struct OpisBledu {
    QString Fraza;         // key in the phrase list; empty when Gotowy holds the text
    QStringList Argumenty; // filled into the phrase's %s in order
    QString Gotowy;
    RodzajKomunikatu Rodzaj = rkBlad;
    QString Tytul;

    static OpisBledu ZFrazy(QString klucz, QStringList argumenty = {},
                            RodzajKomunikatu rodzaj = rkBlad, QString tytul = {});
    static OpisBledu ZTekstu(QString tekst, QString tytul = {}, RodzajKomunikatu rodzaj = rkBlad);

    // The Polish text the user reads.
    QString Tekst() const;
    bool operator==(const OpisBledu&) const = default;
};

// The outcome of an operation: success, or what failed, and the messages for the user in the
// order they are shown. A success may carry notices (a warning, read-only mode); a failure
// may have nothing to tell (nothing was there to do).
class Wynik {
public:
    Wynik() = default;
    Wynik(OpisBledu blad) : udany_(false), bledy_{std::move(blad)} {} // NOLINT: implicit
    static Wynik Niewykonany() {
        Wynik w;
        w.udany_ = false;
        return w;
    }
    bool Udany() const { return udany_; }
    explicit operator bool() const { return udany_; }
    // The messages to show, in order; for a failure the cause is among them.
    const QList<OpisBledu>& Bledy() const { return bledy_; }
    // The first message; only when there is one.
    const OpisBledu& Blad() const { return bledy_.front(); }
    // A notice shown after the messages already there; the outcome stays as it is.
    Wynik& Uwaga(OpisBledu uwaga) {
        bledy_.append(std::move(uwaga));
        return *this;
    }
    // Appends the other outcome's messages, and its failure.
    Wynik& Dolacz(const Wynik& inny) {
        udany_ = udany_ && inny.udany_;
        bledy_.append(inny.bledy_);
        return *this;
    }
    // A further message shown after the ones already there; makes the outcome a failure.
    Wynik& Potem(OpisBledu blad) {
        udany_ = false;
        bledy_.append(std::move(blad));
        return *this;
    }

private:
    bool udany_ = true;
    QList<OpisBledu> bledy_;
};

// A failure thrown through code that unwinds several levels; caught, it becomes Opis().
class BladOperacji : public std::exception {
public:
    explicit BladOperacji(QString tekst) : BladOperacji(OpisBledu::ZTekstu(std::move(tekst))) {}
    explicit BladOperacji(OpisBledu opis)
        : opis_(std::move(opis)), tekst_(opis_.Tekst()), utf8_(tekst_.toUtf8()) {}
    const QString& Tekst() const noexcept { return tekst_; }
    const OpisBledu& Opis() const noexcept { return opis_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    OpisBledu opis_;
    QString tekst_;
    QByteArray utf8_;
};
