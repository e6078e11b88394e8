#pragma once

#include <QString>

class QObject;

// Remembers which item key the preview and the editor show, so a repeated selection does
// not reload them.
class TZaladowane {
public:
    explicit TZaladowane(QObject* wlasciciel) : Wlasciciel(wlasciciel) {}

    void CzyscWPodgladzie() { WPodgladzie.clear(); }
    void CzyscWEdytorze() { WEdytorze.clear(); }
    void UstawWPodgladzie(const QString& s) { WPodgladzie = s; }
    void UstawWEdytorze(const QString& s) { WEdytorze = s; }
    void CzyscWszystko() {
        CzyscWPodgladzie();
        CzyscWEdytorze();
    }
    bool InnyWPodgladzie(const QString& s) const { return s != WPodgladzie; }
    bool InnyWEdytorze(const QString& s) const { return s != WEdytorze; }

    QObject* Wlasciciel;
    QString WPodgladzie;
    QString WEdytorze;
};
