/*
 * Turns the operations of one effect unit into word writes to the X, Y and program memory of its
 * DSP. The constructor resolves every address from the equate table once, by the unit's parity,
 * and the other methods work from those addresses. Changes that take several ticks are steered
 * together with the network object: its parameter state says whether a change is idle, running or
 * part of a load, while the ramp state and the wait's start time kept here say how far it has
 * come. With no DSP the writes are dropped, but the states still advance.
 */
#include "model/fx/fxmanagerdriver.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/fx/fxmanagername.h"
#include "model/fx/fxmanagernetobject.h"
#include "net/core/coefflookup.h"
#include "net/core/errorreport.h"
#include "net/core/monotonicclock.h"

#include <cstdio>

namespace {

// DSP equates of the unit's addresses: {even unit, odd unit}.
struct sFXEquatePair
{
    UWORD mEven;
    UWORD mOdd;
};

// Where both numbers are equal, the two units of a DSP read the same equate. For the run flags
// that means one shared word, which is why each unit has a bit of its own in it.
constexpr sFXEquatePair kFXBlockLength { 187, 187 };
constexpr sFXEquatePair kFXYParamBase { 115, 116 };
constexpr sFXEquatePair kFXYCoeffBase { 189, 190 };
constexpr sFXEquatePair kFXXTableBase { 113, 114 };
constexpr sFXEquatePair kFXYAuxBase { 191, 192 };
constexpr sFXEquatePair kFXOutputGain { 156, 157 };
constexpr sFXEquatePair kFXWetGain { 167, 169 };
constexpr sFXEquatePair kFXDryGain { 168, 170 };
constexpr sFXEquatePair kFXRunFlags { 111, 111 };
constexpr sFXEquatePair kFXProgramFlag { 14, 15 };
constexpr sFXEquatePair kFXDynBandBase { 150, 151 };
constexpr sFXEquatePair kFXLoadAddr { 28, 29 };
constexpr sFXEquatePair kFXProgramBase { 12, 13 };
// The order is fixed: it is the index GetBufferAddress takes and the order of the words in the
// standard pointer table.
constexpr sFXEquatePair kFXBuffers[cFXManagerDriver::kNumberOfBufferAddresses] = {
    { 290, 297 }, { 291, 298 }, { 292, 299 }, { 209, 210 }, { 211, 212 }, { 295, 302 }, { 296, 303 },
};
// The delay-memory windows of units 0 and 4, 1 and 5, 2 and 6, 3 and 7: two equates each from here.
constexpr UWORD kFXSDRAMEquates = 306;

constexpr ULONG kFXDelayLineStart = 0x4001;
constexpr ULONG kFXOscillatorStart = 0x200000;

} // namespace

cFXManagerDriver::cFXManagerDriver(cDSPM5637x* dsp, UBYTE unit, cFXGlobalTapTempo* tapTempo,
                                   cBatteryBackedSRAMManager* sram, const cMonotonicClock* clock)
    : mDSP(dsp)
    , mClock(clock ? clock : &cMonotonicClock::Shared())
    , mFXNum(unit)
{
    // The limit comes before anything is derived from the number, so unit 9 takes the parity,
    // windows and name of unit 7.
    if (mFXNum >= kNumberOfUnits) {
        VX_REPORT_ERROR("FX unit %d out of range, unit %d used", unit, kNumberOfUnits - 1);
        mFXNum = kNumberOfUnits - 1;
    }
    const bool odd = (mFXNum & 1) != 0;
    const auto equate = [odd](const sFXEquatePair& pair) {
        return cOstraneDSPs::GetEquateValue(odd ? pair.mOdd : pair.mEven);
    };
    mBlockLength = equate(kFXBlockLength);
    mYParamBase = equate(kFXYParamBase);
    mYCoeffBase = equate(kFXYCoeffBase);
    mXTableBase = equate(kFXXTableBase);
    mYAuxBase = equate(kFXYAuxBase);
    mOutputGainAddr = equate(kFXOutputGain);
    mWetGainAddr = equate(kFXWetGain);
    mDryGainAddr = equate(kFXDryGain);
    mRunFlagsAddr = equate(kFXRunFlags);
    mProgramFlagAddr = equate(kFXProgramFlag);
    mDynBandBase = equate(kFXDynBandBase);
    mLoadAddr = equate(kFXLoadAddr);
    mProgramBase = equate(kFXProgramBase);
    for (int i = 0; i < kNumberOfBufferAddresses; ++i)
        mBufferAddress[i] = equate(kFXBuffers[i]);
    // Unit 6 gives 306 + 2 * 2 = 310, so its windows are equates 310 and 311, the same as for unit
    // 2.
    const UWORD sdram = static_cast<UWORD>(kFXSDRAMEquates + 2 * (mFXNum % 4));
    mSDRAMBase1 = cOstraneDSPs::GetEquateValue(sdram);
    mSDRAMBase2 = cOstraneDSPs::GetEquateValue(static_cast<UWORD>(sdram + 1));

    // Needs the gain addresses resolved above, and must precede the network object: that object's
    // constructor calls back into SetWetDryGains, which writes nothing while the unit is bypassed.
    SetBypassed(true);

    mNetObject = new cFXManagerNetObject(sFXManagerName::ObjectName(mFXNum + 1).c_str(), this, mDSP, mFXNum, tapTempo, sram);
    mAudioObject = mNetObject;
}

