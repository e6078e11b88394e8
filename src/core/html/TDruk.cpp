#include "html/TDruk.h"

#include "OdczytPliku.h"
#include "html/BezpieczneHtml.h"
#include "html/SpisKategorii.h"
#include "html/ZnacznikiTekstu.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "skalowanie/SkalowaniePrzepisu.h"
#include "teksty/BladOperacji.h"
#include "teksty/Formatuj.h"
#include "teksty/PowodBledu.h"
#include "teksty/TPhraseList.h"
#include "teksty/TekstPomocniczy.h"
#include "ustawienia/FolderyDanych.h"
#include "wymiana/ZapisJsonLd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <vector>

namespace {

const QChar Separator = QDir::separator();
const QString Crlf = QStringLiteral("\r\n");
// Written in pieces of this size, so an export of the whole cookbook never holds it all.
constexpr qsizetype RozmiarPorcji = 4 * 1024 * 1024;

// Characters that would end the path part of a URL or start an escape; the rest of the
// path stays as it is, blanks and Polish letters included.
QString ZakodujAdres(QString sciezka) {
    sciezka.replace(QLatin1Char('%'), QStringLiteral("%25"));
    sciezka.replace(QLatin1Char('#'), QStringLiteral("%23"));
    sciezka.replace(QLatin1Char('?'), QStringLiteral("%3F"));
    return sciezka;
}

// True when trimming the text (characters up to the blank) leaves nothing.
bool TylkoOdstepy(const QString& tekst) {
    for (QChar z : tekst)
        if (z.unicode() > 0x20)
            return false;
    return true;
}

QString SlowoKosztu(int poziom) {
    switch (poziom) {
    case 0:
        return QStringLiteral("niski");
    case 1:
        return QStringLiteral("średni");
    case 2:
        return QStringLiteral("wysoki");
    default:
        return {};
    }
}

QString SlowoCzasu(int poziom) {
    switch (poziom) {
    case 0:
        return QStringLiteral("szybko");
    case 1:
        return QStringLiteral("średnio");
    case 2:
        return QStringLiteral("długo");
    default:
        return {};
    }
}

QString BladKopiiObrazka(const QString& opis) {
    QString szablon = Fraza(QStringLiteral("err_during_save_pic_file"));
    if (szablon.isEmpty()) // the command runs without the phrase list
        szablon = QString::fromUtf16(u"Nie udało się zapisać kopii zdjęcia: %s");
    return Formatuj(szablon, {opis});
}

} // namespace

TDruk::TDruk(const Ksiazka& ksiazka) : ksiazka_(ksiazka) {}

TDruk::~TDruk() {
    if (otwarty_)
        Porzuc();
}

bool TDruk::Rozpocznij(const QString& plik) {
    if (otwarty_)
        Porzuc();
    NazwaPliku = plik;
    wyjscie_ = nullptr;
    plik_ = std::make_unique<QSaveFile>(plik);
    bledny_ = false;
    blad_ = {};
    // The builder collects pieces itself; the file's own buffer would only copy them again.
    if (!plik_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ZglosBlad();
        return false;
    }
    wyjscie_ = plik_.get();
    return ZaczynajDokument();
}

bool TDruk::Rozpocznij(QIODevice& wyjscie) {
    if (otwarty_)
        Porzuc();
    NazwaPliku.clear();
    plik_.reset();
    bledny_ = false;
    blad_ = {};
    wyjscie_ = &wyjscie;
    return ZaczynajDokument();
}

bool TDruk::ZaczynajDokument() {
    otwarty_ = true;
    bufor_.resize(0);
    bufor_.reserve(RozmiarPorcji + 64 * 1024);
    zdjecia_.Wyczysc();
    skopiowane_.clear();
    kopie_.clear();
    pominiete_.clear();
    utworzylFolder_ = false;
    obecne_.clear();
    obecneZnane_ = false;
    const QString styl = RodzajStylu == 1 ? StylPodgladu : StylDruku;
    return Dopisz(NaglowekDokumentu(WczytajStyl(ksiazka_.style + styl + QStringLiteral(".css"))));
}

bool TDruk::Dopisz(const QString& tekst) {
    if (bledny_ || !otwarty_)
        return false;
    // Encoded straight into the piece, without a text of its own per line.
    const qsizetype byl = bufor_.size();
    bufor_.resize(byl + koder_.requiredSpace(tekst.size()) + 2);
    char* koniec = koder_.appendToBuffer(bufor_.data() + byl, tekst);
    *koniec++ = '\r';
    *koniec++ = '\n';
    bufor_.resize(koniec - bufor_.data());
    return bufor_.size() < RozmiarPorcji || Wyslij();
}

