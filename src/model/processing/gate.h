// The noise gate of an input channel: block network object with 6 parameters, kept in
// battery-backed memory, written to the DSP through its cGateDriver.
//
// Parameters (method 0x1000 + index): 0 threshold and 3 depth (offset binary, 1/256 dB), 1 attack,
// 2 hold and 4 release (time codes), 5 in (one byte, on for any byte but 0). A value received outside the range
// of its gate page control is clamped to the nearest end of it; a status record is taken as it is.
#pragma once

#include "model/processing/gateparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cGateDriver;

class cGate : public cProcessingBlock, public sGateParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x1964;
    static constexpr UWORD kSecondMarker = 0x2006;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 24;
    static constexpr SWORD kDefaultThreshold = -9216; // -36 dB
    static constexpr SWORD kDefaultDepth = 5120;      // 20 dB
    static constexpr UWORD kDefaultHold = 31374;      // about 184 ms
    static constexpr UWORD kDefaultRelease = 28852;   // about 70 ms
    static constexpr UWORD kDefaultAttack = 12072;    // about 0.106 ms
    // What the parameters take from the network: the gate clamps no value, each word is stored as
    // received (its page offers threshold -72 to +12 dB, attack 50 us to 300 ms, hold 10 ms to
    // 5 s, depth 0 to 60 dB, release 10 ms to 1 s); the in switch is read as a bool.
    static constexpr sParameterRange kRanges[kNumberOfParameters] = {
        sParameterRange::Raw(2), sParameterRange::Raw(2), sParameterRange::Raw(2),
        sParameterRange::Raw(2), sParameterRange::Raw(2), sParameterRange::Bool(),
    };

    cGate(const char* name, cGateDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cGate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults() override;

    SWORD GetThreshold() const { return mThreshold; }
    ULONG GetHoldCount() const { return mHoldCount; }
    ULONG GetAttackCoefficient() const { return mAttackCoefficient; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void WriteAll();
    void WriteThreshold();
    void WriteDepth();
    void InformCurrent(UWORD parameter);

    cGateDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<SWORD> mThreshold;
    cSRAMValue<SWORD> mDepth;
    cSRAMValue<UWORD> mHold;
    cSRAMValue<ULONG> mHoldCount;
    cSRAMValue<UWORD> mRelease;
    cSRAMValue<ULONG> mReleaseCoefficient;
    cSRAMValue<UWORD> mAttack;
    cSRAMValue<ULONG> mAttackCoefficient;
    cSRAMValue<UWORD> mIn; // one byte used of a two-byte slot
};
