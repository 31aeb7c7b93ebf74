// A list of flags that selects parts of an object's state when the state is stored or recalled
// (one byte per flag, in the order the object defines). An empty list selects the whole state.
//
// So far the preset library manager is its only user: it sends the flags of a recall between the
// first state byte and the rest. The scene recall filters build their own flag records.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>

class cPatchFlags
{
public:
    cPatchFlags() = default;
    explicit cPatchFlags(const QList<UBYTE>& flags);

    UWORD GetLength() const { return static_cast<UWORD>(mFlags.size()); }
    bool IsEmpty() const { return mFlags.isEmpty(); }
    // The flag at `index`; an index at or beyond the length is reported and gives 0.
    UBYTE GetFlag(UWORD index) const;
    // Appends a flag; a list that already holds 65,535 flags is reported and not changed.
    void Append(UBYTE flag);
    const QList<UBYTE>& GetFlags() const { return mFlags; }

    bool operator==(const cPatchFlags& other) const = default;

private:
    QList<UBYTE> mFlags;
};
