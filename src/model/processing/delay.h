// The delay of an input channel, a mix channel or a PFL output: block network object with 5
// parameters, kept in battery-backed memory. A change is applied on the action tick: at the
// second tick after it arrives, or, with "mute while changing" on, at the fourth, the output
// being held at -64 dB from the first (a burst of changes within a tick is applied once).
//
// Parameters: 0 delay time (UWORD, samples at 48 kHz), 1 bypass (UBYTE; a bypassed delay writes
// 0 and keeps its time), 2 mute while changing (UBYTE, linked from "Delay Settings"), 3 and 4 the
// time and bypass of an old-format scene (from the legacy delay objects; ignored while the block
// is scene-safe or recall-filtered).
#pragma once

#include "model/processing/delayparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cDelayDriver;

class cDelay : public cProcessingBlock, public sDelayParameters
{
public:
    enum eChangeState : UBYTE { IDLE = 0, PENDING = 1, APPLY = 2 };
    static constexpr UWORD kFirstMarker = 0x66B5;
    static constexpr UWORD kSecondMarker = 0x36A8;
    static constexpr UBYTE kStatusVersion = 3;
    static constexpr UWORD kStatusLength = 4;
    static constexpr UBYTE kMuteTicks = 3;

    // `settingsFlagMethod`: the "Delay Settings" parameter of this kind's mute-while-changing flag.
    cDelay(const char* name, cDelayDriver* driver, UWORD settingsFlagMethod, cBatteryBackedSRAMManager* sramManager);
    ~cDelay() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void ActionTick() override;
    void LoadDefaults() override;

    UWORD GetTime() const { return mTime; }
    bool GetBypass() const { return mBypass != 0; }
    bool GetMuteWhileChanging() const { return mMuteWhileChanging; }
    eChangeState GetChangeState() const { return mState; }
    // What a parameter accepts: times up to the longest delay of the kind's lines (clamped), flags
    // on for any byte but 0 (taken as 1, as a recalled bypass is).
    sParameterRange GetRange(UWORD parameter) const;
    // The longest delay the kind's lines hold (samples): a time written, recalled or from a legacy
    // record is held to it.
    UWORD LongestDelay() const;

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void SetTime(UWORD time);
    void SetBypass(UBYTE bypass);
    void StartChange();

    cDelayDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UWORD> mTime;
    cSRAMValue<UBYTE> mBypass;
    bool mMuteWhileChanging = false;
    bool mTimeChanged = true;
    bool mBypassChanged = false;
    eChangeState mState = PENDING;
    UBYTE mCountdown = kMuteTicks;
};
