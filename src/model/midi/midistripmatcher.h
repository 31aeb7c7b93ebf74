// The MIDI strip matcher: binds user-defined MIDI messages to identifiers 0 to 255 (the MIDI strips
// of the surface). Parameter i (0x1000 + i) carries identifier i's match string: a count byte n
// and n bytes, 0xFF standing for any byte. Whenever the string occurs in the fed stream (running
// status expanded on both sides), parameter 256 + i (0x1100 + i) is informed with one byte: the
// byte seen at the string's first wildcard, or 0 when it has none.
//
// The surface model builds its strips on this matcher; the engine's master matcher
// (cMasterMIDIStripMatcher) is fed by the stage-box MIDI manager.
//
// Threads: match strings arrive on the pump; the bytes may be fed from another thread. One mutex
// guards the tree, the stream's fixer and the wildcard table, so patterns changing while bytes
// arrive never meet a half-changed tree.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/devices/devicenetobject.h"
#include "model/midi/midimatchmanager.h"
#include "model/midi/midirunningstatusfixer.h"
#include "net/core/parametercheck.h"

#include <QRecursiveMutex>
#include <map>
#include <vector>

class cMIDIStripMatcher : public cDeviceNetObject, public cMIDIMatchTriggerListener
{
public:
    static constexpr int kNumberOfIdentifiers = 256;
    static constexpr UWORD kNumberOfParameters = 512;
    static constexpr cParameterMethod kMatchStringMethod = kFirstParameterMethod;
    static constexpr cParameterMethod kMatchedValueMethod = MethodOf(cParameterIndex(0x100));
    static constexpr UBYTE kWildcardByte = 0xFF;
    // What a peer writes: a match string of any count (the pattern's contents are not limited
    // further), and a matched value of one byte, passed on. A count past the payload is taken as
    // far as the payload holds (reported; the count stored and passed on is that of the bytes
    // there); bytes past the string or the value are cut; an empty payload is refused.

    explicit cMIDIStripMatcher(const char* name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // Takes the match string of the message (count byte, then the string) as the identifier's
    // pattern, replacing the old one. A count that runs past the payload is cut to what the payload
    // holds.
    virtual void SetMatchPattern(int identifier, const cVXNetMessage& message);
    // One byte of the stream.
    void ProcessMIDIByte(UBYTE byte);

    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override;

    // The index of the identifier's first wildcard in its expanded string (-1: none; -2: unknown
    // identifier).
    int GetWildcardIndex(int identifier) const;

protected:
    // The match string of a message: at most the bytes the payload holds after the count byte.
    static std::vector<UBYTE> MatchStringOf(const cVXNetMessage& message);

    // guards the match tree, the stream's fixer and the wildcard table
    mutable QRecursiveMutex mMatchLock;

private:
    cMIDIMatchManager mMatchManager;
    cMIDIRunningStatusFixer mStreamFixer;
    std::map<int, int> mWildcardIndex;
    std::vector<UBYTE> mFixed;
};
