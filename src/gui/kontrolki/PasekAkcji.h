#pragma once

#include <QList>
#include <QWidget>

class QAction;

// A toolbar of 28 x 28 icon buttons with hints that wraps onto further rows when the
// column is too narrow for all of them.
class PasekAkcji : public QWidget {
    Q_OBJECT
public:
    PasekAkcji(const QString& nazwa, const QList<QAction*>& akcje, QWidget* rodzic);
};
