#pragma once

#include "teksty/BladOperacji.h"
#include "ustawienia/Ksiazka.h"

#include <QByteArray>
#include <QString>

// Where the user's data lives: the data root and its folders come as a Ksiazka value. Every
// folder path here ends with the native separator.

inline const char16_t* const NazwaPlikuKonfiguracjiFolderow = u"TarvelPrzepisyFolderCfg.kfg";

enum class RodzajFolderuSpecjalnego { DaneAplikacji };

// The system folder, ending with a separator; empty when the system cannot tell.
QString FolderSpecjalny(RodzajFolderuSpecjalnego rodzaj);
QString ZakonczUkosnikiem(const QString& sciezka);
// "$User" means the user's application-data folder; any other token is a folder path.
QString FolderUzytkownika(const QString& token, const QString& podfolder);
// True when a new file can be created in the folder. Throws BladOperacji when all 1000
// probe names are taken.
bool CzyFolderZapisywalny(const QString& folder);
// True when the folder exists or could be created (with missing parents) and is writable.
bool PrzygotujFolder(const QString& folder);
// The full path of the file that records a moved data root.
QString PlikKonfiguracjiFolderow();
// Reads the recorded data root into dane (the default place without one); a record that
// cannot be read leaves the default and is the failure.
Wynik WczytajKonfiguracjeFolderow(QString& dane);
// Records the data root; fails when the file could not be written or the path would not read
// back the same.
Wynik ZapiszKonfiguracjeFolderow(const QString& dane);
// The data root recorded in folder-config content, trimmed; empty when it names none. False,
// with the parser's text, when the content is not well-formed XML.
bool OdczytajKonfiguracjeFolderow(const QByteArray& xml, QString& folder, QString& blad);
// Folder-config content recording the folder, keeping the rest of the earlier content (empty
// for none). False, with the reason, when the earlier content is not XML or the folder
// would not read back the same.
bool UtworzKonfiguracjeFolderow(const QByteArray& poprzednia, const QString& folder,
                                QByteArray& wynik, QString& blad);
// The user's temporary folder + "Tarvel Przepisy" + "Print".
QString TymczasowyFolderWydruku();
// Resolves the recorded data root into ksiazka and creates its folders. Fails when no print
// folder can be written: the program has to end. Lesser troubles on the way come as notices.
Wynik UstalFoldery(Ksiazka& ksiazka);
// Creates the missing folders of the cookbook rooted at dane (not the root itself) and puts
// the result in ksiazka; the print folder falls back to the temporary one as above.
Wynik PrzygotujKsiazke(const QString& dane, Ksiazka& ksiazka);
// Fails, naming the folder, when the data root is missing or cannot be read, or holds a recipe
// folder that cannot be read: nothing of such a cookbook could be shown.
Wynik SprawdzFolderKsiazki(const QString& dane);
