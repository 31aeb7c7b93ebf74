// "DCA Levels and Mutes": the 16 DCAs (remote fader groups) of the console with their levels,
// mutes, listens and fader-to-zero flags, and the system-wide listen settings (additive listen,
// input and output after-fade listen). It computes no gain itself: it pushes every DCA value to the
// mixers that own the crosspoints, which apply a DCA to its member channels, and it is the hub of
// the listen logic: every mixer reports listen changes here, and this object decides which listens
// stay on, which are suspended and restored, and what the listen status is.
//
// Parameters (method 0x1000 + index):
//   0-15   level of DCA n (UWORD offset binary); refused while its fader-to-zero flag is on: the
//          sender is answered with 0 dB (0x8000)
//   16-31  mute of DCA n (UBYTE, any nonzero = on)
//   32-47  listen of DCA n (UBYTE 0/1)
//   48     additive listen mode
//   49     listen status: input side active, then three bytes that are always 0 (read only)
//   50     output side active (read only)        51  any listen active (read only)
//   52     clear all listens (nonzero clears; not stored, always informed)
//   53     input AFL                              54  output AFL
//   55-70  fader to zero dB of DCA n (holds the level at 0 dB)
// Methods 10 and 14 apply a status (14 under the scene safes and the recall filter), 11 answers it:
// version 2, 65 bytes: for each DCA mute, fader to zero, current level (BE16 SWORD). Version 1
// (three bytes per DCA, no fader-to-zero byte) is read too.
//
// Battery-backed: start marker 0x1964, 16 level ramps, 16 mutes, 16 listens, 16 fader-to-zero
// flags, additive mode, input AFL, output AFL, end marker 0x6410 (151 bytes, any alignment); a
// wrong marker gives 16 DCAs at 0 dB, output AFL on and everything else off.
//
// Timed recall: a recalled level fades over the scene crossfade length, one step every fourth
// action tick, pushed to the mixers but not informed (its parameter was informed with the target).
//
// Everything runs on the message pump (or under the registry lock while the model is built).
#pragma once

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcamixers.h"
#include "model/audio/levelramp.h"
#include "model/audio/mixersafeflags.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerparameters.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cMixer;
class cMixerMIDIReporter;
class cSceneSafeManager;

