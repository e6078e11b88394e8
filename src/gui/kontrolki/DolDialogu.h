#pragma once

class QPushButton;
class QWidget;
class TGradientPanel;

// The bottom bar of the program's dialogs: a 48 px gradient panel "pnlDol" with "OK" (the
// default button) and "Anuluj" at the right.
struct DolDialogu {
    TGradientPanel* Panel;
    QPushButton* OK;
    QPushButton* Anuluj;
};

// Makes the bar and lays the dialog out as its content over the bar, edge to edge. What the
// buttons do is the dialog's own business.
DolDialogu UtworzDolDialogu(QWidget* dialog, QWidget* tresc);
