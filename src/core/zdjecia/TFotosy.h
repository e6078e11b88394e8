#pragma once

#include "teksty/BladOperacji.h"
#include "zdjecia/TFoto.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The photos of the recipe in the editor: files named like the recipe, F + ".jpg" (number 0)
// and F + "_!picId!" + number + ".jpg", with the selected photo and the main photo. A view
// follows the signals; photo files are created, deleted and renamed at once.
class TFotosy : public QObject {
    Q_OBJECT

public:
    explicit TFotosy(QObject* rodzic = nullptr);
    ~TFotosy() override;

    const std::vector<std::unique_ptr<TFoto>>& Lista() const { return lista_; }
    // F of the loaded recipe: its file's full name without ".txt".
    QString Baza() const { return baza_; }
    // Position of the selected photo; -1 for none.
    int Wybrany() const { return wybrany_; }
    // Number of the main photo; -1 when the user chose none, -2 when not set.
    int GlownyId() const { return glownyId_; }

    // Loads the photos of F, sorted by number. With miniatury the thumbnails are decoded and
    // the main photo is selected. glowny: the main photo number from the recipe file.
    void Zaladuj(const QString& baza, bool miniatury, int glowny);
    void Wyczysc();
    // Appends a photo; a negative numer is taken from the file name. False when the name has
    // no number.
    bool DodajPlik(const QString& plik, int numer, bool miniatura);
    // Converts the picture into the next photo file and appends it.
    Wynik DodajObrazek(const QString& zrodlo);
    // Deletes the photo's file and its entry; a failure keeps the entry. A position outside
    // the list does nothing.
    Wynik Usun(int pozycja);
    Wynik UsunWszystkie();
    // Selects the photo at the position, clamped to the list; -1 selects nothing new.
    void Zaznacz(int pozycja);
    void ZaznaczFoto(TFoto* foto);
    // Makes the photo at the position the main one; a negative position clears it.
    void UstawGlowny(int pozycja);
    void UstawGlownyPierwszy();
    void UstawGlownyFoto(TFoto* foto);
    TFoto* ZnajdzId(int numer) const;
    int IndeksId(int numer) const;
    QString PlikId(int numer) const;
    // The file name for the next new photo; empty when no number is left above the largest.
    QString NastepnaNazwa() const;
    // "img" + number of the selected photo, marked when it is the main one; empty for none.
    QString Podpis() const;
    int Ilosc() const { return static_cast<int>(lista_.size()); }
    bool CzyWybrane(const TFoto& foto) const { return foto.Pozycja == wybrany_; }
    bool CzyGlowne(const TFoto& foto) const { return foto.Id == glownyId_; }
    void Sortuj();
    void Przenumeruj();

Q_SIGNALS:
    // The whole list changed (loaded, emptied, reordered): rebuild every box.
    void ListaZmieniona();
    void FotoDodane(int pozycja);
    // The photo left the list; the ones below moved up by one.
    void FotoUsuniete(int pozycja);
    void WybranyZmieniony(int poprzedni, int biezacy);
    void GlownyZmieniony(int poprzedniId, int biezacyId);
    // Show this photo large with the caption; an empty file name shows the placeholder.
    void PokazZdjecie(const QString& plik, const QString& podpis);

private:
    void UsunWpisy();
    // The number in a name made by NastepnaNazwa.
    int NumerNastepnego(const QString& plik) const;
    void UstawGlownyId(int id);

    std::vector<std::unique_ptr<TFoto>> lista_;
    QString baza_;
    int wybrany_ = -1;
    int glownyId_ = -2;
};