class cDCALevelsAndMutes : public cNetObject, public sDCALevelsAndMutesParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 71;
    static constexpr UBYTE kNumberOfDCAs = 16;
    static constexpr UBYTE kNumberOfFXReturnMixers = 4;
    static constexpr UBYTE kNumberOfFXSendMixers = 4;
    static constexpr UWORD kStartMarker = 0x1964;
    static constexpr UWORD kEndMarker = 0x6410;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusSizeV1 = 1 + 3 * kNumberOfDCAs;
    static constexpr UWORD kStatusSizeV2 = 1 + 4 * kNumberOfDCAs;


    // The battery-backed record.
    struct __attribute__((packed)) sState
    {
        UWORD mStartMarker;
        sLevelRamp mLevels[kNumberOfDCAs];
        UBYTE mMutes[kNumberOfDCAs];
        UBYTE mListens[kNumberOfDCAs];
        UBYTE mFaderToZero[kNumberOfDCAs];
        UBYTE mAdditive;
        UBYTE mInputAFL;
        UBYTE mOutputAFL;
        UWORD mEndMarker;
    };

    explicit cDCALevelsAndMutes(cBatteryBackedSRAMManager* sram);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // --- The mixers register themselves (null leaves); any may be missing -------------------
    void SetInputMixer(cMixer* mixer);
    void SetFXReturnMixer(UBYTE index, cMixer* mixer);
    void SetFXSendMixer(UBYTE index, cDCAFXSendMixer* mixer);
    void SetMixMixer(cDCAMixMixer* mixer);
    void SetMonitorMixer(cDCAMonitorMixer* mixer);
    void SetStageBoxMIDIManager(cMixerMIDIReporter* manager) { mMIDIManager = manager; }
    // The scene safe manager and the recall filter manager through which the mixers read their
    // flags (either may be null: nothing guarded by it).
    void SetSceneSafeManagers(const cSceneSafeManager* sceneSafes, const cSceneSafeManager* recallFilter);

    // --- The stage-box MIDI manager ------------------------------------------------------------
    void SetDCALevel(UBYTE dca, UWORD level);
    void SetDCAMute(UBYTE dca, UBYTE mute);

    // --- The mixers ----------------------------------------------------------------------------
    // Called just before a mixer switches a listen on.
    void PAFLSelected(bool inputSide);
    // The mix mixer switched an output-side listen on while listens were suspended: the saved
    // ones are not brought back.
    void DiscardSuspendedPAFL() { mSuspended = false; }
    // After every listen change: works out the status and informs parameters 49 to 51.
    void UpdatePAFLStatus(UBYTE a, UBYTE b, UBYTE c);
    void UpdateMonitorPAFL(bool first, bool second);
    // The listen in force is pre-fade.
    bool IsPFLActive() const;
    // Pushes every DCA's level, mute and listen and both AFL flags to the mixers (once they exist).
    void RefreshMixers();
    // The guards of a status application (all clear for an unconditional one).
    sMixerRecallGuards GetRecallGuards(bool unconditional) const;
    // An input's scene safes ORed with its recall filter.
    sInputChannelSafeFlags GetInputRecallFlags(UBYTE input) const;
    // An FX return channel's (0 to 15) scene safes ORed with its recall filter.
    sFXReturnSafeFlags GetFXReturnRecallFlags(UBYTE channel) const;

    // --- Read access (pump or registry lock) ---------------------------------------------------
    SWORD GetLevel(UBYTE dca) const;
    SWORD GetTargetLevel(UBYTE dca) const;
    bool IsMuted(UBYTE dca) const { return dca < kNumberOfDCAs && mState->mMutes[dca] != 0; }
    bool IsListened(UBYTE dca) const { return dca < kNumberOfDCAs && mState->mListens[dca] != 0; }
    bool IsFaderToZero(UBYTE dca) const { return dca < kNumberOfDCAs && mState->mFaderToZero[dca] != 0; }
    bool IsAdditive() const { return mState->mAdditive != 0; }
    bool IsInputAFL() const { return mState->mInputAFL != 0; }
    bool IsOutputAFL() const { return mState->mOutputAFL != 0; }
    bool IsInputSideListenActive() const { return mInputSideActive; }
    bool IsOutputSideListenActive() const { return mOutputSideActive; }
    bool IsSuspended() const { return mSuspended; }
    bool IsRampRunning() const { return mRampRunning; }

private:
    void LevelMessage(const cVXNetMessage& message, UBYTE dca);
    void ListenMessage(const cVXNetMessage& message, UBYTE dca);
    void FaderToZeroMessage(const cVXNetMessage& message, UBYTE dca);
    void SetStatus(const cVXNetMessage& message, bool unconditional);
    void GetStatus(const cVXNetMessage& request);
    void ClearAllPAFL();
    bool HasInputSideMember(UBYTE dca) const;

    // Pushes to every registered mixer.
    template <typename tStep>
    void ForEachMixer(tStep step);
    void PushLevel(UBYTE dca);
    void PushMute(UBYTE dca);
    void PushListen(UBYTE dca);
    void PushInputAFL();
    void PushOutputAFL();
    void RefreshPFLTrim();

    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;

    cMixer* mInputMixer = nullptr;
    cMixer* mFXReturnMixers[kNumberOfFXReturnMixers] = {};
    cDCAFXSendMixer* mFXSendMixers[kNumberOfFXSendMixers] = {};
    cDCAMixMixer* mMixMixer = nullptr;
    cDCAMonitorMixer* mMonitorMixer = nullptr;
    cMixerMIDIReporter* mMIDIManager = nullptr;
    const cSceneSafeManager* mSceneSafes = nullptr;
    const cSceneSafeManager* mRecallFilter = nullptr;

    bool mInputSideActive = false;
    bool mOutputSideActive = false;
    bool mSuspended = false;
    bool mRampRunning = false;
    int mRampCountdown = kRampTickDivider;
    // Every value is told by the bus's rule.
    cParameterInformer mInformer { *this };
};

static_assert(sizeof(cDCALevelsAndMutes::sState) == 151, "the battery-backed record");
