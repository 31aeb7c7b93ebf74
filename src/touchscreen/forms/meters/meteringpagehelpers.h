// What the metering pages share: where the input and mix pages put their spacers, the spacer and
// gap strips, and the FX unit that an FX metering strip follows (shown while the unit reports its
// send, or return, as short).
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QList>
#include <QString>

class QWidget;
class cChannelStripWidget;
class cFXUnit;

namespace MeteringPages {

// The input page splits n strips into four groups of ceil(n / 4): a spacer follows every group
// boundary except the second. Entry i tells whether a spacer follows strip i.
QList<bool> InputSpacersAfter(int count);
// The mix page puts a spacer wherever the strip type changes: entry i tells whether one comes
// before strip i.
QList<bool> MixSpacersBefore(const QList<eChannelStripType>& types);

// An empty strip of a fixed width (a spacer or a gap); `style` the strip's width mode.
cChannelStripWidget* MakeSpacer(int width, UBYTE touchEnabled = 0, UBYTE fullLabel = 0, UBYTE vertical = 0,
                                int style = 2);

enum eFXFlag : int
{
    FX_SEND_FLAG = 0,
    FX_RETURN_FLAG = 1,
};
// The rack's unit at `position` (0 to 7); past the rack, or without a rack, none (the first such
// request is reported).
cFXUnit* FXUnitAt(int position);
// Shows `strip` while the unit's flag is set and keeps it following the flag. Without a unit the
// strip stays hidden.
void FollowFXUnit(QWidget* strip, int position, eFXFlag flag);
// The rack position of the unit an FX strip stands for: a mono send's own number, a stereo
// send's after the `monoFXSends` mono sends, a return's own number; -1 for any other strip.
int FXUnitPositionOf(const sChannelStripKey& key, int monoFXSends);
// An FX send strip follows its unit's send flag, an FX return strip its return flag (FollowFXUnit);
// any other strip is left as it is.
void FollowOwnFXUnit(QWidget* strip, const sChannelStripKey& key, int monoFXSends);

} // namespace MeteringPages
