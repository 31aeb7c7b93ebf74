/*
 * Checks typed text against a list of allowed characters that the constructor gathers once from a
 * keyboard character set. Later checks need only that list and the current maximum length.
 */
#include "net/records/charsetvalidator.h"

cCharSetValidator::cCharSetValidator(eCharSet charSet, int maxLength, QObject* parent)
    : QValidator(parent)
    , mMaxLength(maxLength)
    , mAllowedCharacters(QStringLiteral(" "))
{
    const sCharSet* set = cKeyCharSets::GetCharSet(charSet);
    for (UBYTE row = 0; row < set->mNumberOfRows; ++row) {
        for (UBYTE key = 0; key < set->mKeysInRow[row]; ++key) {
            for (UBYTE position = 0; position < sCharSet::kPositionsPerKey; ++position) {
                const char c = set->GetChar(row, key, position);
                const QChar character = QChar::fromLatin1(c);
                // A 0 marks a position without a character; the second test keeps repeated
                // characters out.
                if (c != 0 && !mAllowedCharacters.contains(character))
                    mAllowedCharacters.append(character);
            }
        }
    }
}

QValidator::State cCharSetValidator::validate(QString& input, int& /*pos*/) const
{
    if (input.size() > mMaxLength)
        return Invalid;
    // Intermediate lets a field be cleared while typing, yet IsAcceptable still refuses empty
    // text.
    if (input.isEmpty())
        return Intermediate;
    for (const QChar character : input) {
        if (!mAllowedCharacters.contains(character))
            return Invalid;
    }
    return Acceptable;
}

bool cCharSetValidator::IsAcceptable(const QString& text) const
{
    // validate takes a non-const reference, hence the copy.
    QString copy = text;
    int pos = 0;
    return validate(copy, pos) == Acceptable;
}
