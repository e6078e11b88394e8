#pragma once

#include "html/ZdjeciaDokumentu.h"
#include "przepisy/RecipeData.h"
#include "skalowanie/ZadanieSkalowania.h"
#include "teksty/BladOperacji.h"
#include "ustawienia/Ksiazka.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrzewoPrzepisow;
class QIODevice;
class QSaveFile;

// Writes whole HTML documents from the recipe tree: a head carrying the chosen CSS style
// inline, one line per category or recipe, and a closing line; UTF-8 without a byte-order
// mark, lines ending with CR LF. Recipes are read from their files, so the editor and its
// unsaved edits are never touched. The document appears only when Zakoncz succeeds: until
// then an older file of that name stays as it was.
class TDruk {
public:
    // Recipes and photos come from the cookbook's recipe folder, styles from its style folder.
    explicit TDruk(const Ksiazka& ksiazka);
    ~TDruk();
    TDruk(const TDruk&) = delete;
    TDruk& operator=(const TDruk&) = delete;

    // Another cookbook for the next document.
    void UstawKsiazke(const Ksiazka& ksiazka) { ksiazka_ = ksiazka; }
    const Ksiazka& KsiazkaDruku() const { return ksiazka_; }

    QString StylDruku = QStringLiteral("Druk - Ksiazka (czarno-bialy)");
    QString StylPodgladu = QStringLiteral("Podglad - Ksiazka");
    // Full path of the folder that receives copied photos, no trailing separator.
    QString FolderObrazkow;
    QString NazwaPliku;
    // Copy photos into FolderObrazkow and link the copies relatively.
    bool KopiujObrazki = false;
    // 0: StylDruku; 1: StylPodgladu.
    int RodzajStylu = 0;
    // Old-format recipe files get a bullet on every line (the import option).
    bool DodawajGwiazdke = true;
    // Recipes written scaled as asked: their ingredients scaled and a line under the heading
    // ("Przeliczono ×1,5"). A recipe this cannot scale is written as it is. Empty: the
    // recipes as written.
    std::optional<ZadanieSkalowania> Skala;
    // The preview only: the first category written lists what it holds as links that
    // select them in the tree. Printed and exported documents never do.
    bool SpisKategorii = false;
    // Pages served to others: a photo's "src" (attribute-safe) made by whoever serves them,
    // in place of the file URL. Empty: the file URL, or the copy with KopiujObrazki.
    std::function<QString(const QString& plik)> AdresZdjecia;

    // Starts a document in the file and writes its head. False after the one message
    // "Błąd podczas zapisu pliku!"; the rest of the run then writes nothing.
    bool Rozpocznij(const QString& plik);
    // The same into an open device (standard output of the command).
    bool Rozpocznij(QIODevice& wyjscie);
    // Appends a line and CR LF.
    bool Dopisz(const QString& tekst);
    // Appends the closing line and puts the document in place. False after the message.
    bool Zakoncz();
    // Drops the unfinished document and the photos this run copied.
    void Porzuc();
    // True since a write of this run failed (the message has been shown).
    bool Bledny() const { return bledny_; }
    // What the user is told when the document could not be written: the one phrase, then
    // the file and why, when they are known.
    static OpisBledu BladZapisu(const QString& plik = {}, const QString& powod = {});
    // The failure of this run, with its file and the reason.
    const OpisBledu& Blad() const { return blad_; }
    // Photos an export left out (a link out of the recipe folder, not a regular file, not a
    // JPEG image): the file and why, one per entry.
    const QStringList& Pominiete() const { return pominiete_; }

    // Writes the node's line and, when recursive, those of every node below it in the
    // tree's order. Throws BladOperacji when a photo cannot be copied or a recipe file
    // cannot be read; the caller drops the document then.
    void ZapiszWezel(const DrzewoPrzepisow& drzewo, int wezel, bool rekurencyjnie);

    // The style file's lines joined without their line breaks; empty when it is missing.
    static QString WczytajStyl(const QString& sciezka);
    // The document's first line with the style text.
    static QString NaglowekDokumentu(const QString& styl);
    static QString WierszKategorii(const QString& nazwa);
    // A recipe's line from its content and photos. An export (KopiujObrazki) also carries
    // the recipe as schema.org JSON-LD, kategoria being its category path.
    QString WierszPrzepisu(const QString& nazwa, const RecipeData& dane,
                           const ZdjeciaDokumentu& zdjecia, const QString& kategoria = QString());
    // The same with the recipe's data as given and, when not empty, the line under the
    // heading that says how it was scaled.
    QString WierszPrzepisu(const QString& nazwa, const RecipeData& dane,
                           const ZdjeciaDokumentu& zdjecia, const QString& kategoria,
                           const QString& przeliczenie);

    // The markup of a recipe text as HTML, photo tags resolved from its photos.
    QString KonwertujTekst(const QString& tekst, const ZdjeciaDokumentu& zdjecia);
    // The "src" value of a photo: the file URL of its own file, or with KopiujObrazki the
    // copy's path relative to the document.
    QString ZrodloObrazka(const QString& plik);
    // Copies a photo into FolderObrazkow under a free name; returns "pic_files/" + its name,
    // or an empty text for a photo left out (see Pominiete). Throws BladOperacji with
    // "err_during_save_pic_file" when the copy fails.
    QString KopiujObrazek(const QString& plik);

    // A document line to be, and a run of recipes of one folder read together.
    struct WpisDokumentu;
    struct Paczka;

private:
    Ksiazka ksiazka_;
    bool ZaczynajDokument();
    bool Wyslij();
    bool DopiszBajty(const QByteArray& wiersz);
    QString WierszBezZdjec(const QString& nazwa, const RecipeData& dane,
                           const QString& kategoria) const;
    void WczytajPaczke(std::vector<WpisDokumentu>& wpisy, const Paczka& p) const;
    void ZglosBlad();
    void UsunKopie();
    // The name of a file already in FolderObrazkow with these bytes, made for this photo by
    // an earlier export; empty when there is none.
    QString TaSamaKopia(const QString& nazwa, const QByteArray& tresc);

    std::unique_ptr<QSaveFile> plik_;
    QIODevice* wyjscie_ = nullptr;
    QByteArray bufor_;
    QStringEncoder koder_{QStringEncoder::Utf8};
    bool bledny_ = false;
    OpisBledu blad_;
    bool otwarty_ = false;
    KatalogZdjec zdjecia_;
    // Photos copied in this run: source file to its "src", so a photo is copied once.
    QHash<QString, QString> skopiowane_;
    QStringList kopie_;
    QStringList pominiete_;
    bool utworzylFolder_ = false;
    // The files FolderObrazkow held when the run began, by size.
    QHash<qint64, QStringList> obecne_;
    bool obecneZnane_ = false;
};
