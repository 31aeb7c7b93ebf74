/*
 * Keeps a flag list short enough for a 16-bit length and reports reads beyond its end.
 */
#include "model/scenes/patchflags.h"

#include "net/core/errorreport.h"

#include <limits>

// Extra flags are dropped without a report; with 65,536 of them GetLength would wrap to 0.
cPatchFlags::cPatchFlags(const QList<UBYTE>& flags)
    : mFlags(flags.mid(0, std::numeric_limits<UWORD>::max()))
{
}

UBYTE cPatchFlags::GetFlag(UWORD index) const
{
    if (index >= mFlags.size()) {
        VX_REPORT_ERROR("Flag at index %d does not exist. Length is %d", static_cast<int>(index),
                        static_cast<int>(mFlags.size()));
        return 0;
    }
    return mFlags.at(index);
}

void cPatchFlags::Append(UBYTE flag)
{
    if (mFlags.size() >= std::numeric_limits<UWORD>::max()) {
        VX_REPORT_ERROR("Patch flags full: %d flags", static_cast<int>(mFlags.size()));
        return;
    }
    mFlags.append(flag);
}
