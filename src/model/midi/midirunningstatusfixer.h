// Expands MIDI running status: every channel message of the output carries its status byte, so a
// stream and a pattern written with or without running status compare equal. The state carries
// over from one call to the next (one fixer per stream).
//
// Example: 90 3C 40 3E 40 becomes 90 3C 40 90 3E 40. Real-time bytes (F8-FF) pass without touching
// the state; SysEx data and data bytes without a status pass unchanged.
#pragma once

#include "net/core/vxtypes.h"

#include <vector>

class cMIDIRunningStatusFixer
{
public:
    cMIDIRunningStatusFixer() = default;

    // `out` is cleared and receives the expanded bytes.
    void FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);
    // One byte of the stream; the expanded bytes are appended to `out`.
    void FixByte(UBYTE byte, std::vector<UBYTE>& out);

private:
    UBYTE mStatus = 0;     // current channel status, 0 = none
    int mExpected = -1;    // data bytes of the current status, -1 = none
    int mSeen = 0;         // data bytes seen since the status was last written
    bool mInSysEx = false;
};

// The fixer of match strings, in which 0xFF stands for any byte (and, being a real-time byte for
// the fixer, never disturbs the running status).
class cVariableMIDIRunningStatusFixer : public cMIDIRunningStatusFixer
{
public:
    virtual ~cVariableMIDIRunningStatusFixer() = default;
    virtual bool IsVariableByte(UBYTE byte) const { return byte == 0xFF; }
};
