// The driver of one effect unit (0 to 7). It owns the unit's FX manager network object ("FX Manager
// %02d", unit + 1) and holds the unit's window into the memory of the effect DSP that runs it: the
// DSP access object and the addresses of the unit's blocks, taken from the DSP equate table. Every
// DSP write of an effect goes through it: the frame operations here (mute, bypass, wet/dry, run
// control, code loading, clearing, the multi-tick changes) and the per-program operations of the
// effect handlers.
//
// Units 2k and 2k + 1 share effect DSP k; even units use the first half of the shared blocks, odd
// units the second. Runs on the message pump only.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/vxtypes.h"

#include <cstdint>

class cBatteryBackedSRAMManager;
class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cMonotonicClock;

// The step of a change spread over several action ticks (a delay time's crossfade).
enum eRampState : ULONG
{
    RAMP_STATE_NONE = 0,
    RAMP_STATE_FIRST = 1,     // first tick: pointer A
    RAMP_STATE_SECOND = 2,    // second tick: pointer B
    RAMP_STATE_FINISH = 3,    // third tick: the change ends
    RAMP_STATE_IMMEDIATE = 4, // during a load (or after a state error): everything at once
};

// One tap of a delay-time crossfade: its length in samples and its Y addresses.
struct sFXDelayCrossfadeTap
{
    ULONG mLength = 0;
    bool mWrite = true; // false: the tap's words are left alone (a length the line cannot hold)
    ULONG mPointerA = 0;
    ULONG mPointerB = 0;
    ULONG mCrossfadeWord = 0;
    ULONG mFeedbackPointers[2] = {}; // written with the length in the tail
    UBYTE mFeedbackPointerCount = 0;
};

// A delay-time crossfade of a two-tap program: tap 0 is the left (or first) tap.
struct sFXDelayCrossfade
{
    sFXDelayCrossfadeTap mTaps[2];
    // The two feedback-select words (C+4 and C+5 of the delay programs).
    ULONG mFeedbackSelect[2] = {};
    bool mDelayModeOn = false;
};

class cFXManagerDriver : public cAudioDriver
{
public:
    static constexpr int kNumberOfBufferAddresses = 7;
    static constexpr UBYTE kNumberOfUnits = 8;
    static constexpr ULONG kDSPWordOn = 0x7FFFFF;
    // The wait of the reverb size changes before their words are written.
    static constexpr std::int64_t kReverbWaitMs = 160;

    // `dsp` may be null (no DSP board): nothing is written then. `clock` measures the waits (the
    // shared steady clock when null).
    cFXManagerDriver(cDSPM5637x* dsp, UBYTE unit, cFXGlobalTapTempo* tapTempo, cBatteryBackedSRAMManager* sram,
                     const cMonotonicClock* clock = nullptr);
    ~cFXManagerDriver() override;

    cFXManagerNetObject* GetNetObject() const { return mNetObject; }
    UBYTE GetFXNum() const { return mFXNum; }
    cDSPM5637x* GetDSP() const { return mDSP; }
    std::int64_t NowMs() const;

    // Bypassed: wet off, dry unity; otherwise the FX manager's mix decides.
    void SetBypassed(bool bypassed);
    bool IsBypassed() const { return mBypassed; }
    // Gains in 1/256 dB; nothing while bypassed.
    void SetWetDryGains(GAIN wet, GAIN dry);
    void MuteOutput();
    void UnmuteOutput();
    // Clears (stop) or sets (start) the unit's run bit; stopping also points the load word at the
    // unit's first delay-memory window.
    void StopUnit();
    void StartUnit();
    void ClearDSPBlocks();
    void WriteProgramCode(const ULONG words[], ULONG address, UWORD count);
    void SetRunFlags(ULONG flags);
    ULONG GetRunFlags() const;
    void ResetSubSampling();

    // The step of a multi-tick change (see eRampState); moves the FX manager into its changing
    // state on the first call.
    eRampState NewOffsetRampState();
    // The reverb wait: the first call begins a change, mutes the output and starts the wait; later
    // calls answer whether it still runs. The handler ends the change with EndParameterChange.
    bool ParameterStateMachineIsWaiting();
    // The crossfade of a delay time; true when the change is complete (the caller then clears the
    // pending flags of its group), false while it goes on over the next ticks.
    bool RunDelayCrossfade(const sFXDelayCrossfade& crossfade);

    // Words of the handlers.
    void WriteY(ULONG address, ULONG value);
    void WriteX(ULONG address, ULONG value);
    // X flag word 0, then the standard pointer table: T+0 parity, T+1 the auxiliary block, T+2 to
    // T+8 the buffer addresses, T+9 to T+12 zero.
    void WriteStandardPointerTable();
    // {delay 0x4001, line constant, delay-memory base} at three Y words.
    void WriteDelayLineDescriptor(ULONG address, ULONG lineConstant, ULONG base);
    // {0x200000, second} at the same two addresses in Y and in X: starts a sine oscillator.
    void StartOscillator(ULONG address, ULONG second);

    // The unit's addresses.
    ULONG GetBlockLength() const { return mBlockLength; }
    ULONG GetYParamBase() const { return mYParamBase; }
    ULONG GetYCoeffBase() const { return mYCoeffBase; }
    ULONG GetXTableBase() const { return mXTableBase; }
    ULONG GetYAuxBase() const { return mYAuxBase; }
    ULONG GetOutputGainAddr() const { return mOutputGainAddr; }
    ULONG GetWetGainAddr() const { return mWetGainAddr; }
    ULONG GetDryGainAddr() const { return mDryGainAddr; }
    ULONG GetRunFlagsAddr() const { return mRunFlagsAddr; }
    ULONG GetProgramFlagAddr() const { return mProgramFlagAddr; }
    ULONG GetDynBandBase() const { return mDynBandBase; }
    ULONG GetBufferAddress(int index) const;
    ULONG GetSDRAMBase1() const { return mSDRAMBase1; }
    ULONG GetSDRAMBase2() const { return mSDRAMBase2; }
    ULONG GetLoadAddr() const { return mLoadAddr; }
    ULONG GetProgramBase() const { return mProgramBase; }
    // The run bit of the unit in the run-flags word: 1 for an even unit, 2 for an odd one.
    ULONG GetRunBit() const { return (mFXNum & 1) ? 2u : 1u; }
    bool IsRateChangePending() const { return mRateChangePending; }
    UBYTE GetSubSampleRate() const { return mSubSampleRate; }
    void SetRateChangePending(bool pending) { mRateChangePending = pending; }
    void SetSubSampleRate(UBYTE rate) { mSubSampleRate = rate; }

private:
    cDSPM5637x* mDSP;
    const cMonotonicClock* mClock;
    cFXManagerNetObject* mNetObject = nullptr;
    bool mBypassed = true;
    UBYTE mFXNum;
    ULONG mBlockLength;
    ULONG mYParamBase;
    ULONG mYCoeffBase;
    ULONG mXTableBase;
    ULONG mYAuxBase;
    ULONG mOutputGainAddr;
    ULONG mWetGainAddr;
    ULONG mDryGainAddr;
    ULONG mRunFlagsAddr;
    ULONG mProgramFlagAddr;
    ULONG mDynBandBase;
    ULONG mBufferAddress[kNumberOfBufferAddresses] = {};
    ULONG mSDRAMBase1;
    ULONG mSDRAMBase2;
    ULONG mLoadAddr;
    ULONG mProgramBase;
    eRampState mRampState = RAMP_STATE_NONE;
    std::int64_t mWaitStartMs = 0;
    bool mRateChangePending = false;
    UBYTE mSubSampleRate = 255;
};
