#include "okno/PamiecWyszukiwania.h"

#include "PriorytetWatku.h"
#include "pamiec/PamiecSzukania.h"
#include "pamiec/SzukanieZPamiecia.h"
#include "pisownia/SlowaKsiazki.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

namespace {

// The status line tells about the build only when it takes longer than this.
constexpr qint64 PostepPoMs = 2000;
constexpr int OdstepPostepuMs = 250;

} // namespace

PamiecWyszukiwania::PamiecWyszukiwania(QObject* rodzic) : QObject(rodzic) {
    setObjectName(QStringLiteral("PamiecWyszukiwania"));
    zegar_ = new QTimer(this);
    zegar_->setInterval(OdstepPostepuMs);
    connect(zegar_, &QTimer::timeout, this, &PamiecWyszukiwania::PokazPostep);
}

PamiecWyszukiwania::~PamiecWyszukiwania() {
    Zatrzymaj();
    // What was read since the file was written is kept for the next start.
    std::lock_guard blokada(mutex_);
    if (gotowa_ && pamiec_ && pamiec_->Zmieniona())
        pamiec_->Zapisz();
}

void PamiecWyszukiwania::Zatrzymaj() {
    przerwij_ = true;
    if (watek_.joinable())
        watek_.join();
}

void PamiecWyszukiwania::Przelacz(const QString& folderPrzepisow, const QString& plik) {
    Zatrzymaj();
    zegar_->stop();
    {
        // Waits for a search that holds the old cache.
        std::lock_guard blokada(mutex_);
        if (gotowa_ && pamiec_ && pamiec_->Zmieniona())
            pamiec_->Zapisz();
        gotowa_ = false;
        pamiec_.reset();
        slowa_.reset();
    }
    {
        std::lock_guard oznaczenia(mutexOznaczen_);
        wczesneOznaczenia_.clear();
    }
    uruchomiona_ = false;
    sprawdzWszystko_ = false;
    przejrzanych_ = 0;
    przerwij_ = false;
    Uruchom(folderPrzepisow, plik);
}

void PamiecWyszukiwania::Uruchom(const QString& folderPrzepisow, const QString& plik) {
    if (watek_.joinable() || pamiec_)
        return;
    pamiec_ = std::make_unique<PamiecSzukania>(folderPrzepisow, plik);
    uruchomiona_ = true;
    start_ = QDateTime::currentMSecsSinceEpoch();
    zegar_->start();
    watek_ = std::thread([this] { Buduj(); });
}

void PamiecWyszukiwania::Buduj() {
    ObnizPriorytetWatku();
    {
        std::lock_guard blokada(mutex_);
        pamiec_->Wczytaj();
        const bool calosc = pamiec_->Przejrzyj(pamiec_->FolderPrzepisow(), [this](int plikow) {
            przejrzanych_ = plikow;
            return !przerwij_;
        });
        if (!calosc)
            return;
        if (pamiec_->Zmieniona())
            pamiec_->Zapisz();
        // The spelling's count of the cookbook's words, while searches still read the files.
        slowa_ = std::make_shared<const SlowaKsiazki>(SlowaKsiazki::ZPamieci(*pamiec_, &przerwij_));
        if (przerwij_)
            return;
        {
            // Changes marked during the build are checked by the first search.
            std::lock_guard oznaczenia(mutexOznaczen_);
            pamiec_->OznaczZmienione(wczesneOznaczenia_);
            wczesneOznaczenia_.clear();
            gotowa_ = true;
        }
    }
    QMetaObject::invokeMethod(this, [this] {
        zegar_->stop();
        Q_EMIT Zbudowana();
    }, Qt::QueuedConnection);
}

std::shared_ptr<const SlowaKsiazki> PamiecWyszukiwania::Slowa() const {
    return gotowa_ ? slowa_ : nullptr;
}

void PamiecWyszukiwania::PokazPostep() {
    if (gotowa_ || QDateTime::currentMSecsSinceEpoch() - start_ < PostepPoMs)
        return;
    Q_EMIT Postep(QString::fromUtf16(u"Przygotowanie wyszukiwania… przejrzano plików: %1")
                      .arg(przejrzanych_.load()));
}

void PamiecWyszukiwania::UzywajOznaczen(bool tak) {
    // Set before the marks are trusted, so that a search seeing them trusted sees it too.
    if (tak && !oznaczenia_ && uruchomiona_)
        sprawdzWszystko_ = true;
    oznaczenia_ = tak;
}

void PamiecWyszukiwania::OznaczZmienione(const QStringList& sciezki) {
    // The build, not begun yet, checks every file anyway.
    if (!uruchomiona_)
        return;
    {
        std::lock_guard oznaczenia(mutexOznaczen_);
        if (!gotowa_) {
            // The build may have listed the path before it changed.
            wczesneOznaczenia_ += sciezki;
            return;
        }
    }
    pamiec_->OznaczZmienione(sciezki);
}

void PamiecWyszukiwania::Zapisano(const QString& sciezka) {
    OznaczZmienione({sciezka});
    // Its entry is renewed now, unless a search holds the cache (it then sees the mark).
    if (!gotowa_)
        return;
    std::unique_lock blokada(mutex_, std::try_to_lock);
    if (blokada.owns_lock())
        pamiec_->SprawdzOznaczone();
}

WynikSzukania PamiecWyszukiwania::Szukaj(const QString& folderPrzepisow,
                                         const ZapytanieSzukania& zapytanie,
                                         const OpcjeSzukania& opcje) {
    if (!gotowa_ || zapytanie.Fraza.isEmpty())
        return SzukajPrzepisow(folderPrzepisow, zapytanie, opcje);
    std::unique_lock blokada(mutex_);
    // Checked under the lock: another cookbook may have been opened meanwhile.
    if (!gotowa_ || !pamiec_ ||
        QDir::cleanPath(folderPrzepisow) != QDir::cleanPath(pamiec_->FolderPrzepisow())) {
        blokada.unlock();
        return SzukajPrzepisow(folderPrzepisow, zapytanie, opcje);
    }
    const bool oznaczenia = oznaczenia_;
    const bool wszystko = sprawdzWszystko_.exchange(false);
    if (oznaczenia && !wszystko) {
        ++zOznaczen_;
        return SzukajWPamieci(*pamiec_, zapytanie, opcje);
    }
    ++sprawdzajacych_;
    WynikSzukania w = SzukajSprawdzajac(*pamiec_, zapytanie, opcje);
    // Cancelled by a newer phrase: the next search checks everything instead.
    if (wszystko && w.Przerwany)
        sprawdzWszystko_ = true;
    return w;
}
