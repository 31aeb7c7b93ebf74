/*
 * Keeps a gate's settings in battery-backed memory and turns them into DSP words written through
 * its cGateDriver. Attack, release and hold are each stored twice, as the code from the network
 * and as the coefficient or count derived from it. A parameter message derives the second from the
 * first, whereas a status record supplies both. At construction, valid stored values are written
 * to the DSP as they stand; otherwise the defaults are loaded and written.
 */
#include "model/processing/gate.h"

#include "model/processing/gatedriver.h"
#include "model/processing/ramps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>

namespace {

// These numbers are passed to the driver as they are and have gaps (2, 4 and 5 are not written
// here), so they must not be renumbered in sequence.
enum eGateWord : UBYTE {
    kGateWordThreshold = 0,
    kGateWordAttack = 1,
    kGateWordHold = 3,
    kGateWordRelease = 6,
    kGateWordHysteresis = 7,
    kGateWordDepth = 8,
};

// The gate opens at threshold - 7690 and closes at threshold - 8458 (1/256 dB).
constexpr int kGateOpenOffset = 7690;
// The two offsets lie 768 apart, 3 dB, so a signal hovering around one level does not keep opening
// and closing the gate.
constexpr int kGateCloseOffset = 8458;

SLONG GateLevelWord(int level)
{
    // The level arrives as an int because the offsets can carry it past an SWORD. A threshold of
    // -30000 less 8458 is -38458, which would wrap to +27078; clamped, it is -32767.
    return cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(std::clamp(level, -32767, 32767)));
}

ULONG GateRampCoefficient(UWORD code)
{
    // Attack and release share this conversion: the code is decoded to a time, then to a ramp word
    // for the gate's step.
    return static_cast<ULONG>(ExponentialRampWord(UWORDToTime(code), vxramp::kGateStep));
}

ULONG GateHoldCount(UWORD code)
{
    // Hold is a number of steps, not a ramp word, but is based on the same step as the ramps.
    return RampStepCount(UWORDToTime(code), vxramp::kGateStep);
}

} // namespace

cGate::cGate(const char* name, cGateDriver* driver, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // Each derived value is bound right after its code. Keeping it in the record lets a restart
    // write the DSP without working it out again.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mThreshold);
    mRecord.Bind(mDepth);
    mRecord.Bind(mHold);
    mRecord.Bind(mHoldCount);
    mRecord.Bind(mRelease);
    mRecord.Bind(mReleaseCoefficient);
    mRecord.Bind(mAttack);
    mRecord.Bind(mAttackCoefficient);
    mRecord.Bind(mIn);
    mMarkers.AllocateSecond(mRecord);
    if (mMarkers.Check()) {
        WriteAll();
    } else {
        // LoadDefaults ends with WriteAll, so this branch also leaves the DSP fully written. The
        // markers come last, once the values they vouch for are in place.
        ClearFlags();
        LoadDefaults();
        mMarkers.Write();
    }
}

cGate::~cGate()
{
    Unregister();
}

void cGate::LoadDefaults()
{
    mThreshold = kDefaultThreshold;
    mDepth = kDefaultDepth;
    mHold = kDefaultHold;
    // A code and its derived value must be set together: WriteAll sends the derived one and does
    // not recompute it.
    mHoldCount = GateHoldCount(kDefaultHold);
    mRelease = kDefaultRelease;
    mReleaseCoefficient = GateRampCoefficient(kDefaultRelease);
    mAttack = kDefaultAttack;
    mAttackCoefficient = GateRampCoefficient(kDefaultAttack);
    mIn = 0;
    // Subscribers are informed after every field is set, and whether or not a value changed.
    for (UWORD parameter : { P_IN, P_THRESHOLD, P_DEPTH, P_ATTACK, P_RELEASE, P_HOLD })
        InformCurrent(parameter);
    WriteAll();
}

