#pragma once

#include "ustawienia/Ksiazka.h"

#include "pdf/DokumentKsiazki.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "teksty/BladOperacji.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;
class RenderowaniePdf;
class TDruk;

// A PDF of chosen branches, made in the background: the document is printed by the web
// engine; a book is printed again with the page numbers the first print gave its contents,
// until they hold. Then the outline, title and author are added and the file is put in
// place whole: until then an older file of that name stays as it was.
class TworzeniePdf : public QObject {
    Q_OBJECT
public:
    struct Zadanie {
        std::vector<int> Wezly;
        QString Plik;      // the PDF to write
        Ksiazka Zrodlo;    // the cookbook the recipes and the style come from
        QString StylDruku; // the print style's name
        bool DodawajGwiazdke = true;
        QString Autor;
        QDate Dzien = QDate::currentDate();
    };

    // The run works on its own copy of the tree: the window's may change meanwhile.
    TworzeniePdf(const DrzewoPrzepisow& drzewo, Zadanie zadanie, QObject* rodzic = nullptr);
    ~TworzeniePdf() override;

    void Rozpocznij();
    // Stops the run; nothing is written and Koniec gets Wynik::Niewykonany().
    void Przerwij();
    bool Trwa() const { return trwa_; }

    // Runs to the end in a local event loop (the command, benchmarks, tests).
    static Wynik Utworz(const DrzewoPrzepisow& drzewo, Zadanie zadanie);

    // The author written into the PDF: the user's login name, else the program's name.
    static QString AutorDomyslny();
    // The message for a PDF that could not be written: the file and the reason.
    static OpisBledu BladZapisuPdf(const QString& plik, const QString& powod);

Q_SIGNALS:
    // Each step's description ("Tworzenie PDF: …").
    void Postep(const QString& opis);
    // Once at the end: success, failure, or Wynik::Niewykonany() when stopped.
    void Koniec(const Wynik& wynik);

private:
    void Przebieg();
    void Wydrukowany(const QByteArray& pdf, const QString& blad);
    void Zapisz(const QByteArray& pdf, const QByteArray& dopisek);
    void Zakoncz(const Wynik& w);

    const DrzewoPrzepisow drzewo_;
    Zadanie zadanie_;
    DokumentKsiazki dokument_;
    std::unique_ptr<TDruk> druk_;
    std::unique_ptr<QTemporaryDir> folder_;
    RenderowaniePdf* silnik_;
    QHash<QByteArray, int> strony_;
    int przebieg_ = 0;
    bool trwa_ = false;
};
