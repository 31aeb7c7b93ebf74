/*
 * Sorts each character into one of five shape classes and derives from them how high a text
 * reaches and how much room is free above it. Both functions share the classifier and the same
 * split of the size into thirds; nothing is kept between calls.
 */
#include "ui/utility/fontmanager.h"

namespace {

enum eFontManagerCharacterClass
{
    CHARACTER_CAPITAL,
    CHARACTER_ASCENDER,          // ascender letter, not a descender letter
    CHARACTER_ASCENDER_DESCENDER, // j
    CHARACTER_DESCENDER,
    CHARACTER_X_HEIGHT,
};

eFontManagerCharacterClass FontManagerClassOf(QChar character)
{
    const QString single(character);
    // Runs before the letter lists, so anything equal to its upper-case form, such as "7" or a
    // space, never reaches them.
    if (single == single.toUpper())
        return CHARACTER_CAPITAL;
    const bool ascender = QStringLiteral("bdfhijklt").contains(character);
    const bool descender = QStringLiteral("gjpqy").contains(character);
    if (ascender)
        return descender ? CHARACTER_ASCENDER_DESCENDER : CHARACTER_ASCENDER;
    return descender ? CHARACTER_DESCENDER : CHARACTER_X_HEIGHT;
}

} // namespace

cFontManager::cFontManager(QObject* parent)
    : QObject(parent)
{
}

UBYTE cFontManager::GetTextHeight(const QString& text, UBYTE size)
{
    const int third = size / 3;
    // Taking the remainder keeps xHeight + third equal to size whatever the rounding: size 20
    // gives 6 and 14, so g comes to 20 and j to 26.
    const int xHeight = size - third;
    int height = 0;
    for (const QChar character : text) {
        int characterHeight = xHeight;
        switch (FontManagerClassOf(character)) {
        case CHARACTER_CAPITAL:
        case CHARACTER_ASCENDER:
            characterHeight = size;
            break;
        case CHARACTER_ASCENDER_DESCENDER:
            characterHeight = size + third;
            break;
        case CHARACTER_DESCENDER:
            characterHeight = xHeight + third;
            break;
        case CHARACTER_X_HEIGHT:
            break;
        }
        height = qMax(height, characterHeight);
    }
    // Only j can exceed the range: size 200 gives 200 + 66 = 266, returned as 255 instead of
    // wrapping to 10.
    return static_cast<UBYTE>(qMin(height, 255));
}

UBYTE cFontManager::GetTextTopSpace(const QString& text, UBYTE size)
{
    const int third = size / 3;
    // Can only shrink in the loop, so a later x-height letter never raises a 0 back to the third.
    int space = size;
    for (const QChar character : text) {
        const eFontManagerCharacterClass characterClass = FontManagerClassOf(character);
        if (characterClass == CHARACTER_CAPITAL || characterClass == CHARACTER_ASCENDER
            || characterClass == CHARACTER_ASCENDER_DESCENDER)
            space = 0;
        else if (space > third)
            space = third;
    }
    return static_cast<UBYTE>(space);
}
