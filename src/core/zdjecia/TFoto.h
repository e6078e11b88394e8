#pragma once

#include <QImage>
#include <QString>

// One photo of the recipe in the editor, held by its TFotosy, which knows whether it is the
// selected and the main photo.
class TFoto {
public:
    explicit TFoto(int pozycja) : Pozycja(pozycja) {}

    int Id = 0;       // the photo number the user sees as "img" + Id
    QString Plik;     // full file name; empty when the thumbnail could not be built
    QImage Miniatura; // 128 x 100
    int Pozycja = 0;  // index in the owner's list

    // The photo's file on disk, kept also when its thumbnail failed, so that the photo can
    // still be deleted or renamed with its recipe.
    QString PlikNaDysku() const { return plikNaDysku_; }
    void UstawPlik(const QString& plik);

    // Decodes the photo at an eighth of its size into the thumbnail, labelled "img" + Id.
    // A photo that cannot be decoded keeps an empty Plik; false then.
    bool WczytajMiniature(const QString& plik);
    void UstawPozycje(int pozycja) { Pozycja = pozycja; }

private:
    QString plikNaDysku_;
};