bool TDruk::DopiszBajty(const QByteArray& wiersz) {
    if (bledny_ || !otwarty_)
        return false;
    bufor_ += wiersz;
    return bufor_.size() < RozmiarPorcji || Wyslij();
}

QString TDruk::WierszBezZdjec(const QString& nazwa, const RecipeData& dane,
                              const QString& kategoria) const {
    // No photo means no source to make and nothing to copy: the writer's state is not used.
    return const_cast<TDruk*>(this)->WierszPrzepisu(nazwa, dane, ZdjeciaDokumentu(), kategoria);
}

bool TDruk::Wyslij() {
    if (bufor_.isEmpty())
        return true;
    const bool zapisane = wyjscie_->write(bufor_) == bufor_.size();
    bufor_.resize(0); // keeps the memory for the next piece
    if (!zapisane)
        ZglosBlad();
    return zapisane;
}

bool TDruk::Zakoncz() {
    if (!otwarty_)
        return false;
    if (!bledny_ && Dopisz(QStringLiteral("</body></html>")) && Wyslij()) {
        if (plik_) {
            if (!plik_->commit())
                ZglosBlad();
        } else if (auto* f = qobject_cast<QFile*>(wyjscie_)) {
            if (!f->flush())
                ZglosBlad();
        }
    }
    otwarty_ = false;
    plik_.reset();
    wyjscie_ = nullptr;
    if (bledny_)
        UsunKopie(); // a document that failed leaves no photos of its own behind
    return !bledny_;
}

void TDruk::Porzuc() {
    if (plik_)
        plik_->cancelWriting();
    plik_.reset();
    wyjscie_ = nullptr;
    bufor_.clear();
    otwarty_ = false;
    UsunKopie();
}

void TDruk::UsunKopie() {
    for (const QString& kopia : kopie_)
        QFile::remove(kopia);
    if (utworzylFolder_)
        QDir().rmdir(FolderObrazkow);
    utworzylFolder_ = false;
    kopie_.clear();
    skopiowane_.clear();
}

void TDruk::ZglosBlad() {
    // The reason is read before the cancel, which would replace it.
    const QString systemu = plik_ ? plik_->errorString()
                                  : (wyjscie_ ? wyjscie_->errorString() : QString());
    if (plik_)
        plik_->cancelWriting();
    if (bledny_)
        return;
    bledny_ = true;
    blad_ = BladZapisu(NazwaPliku, PowodBleduZapisu(NazwaPliku, systemu));
}

OpisBledu TDruk::BladZapisu(const QString& plik, const QString& powod) {
    return OpisBledu::ZTekstu(QStringLiteral("Błąd podczas zapisu pliku!") +
                                  SzczegolyBledu(plik, powod),
                              QStringLiteral("Błąd"));
}

// One line of the document to be: a category, or a recipe with its content read.
struct TDruk::WpisDokumentu {
    QString Nazwa;
    QString Folder; // ends with a separator
    bool Przepis = false;
    RecipeData Dane;
    bool Zepsuty = false; // the file could not be read; Blad says why
    QString Blad;
    QByteArray Gotowy; // the line with CR LF, when it could be made ahead (no photos)
    QString Spis;      // a category's links to what it holds (the preview only)
};

// Consecutive recipes of one folder, read by one worker from the open folder.
struct TDruk::Paczka {
    std::size_t Od = 0;
    std::size_t Do = 0;
};

namespace {

// The category path of a recipe in the folder, "/" between levels.
QString KategoriaWpisu(const QString& folder, const QString& folderPrzepisow) {
    QString k = folder.mid(folderPrzepisow.size());
    k.chop(1);
    return QDir::fromNativeSeparators(k);
}

void ZbierzWpisy(const DrzewoPrzepisow& drzewo, int wezel, const QString& folder,
                 bool rekurencyjnie, std::vector<TDruk::WpisDokumentu>& wpisy) {
    TDruk::WpisDokumentu w;
    w.Nazwa = drzewo.Tekst(wezel);
    w.Folder = folder;
    w.Przepis = drzewo.Rodzaj(wezel) != WezelKategoria;
    wpisy.push_back(std::move(w));
    if (!rekurencyjnie)
        return;
    const QString podfolder = folder + drzewo.Tekst(wezel) + Separator;
    for (int dziecko : drzewo.Dzieci(wezel))
        ZbierzWpisy(drzewo, dziecko, podfolder, true, wpisy);
}

} // namespace

