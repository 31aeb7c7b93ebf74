// The validator of the hex keyboard's byte list: comma-separated entries of one or two upper-case
// hex digits (only the last may have one), or "<VAR>" when the variable byte is allowed. It keeps
// the text canonical while the user types: upper case, commas after every pair and after each
// "<VAR>", no trailing comma, the cursor kept after the same digit.
#pragma once

#include "net/core/vxtypes.h"

#include <QValidator>

class cHexValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHexValidator(QObject* parent = nullptr);
    ~cHexValidator() override;

    void EnableVar() { mVarEnabled = true; }
    bool IsVarEnabled() const { return mVarEnabled; }
    void SetMaxBytes(UWORD maxBytes) { mMaxBytes = maxBytes; }
    UWORD GetMaxBytes() const { return mMaxBytes; }

    State validate(QString& text, int& cursor) const override;

private:
    State ValidatePlain(QString& text, int& cursor) const;
    State ValidateWithVar(QString& text, int& cursor) const;

    UWORD mMaxBytes = 0xFFFF;
    bool mVarEnabled = false;
};
