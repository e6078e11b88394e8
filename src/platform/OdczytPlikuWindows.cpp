/*
 * Reads regular files through a QFile held behind d_. Both constructors build a full path and hand
 * it to Otworz, whose folder argument has no use here. The path travels as UTF-8 because the
 * shared declaration takes bytes, and it is decoded again before use.
 */
#include "OdczytPliku.h"

#include <QFile>
#include <QFileInfo>

// Windows has no pipes or devices among the files of a folder; a link is followed to what
// it names, and only a file is opened.
struct PlikZwyklyDoOdczytu::Dane {
    QFile Plik;
};

// Either separator is accepted as an ending, so a path such as C:/a/ does not get a second one.
FolderOtwarty::FolderOtwarty(const QString& sciezka)
    : sciezka_(sciezka.endsWith(QLatin1Char('/')) || sciezka.endsWith(QLatin1Char('\\'))
                   ? sciezka
                   : sciezka + QLatin1Char('\\')) {}

FolderOtwarty::~FolderOtwarty() = default;

PlikZwyklyDoOdczytu::PlikZwyklyDoOdczytu(const QString& sciezka) {
    Otworz(-1, sciezka.toUtf8());
}

PlikZwyklyDoOdczytu::PlikZwyklyDoOdczytu(const FolderOtwarty& folder, const QString& nazwa) {
    Otworz(-1, (folder.sciezka_ + nazwa).toUtf8());
}

void PlikZwyklyDoOdczytu::Otworz(int, const QByteArray& sciezkaUtf8) {
    const QString sciezka = QString::fromUtf8(sciezkaUtf8);
    const QFileInfo info(sciezka);
    if (!info.isFile())
        return;
    auto* d = new Dane;
    d->Plik.setFileName(sciezka);
    if (!d->Plik.open(QIODevice::ReadOnly)) {
        delete d;
        return;
    }
    // Set only after a successful open, so a null d_ is the one mark of a file that is not open.
    d_ = d;
    rozmiar_ = d_->Plik.size();
}

PlikZwyklyDoOdczytu::~PlikZwyklyDoOdczytu() {
    // Deleting Dane closes its QFile, and deleting null does nothing.
    delete d_;
}

bool PlikZwyklyDoOdczytu::Otwarty() const {
    return d_ != nullptr;
}

qint64 PlikZwyklyDoOdczytu::Czytaj(QByteArray& bufor, qint64 ile) {
    if (!d_ || ile <= 0)
        return d_ ? 0 : -1;
    const qsizetype bylo = bufor.size();
    bufor.resize(bylo + ile);
    const qint64 n = d_->Plik.read(bufor.data() + bylo, ile);
    bufor.resize(bylo + (n > 0 ? n : 0));
    return n;
}
