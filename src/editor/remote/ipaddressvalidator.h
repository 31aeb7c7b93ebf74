// Checks a typed IPv4 address: each dot-separated part (blanks trimmed) must be a number from 0
// to 255, and at least one part must be non-zero. The number of parts is not counted: the address
// field's input mask gives four.
#pragma once

#include <QValidator>

class QIntValidator;

class cIPAddressValidator : public QValidator
{
    Q_OBJECT
public:
    explicit cIPAddressValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    QIntValidator* mPartValidator;
};
