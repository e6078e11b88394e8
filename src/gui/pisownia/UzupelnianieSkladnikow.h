#pragma once

#include <QObject>

#include <vector>

class QCompleter;
class QPlainTextEdit;
class QStandardItemModel;

// Completion in the ingredients: while a word is typed, the cookbook's ingredient names and
// units that begin with it (letter case and Polish letters aside) are offered, the most used
// first. Nothing is put in unless the user picks an offer.
class UzupelnianieSkladnikow : public QObject {
    Q_OBJECT
public:
    UzupelnianieSkladnikow(QPlainTextEdit& pole, QObject* rodzic);

    // The words as the recipes write them, the most used first.
    void UstawSlowa(const std::vector<QString>& slowa);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PoZmianie();
    void Wstaw(const QString& slowo);
    // The letters typed before the cursor in the word being typed.
    QString Poczatek() const;

    QPlainTextEdit& pole_;
    QCompleter* uzupelniacz_;
    QStandardItemModel* model_;
};
