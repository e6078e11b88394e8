#pragma once

#include "przepisy/OdciskPliku.h"
#include "przepisy/RecipeData.h"
#include "teksty/BladOperacji.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TFotosy;
class TZaladowane;

// The five text fields of the editor.
enum class PoleEdytora { Skladniki, Tresc, Zrodlo, IlePorcji, IleKalorii };

// The recipe in the editor: its key, what the file held, what the editor holds now, the
// modified flag and the photo list, with the rules of opening, saving and cancelling. The
// editor panel shows it and feeds edits back; failures come back to the caller, and the
// questions (leaving unsaved edits, deleting a photo) are the gui's.
class SesjaPrzepisu : public QObject {
    Q_OBJECT

public:
    explicit SesjaPrzepisu(QObject* rodzic = nullptr);
    ~SesjaPrzepisu() override;

    // Read-only mode: nothing is ever marked modified or saved.
    bool TylkoOdczyt = false;
    // Old-format files get the bullet "*" on their lines.
    bool DodawajGwiazdke = true;
    // The recipe folder of the open cookbook.
    QString Folder;
    // Keys last loaded and shown; not owned, may be null.
    TZaladowane* Zaladowane = nullptr;

    // Item key of the recipe in the editor; empty when none.
    const QString& SciezkaPrzepisu() const { return sciezka_; }
    // Folder part of the key, with its trailing separator.
    const QString& KatalogPrzepisu() const { return katalog_; }
    bool Zaladowany() const { return !sciezka_.isEmpty(); }
    bool Zmieniony() const { return zmieniony_; }
    // Save and cancel make sense: a loaded recipe with edits.
    bool ZmianyDoZapisu() const { return zmieniony_ && Zaladowany(); }
    // What the editor holds now.
    const RecipeData& Dane() const { return dane_; }
    int PoziomCeny() const { return dane_.PoziomCeny; }
    int PoziomCzasu() const { return dane_.PoziomCzasu; }
    TFotosy& Fotosy() const { return *fotosy_; }
    // Whether the last opening wanted thumbnails (the editor) or only the file names.
    bool Miniatury() const { return miniatury_; }
    // The recipe's file, full path; empty when none is loaded.
    QString PlikPrzepisu() const;

    // The recipe's file on disk compared with what was read or last saved.
    enum class StanPliku {
        Zgodny,    // as read: a save may write
        Zmieniony, // another program wrote to it
        Usuniety,  // the file (or its folder) is gone
    };
    StanPliku SprawdzPlik() const;
    // What a save does when the file is no longer as read; the gui asks the user.
    enum class DecyzjaZapisu {
        Anuluj,        // nothing is written, the edits stay
        Nadpisz,       // the edits replace the file (a gone folder is made again)
        WczytajZDysku, // the edits are dropped, the file is read again
        ZapiszKopie,   // the edits go to a new recipe "Nazwa (kopia)" beside it
    };
    // Asked before a save would overwrite an outside change; without it nothing is written.
    std::function<DecyzjaZapisu(StanPliku)> PytajPrzedZapisem;
    // The file as it is now becomes the one the edits replace ("keep mine"): the next save
    // writes without asking, unless the file changes again.
    void PrzyjmijStanPliku();
    // Saves the edits as a new recipe "Nazwa (kopia)" in the recipe's folder (or, when that
    // is gone, in the nearest folder above that still exists) and opens it; nowyKlucz gets
    // its key.
    Wynik ZapiszKopie(QString* nowyKlucz = nullptr);
    // The photo files beside the recipe changed outside: the list is read again, keeping
    // the main photo and the selected one where they still exist.
    void OdswiezZdjecia();

    void UstawZmieniony(bool v);
    // An edit of a text field; marks the recipe modified.
    void ZmienPole(PoleEdytora pole, const QString& tekst);
    static QString Pole(const RecipeData& dane, PoleEdytora pole);
    // A level chosen in the menu, 0..2; ignored in read-only mode.
    void UstawPoziomCeny(int poziom);
    void UstawPoziomCzasu(int poziom);

    enum class Otwarcie {
        Otwarty,
        NieOtwarty, // no such file or no access: no recipe in the editor
        Blad,       // the file could not be read; Blad says why
    };
    struct WynikOtwarcia {
        Otwarcie Stan = Otwarcie::Otwarty;
        Wynik Blad;
        bool operator==(Otwarcie stan) const { return Stan == stan; }
    };
    // Reads the recipe into the editor and loads its photos. Anything but success leaves
    // no recipe loaded, so a later save can never write over a file with another's text.
    WynikOtwarcia OtworzPrzepis(const QString& klucz, bool oznaczWczytany = true,
                                bool miniatury = true);
    // A new recipe: writes an empty recipe file for the key (no main photo chosen yet) and
    // opens it.
    Wynik UtworzPrzepis(const QString& klucz);
    // No recipe: fields empty, nothing to save.
    void ZamknijPrzepis();
    // Writes the editor's recipe to its file; a failure keeps the flag and the edits.
    Wynik ZapiszPrzepis();
    // Drops the edits: the file and the photo list are read again.
    Wynik AnulujZmiany();
    // A recipe or a category (relative path) was renamed or moved: the key and the photo
    // list follow it; the edits stay.
    void SciezkaZmieniona(const QString& stara, const QString& nowa);

    // Photo commands. The picture is converted into the next photo file; the first photo
    // becomes the main one and the new photo is shown.
    Wynik DodajObrazek(const QString& plik);
    // A selected photo of an editable recipe: deleting makes sense (the gui asks first).
    bool MoznaUsunacObrazek() const;
    // Deletes the selected photo's file at once; a failure when nothing was deleted.
    Wynik UsunObrazek();
    void UstawObrazekJakoGlowny();
    void WylaczObrazekGlowny();

Q_SIGNALS:
    // The whole recipe changed (opened, closed, cancelled): fill the fields from Dane.
    void PrzepisWczytany();
    // The modified flag or the loaded state changed.
    void StanZmieniony();
    void PoziomyZmienione();
    // Show this photo large with its caption; an empty name shows the placeholder.
    void PokazZdjecie(const QString& plik, const QString& podpis);
    // The edits were saved as a new recipe, now open in the editor.
    void ZapisanoKopie(const QString& klucz);
    // A recipe or category (relative path) was renamed or moved in the program, whether it
    // is the one open or not: whoever keeps item keys follows it.
    void SciezkaPrzeniesiona(const QString& stara, const QString& nowa);

private:
    QString FolderPrzepisow() const;
    QString Baza(const QString& klucz) const;
    void UstawSciezke(const QString& klucz);
    void WczytajZdjecia(bool miniatury, int glowny);
    Wynik Zapisz(bool odtworzFolder);

    QString sciezka_;
    QString katalog_;
    RecipeData dane_;
    bool zmieniony_ = false;
    bool miniatury_ = true;
    OdciskPliku odcisk_;
    std::unique_ptr<TFotosy> fotosy_;
};
