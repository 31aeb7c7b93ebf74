// One preset library in memory: its key and its rows. Row i holds the state bytes of the i-th
// object that answered when the library was stored, exactly as the object handed them out; rows
// may differ in length. A library holds at most 255 rows (row indexes and counts travel as bytes).
//
// In the library file a library is a section: the line "[Library]", the name, the type, one line
// per row (each byte in lower-case hexadecimal without leading zeros, each followed by a comma)
// and an empty line that ends the section. Serialise and Deserialise handle the lines after
// "[Library]".
#pragma once

#include "console/libraries/librarykey.h"

#include <QList>
#include <QString>

class QTextStream;

using tLibraryRow = QList<UBYTE>;
using tLibraryRows = QList<tLibraryRow>;

inline constexpr int kMaxLibraryRows = 255;
// A row is an object's state as one message payload held it: at most this many bytes.
inline constexpr int kMaxLibraryRowBytes = 0xFFFF;
inline const QString LIBRARY_SECTION_MARKER = QStringLiteral("[Library]");

// Whether a name or type can stand in a key that peers exchange and a line of the library file:
// not empty, no NUL, printable as every name (IsPrintableName). Names read from library files and
// names received from peers are held to this one rule, so that the editor and its unit keep the
// same libraries.
bool IsLibraryKeyText(const QString& text);
// The text for a report: each character that is not printable written as \xHH.
QByteArray PrintableKeyText(const QString& text);

struct sLibrary
{
    explicit sLibrary(const sLibraryKey& key)
        : mKey(key)
    {
    }
    sLibrary(const QString& name, eLibraryLocation location, const QString& type)
        : mKey(name, location, type)
    {
    }

    bool operator==(const sLibrary& other) const = default;

    // Writes the name, the type and the rows, each followed by a line end.
    bool Serialise(QTextStream& stream) const;
    // The longest row line: every byte as two digits and a comma.
    static constexpr qsizetype kMaxRowLineLength = 3 * kMaxLibraryRowBytes;

    // Reads a section from the line after "[Library]": the name, the type (the location stays as
    // it is; both are cut to the key's lengths) and rows up to the empty line that ends the
    // section (or the end of the text). Rows beyond kMaxLibraryRows are dropped and counted in
    // `droppedRows`. False when a row holds an entry that is no hexadecimal number or is longer
    // than kMaxRowLineLength; the reading then stops at that line. `linesRead` counts the lines
    // taken from the stream.
    bool Deserialise(QTextStream& stream, int* droppedRows = nullptr, int* linesRead = nullptr);

    // One row line without its line end: "1,0,ff,1a,".
    static QString RowText(const tLibraryRow& row);
    // The row of a row line; false when an entry is no hexadecimal number. The part after the last
    // comma is dropped, whatever it holds. Each entry gives its low eight bits ("1ff" is 255).
    static bool ParseRow(const QString& line, tLibraryRow& row);

    sLibraryKey mKey;
    tLibraryRows mDataList;
};