cFXManagerDriver::~cFXManagerDriver()
{
    // mAudioObject and mNetObject point to the same object, so it is destroyed once, through the
    // base, and the second pointer is only cleared.
    DestroyAudioObject();
    mNetObject = nullptr;
}

std::int64_t cFXManagerDriver::NowMs() const
{
    return mClock->NowMs();
}

void cFXManagerDriver::SetBypassed(bool bypassed)
{
    // The flag changes first because UpdateWetDry comes back through SetWetDryGains, which would
    // return early if the unit still counted as bypassed.
    mBypassed = bypassed;
    if (mBypassed) {
        WriteY(mWetGainAddr, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(cCoeffLookup::kLevelOff)));
        WriteY(mDryGainAddr, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(0)));
    } else if (mNetObject) {
        mNetObject->UpdateWetDry();
    }
}

void cFXManagerDriver::SetWetDryGains(GAIN wet, GAIN dry)
{
    // A mix set during bypass is not lost: the network object keeps it and looks its gains up
    // again when bypass ends.
    if (mBypassed)
        return;
    WriteY(mWetGainAddr, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(wet)));
    WriteY(mDryGainAddr, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(dry)));
}

void cFXManagerDriver::MuteOutput()
{
    WriteY(mOutputGainAddr, 0);
}

void cFXManagerDriver::UnmuteOutput()
{
    WriteY(mOutputGainAddr, kDSPWordOn);
}

void cFXManagerDriver::StopUnit()
{
    // Read, change and write back, since the word also holds the partner's bit. For unit 3 flags
    // of 3 become 3 & ~2 = 1, and unit 2 runs on.
    SetRunFlags(GetRunFlags() & ~GetRunBit());
    WriteX(mLoadAddr, mSDRAMBase1);
}

void cFXManagerDriver::StartUnit()
{
    SetRunFlags(GetRunFlags() | GetRunBit());
}

void cFXManagerDriver::ClearDSPBlocks()
{
    // X and Y are separate memories, so each address is cleared in both. The program loader calls
    // this straight after StopUnit.
    for (ULONG i = 0; i < mBlockLength; ++i) {
        WriteY(mYCoeffBase + i, 0);
        WriteX(mYCoeffBase + i, 0);
        WriteY(mYAuxBase + i, 0);
        WriteX(mYAuxBase + i, 0);
    }
}

void cFXManagerDriver::WriteProgramCode(const ULONG words[], ULONG address, UWORD count)
{
    if (!mDSP || !words)
        return;
    // The count is not checked against the array: the caller must supply at least that many words.
    for (UWORD k = 0; k < count; ++k)
        mDSP->WriteULONGPMem(address + k, words[k]);
}

void cFXManagerDriver::SetRunFlags(ULONG flags)
{
    WriteX(mRunFlagsAddr, flags);
}

ULONG cFXManagerDriver::GetRunFlags() const
{
    return mDSP ? mDSP->ReadULONGXMem(mRunFlagsAddr) : 0;
}

void cFXManagerDriver::ResetSubSampling()
{
    // Puts back the values both fields have at construction; the loader does this before it writes
    // code image 5.
    mRateChangePending = false;
    mSubSampleRate = 255;
}

// Each call advances the change, so a handler may call it only once per tick. FINISH does not end
// the change: the caller must call FinishParameterChange, or the next call answers FINISH again.
eRampState cFXManagerDriver::NewOffsetRampState()
{
    switch (mNetObject->GetParameterState()) {
    case cFXManagerNetObject::PROGRAM_LOADING:
        // A load processes each slot once with the output muted, so there are no later ticks to
        // spread a change over.
        return RAMP_STATE_IMMEDIATE;
    case cFXManagerNetObject::IDLE:
        mNetObject->BeginParameterChange();
        mRampState = RAMP_STATE_FIRST;
        return RAMP_STATE_FIRST;
    case cFXManagerNetObject::PARAMETER_CHANGING:
        if (mRampState == RAMP_STATE_FIRST) {
            mRampState = RAMP_STATE_SECOND;
            return RAMP_STATE_SECOND;
        }
        if (mRampState == RAMP_STATE_SECOND)
            return RAMP_STATE_FINISH;
        VX_REPORT_ERROR("Invalid RampState %d", static_cast<int>(mRampState));
        return RAMP_STATE_IMMEDIATE;
    default:
        VX_REPORT_ERROR("Unknown State");
        return RAMP_STATE_IMMEDIATE;
    }
}

