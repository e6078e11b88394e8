#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class TFotosy;

// One photo of the recipe in the editor, owned by its TFotosy.
class TFoto {
public:
    TFoto(TFotosy* wlasciciel, int pozycja);

    int Id = 0;       // the photo number the user sees as "img" + Id
    QString Plik;     // full file name; empty when the thumbnail could not be built
    QImage Miniatura; // 128 x 100
    int Pozycja = 0;  // index in the owner's list

    TFotosy* Wlasciciel() const { return wlasciciel_; }
    // The photo's file on disk, kept also when its thumbnail failed, so that the photo can
    // still be deleted or renamed with its recipe.
    QString PlikNaDysku() const { return plikNaDysku_; }
    void UstawPlik(const QString& plik);

    // Decodes the photo at an eighth of its size into the thumbnail, labelled "img" + Id.
    // A photo that cannot be decoded keeps an empty Plik; false then.
    bool WczytajMiniature(const QString& plik);
    void UstawPozycje(int pozycja) { Pozycja = pozycja; }
    // Where the thumbnail's box stands in the photo column.
    QPoint Polozenie() const;
    bool CzyWybrane() const;
    bool CzyGlowne() const;

private:
    TFotosy* wlasciciel_;
    QString plikNaDysku_;
};
