#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>

// A folder held open so that many files in it are opened without walking the whole path
// each time. A folder that cannot be opened still works: its files are opened by path.
class FolderOtwarty {
public:
    explicit FolderOtwarty(const QString& sciezka);
    ~FolderOtwarty();
    FolderOtwarty(const FolderOtwarty&) = delete;
    FolderOtwarty& operator=(const FolderOtwarty&) = delete;

    // The folder's path, ending with a separator.
    const QString& Sciezka() const { return sciezka_; }

private:
    friend class PlikZwyklyDoOdczytu;
    QString sciezka_;
    int fd_ = -1;
};

// A regular file opened for reading. Anything else (a pipe, a device, a folder, a link to
// one of them) is refused at once, without waiting for a writer or reading endless data.
class PlikZwyklyDoOdczytu {
public:
    explicit PlikZwyklyDoOdczytu(const QString& sciezka);
    PlikZwyklyDoOdczytu(const FolderOtwarty& folder, const QString& nazwa);
    ~PlikZwyklyDoOdczytu();
    PlikZwyklyDoOdczytu(const PlikZwyklyDoOdczytu&) = delete;
    PlikZwyklyDoOdczytu& operator=(const PlikZwyklyDoOdczytu&) = delete;

    bool Otwarty() const;
    // The size when it was opened; 0 also for files that do not tell it in advance.
    qint64 Rozmiar() const { return rozmiar_; }
    // Appends at most ile bytes to bufor: the count appended, 0 at the end, -1 on an error.
    qint64 Czytaj(QByteArray& bufor, qint64 ile);
    // The whole file into tresc; false when it is not open, cannot be read or holds more
    // than najwiecej bytes.
    bool CzytajCalosc(QByteArray& tresc, qint64 najwiecej) {
        tresc.clear();
        if (!Otwarty() || rozmiar_ > najwiecej)
            return false;
        for (;;) {
            const qint64 n = Czytaj(tresc, std::min<qint64>(qMax<qint64>(rozmiar_, 8192) + 1,
                                                            najwiecej + 1 - tresc.size()));
            if (n < 0 || tresc.size() > najwiecej)
                return false;
            if (n == 0)
                return true;
        }
    }

private:
    void Otworz(int folder, const QByteArray& sciezka);

    qint64 rozmiar_ = 0;
#ifdef Q_OS_WIN
    struct Dane;
    Dane* d_ = nullptr;
#else
    int fd_ = -1;
#endif
};
