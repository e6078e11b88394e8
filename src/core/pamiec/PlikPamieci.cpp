/*
 * Turns a list of recipe entries into one checksummed binary file and back into pointers laid over
 * that file's bytes. Zapisz streams the parts through Pisarz, which sums them on the way, then
 * puts the finished header over the first one. Otworz reads the file into dane_ and lets Sprawdz
 * work out every part's position from the header's lengths, so the part order and padding in
 * Zapisz and Sprawdz must stay in step. The accessors do no checks of their own and rely on a
 * successful Otworz.
 */
#include "pamiec/PlikPamieci.h"

#include "pamiec/SumaKontrolna.h"
#include "pliki/ZapisAtomowy.h"
#include "szukanie/WielkoscLiter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>


namespace {

constexpr char Magia[8] = {'T', 'P', 'S', 'Z', 'U', 'K', 'A', 'J'};
constexpr quint32 WersjaFormatu = 1;

struct Naglowek {
    char Magia[8];
    quint32 WersjaFormatu;
    quint32 WersjaZlozenia;
    quint64 Suma;
    quint64 Wpisow;
    quint64 DlugoscFolderu;
    quint64 DlugoscKluczy;
    quint64 DlugoscBloku[LiczbaSekcjiPamieci];
};
// Eighty bytes with no padding, and a multiple of eight, so the parts after the header start
// aligned; a changed field also needs a new WersjaFormatu.
static_assert(sizeof(Naglowek) == 80);

// Rounds up to a multiple of eight: 13 gives 16, while 16 stays 16.
quint64 DoOsmiu(quint64 n) {
    return (n + 7) & ~quint64(7);
}

// Writes and sums at once.
class Pisarz {
public:
    explicit Pisarz(QFileDevice& plik) : plik_(plik) {}
    void Pisz(const void* p, std::size_t n) {
        suma_.Dodaj(static_cast<const char*>(p), n);
        // After the first failed or short write nothing more is written, so Ok() read once at the
        // end covers the whole run.
        ok_ = ok_ && plik_.write(static_cast<const char*>(p), static_cast<qint64>(n)) ==
                         static_cast<qint64>(n);
        zapisano_ += n;
    }
    // zapisano_ counts from the end of the header, whose size is a multiple of eight, so aligning
    // this count aligns the position in the file too.
    void Wyrownaj() {
        static const char zera[8] = {};
        Pisz(zera, DoOsmiu(zapisano_) - zapisano_);
    }
    bool Ok() const { return ok_; }
    quint64 Suma() const { return suma_.Wynik(); }

private:
    QFileDevice& plik_;
    SumaKontrolna suma_;
    bool ok_ = true;
    quint64 zapisano_ = 0;
};

} // namespace

PlikPamieci::PlikPamieci() = default;
PlikPamieci::~PlikPamieci() = default;

// The pointers lead into dane_, so they are cleared together with it; views handed out earlier by
// Klucz, Tekst or Blok end here as well.
void PlikPamieci::Zamknij() {
    dane_ = BuforDuzy();
    rozmiar_ = 0;
    wpisow_ = 0;
    stany_ = nullptr;
    kluczeOd_ = nullptr;
    klucze_ = nullptr;
    od_ = {};
    bloki_ = {};
}

qint64 PlikPamieci::Rozmiar() const {
    return rozmiar_;
}

// Three numbers per entry, in the order Zapisz puts them: size, change, status.
StanPliku PlikPamieci::Stan(std::size_t i) const {
    return {stany_[3 * i], stany_[3 * i + 1], stany_[3 * i + 2]};
}

