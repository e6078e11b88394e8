#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Edits the shop's aisles as the settings keep them: one a line, the aisle's name, a colon
// and the word beginnings that put an ingredient there.
class DialogDzialowSklepu : public QDialog {
    Q_OBJECT
public:
    explicit DialogDzialowSklepu(const QString& dzialy, QWidget* rodzic = nullptr);

    QString Dzialy() const;

    // The aisles after OK; nothing when cancelled.
    static std::optional<QString> Zapytaj(const QString& dzialy, QWidget* rodzic);

private:
    QLabel* LbDzialySklepu;
    QPlainTextEdit* EditDzialySklepu;
    QPushButton* BtnDomyslneDzialy;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
};
