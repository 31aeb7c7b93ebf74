/*
 * Builds the character tables of the keyboard sets at compile time and answers lookups in them.
 * The full keyboard is made from a pair of row strings and the reduced and name sets are derived
 * from it, so a change to those strings reaches them too; the numeric and hex grids come from rows
 * of their own. A lookup first finds the set's descriptor, which knows the row lengths, and then
 * reads the table with the same id. It is all constant data, so lookups share no changing state.
 */
#include "net/records/keycharsets.h"

#include "net/core/errorreport.h"

namespace {

struct sKeyCharSetsTable
{
    // Starts as all zeros, so a key that a builder does not write produces nothing in any
    // position.
    char mKeys[sCharSet::kMaxRows][sCharSet::kMaxKeysInRow][sCharSet::kPositionsPerKey] = {};
};

constexpr bool KeyCharSetsIsLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool KeyCharSetsIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr void KeyCharSetsSetKey(char* key, char p0, char p1, char p2, char p3)
{
    key[0] = p0;
    key[1] = p1;
    key[2] = p2;
    key[3] = p3;
}

// The full keyboard: the plain character of every key and, at the same place, its shifted one.
constexpr const char* kKeyCharSetsPlain[4] = {"`1234567890-=", "qwertyuiop[]/", "asdfghjkl;'", "zxcvbnm,.\\"};
constexpr const char* kKeyCharSetsShifted[4] = {"~!@#$%^&*()_+", "QWERTYUIOP{}?", "ASDFGHJKL:\"", "ZXCVBNM<>|"};

constexpr sKeyCharSetsTable KeyCharSetsMakeFull()
{
    sKeyCharSetsTable table;
    for (int row = 0; row < 4; ++row) {
        for (int key = 0; kKeyCharSetsPlain[row][key] != '\0'; ++key) {
            const char plain = kKeyCharSetsPlain[row][key];
            const char shifted = kKeyCharSetsShifted[row][key];
            // A letter has no upper legend, and Caps acts on it like Shift: the q key holds 0, q,
            // Q, Q. The other keys carry the shifted character as their legend and ignore Caps:
            // the 1 key holds !, 1, 1, !.
            if (KeyCharSetsIsLetter(plain))
                KeyCharSetsSetKey(table.mKeys[row][key], 0, plain, shifted, shifted);
            else
                KeyCharSetsSetKey(table.mKeys[row][key], shifted, plain, plain, shifted);
        }
    }
    return table;
}

// The full keyboard without the tilde, the at sign and the backslash.
constexpr sKeyCharSetsTable KeyCharSetsMakeName()
{
    sKeyCharSetsTable table = KeyCharSetsMakeFull();
    // The indices are places in the row strings above: keys 0 and 2 of row 0, and key 9 of row 3,
    // the backslash. They must move when the strings change.
    KeyCharSetsSetKey(table.mKeys[0][0], 0, '`', 0, 0);
    KeyCharSetsSetKey(table.mKeys[0][2], 0, '2', '2', 0);
    KeyCharSetsSetKey(table.mKeys[3][9], '|', 0, 0, '|');
    return table;
}

// Digits (without their shifted characters) and letters; with `brackets` also the minus, equals
// and square-bracket keys with their shifted characters.
constexpr sKeyCharSetsTable KeyCharSetsMakeReduced(bool brackets)
{
    const sKeyCharSetsTable full = KeyCharSetsMakeFull();
    // Keys that are left out stay zero but keep their place, so the letters and digits sit at the
    // same row and key as on the full keyboard.
    sKeyCharSetsTable table;
    for (int row = 0; row < 4; ++row) {
        for (int key = 0; kKeyCharSetsPlain[row][key] != '\0'; ++key) {
            const char plain = kKeyCharSetsPlain[row][key];
            const bool bracketKey = plain == '-' || plain == '=' || plain == '[' || plain == ']';
            if (KeyCharSetsIsDigit(plain))
                KeyCharSetsSetKey(table.mKeys[row][key], 0, plain, plain, 0);
            else if (KeyCharSetsIsLetter(plain) || (brackets && bracketKey))
                for (int position = 0; position < sCharSet::kPositionsPerKey; ++position)
                    table.mKeys[row][key][position] = full.mKeys[row][key][position];
        }
    }
    return table;
}

// A grid of digits and capital hex letters: digits in positions 1 and 2, letters in 1 to 3.
constexpr sKeyCharSetsTable KeyCharSetsMakeGrid(const char* const* rows, int numberOfRows)
{
    sKeyCharSetsTable table;
    for (int row = 0; row < numberOfRows; ++row) {
        for (int key = 0; rows[row][key] != '\0'; ++key) {
            const char c = rows[row][key];
            KeyCharSetsSetKey(table.mKeys[row][key], 0, c, c, KeyCharSetsIsDigit(c) ? 0 : c);
        }
    }
    return table;
}

constexpr const char* kKeyCharSetsNumericRows[2] = {"01234", "56789"};
constexpr const char* kKeyCharSetsHexRows[4] = {"0123", "4567", "89AB", "CDEF"};

// Indexed by eCharSet, as is kKeyCharSetsSets below: the order of both must follow the values of
// the enum.
constexpr sKeyCharSetsTable kKeyCharSetsTables[sCharSet::kNumberOfCharSets] = {
    KeyCharSetsMakeFull(),
    KeyCharSetsMakeReduced(true),
    KeyCharSetsMakeReduced(false),
    KeyCharSetsMakeName(),
    KeyCharSetsMakeGrid(kKeyCharSetsNumericRows, 2),
    KeyCharSetsMakeGrid(kKeyCharSetsHexRows, 4),
};

// Must match the lengths of the row strings, because GetChar takes these numbers as the limit of
// each row.
constexpr UBYTE kKeyCharSetsKeyboardRows[4] = {13, 13, 11, 10};
constexpr UBYTE kKeyCharSetsNumericRowLengths[2] = {5, 5};
constexpr UBYTE kKeyCharSetsHexRowLengths[4] = {4, 4, 4, 4};

constexpr sCharSet kKeyCharSetsSets[sCharSet::kNumberOfCharSets] = {
    sCharSet(CHARSET_FULL, 4, kKeyCharSetsKeyboardRows),
    sCharSet(CHARSET_BRACKETS, 4, kKeyCharSetsKeyboardRows),
    sCharSet(CHARSET_ALPHANUMERIC, 4, kKeyCharSetsKeyboardRows),
    sCharSet(CHARSET_NAME, 4, kKeyCharSetsKeyboardRows),
    sCharSet(CHARSET_NUMERIC, 2, kKeyCharSetsNumericRowLengths),
    sCharSet(CHARSET_HEX, 4, kKeyCharSetsHexRowLengths),
};

} // namespace

