/*
 * Turns the settings text into a list of meals and back. Reading takes the text line by line and
 * uses the name lookup to drop repeats; writing puts the time last, where reading looks for it.
 */
#include "plan/PosilkiDnia.h"

#include <QRegularExpression>
#include <QStringList>

QString DomyslnePosilkiDnia() {
    return QString::fromUtf16(u"śniadanie 8:00\nobiad 13:00\nkolacja 19:00");
}

std::vector<PosilekDnia> CzytajPosilki(const QString& tekst) {
    static const QRegularExpression godzina(QStringLiteral("^(.*\\S)\\s+(\\d{1,2}):(\\d{2})$"));
    std::vector<PosilekDnia> wynik;
    for (const QString& surowy : tekst.split(QLatin1Char('\n'))) {
        const QString wiersz = surowy.trimmed();
        if (wiersz.isEmpty())
            continue;
        // Stands as it is when no valid time follows: "obiad 25:00" matches the pattern but gives
        // an invalid QTime, so the whole line is the name, at noon.
        PosilekDnia p{wiersz, QTime(12, 0)};
        const QRegularExpressionMatch m = godzina.match(wiersz);
        if (m.hasMatch()) {
            const QTime t(m.captured(2).toInt(), m.captured(3).toInt());
            if (t.isValid())
                p = {m.captured(1).trimmed(), t};
        }
        if (IndeksPosilku(wynik, p.Nazwa) < 0)
            wynik.push_back(p);
    }
    // Comparing with the default text keeps this from calling itself without end should that text
    // give no meals.
    if (wynik.empty() && tekst != DomyslnePosilkiDnia())
        return CzytajPosilki(DomyslnePosilkiDnia());
    return wynik;
}

QString ZapiszPosilki(const std::vector<PosilekDnia>& posilki) {
    QStringList wiersze;
    for (const PosilekDnia& p : posilki)
        wiersze << p.Nazwa + QLatin1Char(' ') + p.Godzina.toString(QStringLiteral("H:mm"));
    return wiersze.join(QLatin1Char('\n'));
}

int IndeksPosilku(const std::vector<PosilekDnia>& posilki, const QString& nazwa) {
    for (std::size_t i = 0; i < posilki.size(); ++i)
        if (posilki[i].Nazwa.compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
