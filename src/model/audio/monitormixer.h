// "Monitor Mixer": the levels and mutes of the two monitor outputs (monitor 1, named "Wedge" by
// default, and monitor 2, "IEM"), the trim of the listen bus while a pre-fade listen is active and
// its dimming while talkback is on. When a mix whose listen feeds the monitors is listened (the
// DCA object passes its two monitor-follow flags on), the monitor outputs are switched to follow.
//
// Parameters (method 0x1000 + index):
//   0 monitor 1 level (UWORD offset binary)   1 monitor 1 mute (UBYTE 0/1)
//   2 monitor 2 level                         3 monitor 2 mute
//   4 PFL trim (UWORD offset binary)          5 dim PAFL on talkback (UBYTE 0/1)
//   6 talkback active (UBYTE 0/1; kept in memory only, linked from "Channel Mapper" parameter 77)
// Every change is informed to the other subscribers. Methods 10, 11 and 14 are accepted and
// ignored: the monitor mixer is not part of a scene.
//
// The driver writes on DSP 11, Y memory: monitor 1 at equate 201, monitor 2 at 202 (a level L as 0
// below -103.9 dB, else the coefficient of L - 24.08 dB; a muted output as 0), the listen trim at
// 203 (the coefficient of the trim while a pre-fade listen is active, else of 0 dB; 20 dB less
// while dimming on talkback).
//
// Battery-backed: marker 0x5412, monitor 1 level, mute, monitor 2 level, mute, PFL trim, dim flag,
// marker 0xFAB2 (13 bytes); a wrong marker gives 0 dB levels and trim, no mutes, no dimming.
// Runs on the message pump.
#pragma once

#include "model/audio/dcamixers.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/mixerparameters.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cDCALevelsAndMutes;
class cDSPM5637x;
class cMonitorMixer;

class cMonitorMixerDriver
{
public:
    static constexpr UWORD kKeptEquate = 200;
    static constexpr UWORD kMonitor1Equate = 201;
    static constexpr UWORD kMonitor2Equate = 202;
    static constexpr UWORD kListenTrimEquate = 203;

    // `dsp`: the DSP after the five mix DSPs (may be null: nothing is written).
    cMonitorMixerDriver(cDSPM5637x* dsp, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas);
    ~cMonitorMixerDriver();
    cMonitorMixerDriver(const cMonitorMixerDriver&) = delete;
    cMonitorMixerDriver& operator=(const cMonitorMixerDriver&) = delete;

    // Both monitor levels written again (off when muted): after a mixer configuration change.
    void Refresh();
    cMonitorMixer* GetMonitorMixer() const { return mMixer.get(); }

    // Monitor 0 or 1.
    void WriteMonitorLevel(UBYTE monitor, SWORD level);
    void WriteListenTrim(SWORD trim);

private:
    cDSPM5637x* mDSP;
    ULONG mKeptAddress;
    ULONG mMonitorAddresses[2];
    ULONG mListenTrimAddress;
    std::unique_ptr<cMonitorMixer> mMixer;
};

class cMonitorMixer : public cNetObject, public cDCAMonitorMixer, public sMonitorMixerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kStartMarker = 0x5412;
    static constexpr UWORD kEndMarker = 0xFAB2;
    // 20 dB less listen while talkback is on.
    static constexpr SWORD kTalkbackDim = 5120;
    static constexpr UWORD kTalkbackActiveParameter = TALKBACK_ACTIVE;
    // Where the talkback-active flag comes from.
    static constexpr const char* kTalkbackSource = sChannelMapperParameters::kObjectName;
    static constexpr cParameterMethod kTalkbackSourceMethod = MethodOf(sChannelMapperParameters::P_TALKBACK_STATUS);

    // What each parameter accepts: the monitor levels and the PFL trim as they come, flags on for
    // any byte but 0 (kept and passed on as 1).
    static const sParameterRange kRanges[kNumberOfParameters];

    struct __attribute__((packed)) sState
    {
        UWORD mStartMarker;
        SWORD mMonitor1Level;
        UBYTE mMonitor1Mute;
        SWORD mMonitor2Level;
        UBYTE mMonitor2Mute;
        SWORD mPFLTrim;
        UBYTE mDimOnTalkback;
        UWORD mEndMarker;
    };

    cMonitorMixer(cMonitorMixerDriver* driver, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas);
    ~cMonitorMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // --- cDCAMonitorMixer ---------------------------------------------------------------------
    void UpdateMonitorPAFL(bool first, bool second) override;
    void RefreshPFLTrim() override;

    // Writes both monitor levels (off when muted).
    void WriteMonitorLevels();
    SWORD GetMonitorLevel(UBYTE monitor) const;
    bool IsMonitorMuted(UBYTE monitor) const;
    bool IsTalkbackActive() const { return mTalkbackActive; }

private:
    void WriteMonitor(UBYTE monitor);
    // Sets a monitor's mute when it differs: written and informed to every subscriber.
    void ChangeMonitorMute(UBYTE monitor, bool mute);

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCAs;
    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
    bool mTalkbackActive = false;
};

static_assert(sizeof(cMonitorMixer::sState) == 13, "the battery-backed record");