// Reads the recipes as the recipe reader reads a file, one open and read per file, and makes
// the lines of recipes without photos right away (those with photos wait for the writer,
// which copies photos in order).
void TDruk::WczytajPaczke(std::vector<WpisDokumentu>& wpisy, const Paczka& p) const {
    const FolderOtwarty katalog(wpisy[p.Od].Folder);
    KatalogZdjec zdjecia;
    QStringEncoder koder(QStringEncoder::Utf8);
    for (std::size_t i = p.Od; i < p.Do; ++i) {
        WpisDokumentu& w = wpisy[i];
        QByteArray bajty;
        // Only regular files of a sane size: a pipe or a link to a device named like a
        // recipe must neither block the export nor fill the memory.
        PlikZwyklyDoOdczytu plik(katalog, w.Nazwa + QStringLiteral(".txt"));
        if (plik.Otwarty() && plik.Rozmiar() > NajwiekszyPlikTekstowy) {
            w.Zepsuty = true;
            w.Blad = TekstZaDuzegoPliku(katalog.Sciezka() + w.Nazwa + QStringLiteral(".txt"),
                                        plik.Rozmiar());
            continue;
        }
        if (!plik.CzytajCalosc(bajty, NajwiekszyPlikTekstowy))
            continue; // not opened: an empty recipe, as the editor shows it
        WynikWczytania wczytany = WczytajPrzepisZBajtow(std::move(bajty), DodawajGwiazdke);
        if (!wczytany.Udany()) {
            w.Zepsuty = true;
            w.Blad = wczytany.Tekst;
            continue;
        }
        w.Dane = std::move(wczytany.Dane);
        if (!zdjecia.Zdjecia(w.Folder, w.Nazwa).Lista.empty())
            continue;
        // Without photos the line needs nothing of the writer's state.
        const QString wiersz = WierszBezZdjec(w.Nazwa, w.Dane, KategoriaWpisu(w.Folder, ksiazka_.przepisy));
        w.Gotowy.resize(koder.requiredSpace(wiersz.size()) + 2);
        char* koniec = koder.appendToBuffer(w.Gotowy.data(), wiersz);
        *koniec++ = '\r';
        *koniec++ = '\n';
        w.Gotowy.resize(koniec - w.Gotowy.data());
        w.Dane = RecipeData();
    }
}

namespace {

// Recipes read ahead on all cores, then written in order; a block bounds the memory.
constexpr std::size_t RozmiarBloku = 1024;

} // namespace

void TDruk::ZapiszWezel(const DrzewoPrzepisow& drzewo, int wezel, bool rekurencyjnie) {
    if (bledny_ || !otwarty_)
        return;
    const int rodzic = drzewo.Rodzic(wezel);
    QString folder = ksiazka_.przepisy;
    if (rodzic != DrzewoPrzepisow::Korzen)
        folder += drzewo.SciezkaWezla(rodzic, Separator) + Separator;
    std::vector<WpisDokumentu> wpisy;
    ZbierzWpisy(drzewo, wezel, folder, rekurencyjnie, wpisy);
    if (SpisKategorii && !wpisy.front().Przepis)
        wpisy.front().Spis = ::SpisKategorii(drzewo, wezel);

    for (std::size_t od = 0; od < wpisy.size(); od += RozmiarBloku) {
        const std::size_t koniec = std::min(wpisy.size(), od + RozmiarBloku);
        std::vector<Paczka> paczki;
        for (std::size_t i = od; i < koniec; ++i) {
            if (!wpisy[i].Przepis)
                continue;
            if (!paczki.empty() && paczki.back().Do == i &&
                wpisy[paczki.back().Od].Folder == wpisy[i].Folder)
                paczki.back().Do = i + 1;
            else
                paczki.push_back({i, i + 1});
        }
        if (paczki.size() == 1)
            WczytajPaczke(wpisy, paczki.front());
        else if (!paczki.empty())
            QtConcurrent::blockingMap(paczki,
                                      [this, &wpisy](const Paczka& p) { WczytajPaczke(wpisy, p); });

        for (std::size_t i = od; i < koniec; ++i) {
            WpisDokumentu& w = wpisy[i];
            if (!w.Przepis) {
                Dopisz(WierszKategorii(w.Nazwa) + w.Spis);
            } else {
                if (w.Zepsuty)
                    throw BladOperacji(w.Blad);
                if (!w.Gotowy.isEmpty())
                    DopiszBajty(w.Gotowy);
                else
                    Dopisz(WierszPrzepisu(w.Nazwa, w.Dane, zdjecia_.Zdjecia(w.Folder, w.Nazwa),
                                          KategoriaWpisu(w.Folder, ksiazka_.przepisy)));
                w.Dane = RecipeData();
                w.Gotowy = QByteArray();
            }
            if (bledny_)
                return;
        }
    }
}