void cGate::WriteAll()
{
    mDriver->WritePathGains(mIn != 0);
    WriteThreshold();
    WriteDepth();
    mDriver->WriteWord(kGateWordRelease, static_cast<SLONG>(mReleaseCoefficient.Get()));
    mDriver->WriteWord(kGateWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
    mDriver->WriteWord(kGateWordHold, static_cast<SLONG>(mHoldCount.Get()));
}

void cGate::WriteThreshold()
{
    // Both words come from the one threshold, so they are written as a pair. A threshold of 0
    // looks up -7690 to open and -8458 to close.
    mDriver->WriteWord(kGateWordThreshold, GateLevelWord(mThreshold - kGateOpenOffset));
    mDriver->WriteWord(kGateWordHysteresis, GateLevelWord(mThreshold - kGateCloseOffset));
}

void cGate::WriteDepth()
{
    // Depth is held as a positive attenuation: 5120 looks up -5120, which is -20 dB.
    mDriver->WriteWord(kGateWordDepth, GateLevelWord(-mDepth));
}

void cGate::InformCurrent(UWORD parameter)
{
    const cParameterMethod method = MethodOf(cParameterIndex(parameter));
    switch (parameter) {
    // Threshold and depth are signed and need converting for the wire; the time codes go out
    // unchanged.
    case P_THRESHOLD: InformAllUWORD(method, SWORDToUWORD(mThreshold)); break;
    case P_ATTACK: InformAllUWORD(method, mAttack); break;
    case P_HOLD: InformAllUWORD(method, mHold); break;
    case P_DEPTH: InformAllUWORD(method, SWORDToUWORD(mDepth)); break;
    case P_RELEASE: InformAllUWORD(method, mRelease); break;
    case P_IN: InformAllUBYTE(method, static_cast<UBYTE>(mIn.Get())); break;
    default: break;
    }
}

void cGate::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // This test also guards the index into kRanges below.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = static_cast<UWORD>(method - kFirstParameterMethod);
    if (!CheckParameterPayload(mObjectName, message, kRanges[parameter]))
        return;
    // Each case stores the value, refreshes what is derived from it and writes the DSP. Nothing is
    // compared with the held value, so a repeated message is written and informed again, unlike a
    // repeated record in SetStatus.
    switch (parameter) {
    case P_THRESHOLD:
        mThreshold = UWORDToSWORD(message.GetUWORD(0));
        WriteThreshold();
        break;
    case P_ATTACK:
        mAttack = message.GetUWORD(0);
        mAttackCoefficient = GateRampCoefficient(mAttack);
        mDriver->WriteWord(kGateWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
        break;
    case P_HOLD:
        mHold = message.GetUWORD(0);
        mHoldCount = GateHoldCount(mHold);
        mDriver->WriteWord(kGateWordHold, static_cast<SLONG>(mHoldCount.Get()));
        break;
    case P_DEPTH:
        mDepth = UWORDToSWORD(message.GetUWORD(0));
        WriteDepth();
        break;
    case P_RELEASE:
        mRelease = message.GetUWORD(0);
        mReleaseCoefficient = GateRampCoefficient(mRelease);
        mDriver->WriteWord(kGateWordRelease, static_cast<SLONG>(mReleaseCoefficient.Get()));
        break;
    case P_IN:
        mIn = message.GetUBYTE(0);
        mDriver->WritePathGains(mIn != 0);
        break;
    default:
        break;
    }
    InformValue(message, &message);
}

void cGate::SetStatus(const cVXNetMessage& message)
{
    // The version byte must exist before it is read, and the full length is checked before any
    // field is. A refused record leaves the settings untouched.
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != kStatusVersion) {
        ReportVersion("Mismatched version numbers", version);
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const SWORD threshold = message.GetSWORD(1);
    // Each field is compared on its own, so recalling a record equal to the current state causes
    // no DSP writes and no informs.
    if (threshold != mThreshold) {
        mThreshold = threshold;
        WriteThreshold();
        InformCurrent(P_THRESHOLD);
    }
    const SWORD depth = message.GetSWORD(3);
    if (depth != mDepth) {
        mDepth = depth;
        WriteDepth();
        InformCurrent(P_DEPTH);
    }
    // The record's counts and coefficients are taken as they are; a DSP write follows only a
    // changed code.
    mHoldCount = message.GetULONG(7);
    // The count at offset 7 is stored before the code at offset 5 is compared, so the write below
    // sends the new count. Release and attack keep the same order.
    const UWORD hold = message.GetUWORD(5);
    if (hold != mHold) {
        mHold = hold;
        mDriver->WriteWord(kGateWordHold, static_cast<SLONG>(mHoldCount.Get()));
        InformCurrent(P_HOLD);
    }
    mReleaseCoefficient = message.GetULONG(13);
    const UWORD release = message.GetUWORD(11);
    if (release != mRelease) {
        mRelease = release;
        mDriver->WriteWord(kGateWordRelease, static_cast<SLONG>(mReleaseCoefficient.Get()));
        InformCurrent(P_RELEASE);
    }
    mAttackCoefficient = message.GetULONG(19);
    const UWORD attack = message.GetUWORD(17);
    if (attack != mAttack) {
        mAttack = attack;
        mDriver->WriteWord(kGateWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
        InformCurrent(P_ATTACK);
    }
    // The switch is brought to a flag before the comparison with mIn.
    const UWORD in = GetRecordFlag(message, 23);
    if (in != mIn) {
        mIn = in;
        mDriver->WritePathGains(in != 0);
        InformCurrent(P_IN);
    }
}

void cGate::GetStatus(const cVXNetMessage& request)
{
    // After the version, threshold and depth, each two-byte time code is followed by its four-byte
    // derived value: 5 and 7, 11 and 13, 17 and 19. The switch at 23 is the last byte. SetStatus
    // reads the same offsets.
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetSWORD(mThreshold, 1);
    reply.SetSWORD(mDepth, 3);
    reply.SetUWORD(mHold, 5);
    reply.SetULONG(mHoldCount, 7);
    reply.SetUWORD(mRelease, 11);
    reply.SetULONG(mReleaseCoefficient, 13);
    reply.SetUWORD(mAttack, 17);
    reply.SetULONG(mAttackCoefficient, 19);
    reply.SetUBYTE(static_cast<UBYTE>(mIn.Get()), 23);
    SendPrepared();
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // Subtracting as an int lets a method below the first parameter come out negative and fall to
    // the default case, which leaves it to cNetObject.
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_THRESHOLD: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mThreshold)); break;
    case P_ATTACK: SendUWORD(connectionId, handle, informMethod, mAttack); break;
    case P_HOLD: SendUWORD(connectionId, handle, informMethod, mHold); break;
    case P_DEPTH: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mDepth)); break;
    case P_RELEASE: SendUWORD(connectionId, handle, informMethod, mRelease); break;
    case P_IN: SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(mIn.Get())); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
