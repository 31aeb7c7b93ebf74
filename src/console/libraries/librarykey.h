// The key of a preset library: its name as the user typed it, its location and its type. A key is
// unique within its location, so one name can be used once per type and location.
//
// Names and types end up as lines of the library file, so a line break in either would start a
// line of its own there (and could make up a section): every key is built with CR and LF replaced
// by spaces (LibraryKeyText), and the file writer applies the same rule again. A key holds at
// most the characters its record in a message holds (18 of a name, 12 of a type): longer texts,
// from a file or a peer, are cut there.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/librarytypes.h"

#include <QMetaType>
#include <QString>

// Where a library lives. The values are stored in keys, sent in messages and index the library
// manager's per-location lists and files.
enum eLibraryLocation {
    // The libraries that come with the program ("Factory Libraries" folder).
    LIBRARY_LOCATION_FACTORY = 0,
    // The console's own libraries, in the data folder; kept equal with a connected unit.
    LIBRARY_LOCATION_INTERNAL = 1,
    // The libraries of the USB drive, present while the drive is.
    LIBRARY_LOCATION_USB = 2,
    // The location of the invalid key; no list and no file belong to it.
    LIBRARY_LOCATION_INVALID = 3,
};
Q_DECLARE_METATYPE(eLibraryLocation)

inline constexpr int kNumberOfLibraryLocations = 3;
inline constexpr int kMaxLibraryNameLength = 18;
inline constexpr int kMaxLibraryTypeLength = 12;

inline bool IsLibraryLocationValid(int location)
{
    return location >= LIBRARY_LOCATION_FACTORY && location < kNumberOfLibraryLocations;
}

// The text with CR and LF replaced by spaces.
QString LibraryKeyText(QString text);
// The first `maxLength` characters of the text, CR and LF replaced by spaces.
QString LibraryKeyText(const QString& text, int maxLength);

struct sLibraryKey
{
    static inline const QString kInvalidName = QStringLiteral("InvalidLibrary");

    // The invalid key.
    sLibraryKey() = default;
    sLibraryKey(const QString& name, eLibraryLocation location, const QString& type);

    bool operator==(const sLibraryKey& other) const = default;
    bool IsValid() const { return !(*this == sLibraryKey()); }

    QString mName = kInvalidName;
    eLibraryLocation mLocation = LIBRARY_LOCATION_INVALID;
    QString mType = LIBRARY_TYPE_INVALID;
};