QString TDruk::WczytajStyl(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bajty = f.readAll();
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    bajty.replace("\r", "");
    bajty.replace("\n", "");
    return QString::fromUtf8(bajty);
}

QString TDruk::NaglowekDokumentu(const QString& styl) {
    return QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />"
               "<meta name=\"Generator\" content=\"Tarvel Przepisy\"/>"
               "<title>Przepisy</title><style type=\"text/css\">") +
           styl + QStringLiteral("</style></head><body>");
}

QString TDruk::WierszKategorii(const QString& nazwa) {
    return QStringLiteral("<div class=\"kat_naglowek\"></div><h1>") + TekstHtml(nazwa) +
           QStringLiteral("</h1><div class=\"kat_odstep\"></div>");
}

QString TDruk::WierszPrzepisu(const QString& nazwa, const RecipeData& dane,
                              const ZdjeciaDokumentu& zdjecia, const QString& kategoria) {
    if (Skala) {
        WynikSkalowania skalowany = SkalujPrzepis(dane, *Skala);
        if (skalowany.Udany())
            return WierszPrzepisu(nazwa, skalowany.Dane, zdjecia, kategoria, skalowany.Opis);
    }
    return WierszPrzepisu(nazwa, dane, zdjecia, kategoria, QString());
}

QString TDruk::WierszPrzepisu(const QString& nazwa, const RecipeData& dane,
                              const ZdjeciaDokumentu& zdjecia, const QString& kategoria,
                              const QString& przeliczenie) {
    // Appended piece by piece: a whole cookbook makes this line 100,000 times.
    QString w;
    // The export's data block takes the texts once more, with a few dozen characters a line.
    w.reserve((KopiujObrazki ? 1024 : 512) + 2 * nazwa.size() +
              (KopiujObrazki ? 3 : 2) * (dane.Skladniki.size() + dane.Tresc.size()));
    w += QStringLiteral("<div class=\"naglowek\"></div><h2>");
    w += TekstHtml(nazwa);
    w += QStringLiteral("</h2>");
    if (!przeliczenie.isEmpty()) {
        w += QStringLiteral("<p class=\"przeliczenie\">");
        w += przeliczenie;
        w += QStringLiteral("</p>");
    }
    const QString glowne = zdjecia.PlikGlowny(dane.GlownyId);
    const QString zrodloGlownego = glowne.isEmpty() ? QString() : ZrodloObrazka(glowne);
    if (!zrodloGlownego.isEmpty()) {
        w += QStringLiteral("<img class=\"foto\" src=\"");
        w += zrodloGlownego;
        w += QStringLiteral("\" alt=\"\" />");
    }
    w += QStringLiteral("<div class=\"przepis\">");
    if (!dane.Skladniki.isEmpty()) {
        w += QStringLiteral("<div class=\"skladniki\">");
        if (!TylkoOdstepy(dane.Skladniki)) {
            w += QStringLiteral("<h3>Składniki</h3>");
            w += KonwertujTekst(dane.Skladniki, zdjecia);
        }
        w += QStringLiteral("</div>");
    }
    if (!dane.Tresc.isEmpty()) {
        w += QStringLiteral("<div class=\"tresc\">");
        if (!TylkoOdstepy(dane.Tresc)) {
            w += QStringLiteral("<h3>Przepis</h3>");
            w += KonwertujTekst(dane.Tresc, zdjecia);
        }
        w += QStringLiteral("</div>");
    }
    w += QStringLiteral("<div class=\"inne\"><ul><li><h4>Koszt składników:</h4>");
    w += SlowoKosztu(dane.PoziomCeny);
    w += QStringLiteral("</li><li><h4>Czas wykonania:</h4>");
    w += SlowoCzasu(dane.PoziomCzasu);
    w += QStringLiteral("</li>");
    const auto pozycja = [&w](const QString& etykieta, const QString& tekst) {
        const QString przyciety = Przytnij(tekst);
        if (przyciety.isEmpty())
            return;
        w += QStringLiteral("<li><h4>");
        w += etykieta;
        w += QStringLiteral("</h4>");
        w += przyciety;
        w += QStringLiteral("</li>");
    };
    pozycja(QStringLiteral("Liczba porcji:"), dane.IlePorcji);
    pozycja(QStringLiteral("Ilość kalorii:"), dane.IleKalorii);
    pozycja(QStringLiteral("Źródło/autor:"), dane.Zrodlo);
    w += QStringLiteral("</ul></div>");
    if (KopiujObrazki)
        DopiszElementJsonLd(w, nazwa, dane, kategoria,
                            glowne.isEmpty() ? QStringList() : QStringList{zrodloGlownego});
    w += QStringLiteral("</div><div class=\"odstep\"></div>");
    return w;
}