bool cFXManagerDriver::ParameterStateMachineIsWaiting()
{
    switch (mNetObject->GetParameterState()) {
    case cFXManagerNetObject::IDLE:
        mNetObject->BeginParameterChange();
        mWaitStartMs = NowMs();
        MuteOutput();
        return true;
    case cFXManagerNetObject::PARAMETER_CHANGING:
        // A wait begun at 1000 ms still runs at 1159 and is over at 1160. The output stays muted
        // until EndParameterChange; FinishParameterChange would not unmute it.
        return NowMs() - mWaitStartMs < kReverbWaitMs;
    case cFXManagerNetObject::PROGRAM_LOADING:
        return false;
    default:
        VX_REPORT_ERROR("Unknown State");
        return false;
    }
}

bool cFXManagerDriver::RunDelayCrossfade(const sFXDelayCrossfade& crossfade)
{
    const eRampState step = NewOffsetRampState();
    switch (step) {
    case RAMP_STATE_FIRST:
    case RAMP_STATE_SECOND:
        // First tick: the new length into pointer A, crossfade to A; second: into B, back to B.
        for (const sFXDelayCrossfadeTap& tap : crossfade.mTaps)
            if (tap.mWrite)
                WriteY(step == RAMP_STATE_FIRST ? tap.mPointerA : tap.mPointerB, tap.mLength);
        // A separate loop, so that the pointers of both taps are in place before either crossfade
        // word switches.
        for (const sFXDelayCrossfadeTap& tap : crossfade.mTaps)
            if (tap.mWrite)
                WriteY(tap.mCrossfadeWord, step == RAMP_STATE_FIRST ? kDSPWordOn : 0);
        // The slot stays pending and the state stays changing, so the next action tick processes
        // the same slot again.
        return false;
    case RAMP_STATE_FINISH:
        // The state is idle from here on, so the caller must clear its pending flags, or the
        // network object reports them as not invalidated.
        mNetObject->FinishParameterChange();
        break;
    default:
        for (const sFXDelayCrossfadeTap& tap : crossfade.mTaps) {
            if (!tap.mWrite)
                continue;
            // With both pointers equal, it does not matter which one the crossfade word selects.
            WriteY(tap.mPointerA, tap.mLength);
            WriteY(tap.mPointerB, tap.mLength);
            WriteY(tap.mCrossfadeWord, 0);
        }
        break;
    }
    for (const sFXDelayCrossfadeTap& tap : crossfade.mTaps)
        if (tap.mWrite)
            for (UBYTE i = 0; i < tap.mFeedbackPointerCount && i < 2; ++i)
                WriteY(tap.mFeedbackPointers[i], tap.mLength);
    // Feedback from word 4 when the right tap is shorter (mode off) or the left one is (mode on).
    const ULONG left = crossfade.mTaps[0].mLength;
    const ULONG right = crossfade.mTaps[1].mLength;
    // With 4800 left and 2400 right, mode off selects word 0 and mode on word 1. Equal lengths
    // select word 1 in either mode.
    const bool first = crossfade.mDelayModeOn ? left < right : right < left;
    // Both words go to zero first, so the two are never on together.
    WriteY(crossfade.mFeedbackSelect[0], 0);
    WriteY(crossfade.mFeedbackSelect[1], 0);
    WriteY(crossfade.mFeedbackSelect[first ? 0 : 1], kDSPWordOn);
    return true;
}

void cFXManagerDriver::WriteY(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

void cFXManagerDriver::WriteX(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGXMem(address, value);
}

void cFXManagerDriver::WriteStandardPointerTable()
{
    WriteX(mProgramFlagAddr, 0);
    WriteX(mXTableBase + 0, mFXNum & 1);
    WriteX(mXTableBase + 1, mYAuxBase);
    for (int i = 0; i < kNumberOfBufferAddresses; ++i)
        WriteX(mXTableBase + 2 + static_cast<ULONG>(i), mBufferAddress[i]);
    // The last buffer address lands at 2 + 6 = 8, so these four words complete a table of 13.
    for (ULONG i = 9; i <= 12; ++i)
        WriteX(mXTableBase + i, 0);
}

void cFXManagerDriver::WriteDelayLineDescriptor(ULONG address, ULONG lineConstant, ULONG base)
{
    WriteY(address, kFXDelayLineStart);
    WriteY(address + 1, lineConstant);
    WriteY(address + 2, base);
}

void cFXManagerDriver::StartOscillator(ULONG address, ULONG second)
{
    WriteY(address, kFXOscillatorStart);
    WriteY(address + 1, second);
    WriteX(address, kFXOscillatorStart);
    WriteX(address + 1, second);
}

ULONG cFXManagerDriver::GetBufferAddress(int index) const
{
    if (index < 0 || index >= kNumberOfBufferAddresses) {
        VX_REPORT_ERROR("FX buffer address %d out of range", index);
        return 0;
    }
    return mBufferAddress[index];
}
