#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole small file with as few system calls as the system allows (documents of the
// whole cookbook read every recipe file once). False when the file cannot be opened or read.
bool CzytajCalyPlik(const QString& plik, QByteArray& tresc);

// A folder kept open while its files are read one after another, so that each file is
// found from the folder instead of walking its whole path again.
class OtwartyKatalog {
public:
    // folder ends with a separator.
    explicit OtwartyKatalog(const QString& folder);
    ~OtwartyKatalog();
    OtwartyKatalog(const OtwartyKatalog&) = delete;
    OtwartyKatalog& operator=(const OtwartyKatalog&) = delete;

    const QString& Folder() const { return folder_; }
    // The whole file of this name in the folder; false when it cannot be opened or read.
    bool CzytajPlik(const QString& nazwa, QByteArray& tresc) const;

private:
    QString folder_;
    int uchwyt_ = -1;
};
