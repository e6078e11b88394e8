#include "html/TDruk.h"

#include "CzytaniePliku.h"
#include "html/ZnacznikiTekstu.h"
#include "przepisy/CzytnikWierszy.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"
#include "przepisy/PrzenoszeniePlikow.h"
#include "teksty/BladOperacji.h"
#include "teksty/Formatuj.h"
#include "teksty/Komunikaty.h"
#include "teksty/TPhraseList.h"
#include "teksty/TekstPomocniczy.h"
#include "ustawienia/FolderyDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        szablon = QStringLiteral("Nie udało się zapisać kopii obrazka: %s");
    return Formatuj(szablon, {opis});
}

} // namespace

TDruk::TDruk() = default;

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
    wyjscie_ = &wyjscie;
    return ZaczynajDokument();
}

bool TDruk::ZaczynajDokument() {
    otwarty_ = true;
    bufor_.resize(0);
    bufor_.reserve(RozmiarPorcji + 64 * 1024);
    zdjecia_.Wyczysc();
    katalog_.reset();
    skopiowane_.clear();
    kopie_.clear();
    utworzylFolder_ = false;
    const QString styl = RodzajStylu == 1 ? StylPodgladu : StylDruku;
    return Dopisz(NaglowekDokumentu(WczytajStyl(FolderStylow + styl + QStringLiteral(".css"))));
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
    return !bledny_;
}

void TDruk::Porzuc() {
    if (plik_)
        plik_->cancelWriting();
    plik_.reset();
    wyjscie_ = nullptr;
    bufor_.clear();
    otwarty_ = false;
    for (const QString& kopia : kopie_)
        QFile::remove(kopia);
    if (utworzylFolder_)
        QDir().rmdir(FolderObrazkow);
    kopie_.clear();
    skopiowane_.clear();
}

void TDruk::ZglosBlad() {
    if (plik_)
        plik_->cancelWriting();
    if (bledny_)
        return;
    bledny_ = true;
    Komunikat(rkBlad, QStringLiteral("Błąd podczas zapisu pliku!"), QStringLiteral("Błąd"));
}

void TDruk::ZapiszWezel(const DrzewoPrzepisow& drzewo, int wezel, bool rekurencyjnie) {
    const int rodzic = drzewo.Rodzic(wezel);
    QString folder = FolderPrzepisow;
    if (rodzic != DrzewoPrzepisow::Korzen)
        folder += drzewo.SciezkaWezla(rodzic, Separator) + Separator;
    ZapiszGalaz(drzewo, wezel, folder, rekurencyjnie);
}

void TDruk::ZapiszGalaz(const DrzewoPrzepisow& drzewo, int wezel, const QString& folder,
                        bool rekurencyjnie) {
    if (bledny_ || !otwarty_)
        return;
    const QString& nazwa = drzewo.Tekst(wezel);
    if (drzewo.Rodzaj(wezel) == WezelKategoria) {
        Dopisz(WierszKategorii(nazwa));
    } else {
        Dopisz(WierszPrzepisu(nazwa, WczytajDane(folder, nazwa + QStringLiteral(".txt")),
                              zdjecia_.Zdjecia(folder, nazwa)));
    }
    if (!rekurencyjnie)
        return;
    const QString podfolder = folder + nazwa + Separator;
    for (int dziecko : drzewo.Dzieci(wezel))
        ZapiszGalaz(drzewo, dziecko, podfolder, true);
}

RecipeData TDruk::WczytajDane(const QString& folder, const QString& plik) {
    // Read as the recipe reader reads a file, with one open and read for the whole file;
    // the recipes of one folder come one after another, so the folder stays open.
    if (!katalog_ || katalog_->Folder() != folder)
        katalog_ = std::make_unique<OtwartyKatalog>(folder);
    QByteArray bajty;
    if (!katalog_->CzytajPlik(plik, bajty))
        return {}; // not opened: an empty recipe, as the editor shows it
    CzytnikWierszy czytnik(std::move(bajty));
    if (RozpoznajFormat(czytnik) == 1)
        return WczytajPrzepisV2(czytnik);
    return WczytajPrzepisStary(czytnik, DodawajGwiazdke); // throws when it cannot be read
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
    return QStringLiteral("<div class=\"kat_naglowek\"></div><h1>") + nazwa +
           QStringLiteral("</h1><div class=\"kat_odstep\"></div>");
}

QString TDruk::WierszPrzepisu(const QString& nazwa, const RecipeData& dane,
                              const ZdjeciaPrzepisu& zdjecia) {
    // Appended piece by piece: a whole cookbook makes this line 100,000 times.
    QString w;
    w.reserve(512 + nazwa.size() + 2 * (dane.Skladniki.size() + dane.Tresc.size()));
    w += QStringLiteral("<div class=\"naglowek\"></div><h2>");
    w += nazwa;
    w += QStringLiteral("</h2>");
    const QString glowne = zdjecia.PlikGlowny(dane.GlownyId);
    if (!glowne.isEmpty()) {
        w += QStringLiteral("<img class=\"foto\" src=\"");
        w += ZrodloObrazka(glowne);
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
    w += QStringLiteral("</ul></div></div><div class=\"odstep\"></div>");
    return w;
}

QString TDruk::KonwertujTekst(const QString& tekst, const ZdjeciaPrzepisu& zdjecia) {
    return ::KonwertujTekst(tekst, [&](int numer) {
        const QString plik = zdjecia.PlikId(numer);
        if (plik.isEmpty() || !QFileInfo::exists(plik))
            return QString();
        return ElementFotoTresc(ZrodloObrazka(plik));
    });
}

QString TDruk::ZrodloObrazka(const QString& plik) {
    if (KopiujObrazki)
        return ZakodujAdres(KopiujObrazek(plik));
    const QString sciezka = QDir::fromNativeSeparators(QFileInfo(plik).absoluteFilePath());
    // "file://" and an absolute path: "/home/…" here, "/C:/…" on Windows.
    return QStringLiteral("file://") +
           (sciezka.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
           ZakodujAdres(sciezka);
}

QString TDruk::KopiujObrazek(const QString& plik) {
    const auto znany = skopiowane_.constFind(plik);
    if (znany != skopiowane_.constEnd())
        return *znany;
    const QString nazwa = QFileInfo(plik).fileName();
    QString folder = FolderObrazkow;
    if (!folder.endsWith(Separator) && !folder.endsWith(QLatin1Char('/')))
        folder += Separator;
    const QString cel = UnikalnaNazwaPliku(folder + nazwa);
    if (!QFileInfo(FolderObrazkow).isDir()) {
        if (!QDir().mkpath(FolderObrazkow))
            throw BladOperacji(
                BladKopiiObrazka(QStringLiteral("nie można utworzyć folderu ") + FolderObrazkow));
        utworzylFolder_ = true;
    }
    QFile zrodlo(plik);
    if (!zrodlo.copy(cel))
        throw BladOperacji(BladKopiiObrazka(zrodlo.errorString()));
    kopie_.append(cel);
    const QString wzgledna =
        QDir(FolderObrazkow).dirName() + QLatin1Char('/') + QFileInfo(cel).fileName();
    skopiowane_.insert(plik, wzgledna);
    return wzgledna;
}