QString TDruk::KonwertujTekst(const QString& tekst, const ZdjeciaDokumentu& zdjecia) {
    return ::KonwertujTekst(tekst, [&](int numer) {
        const QString plik = zdjecia.PlikId(numer);
        if (plik.isEmpty() || !QFileInfo::exists(plik))
            return QString();
        const QString zrodlo = ZrodloObrazka(plik);
        return zrodlo.isEmpty() ? QString() : ElementFotoTresc(zrodlo);
    });
}

QString TDruk::ZrodloObrazka(const QString& plik) {
    if (AdresZdjecia)
        return AdresZdjecia(plik);
    if (KopiujObrazki)
        return WartoscAtrybutuHtml(ZakodujAdres(KopiujObrazek(plik)));
    const QString sciezka = QDir::fromNativeSeparators(QFileInfo(plik).absoluteFilePath());
    // "file://" and an absolute path: "/home/…" here, "/C:/…" on Windows.
    return QStringLiteral("file://") +
           (sciezka.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
           WartoscAtrybutuHtml(ZakodujAdres(sciezka));
}

QString TDruk::KopiujObrazek(const QString& plik) {
    const auto znany = skopiowane_.constFind(plik);
    if (znany != skopiowane_.constEnd())
        return *znany;
    // Only JPEG images of the cookbook itself go out: a photo that is a link to some other
    // file would carry that file's bytes into the export.
    QByteArray tresc;
    const QString powod = CzytajZdjecieDoKopii(plik, ksiazka_.przepisy, tresc);
    if (!powod.isEmpty()) {
        pominiete_.append(plik + QStringLiteral(": ") + powod);
        skopiowane_.insert(plik, QString());
        return {};
    }
    const QString nazwa = QFileInfo(plik).fileName();
    QString folder = FolderObrazkow;
    if (!folder.endsWith(Separator) && !folder.endsWith(QLatin1Char('/')))
        folder += Separator;
    // An export made again into the same place finds its photos there already.
    const QString obecna = TaSamaKopia(nazwa, tresc);
    if (!obecna.isEmpty()) {
        const QString wzgledna = QDir(FolderObrazkow).dirName() + QLatin1Char('/') + obecna;
        skopiowane_.insert(plik, wzgledna);
        return wzgledna;
    }
    const QString cel = UnikalnaNazwaPliku(folder + nazwa);
    if (!QFileInfo(FolderObrazkow).isDir()) {
        if (!QDir().mkpath(FolderObrazkow))
            throw BladOperacji(
                BladKopiiObrazka(QStringLiteral("nie można utworzyć folderu ") + FolderObrazkow));
        utworzylFolder_ = true;
    }
    QFile kopia(cel);
    if (!kopia.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw BladOperacji(BladKopiiObrazka(kopia.errorString()));
    kopie_.append(cel);
    if (kopia.write(tresc) != tresc.size() || !kopia.flush())
        throw BladOperacji(BladKopiiObrazka(kopia.errorString()));
    const QString wzgledna =
        QDir(FolderObrazkow).dirName() + QLatin1Char('/') + QFileInfo(cel).fileName();
    skopiowane_.insert(plik, wzgledna);
    return wzgledna;
}

QString TDruk::TaSamaKopia(const QString& nazwa, const QByteArray& tresc) {
    if (!obecneZnane_) {
        // Listed once a run: a large export would otherwise read the folder per photo.
        obecneZnane_ = true;
        const QFileInfoList pliki =
            QDir(FolderObrazkow).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo& f : pliki)
            obecne_[f.size()].append(f.fileName());
    }
    const auto kandydaci = obecne_.constFind(tresc.size());
    if (kandydaci == obecne_.constEnd())
        return {};
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka >= 0 ? nazwa.left(kropka) : nazwa;
    const QString rozszerzenie = kropka >= 0 ? nazwa.mid(kropka) : QString();
    for (const QString& kandydat : *kandydaci) {
        // The photo's own name, or the name with the suffix a taken name gets.
        const bool jegoNazwa =
            kandydat == nazwa || (kandydat.startsWith(rdzen) && kandydat.endsWith(rozszerzenie) &&
                                  kandydat.size() == nazwa.size() + 10);
        if (!jegoNazwa)
            continue;
        QFile f(FolderObrazkow + Separator + kandydat);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == tresc)
            return kandydat;
    }
    return {};
}
