#pragma once

#include <QString>

#include <exception>

// A failure that carries the text shown to the user.
class BladOperacji : public std::exception {
public:
    explicit BladOperacji(QString tekst) : tekst_(std::move(tekst)), utf8_(tekst_.toUtf8()) {}
    const QString& Tekst() const noexcept { return tekst_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString tekst_;
    QByteArray utf8_;
};
