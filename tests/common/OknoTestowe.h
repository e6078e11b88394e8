#pragma once

// What the window tests share: the main window on a cookbook of their own, the tree as a
// person sees it, and a tree for reading mode. Header only: it needs the widgets, which the
// core tests do not link.

#include "czytanie/ZrodloWezlow.h"
#include "drzewo/ModelDrzewa.h"
#include "drzewo/WidokDrzewa.h"
#include "okno/TFormGlowny.h"
#include "przepisy/DrzewoPrzepisow.h"
#include "przepisy/PlikPrzepisu.h"

#include "FolderTestowy.h"
#include "KomunikatyTestowe.h"
#include "OknoProgramu.h"

#include <QApplication>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

// The cookbook the test's main window has open (the newest window when there are several).
inline const Ksiazka& KsiazkaOkna() {
    static const Ksiazka zadna;
    const TFormGlowny* ostatnie = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* o = qobject_cast<const TFormGlowny*>(w))
            ostatnie = o;
    return ostatnie ? ostatnie->BiezacaKsiazka() : zadna;
}

inline QByteArray PrzepisTestowy(const char16_t* skladniki, const char16_t* tresc) {
    RecipeData d;
    d.Skladniki = QString::fromUtf16(skladniki);
    d.Tresc = QString::fromUtf16(tresc);
    return TrescPlikuPrzepisu(d);
}

// The tree as the user sees it: "Zupy/" for a category, two blanks per level, "+" after an
// expanded category.
inline QString ObrazDrzewa(const WidokDrzewa* w, const QModelIndex& rodzic = {}, int poziom = 0) {
    const auto* m = static_cast<const ModelDrzewa*>(w->model());
    QString s;
    for (int i = 0; i < m->rowCount(rodzic); ++i) {
        const QModelIndex e = m->index(i, 0, rodzic);
        s += QString(poziom * 2, QLatin1Char(' ')) + e.data().toString();
        if (m->Drzewo().Rodzaj(m->Wezel(e)) == WezelKategoria)
            s += w->isExpanded(e) ? QStringLiteral("/+") : QStringLiteral("/");
        s += QLatin1Char('\n');
        s += ObrazDrzewa(w, e, poziom + 1);
    }
    return s;
}

// The tree window as reading mode sees it: the cookbook's tree and one selected node.
class DrzewoTestowe : public ZrodloWezlow {
public:
    const DrzewoPrzepisow& Drzewo() const override { return drzewo; }
    int WybranyWezel() const override { return wybrany; }
    DrzewoPrzepisow drzewo;
    int wybrany = -1;
};

// Four recipes in two categories, a folder below each; "łosoś" stands in a name, in the
// ingredients and, in capitals, in a method.
inline std::vector<std::pair<QString, QByteArray>> KsiazkaDoSzukania() {
    return {
        {QString::fromUtf16(u"Ryby/Łosoś z pieca.txt"), PrzepisTestowy(u"łosoś\r\ncytryna", u"Piec.")},
        {QString::fromUtf16(u"Ryby/Wędzone/Pstrąg.txt"),
         PrzepisTestowy(u"pstrąg", u"Podawać jak ŁOSOŚ.")},
        {QStringLiteral("Zupy/Krem/Dyniowy.txt"), PrzepisTestowy(u"dynia", u"Zmiksować.")},
        {QStringLiteral("Zupy/Barszcz.txt"), PrzepisTestowy(u"buraki", u"Gotować.")},
    };
}

// The tree of KsiazkaDoSzukania as ObrazDrzewa shows it, all folded.
inline QString ObrazKsiazkiDoSzukania() {
    return QString::fromUtf16(u"Ryby/\n  Wędzone/\n    Pstrąg\n  Łosoś z pieca\nZupy/\n  Krem/\n"
                              u"    Dyniowy\n  Barszcz\n");
}

// The main window on a temporary cookbook, with message boxes answered by the double.
// Given pliki (paths below the recipe folder, ".txt" included, and their contents), they
// are written and the window is shown at once. With dane (a folder below the test's root)
// the cookbook lies there and the window is told so, as by "--dane"; without, in the user's
// usual place. Made without files, there is no window yet: the test makes it (Utworz),
// writes its cookbook where the window put the folders (KsiazkaOkna()) and calls Pokaz.
struct OknoNaKsiazce {
    PlatformaTestowa platforma;
    KomunikatyTestowe komunikaty;
    OknoProgramu okno;
    bool Wystawione = false;

    explicit OknoNaKsiazce(const std::vector<std::pair<QString, QByteArray>>& pliki,
                           const QString& dane = QString()) {
        const QString przepisy =
            (dane.isEmpty() ? platforma.DaneUzytkownika.mid(platforma.Korzen().size()) +
                                  QStringLiteral("Tarvel Przepisy/")
                            : dane + QLatin1Char('/')) +
            QStringLiteral("Przepisy/");
        for (const auto& [klucz, tresc] : pliki)
            platforma.Zapisz(przepisy + klucz, tresc);
        Utworz(dane.isEmpty() ? QString() : platforma.Korzen() + dane);
        Pokaz();
    }
    OknoNaKsiazce() = default;
    // A new window in place of the one there was (the data folder stays).
    void Utworz(const QString& dane = QString()) {
        okno.reset();
        okno.Utworz(dane);
        Wystawione = false;
    }
    bool Pokaz() {
        okno->show();
        Wystawione = QTest::qWaitForWindowExposed(okno.get());
        return Wystawione;
    }
    // A control of the window by its name; a missing one is said in the test's output.
    template <typename T = QWidget> T* Znajdz(const char* nazwa) const {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w)
            qWarning("brak %s", nazwa);
        return w;
    }
    WidokDrzewa* Drzewo() const { return Znajdz<WidokDrzewa>("Drzewo"); }
};