char sCharSet::GetChar(UBYTE row, UBYTE keyInRow, UBYTE position) const
{
    // The row is checked first because the next check uses it to index mKeysInRow. The numeric set
    // has two rows, so row 2 is already out of range there.
    if (row >= mNumberOfRows || row >= kMaxRows) {
        VX_REPORT_ERROR("GetChar Row out of range: %d", row);
        return 0;
    }
    if (keyInRow >= mKeysInRow[row] || keyInRow >= kMaxKeysInRow) {
        VX_REPORT_ERROR("GetChar ButtonInRow out of range: %d", keyInRow);
        return 0;
    }
    if (position >= kPositionsPerKey) {
        VX_REPORT_ERROR("GetChar CharPosition out of range: %d", position);
        return 0;
    }
    if (meCharSet < 0 || meCharSet >= kNumberOfCharSets) {
        VX_REPORT_ERROR("GetChar meCharSet out of range: %d", static_cast<int>(meCharSet));
        return 0;
    }
    return kKeyCharSetsTables[meCharSet].mKeys[row][keyInRow][position];
}

// The result is never null; it points into the constant table above and stays valid as long as the
// program runs.
const sCharSet* cKeyCharSets::GetCharSet(eCharSet charSet)
{
    if (charSet < 0 || charSet >= sCharSet::kNumberOfCharSets) {
        VX_REPORT_ERROR("GetCharSet CharSet out of range: %d", static_cast<int>(charSet));
        return &kKeyCharSetsSets[CHARSET_ALPHANUMERIC];
    }
    return &kKeyCharSetsSets[charSet];
}

// With an unknown set the key is still looked up, in the alphanumeric set.
char cKeyCharSets::GetChar(eCharSet charSet, UBYTE row, UBYTE keyInRow, UBYTE position)
{
    return GetCharSet(charSet)->GetChar(row, keyInRow, position);
}
