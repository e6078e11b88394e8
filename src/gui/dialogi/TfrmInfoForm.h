#pragma once

#include <QWidget>

class QLabel;
class TGradientPanel;

// The small notice window that stays up while a long synchronous job runs. It has no
// buttons; the job takes it down when it ends.
class TfrmInfoForm : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInfoForm(QWidget* owner = nullptr);

    // Creates the notice over the owner, shows it without waiting and paints it at once.
    // The caller deletes it when its job ends, whether or not the job failed.
    static TfrmInfoForm* Pokaz(QWidget* owner, const QString& caption, const QString& text);

private:
    TGradientPanel* pnlTlo;
    QLabel* imgIkona;
    QLabel* lbMsg;
    TGradientPanel* pnlDol;
};
