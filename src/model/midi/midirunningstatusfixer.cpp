/*
 * Rewrites a MIDI byte stream so that data bytes relying on running status get their status byte
 * back, counting data bytes to find where each message ends.
 */
#include "model/midi/midirunningstatusfixer.h"

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    out.clear();
    for (UBYTE byte : in)
        FixByte(byte, out);
}

void cMIDIRunningStatusFixer::FixByte(UBYTE byte, std::vector<UBYTE>& out)
{
    if (byte >= 0xF8) {
        out.push_back(byte);
        return;
    }
    if (byte < 0x80) {
        if (!mInSysEx && mStatus != 0) {
            // The previous message is complete, so this byte starts another: C0 05 06 becomes C0
            // 05 C0 06.
            if (mSeen == mExpected) {
                out.push_back(mStatus);
                mSeen = 0;
            }
            ++mSeen;
        }
        out.push_back(byte);
        return;
    }
    if (byte <= 0xEF) {
        mStatus = byte;
        mExpected = (byte >= 0xC0 && byte <= 0xDF) ? 1 : 2;
        mSeen = 0;
        mInSysEx = false;
    } else {
        // F0 to F7 end running status, so data bytes after them pass without a prefix.
        mInSysEx = byte == 0xF0;
        mStatus = 0;
        mExpected = -1;
        mSeen = 0;
    }
    out.push_back(byte);
}
