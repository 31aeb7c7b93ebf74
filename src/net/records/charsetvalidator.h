// A validator for typed names: it accepts texts of at most a maximum length made only of the
// characters that a keyboard character set can produce, and the space.
#pragma once

#include "net/records/keycharsets.h"

#include <QString>
#include <QValidator>

class cCharSetValidator : public QValidator
{
    Q_OBJECT

public:
    cCharSetValidator(eCharSet charSet, int maxLength, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    int GetMaxLength() const { return mMaxLength; }
    // The space, then every character of the set in key order, each once.
    const QString& GetAllowedCharacters() const { return mAllowedCharacters; }

    // Invalid when longer than the maximum length, Intermediate when empty, Acceptable when every
    // character is allowed (case-sensitive), Invalid otherwise.
    State validate(QString& input, int& pos) const override;
    bool IsAcceptable(const QString& text) const;

private:
    int mMaxLength;
    QString mAllowedCharacters;
};
