// "FX Send Mixer %02d" (1 to 4): the master level, mute, listen and DCA control of two FX sends,
// the outputs of FX send buses 2m and 2m + 1 that feed effect units 2m and 2m + 1. Send s (0, 1)
// is carried on DSP channels 2s and 2s + 1; its driver writes the send gains and the listen gains
// of those channels into the effects DSP.
//
// Parameters: those of sFXSendMixerParameters (net/records/mixerparameters.h), s = send 0 or 1;
// levels offset-binary UWORDs (no ramp), flags one byte; the muted-by-a-DCA flags are sent only,
// the two options are the monitor options 1 and 2.
// Every received parameter is informed to the other subscribers. Methods 10 and 14 apply a status
// (14 under the scene safes and the recall filter), 11 answers it. Status, version 2, 43 bytes:
// version, then per send (21 bytes from 1 + 21s): SWORD level, mute, option 1, option 2 and the
// 16 DCA memberships. Listens are not part of it.
//
// Levels, mutes, listens, memberships and options are battery-backed between two markers. Runs
// on the message pump (the DCA object, the monitor manager and the MIDI manager call in from it).
#pragma once

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcamixers.h"
#include "model/audio/levelramp.h"
#include "net/core/audiodriver.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerparameters.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cDCALevelsAndMutes;
class cDSPM5637x;
class cFXSendMixer;
class cMixerMIDIReporter;

class cFXSendMixerDriver : public cAudioDriver
{
public:
    static constexpr UWORD kSendGainEquate = 155;
    static constexpr UWORD kListenGainEquate = 158;
    // The fixed gain of a send whose effect unit is switched off.
    static constexpr SWORD kDisabledSendGain = -9246;
    static constexpr UBYTE kNumberOfSends = 2;

    // `dsp` may be null (nothing is written).
    cFXSendMixerDriver(const char* name, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas, cDSPM5637x* dsp,
                       UBYTE index);
    ~cFXSendMixerDriver() override;

    // An effect unit's send switched on or off (the FX channel types).
    void SetSendEnabled(UBYTE send, bool enabled);
    bool IsSendEnabled(UBYTE send) const { return send < kNumberOfSends && mSendEnabled[send]; }
    // The coefficients of DSP channel 0 to 3.
    void WriteSendGain(UBYTE channel, SWORD gain, UBYTE polarity);
    void WriteListenGain(UBYTE channel, SWORD gain, UBYTE polarity);
    cFXSendMixer* GetMixer() const;
    ULONG GetSendGainBase() const { return mSendGainBase; }
    ULONG GetListenGainBase() const { return mListenGainBase; }

private:
    void Write(ULONG address, ULONG value);

    cDSPM5637x* mDSP;
    ULONG mSendGainBase;
    ULONG mListenGainBase;
    bool mSendEnabled[kNumberOfSends] = { true, true };
};

class cFXSendMixer : public cNetObject, public cDCAFXSendMixer, public sFXSendMixerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 44;
    static constexpr UBYTE kNumberOfSends = 2;
    static constexpr UBYTE kNumberOfDCAs = 16;
    static constexpr UWORD kFirstMarker = 0x6724;
    static constexpr UWORD kSecondMarker = 0x7433;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 43;
    static constexpr UWORD kStatusSendSize = 21;


    // The battery-backed block, in its stored order.
    struct __attribute__((packed)) sState
    {
        UWORD mFirstMarker;
        sLevelRamp mLevels[kNumberOfSends];
        UBYTE mMutes[kNumberOfSends];
        UBYTE mListens[kNumberOfSends];
        UBYTE mDCAs[kNumberOfSends][kNumberOfDCAs];
        UBYTE mOption1[kNumberOfSends];
        UBYTE mOption2[kNumberOfSends];
        UWORD mSecondMarker;
    };

    cFXSendMixer(const char* name, cFXSendMixerDriver* driver, cBatteryBackedSRAMManager* sram,
                 cDCALevelsAndMutes* dcas, UBYTE index);
    ~cFXSendMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetMIDIReporter(cMixerMIDIReporter* reporter) { mMIDIReporter = reporter; }

    // --- The DCA object (cDCAMixer, cDCAFXSendMixer) -------------------------------------------
    void SetDCALevel(UBYTE dca, SWORD level) override;
    void SetDCAMute(UBYTE dca, bool mute) override;
    void SetDCAListen(UBYTE dca, bool listen) override;
    void ClearAllListens() override;
    // Whether a send is listened to directly or through a listened DCA.
    bool IsAnyChannelListened() const override;
    void SetOutputAFL(bool on) override;
    // Saves each listen and switches the listened ones off (informed 0).
    void SuspendPAFL() override;
    // Puts the saved listens back (informed 1, their monitor options handed over).
    void RestorePAFL() override;
    // The monitor manager: no listen gain while set.
    void SetListenBusesDisabled(bool disabled) override;

    // --- The stage-box MIDI manager --------------------------------------------------------------
    void SetLevelAndInform(UBYTE send, UWORD level);
    void SetMuteAndInform(UBYTE send, bool mute);
    void SetDCAAssignmentAndInform(UBYTE dca, UBYTE send, bool member);

    // --- The driver ------------------------------------------------------------------------------
    void UpdateSendGain(UBYTE send);
    void UpdateListenGain(UBYTE send);

    // --- Read access (pump or registry lock) -------------------------------------------------------
    UBYTE GetIndex() const { return mIndex; }
    SWORD GetLevel(UBYTE send) const;
    SWORD GetTargetLevel(UBYTE send) const;
    bool IsMuted(UBYTE send) const { return send < kNumberOfSends && mState->mMutes[send] != 0; }
    bool IsListened(UBYTE send) const { return send < kNumberOfSends && mState->mListens[send] != 0; }
    bool IsDCAMember(UBYTE send, UBYTE dca) const;
    bool IsMutedByDCA(UBYTE send) const;
    bool IsRamping() const { return mRamping; }
    bool IsOutputAFL() const { return mAfterFadeListen; }
    bool AreListenBusesDisabled() const { return mListenSuppressed; }
    // Off when its level is off or a member DCA is off or muted, else the level plus every member
    // DCA's level.
    SWORD GetEffectiveSendGain(UBYTE send) const;
    SWORD GetSendGain(UBYTE send) const;
    SWORD GetListenGain(UBYTE send) const;

private:
    void SetDefaults();
    void SetLevel(UBYTE send, SWORD level);
    void SetMute(UBYTE send, bool mute, bool reportToMIDI);
    void SetListen(UBYTE send, bool on);
    void SetDCAMembership(UBYTE dca, UBYTE send, bool member);
    void UpdateGains(UBYTE send, bool listenAlways);
    bool IsSendListened(UBYTE send) const;
    void GetStatus(const cVXNetMessage& request);
    void SetStatus(const cVXNetMessage& message, bool unconditional);
    void InformDCAMuted(UBYTE send);

    cMixerMIDIReporter* mMIDIReporter = nullptr;
    UBYTE mIndex;
    cDCALevelsAndMutes* mDCAs;
    cFXSendMixerDriver* mDriver;
    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
    SWORD mDCALevels[kNumberOfDCAs];
    bool mDCAMutes[kNumberOfDCAs] = {};
    bool mDCAListens[kNumberOfDCAs] = {};
    bool mAfterFadeListen = true;
    bool mSavedListens[kNumberOfSends] = {};
    bool mListenSuppressed = false;
    bool mRamping = false;
    UBYTE mTickDivider = kRampTickDivider;
    // Every value is told by the bus's rule.
    cParameterInformer mInformer { *this };
};
