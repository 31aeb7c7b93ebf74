// The character sets of the on-screen keyboards. Each set is a grid of keys in rows; each key has
// four character positions (0 the upper legend or shifted character, 1 plain, 2 with Caps,
// 3 with Shift); a zero means the key produces nothing in that position.
#pragma once

#include "net/core/vxtypes.h"

enum eCharSet : int
{
    CHARSET_FULL = 0,         // the full text keyboard
    CHARSET_BRACKETS = 1,     // names: letters, digits, - _ = + [ ] { }
    CHARSET_ALPHANUMERIC = 2, // letters and digits
    CHARSET_NAME = 3,         // the full keyboard without the tilde, the at sign and the backslash
    CHARSET_NUMERIC = 4,      // digits
    CHARSET_HEX = 5,          // hexadecimal digits
};

struct sCharSet
{
    static constexpr int kNumberOfCharSets = 6;
    static constexpr int kMaxRows = 4;
    static constexpr int kMaxKeysInRow = 13;
    static constexpr int kPositionsPerKey = 4;

    constexpr sCharSet(eCharSet charSet, UBYTE numberOfRows, const UBYTE* keysInRow)
        : meCharSet(charSet)
        , mNumberOfRows(numberOfRows)
        , mKeysInRow(keysInRow)
    {
    }

    // The character of a key, or 0 after a report when an argument is out of range.
    char GetChar(UBYTE row, UBYTE keyInRow, UBYTE position) const;

    eCharSet meCharSet;
    UBYTE mNumberOfRows;
    const UBYTE* mKeysInRow; // one entry per row
};

class cKeyCharSets
{
public:
    // The set of an id; an id outside 0 to 5 is reported and gives the alphanumeric set.
    static const sCharSet* GetCharSet(eCharSet charSet);
    static char GetChar(eCharSet charSet, UBYTE row, UBYTE keyInRow, UBYTE position);
};
