#pragma once

#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/SkanowanieDrzewa.h"
#include "ustawienia/Ksiazka.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// Exit codes of the command, as grep has them.
inline constexpr int KodZnaleziono = 0;
inline constexpr int KodNicNieZnaleziono = 1;
inline constexpr int KodBledu = 2;

// What every verb gets: its own arguments (the verb and --dane taken out) and the cookbook
// they work on.
struct ArgumentyPolecenia {
    QStringList Argumenty;
    ::Ksiazka Ksiazka;
};

// One verb of the command: its name, one line of help, the usage line, and what runs it
// (nullptr: the helper program "przepisy-<name>" runs it, see ProgramPomocniczy.h).
struct Polecenie {
    const char* Nazwa;
    const char* Opis;
    const char* Uzycie;
    int (*Uruchom)(const ArgumentyPolecenia&);
};

// The verbs, each in a file of its own.
int PolecenieDrzewo(const ArgumentyPolecenia& a);
int PolecenieHtml(const ArgumentyPolecenia& a);
int PolecenieEksport(const ArgumentyPolecenia& a);
int PolecenieSzukaj(const ArgumentyPolecenia& a);
int PolecenieSkaluj(const ArgumentyPolecenia& a);
int PolecenieImport(const ArgumentyPolecenia& a);
int PolecenieKroki(const ArgumentyPolecenia& a);
int PolecenieJsonLd(const ArgumentyPolecenia& a);
int PolecenieZakupy(const ArgumentyPolecenia& a);
int PoleceniePisownia(const ArgumentyPolecenia& a);
int PolecenieSerwuj(const ArgumentyPolecenia& a);
int PoleceniePdf(const ArgumentyPolecenia& a); // in the helper program przepisy-pdf
int PoleceniePlan(const ArgumentyPolecenia& a);

class ListaZakupow;
// What "zakupy" prints for the list, "plan zakupy" as well; werb names the verb in messages.
int WypiszListeZakupow(const Ksiazka& ksiazka, const ListaZakupow& lista, bool wedlugDzialow,
                       const char* werb);

// Writes UTF-8 text to standard output or standard error.
// The cookbook's tree, sorted with the names' keys kept from the last run (keys are made only
// for new names, and saved again when there were any).
WynikSkanu WczytajDrzewoPolecenia(DrzewoPrzepisow& drzewo, const Ksiazka& ksiazka);
void Wypisz(const QString& tekst);
void WypiszBlad(const QString& tekst);
