// One stored scene: a 14-character name, a 300-character description, a crossfade time (1/256 s)
// and a data area of object records packed one after another:
//
//   [BE16 L][object name][NUL][n][n key bytes][status payload]
//
// where L counts every byte after the first two. The payload is the object's answer to the
// store request, byte for byte. Names and descriptions are Latin-1 bytes; a 14-character name
// has no NUL.
//
// File image (version 2): version byte, name (14), description (300), BE16 crossfade time, BE32
// data length, data. Version 1 files have no crossfade field (data length at 315, data at 319).
// Header in messages: exactly 320 bytes, name, description, BE16 crossfade, BE32 data length;
// the data follows in slices of at most 15,000 bytes.
//
// The data area holds 129,024 bytes; a length announced above that is cut to it (reported), and
// records never go past byte 129,023. A plain value class: any owner, any thread.
#pragma once

#include "model/scenes/embeddedscenerecallparameters.h"
#include "net/core/vxtypes.h"

#include <QByteArray>
#include <cstddef>
#include <string>

class QIODevice;
class cVXNetMessage;

// One record of a data area, as walked.
struct sPatchRecordView
{
    ULONG mOffset = 0;        // where the record starts
    UWORD mLength = 0;        // L
    const char* mName = nullptr;
    std::size_t mNameLength = 0;
    UBYTE mKeyCount = 0;
    const UBYTE* mKeys = nullptr;
    const UBYTE* mStatus = nullptr;
    UWORD mStatusLength = 0;

    ULONG End() const { return mOffset + 2 + mLength; }
    bool HasName(const char* name) const;
};

class cPatch
{
public:
    static constexpr int kNameSize = 14;
    static constexpr int kDescriptionSize = 300;
    static constexpr ULONG kDataSize = 0x1F800; // 129,024
    // Records end at most here (one byte short of the data area).
    static constexpr ULONG kMaxRecordsEnd = kDataSize - 1;
    static constexpr UBYTE kFileVersion = 2;
    static constexpr int kFileHeaderSize = 321;
    // The largest patch file: the header and the whole data area.
    static constexpr qint64 kMaxFileSize = kFileHeaderSize + qint64(kDataSize);
    static constexpr int kVersion1HeaderSize = 319;
    static constexpr UWORD kHeaderMessageSize = 320;
    static constexpr UWORD kSliceSize = 15000;
    static constexpr auto& kEmbeddedSceneRecallName = sEmbeddedSceneRecallParameters::kObjectName;

    cPatch();

    void Clear();

    char mName[kNameSize];
    char mDescription[kDescriptionSize];
    UWORD mCrossfadeTime = 0;
    ULONG mDataLength = 0;
    UBYTE mData[kDataSize];

    // The name as text (up to the NUL or 14 bytes) and setting it from text (cut to 14 bytes).
    std::string GetName() const;
    void SetName(const char* name);
    bool NameIs(const char* name) const;
    void SetDescription(const char* description);

    // Messages.
    void PackHeaderIntoMessage(cVXNetMessage& message) const;
    // False (nothing read) when the payload is not 320 bytes long.
    bool UnpackHeaderFromMessage(const cVXNetMessage& message);
    void PackDataIntoMessage(cVXNetMessage& message, ULONG& offset) const;
    // False (nothing copied) when the payload would pass the data area.
    bool AppendDataFromMessage(const cVXNetMessage& message, ULONG& offset);

    // Files.
    QByteArray FileImage() const;
    bool Serialize(QIODevice& device) const;
    // Reads the device to its end and parses it (ParseFileImage).
    void Deserialize(QIODevice& device);
    // Version 1 or 2: fields from the image, missing bytes read as 0. Version 0: nothing changes,
    // nothing is reported. Any other version: "Unrecognised Version: %d", nothing changes. An
    // empty image changes nothing.
    void ParseFileImage(const QByteArray& image);
    // Whether a file image holds a whole scene: version 1 or 2, the header and every data byte its
    // length announces (at most the data area). A file cut short, emptied or zeroed does not.
    static bool IsWholeFileImage(const QByteArray& image);

    // Records. A walk stops at the first record that does not fit the data length (corrupt data).
    bool NextRecord(ULONG offset, sPatchRecordView& record) const;
    // Appends a record; false when it would end beyond byte 129,023 (nothing added).
    bool AppendRecord(const char* name, const UBYTE* keys, UBYTE keyCount, const UBYTE* status,
                      std::size_t statusLength);
    // Removes every record with the name; returns how many.
    int RemoveRecordsNamed(const char* name);
    // Keeps only the records with the name, in their order.
    void KeepOnlyRecordsNamed(const char* name);
    int CountRecordsNamed(const char* name) const;
    // Removes the record with the name of index `index` among them (from 0); false when there is
    // none.
    bool RemoveRecordNamed(const char* name, int index);
    // The first record with the name.
    bool FindRecord(const char* name, sPatchRecordView& record) const;

private:
    void RemoveRange(ULONG offset, ULONG length);
};
