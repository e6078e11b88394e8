/*
 * Switches the window between its usual layout and the page alone, keeping the flag, the saved
 * window state, the covered widgets and the Escape key in step. The actions and the reading mode
 * signal all end in Wlacz or Wylacz, which return at once when the state is already as asked.
 */
#include "czytanie/PelnyEkran.h"

#include "czytanie/ObslugaCzytania.h"

#include <QAction>
#include <QWidget>

PelnyEkran::PelnyEkran(QWidget& okno, ObslugaCzytania& czytanie, const QList<QWidget*>& ukryte)
    : QObject(&okno), okno_(okno), czytanie_(czytanie), ukryte_(ukryte) {
    setObjectName(QStringLiteral("PelnyEkran"));
    acPelnyEkran = new QAction(QString::fromUtf16(u"Przepis na pełnym ekranie"), &okno);
    acPelnyEkran->setObjectName(QStringLiteral("acPelnyEkran"));
    acPelnyEkran->setShortcut(QKeySequence(Qt::Key_F11));
    okno.addAction(acPelnyEkran);
    connect(acPelnyEkran, &QAction::triggered, this, [this] {
        if (wlaczony_)
            Wylacz();
        else
            Wlacz();
    });
    // Escape belongs to the full screen only while it is on.
    acZakonczPelnyEkran = new QAction(QString::fromUtf16(u"Zakończ pełny ekran"), &okno);
    acZakonczPelnyEkran->setObjectName(QStringLiteral("acZakonczPelnyEkran"));
    // Its key is set only then: even a disabled action's key would never reach a field.
    acZakonczPelnyEkran->setEnabled(false);
    okno.addAction(acZakonczPelnyEkran);
    connect(acZakonczPelnyEkran, &QAction::triggered, this, &PelnyEkran::Wylacz);
    connect(&czytanie_, &ObslugaCzytania::ZmienionoTryb, this, [this](bool czytanie) {
        if (!czytanie)
            Wylacz();
    });
}

void PelnyEkran::Wlacz() {
    if (wlaczony_)
        return;
    if (!czytanie_.Czytanie()) {
        czytanie_.UstawCzytanie(true);
        // Unsaved edits that could not be saved keep the editor.
        if (!czytanie_.Czytanie())
            return;
    }
    wlaczony_ = true;
    // Saved before the full screen flag is added, so a maximized window comes back maximized.
    stanPrzed_ = okno_.windowState();
    for (QWidget* w : ukryte_)
        w->hide();
    acZakonczPelnyEkran->setShortcut(QKeySequence(Qt::Key_Escape));
    acZakonczPelnyEkran->setEnabled(true);
    okno_.setWindowState(stanPrzed_ | Qt::WindowFullScreen);
}

void PelnyEkran::Wylacz() {
    if (!wlaczony_)
        return;
    // Cleared first, so a call that arrives while the window is being restored returns at once.
    wlaczony_ = false;
    acZakonczPelnyEkran->setEnabled(false);
    acZakonczPelnyEkran->setShortcut(QKeySequence());
    for (QWidget* w : ukryte_)
        w->show();
    // The flag is masked out because the window may have been full screen already when its state
    // was saved.
    okno_.setWindowState(stanPrzed_ & ~Qt::WindowFullScreen);
}
