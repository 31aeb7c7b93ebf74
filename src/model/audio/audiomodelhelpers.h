// Small helpers shared by the objects of the mixing model.
#pragma once

#include "model/audio/levelramp.h"
#include "model/audio/panlookup.h"
#include "net/core/parameteraddress.h"
#include "net/core/parametercheck.h"
#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/files/markedrecords.h"

#include <memory>

class cNetObject;

// A fader, send, trim or crosspoint level as a parameter (offset binary, 0x8000 = 0 dB): taken as
// it comes, above the top of a fader too; the mixers add levels in a wider integer and saturate.
inline constexpr sParameterRange kLevelParameter = sParameterRange::Level();
// A pan or balance position as a parameter: kept x 256 in a word, so a position above 255 would
// wrap and is refused; 75 to 255 are taken, and the pan laws report them and leave their gains.
inline constexpr UWORD kHighestPanWord = 255;
inline constexpr sParameterRange kPanParameter = sParameterRange::Word(0, kHighestPanWord);

// The battery-backed record of an object: `sizeof(tState)` bytes from the store, or (without a
// store) a zeroed record of the object's own in `own`. The record type must be packed (any address).
template <typename tState>
tState* AllocateModelState(cBatteryBackedSRAMManager* sram, std::unique_ptr<tState>& own)
{
    static_assert(alignof(tState) == 1, "battery-backed records sit at any address");
    if (sram)
        return static_cast<tState*>(sram->AllocateBBSRAM(sizeof(tState)));
    own = std::make_unique<tState>();
    return own.get();
}

// Tells the subscribers of `method` of `object` the `length` bytes it now holds, by the bus's rule
// (cNetObject::InformValue): not back to the writer of `cause`, to nobody when they are the bytes
// last told, to a writer whose value was not taken the stored one alone. The message is built in a
// scratch of the calling thread, and a parameter nobody subscribes to is passed by at once: a pass
// over every parameter of a large object allocates nothing.
void InformStoredValue(cNetObject& object, cParameterMethod method, const UBYTE* bytes, UWORD length,
                       const cVXNetMessage* cause = nullptr);

// A level parameter (kLevelParameter): its word 1 reads as off, as 0 does, and is held, answered and
// told as 0.
bool IsLevelParameter(const sParameterRange& range);
// True when the write `message`, checked against `range`, is a level held as off (0) but written as 1.
bool HeldAsOff(const cVXNetMessage& message, const sParameterRange& range);
// Tells the write `message` of a parameter checked against `range` (CheckParameterPayload) as the
// object now holds it, by the bus's rule: to the other subscribers when it changed, and to its
// writer only when it was not held as written (a level written as 1 is held as off, 0).
void InformWrite(cNetObject& object, const cVXNetMessage& message, const sParameterRange& range);

// Tells one object's values by the bus's rule (InformStoredValue): flags as one byte 0/1, levels
// as offset-binary words, pan positions (kept x 256) as the word 0-74. `cause` is the write that
// led to the value (from a peer, a page or a linked object), null for a change of the object's own.
class cParameterInformer
{
public:
    explicit cParameterInformer(cNetObject& object)
        : mObject(object)
    {
    }

    void Bytes(cParameterMethod method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause = nullptr)
    {
        InformStoredValue(mObject, method, bytes, length, cause);
    }
    void Byte(cParameterMethod method, UBYTE value, const cVXNetMessage* cause = nullptr)
    {
        Bytes(method, &value, 1, cause);
    }
    void Flag(cParameterMethod method, bool value, const cVXNetMessage* cause = nullptr)
    {
        Byte(method, value ? 1 : 0, cause);
    }
    void Word(cParameterMethod method, UWORD value, const cVXNetMessage* cause = nullptr);
    void Level(cParameterMethod method, SWORD level, const cVXNetMessage* cause = nullptr);
    void Position(cParameterMethod method, UWORD position256, const cVXNetMessage* cause = nullptr)
    {
        Word(method, static_cast<UWORD>(position256 >> 8), cause);
    }
    // The value the write `received` (checked against `range`) leaves held, told for `method` as a
    // change of the object's own: a gang member following the member written.
    void HeldValue(cParameterMethod method, const cVXNetMessage& received, const sParameterRange& range);
    // A value the object changed of its own from `before` (a gang member following its leader, a
    // stage-box MIDI setting): nobody is told when it is the value it held, else it is told by the
    // bus's rule. The record's old value decides, since the rule's memory holds only values told.
    void ChangedByte(cParameterMethod method, UBYTE before, UBYTE value);
    void ChangedWord(cParameterMethod method, UWORD before, UWORD value);
    void ChangedFlag(cParameterMethod method, bool before, bool value)
    {
        ChangedByte(method, before ? 1 : 0, value ? 1 : 0);
    }
    void ChangedLevel(cParameterMethod method, SWORD before, SWORD value);
    // Positions kept x 256, told as the word 0-74.
    void ChangedPosition(cParameterMethod method, UWORD before256, UWORD value256)
    {
        ChangedWord(method, static_cast<UWORD>(before256 >> 8), static_cast<UWORD>(value256 >> 8));
    }

private:
    cNetObject& mObject;
};

// A sum of levels (1/256 dB): off when either is off, never below off, never past the top.
SWORD SumLevels(int a, int b);

// The DSP word of a mix gain: the coefficient of the gain 24.08 dB down (so 0 dB is written as
// -24.08 dB and +24.08 dB reaches full scale); below -103.9 dB (off included) 0 without a look-up.
inline constexpr SWORD kMixHeadroom = 6164;
inline constexpr SWORD kMixCoefficientFloor = -26603;
ULONG HeadroomCoefficient(SWORD gain, bool invert);

// The L C R split of a mono pan: a position left of the centre shares the signal between left and
// centre, one right of it between centre and right; the third gain is off. `position256` is the
// pan position x 256 (so a fade moves through half steps of the 0-148 split).
void SplitLCRPan(UWORD position256, GAIN& left, GAIN& centre, GAIN& right);

// The image gains of one mixer record from its main pan (a ramp of position x 256): the pan law for
// a mono record, the balance law for one side of a stereo pair. Main left/right and listen
// left/right take the law's gains; in L C R mode (4) a mono record's main gains split between left,
// centre and right, and a pair's centre gain is switched off when `pairCentreOff` (else left
// alone). Modes 0-3 and 4 only; the caller checks the mode.
template <typename tRecord>
void ApplyImageControlGains(tRecord& r, UBYTE mainMixMode, bool pairCentreOff)
{
    constexpr UBYTE kLCR = 4;
    const bool balance = r.mStereo != 0;
    const UBYTE position = r.mMainPan.GetPosition();
    GAIN left = r.mListenLeftGain;
    GAIN right = r.mListenRightGain;
    if (balance)
        cPanLookup::GetBalanceGains(left, right, position);
    else
        cPanLookup::GetPanGains(left, right, position);
    r.mListenLeftGain = left;
    r.mListenRightGain = right;
    if (mainMixMode != kLCR || balance) {
        r.mMainLeftGain = left;
        r.mMainRightGain = right;
        if (mainMixMode == kLCR && pairCentreOff)
            r.mMainCentreGain = kLevelOff;
        return;
    }
    GAIN mainLeft = r.mMainLeftGain;
    GAIN mainCentre = r.mMainCentreGain;
    GAIN mainRight = r.mMainRightGain;
    SplitLCRPan(r.mMainPan.mCurrent, mainLeft, mainCentre, mainRight);
    r.mMainLeftGain = mainLeft;
    r.mMainCentreGain = mainCentre;
    r.mMainRightGain = mainRight;
}
