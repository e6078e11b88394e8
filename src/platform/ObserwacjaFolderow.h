#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Watches folders for every change the system can tell about: entries added, removed or
// renamed, and files inside written to or with their attributes changed (a file written in
// place by an editor that does not replace it included). Reports come through the event
// loop of the thread the object lives in.
class ObserwacjaFolderow : public QObject {
    Q_OBJECT
public:
    // What happened to an entry; flags.
    enum Rodzaj {
        Wpis = 1,      // added, removed or renamed
        Zapis = 2,     // written to, or its attributes or times changed
        Podfolder = 4, // the entry is a folder
    };

    explicit ObserwacjaFolderow(QObject* rodzic = nullptr);
    ~ObserwacjaFolderow() override;
    ObserwacjaFolderow(const ObserwacjaFolderow&) = delete;
    ObserwacjaFolderow& operator=(const ObserwacjaFolderow&) = delete;

    // Starts watching a folder (a full path, as later reports name it). False when the
    // system refused (past its limit of watches) or the folder cannot be watched (gone).
    bool Dodaj(const QString& folder);
    void Usun(const QString& folder);
    bool Obserwuje(const QString& folder) const;
    int Liczba() const;

Q_SIGNALS:
    // An entry of folder changed (rodzaj: Rodzaj flags). An empty nazwa: the folder as a
    // whole, anything in it may have changed, or the folder itself went or moved (its
    // watch may then be over: Obserwuje tells).
    void Zmiana(const QString& folder, const QString& nazwa, int rodzaj);
    // The system dropped reports: any watched folder may have changed.
    void Przepelnienie();

private:
    struct Dane;
    std::unique_ptr<Dane> d_;
};
