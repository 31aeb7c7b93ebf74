// The validator of one octet field of the IP keyboard: empty is Intermediate, 0 to 255 in at most
// three digits (leading zeros allowed) is Acceptable, anything else Invalid. It changes neither the
// text nor the cursor and keeps no state, so one instance serves all four fields.
#pragma once

#include <QValidator>

class cHostAddressValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHostAddressValidator(QObject* parent = nullptr);
    ~cHostAddressValidator() override;

    State validate(QString& text, int& cursor) const override;
};
