#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class Hunspell;
class KodowanieSlownika;

// A Hunspell dictionary (the .aff and .dic pair of one language). Words go in and come out
// as QString; the dictionary's own encoding (its .aff names it with SET) is converted by the
// text codecs. Safe to use from several threads: one call runs at a time.
class SlownikHunspell {
public:
    ~SlownikHunspell();
    SlownikHunspell(const SlownikHunspell&) = delete;
    SlownikHunspell& operator=(const SlownikHunspell&) = delete;

    // Where dictionaries are looked for: the system's folders, then the folder of the
    // program (the place on Windows) and a "slowniki" folder beside it and in the
    // installation's shared files.
    static QStringList FolderySystemowe(const QString& folderProgramu);
    // The first folder holding jezyk + ".aff" and ".dic" that opens; nothing when none does.
    // A dictionary is read once per process (the Polish one takes a second and some 30 MB):
    // every window and every later call share it.
    static std::shared_ptr<const SlownikHunspell>
    Znajdz(const QStringList& foldery, const QString& jezyk = QStringLiteral("pl_PL"));
    // The pair aff and dic; nothing when either cannot be read or its encoding is unknown.
    static std::unique_ptr<SlownikHunspell> Otworz(const QString& aff, const QString& dic);

    // The encoding the .aff names ("ISO8859-2", "UTF-8").
    QString Kodowanie() const;
    // True when the dictionary knows the word (in the letter case it allows).
    bool Poprawne(const QString& slowo) const;
    // Hunspell's suggestions, best first.
    QStringList Propozycje(const QString& slowo) const;

private:
    SlownikHunspell(std::unique_ptr<Hunspell> hunspell, std::unique_ptr<KodowanieSlownika> kod);

    std::unique_ptr<Hunspell> hunspell_;
    std::unique_ptr<KodowanieSlownika> kod_;
    mutable std::mutex mutex_;
};
