/*
 * Keeps one cookbook's plan in step with its file by a three-way merge. plan_ is what the program
 * shows, baza_ the last state shared with the disk, and znane_ the file's bytes at that time.
 * Edits change plan_ and go through Zapisz, which first takes in what changed on disk; changes
 * made outside arrive through the watcher and the timer in Sprawdz. Otworz must come first, since
 * it sets the cookbook that the file's path is made from.
 */
#include "plan/MagazynPlanu.h"

#include "plan/ScalaniePlanu.h"
#include "ustawienia/TKonfig.h"

#include <QFile>
#include <QFileInfo>

MagazynPlanu::MagazynPlanu(QObject* rodzic) : QObject(rodzic) {
    // A sync tool replaces the file in several steps: look once it has settled.
    zwloka_.setSingleShot(true);
    zwloka_.setInterval(300);
    // Each notice restarts the timer, so a burst of them ends in one Sprawdz, 300 ms after the
    // last.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &zwloka_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &zwloka_,
            qOverload<>(&QTimer::start));
    connect(&zwloka_, &QTimer::timeout, this, [this] {
        const Wynik w = Sprawdz();
        if (!w.Bledy().isEmpty())
            Q_EMIT Uwaga(w);
    });
}

Wynik MagazynPlanu::Otworz(const Ksiazka& ksiazka) {
    ksiazka_ = ksiazka;
    const Wynik w = PlanPosilkow::Wczytaj(Plik(), plan_);
    baza_ = plan_;
    // Read after Wczytaj, which may have put a damaged file aside, so that znane_ describes what
    // is there now.
    QFile f(Plik());
    znane_ = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    Obserwuj();
    Q_EMIT Zmieniono();
    return w;
}

void MagazynPlanu::Obserwuj() {
    // The paths are set anew each time because the watcher drops a file once it is removed or
    // replaced.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (ksiazka_.Pusta())
        return;
    // The folder too: an atomic replace puts a new file in the old one's place.
    watcher_.addPath(ksiazka_.dane);
    if (QFileInfo::exists(Plik()))
        watcher_.addPath(Plik());
}

// When tresc comes back equal to znane_, plan may be left unfilled, so callers compare the two
// before using it. A missing file reads as empty bytes and an empty plan.
bool MagazynPlanu::CzytajDysk(QByteArray& tresc, PlanPosilkow& plan, Wynik& wynik) const {
    QFile f(Plik());
    if (!f.exists()) {
        tresc.clear();
        plan = PlanPosilkow();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    tresc = f.readAll();
    f.close();
    if (tresc == znane_)
        return true;
    if (std::optional<PlanPosilkow> wczytany = PlanPosilkow::ZJson(tresc)) {
        plan = std::move(*wczytany);
        return true;
    }
    // A damaged copy costs nothing of ours: it is put aside and ours is written again.
    const QString odlozony = TKonfig::OdlozUszkodzony(Plik());
    wynik.Uwaga(OpisBledu::ZTekstu(
        QString::fromUtf16(u"Plik planu posiłków %1 zmieniony poza programem jest uszkodzony; "
                           u"zostaje plan z programu.%2")
            .arg(Plik(), odlozony.isEmpty()
                             ? QString()
                             : QString::fromUtf16(u"\nUszkodzony plik zachowano jako ") +
                                   odlozony),
        QString::fromUtf16(u"Plan posiłków"), rkOstrzezenie));
    // Presenting the base as the disk's plan makes the merge see no change on that side, so ours
    // stays. Where znane_ is not empty, the cleared bytes send Sprawdz on to write our plan again.
    plan = baza_;
    tresc.clear();
    return true;
}

Wynik MagazynPlanu::Sprawdz() {
    QByteArray tresc;
    PlanPosilkow naDysku;
    Wynik w;
    if (ksiazka_.Pusta() || !CzytajDysk(tresc, naDysku, w) || tresc == znane_) {
        Obserwuj();
        return w;
    }
    // Merged against the old base, before it is replaced: the base tells an entry added on one
    // side from one deleted on the other.
    const PlanPosilkow scalony = ScalPlany(baza_, plan_, naDysku);
    baza_ = naDysku;
    // Set before Zapisz below, which reads the file again and must not take the same content for a
    // new change.
    znane_ = tresc;
    plan_ = scalony;
    // Our edits that the file lacks go back into it (and a damaged file put aside).
    if (tresc != plan_.DoJson())
        w.Dolacz(Zapisz());
    Obserwuj();
    Q_EMIT Zmieniono();
    return w;
}

Wynik MagazynPlanu::Zapisz() {
    QByteArray tresc;
    PlanPosilkow naDysku;
    Wynik w;
    if (CzytajDysk(tresc, naDysku, w) && tresc != znane_) {
        plan_ = ScalPlany(baza_, plan_, naDysku);
        baza_ = naDysku;
    }
    const Wynik zapis = plan_.Zapisz(Plik());
    if (zapis) {
        baza_ = plan_;
        // These are the bytes just written, so the watcher's notice of our own write ends in
        // Sprawdz with nothing to merge.
        znane_ = plan_.DoJson();
    }
    w.Dolacz(zapis);
    Obserwuj();
    return w;
}

// The editing methods share one pattern: a change that plan_ refuses, or that finds nothing to
// change, is neither written nor announced. Otherwise Zmieniono is emitted even if the write
// fails, because the plan in memory has changed.
Wynik MagazynPlanu::Dodaj(const WpisPlanu& wpis) {
    const Wynik w = plan_.Dodaj(wpis);
    if (!w)
        return w;
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}

Wynik MagazynPlanu::Usun(const QString& id) {
    if (!plan_.Usun(id))
        return {};
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}

Wynik MagazynPlanu::UstawPorcje(const QString& id, double porcje) {
    const Wynik w = plan_.UstawPorcje(id, porcje);
    if (!w)
        return w;
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}

Wynik MagazynPlanu::Przenies(const QString& id, const QDate& data, const QString& posilek) {
    if (!plan_.Przenies(id, data, posilek))
        return {};
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}

Wynik MagazynPlanu::Kopiuj(const QString& id, const QDate& data, const QString& posilek) {
    if (plan_.Kopiuj(id, data, posilek).isEmpty())
        return {};
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}

Wynik MagazynPlanu::ZmienSciezke(const QString& stara, const QString& nowa) {
    if (plan_.ZmienSciezke(stara, nowa) == 0)
        return {};
    const Wynik zapis = Zapisz();
    Q_EMIT Zmieniono();
    return zapis;
}
