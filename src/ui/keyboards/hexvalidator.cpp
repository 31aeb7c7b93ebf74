/*
 * Rewrites hexadecimal input while judging it: letters go to upper case and a comma follows each
 * full pair of digits. Both the plain path and the one that knows <VAR> strip the old commas,
 * regroup the text and move the cursor to stay behind the same character. Text and cursor are
 * changed even when the answer is Invalid.
 */
#include "ui/keyboards/hexvalidator.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool HexValidatorIsDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

void HexValidatorRemoveTrailingComma(QString& text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}

} // namespace

cHexValidator::cHexValidator(QObject* parent)
    : QValidator(parent)
{
}

cHexValidator::~cHexValidator() = default;

QValidator::State cHexValidator::validate(QString& text, int& cursor) const
{
    if (text.isEmpty())
        return Acceptable;
    return mVarEnabled ? ValidateWithVar(text, cursor) : ValidatePlain(text, cursor);
}

QValidator::State cHexValidator::ValidatePlain(QString& text, int& cursor) const
{
    text = text.toUpper();
    HexValidatorRemoveTrailingComma(text);
    // The cursor is remembered as the number of digits before it, which regrouping does not
    // change. "F04" with the cursor at 3 becomes "F0,4" with the cursor at 4.
    const int before = std::clamp(cursor, 0, static_cast<int>(text.size()));
    int digits = 0;
    for (int i = 0; i < before; ++i)
        digits += HexValidatorIsDigit(text.at(i)) ? 1 : 0;

    text.remove(QLatin1Char(','));
    const qsizetype length = text.size();
    // Steps over a pair and its new comma: "F0437E" gets commas at 2 and 5. Position 8 is then the
    // end, so no trailing comma appears.
    for (qsizetype position = 2; position < text.size(); position += 3)
        text.insert(position, QLatin1Char(','));

    if (digits > 0) {
        int seen = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (HexValidatorIsDigit(text.at(i)) && ++seen == digits) {
                cursor = i + 1;
                break;
            }
        }
    }
    // Counted without commas and rounded up, so five digits need room for three bytes.
    if (mMaxBytes < (length + 1) / 2)
        return Invalid;
    static const QRegularExpression kAcceptable(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}")));
    return kAcceptable.match(text).hasMatch() ? Acceptable : Invalid;
}

QValidator::State cHexValidator::ValidateWithVar(QString& text, int& cursor) const
{
    text = text.toUpper();
    HexValidatorRemoveTrailingComma(text);
    const int before = std::clamp(cursor, 0, static_cast<int>(text.size()));
    // From here the cursor counts characters without commas, matching the index of the loop below.
    cursor = before - static_cast<int>(text.left(before).count(QLatin1Char(',')));
    text.remove(QLatin1Char(','));

    QString out;
    out.reserve(text.size() * 2);
    int newCursor = cursor;
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        out.append(c);
        bool comma = false;
        if (HexValidatorIsDigit(c)) {
            comma = ++run == 2;
        } else {
            // The A of <VAR> counts as a digit, but the R after it clears the run, so no comma
            // splits the token.
            run = 0;
            comma = c == QLatin1Char('>');
        }
        if (comma) {
            out.append(QLatin1Char(','));
            run = 0;
            // Only commas placed after a character left of the cursor push it along.
            if (i < cursor)
                ++newCursor;
        }
    }
    // A pair or token at the end has just received a comma, which the acceptable pattern would
    // refuse.
    HexValidatorRemoveTrailingComma(out);
    text = out;
    // The comma just dropped may have been counted into the cursor.
    cursor = std::min(newCursor, static_cast<int>(text.size()));

    if (mMaxBytes < text.count(QLatin1Char(',')) + 1)
        return Invalid;
    static const QRegularExpression kAcceptable(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)")));
    // Lets a token be typed or erased one character at a time; such text stays in the edit but is
    // not acceptable.
    static const QRegularExpression kIntermediate(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:[0-9A-F,<VR>])*")));
    if (kAcceptable.match(text).hasMatch())
        return Acceptable;
    return kIntermediate.match(text).hasMatch() ? Intermediate : Invalid;
}