bool PlikPamieci::Otworz(const QString& sciezka, const QString& folderPrzepisow) {
    Zamknij();
    // A link in the cache's place is no cache of ours, and may lead to a device that never ends.
    const QFileInfo info(sciezka);
    if (info.isSymLink() || !info.isFile() || !FolderWlasnyUzytkownika(info.absolutePath()))
        return false;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    const qint64 rozmiar = plik.size();
    // Zapisz pads every part to eight bytes, so any other length means a cut or foreign file.
    if (rozmiar < static_cast<qint64>(sizeof(Naglowek)) || rozmiar % 8 != 0)
        return false;
    BuforDuzy dane(static_cast<std::size_t>(rozmiar));
    char* cel = dane.Dane();
    if (!cel)
        return false;
    qint64 przeczytane = 0;
    // A read may return less than was asked for, so it goes on until the size is reached.
    while (przeczytane < rozmiar) {
        const qint64 n = plik.read(cel + przeczytane, rozmiar - przeczytane);
        if (n <= 0)
            return false; // cut short meanwhile
        przeczytane += n;
    }
    // One byte more means the file grew while it was read: another writer is at it.
    char dalej;
    if (plik.read(&dalej, 1) != 0)
        return false;
    // cel is still used after this move, so moving a BuforDuzy must hand over the same block, not
    // copy it elsewhere.
    dane_ = std::move(dane);
    rozmiar_ = rozmiar;
    if (!Sprawdz(reinterpret_cast<const uchar*>(cel), rozmiar, folderPrzepisow)) {
        // Sprawdz may have set some pointers before it failed; closing leaves the object empty.
        Zamknij();
        return false;
    }
    return true;
}

bool PlikPamieci::Sprawdz(const uchar* dane, qint64 rozmiar, const QString& folderPrzepisow) {
    Naglowek n;
    std::memcpy(&n, dane, sizeof n);
    if (std::memcmp(n.Magia, Magia, sizeof Magia) != 0 || n.WersjaFormatu != WersjaFormatu ||
        n.WersjaZlozenia != WersjaZlozenia)
        return false;
    const auto caly = static_cast<quint64>(rozmiar);
    // Every length is checked against the file before anything is added up.
    if (n.Wpisow > caly / 8 || n.DlugoscFolderu > caly || n.DlugoscKluczy > caly)
        return false;
    for (const quint64 d : n.DlugoscBloku)
        if (d > caly)
            return false;
    // One offset more than entries, the last being the end. With the bounds above, this is at most
    // the file's size plus eight, so the sums below stay far from wrapping for a file that fitted
    // in memory.
    const quint64 tablica = (n.Wpisow + 1) * 8;
    quint64 poz = sizeof(Naglowek);
    // With 2 entries and a 13-byte folder path: path at 80, states at 80 + 16 = 96, key offsets at
    // 96 + 48 = 144, keys at 144 + 24 = 168.
    const quint64 folderOd = poz;
    poz += DoOsmiu(n.DlugoscFolderu);
    const quint64 stanyOd = poz;
    poz += n.Wpisow * 24;
    const quint64 kluczeOdOd = poz;
    poz += tablica;
    const quint64 kluczeOd = poz;
    poz += DoOsmiu(n.DlugoscKluczy);
    std::array<quint64, LiczbaSekcjiPamieci> odOd{}, blokOd{};
    for (int s = 0; s < LiczbaSekcjiPamieci; ++s) {
        odOd[s] = poz;
        poz += tablica;
        blokOd[s] = poz;
        poz += DoOsmiu(n.DlugoscBloku[s]);
    }
    // The parts must fill the file exactly, with neither missing nor spare bytes.
    if (poz != caly)
        return false;
    const QByteArray folder = folderPrzepisow.toUtf8();
    if (n.DlugoscFolderu != static_cast<quint64>(folder.size()) ||
        std::memcmp(dane + folderOd, folder.constData(), folder.size()) != 0)
        return false;
    // The sum leaves out the header, which holds it, but takes in the padding, just as Pisarz
    // does.
    SumaKontrolna suma;
    suma.Dodaj(reinterpret_cast<const char*>(dane) + sizeof(Naglowek),
               static_cast<std::size_t>(caly - sizeof(Naglowek)));
    if (suma.Wynik() != n.Suma)
        return false;

    wpisow_ = static_cast<std::size_t>(n.Wpisow);
    stany_ = reinterpret_cast<const qint64*>(dane + stanyOd);
    kluczeOd_ = reinterpret_cast<const quint64*>(dane + kluczeOdOd);
    klucze_ = reinterpret_cast<const char*>(dane + kluczeOd);
    // Offsets that go back or out of their block would read outside the file.
    const auto rosnace = [this](const quint64* od, quint64 dlugosc, char koniec, const char* blok) {
        if (od[0] != 0 || od[wpisow_] != dlugosc)
            return false;
        for (std::size_t i = 0; i < wpisow_; ++i) {
            // Keys have no end byte (koniec is 0), so an empty one passes. A text takes at least
            // its end byte: "ab" and "" make offsets 0, 3, 4, from which Tekst gives lengths 2 and
            // 0.
            if (od[i + 1] < od[i] + (koniec ? 1 : 0))
                return false;
            if (koniec && blok[od[i + 1] - 1] != koniec)
                return false;
        }
        return true;
    };
    if (!rosnace(kluczeOd_, n.DlugoscKluczy, 0, klucze_))
        return false;
    for (int s = 0; s < LiczbaSekcjiPamieci; ++s) {
        od_[s] = reinterpret_cast<const quint64*>(dane + odOd[s]);
        bloki_[s] = reinterpret_cast<const char*>(dane + blokOd[s]);
        if (!rosnace(od_[s], n.DlugoscBloku[s], KoniecTekstu[s], bloki_[s]))
            return false;
    }
    return true;
}

// The entries are gone through many times and hold only views, so the texts behind them must stay
// alive and unchanged until this returns.
bool PlikPamieci::Zapisz(const QString& sciezka, const QString& folderPrzepisow,
                         const std::vector<WidokWpisu>& wpisy) {
    const QString folderPliku = QFileInfo(sciezka).absolutePath();
    QDir().mkpath(folderPliku);
    if (!FolderWlasnyUzytkownika(folderPliku))
        return false;
    ZapisAtomowy plik(sciezka, ZapisAtomowy::Dowiazanie::Zastap);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    const QByteArray folder = folderPrzepisow.toUtf8();
    // Zeroed because the lengths are added up in place below and the first header goes out with
    // Suma 0.
    Naglowek n{};
    std::memcpy(n.Magia, Magia, sizeof Magia);
    n.WersjaFormatu = WersjaFormatu;
    n.WersjaZlozenia = WersjaZlozenia;
    n.Wpisow = wpisy.size();
    n.DlugoscFolderu = static_cast<quint64>(folder.size());
    // Lengths are stored without padding; Sprawdz rounds them up itself.
    for (const WidokWpisu& w : wpisy) {
        n.DlugoscKluczy += w.Klucz.size();
        for (int s = 0; s < LiczbaSekcjiPamieci; ++s)
            n.DlugoscBloku[s] += w.Teksty[s].size() + 1;
    }
    // The header goes first with no checksum and again at the end with it.
    if (plik.write(reinterpret_cast<const char*>(&n), sizeof n) != sizeof n)
        return false;
    // Made after the header was written directly to plik, so its sum starts with the folder path.
    Pisarz p(plik);
    p.Pisz(folder.constData(), folder.size());
    p.Wyrownaj();
    for (const WidokWpisu& w : wpisy) {
        const qint64 stan[3] = {w.Stan.Rozmiar, w.Stan.Zmiana, w.Stan.Status};
        p.Pisz(stan, sizeof stan);
    }
    // Offsets are a leading 0 and then each key's end: "ab" and "cde" give 0, 2, 5.
    quint64 od = 0;
    p.Pisz(&od, 8);
    for (const WidokWpisu& w : wpisy) {
        od += w.Klucz.size();
        p.Pisz(&od, 8);
    }
    for (const WidokWpisu& w : wpisy)
        p.Pisz(w.Klucz.data(), w.Klucz.size());
    p.Wyrownaj();
    for (int s = 0; s < LiczbaSekcjiPamieci; ++s) {
        // Each section's offsets count from the start of its own block.
        od = 0;
        p.Pisz(&od, 8);
        for (const WidokWpisu& w : wpisy) {
            od += w.Teksty[s].size() + 1;
            p.Pisz(&od, 8);
        }
        for (const WidokWpisu& w : wpisy) {
            p.Pisz(w.Teksty[s].data(), w.Teksty[s].size());
            p.Pisz(&KoniecTekstu[s], 1);
        }
        p.Wyrownaj();
    }
    // Taken after the last padding, since any later byte would be missing from the sum.
    n.Suma = p.Suma();
    if (!p.Ok() || !plik.seek(0) ||
        plik.write(reinterpret_cast<const char*>(&n), sizeof n) != sizeof n)
        return false;
    // Every failure above returns before this commit, the step that completes the save.
    return plik.commit();
}
