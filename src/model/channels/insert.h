// The insert of an input or mix channel: the channel's signal leaves at the insert send and comes
// back at the insert return when the return is patched (by the channel mapper) and the insert is not
// bypassed. cInsertDriver owns the insert's switches (cInsertNetObject, named as the driver) and
// writes the routing and trims; cInsertIntermediate mirrors an insert for the pages and carries its
// switches to the other insert of a stereo pair.
//
// Parameters of an insert:
//   0x1000  assigned: the return is patched (0/1). Set only by the channel mapper through the
//           audio core; a write from the network is reported and dropped.
//   0x1001  bypass (any byte but 0 is on, taken as 1)
//   0x1002  operating level: 1 "+4 dBU", 0 "-10 dBV"
// Store methods 10, 11, 14 (status: version 1, bypass, level). Bypass, level and a safe flag live in
// battery-backed memory; "assigned" follows the patch.
//
// A change never switches at once: the return trim drops to -64 dB on the next tick and the new
// routing and trims are written on the fourth tick (three ticks counting, one applying), so the
// switch happens behind a muted return. The stored settings reach the DSP four ticks after start.
#pragma once

#include "model/channels/insertparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/processingdriver.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cInsertDriver;

class cInsertNetObject : public cProcessingBlock, public sInsertParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x3421;
    static constexpr UWORD kSecondMarker = 0x9395;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 3;
    static constexpr UBYTE kCountdown = 3;
    // What the parameters accept: bypass on for any byte but 0; the operating level any byte, non-zero is
    // "+4 dBU" (stored and passed on as 1).
    static constexpr sParameterRange kBypassRange = sParameterRange::Bool();
    static constexpr sParameterRange kLevelRange = sParameterRange::Raw(1);
    enum eUpdateState : UBYTE {
        UPDATE_IDLE = 0,
        UPDATE_COUNTING,
        UPDATE_APPLY,
    };

    cInsertNetObject(const char* name, cInsertDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cInsertNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void ActionTick() override;

    // The scene-safe flag is kept in battery-backed memory.
    void SetSceneSafe(bool safe) override;
    bool IsSceneSafe() const override;
    // Bypass off, level +4 dBU, both flags clear; nothing is informed or written until the next
    // update.
    void LoadDefaults() override;

    // Stores the patch state, informs parameter 0 to every subscriber and starts an update.
    void SetInsertAssigned(bool assigned);

    bool IsAssigned() const { return mAssigned; }
    bool IsBypassed() const { return mBypass != 0; }
    UBYTE GetLevel() const { return mLevel; }
    eUpdateState GetUpdateState() const { return mState; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void StartUpdate();

    cInsertDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UBYTE> mBypass;
    cSRAMValue<UBYTE> mLevel;
    cSRAMValue<UBYTE> mSceneSafe;
    bool mAssigned = false;
    eUpdateState mState = UPDATE_COUNTING;
    UBYTE mCountdown = kCountdown;
};

class cInsertDriver : public cProcessingDriver
{
public:
    // The -64 dB held on the return while a change is counted in.
    static constexpr SWORD kHoldLevel = static_cast<SWORD>(0xC000);
    static constexpr SLONG kUnity = 0x7FFFFF;           // 0 dB
    static constexpr SLONG kSendMinus10 = 0x20F442;     // -11.79 dB
    static constexpr SLONG kReturnPlus4 = 0x200000;     // -12.04 dB
    static constexpr SLONG kReturnMinus10 = 0x7C4B3F;   // -0.26 dB

    // `selectAddress` (X): the insert source select; `returnSelect` and `bypassSelect`: the values
    // that take the return or bypass the insert; `sendTrim` and `returnTrim` (Y).
    cInsertDriver(const char* name, cDSPM5637x* dsp, ULONG selectAddress, ULONG returnSelect, ULONG bypassSelect,
                  ULONG sendTrim, ULONG returnTrim, cBatteryBackedSRAMManager* sramManager);
    ~cInsertDriver() override;

    cInsertNetObject* GetInsert() const;

    // The channel mapper patched or unpatched the insert return (through the audio core).
    void MarkInsertAssigned();
    void MarkInsertUnassigned();
    void SetSceneSafe(UBYTE safe);
    void SetRecallFilter(UBYTE filtered);
    void ResetProcessing();

    // Holds the return at -64 dB.
    void HoldReturn();
    // Writes the routing and both trims.
    void Apply(bool assigned, bool bypass, UBYTE level);

private:
    ULONG mSelectAddress;
    ULONG mReturnSelect;
    ULONG mBypassSelect;
    ULONG mSendTrim;
    ULONG mReturnTrim;
};

// Mirrors parameters 0 to 2 of one insert (both ways) and, for a stereo pair, carries bypass and
// level on to the partner insert (one way: the partner's own changes do not come back). Nothing
// is kept; the links bring the values.
class cInsertIntermediate : public cNetObject, public sInsertParameters
{
public:

    // `partner` may be null.
    cInsertIntermediate(const char* name, const char* insert, const char* partner);
    ~cInsertIntermediate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetValue(UWORD index) const { return index < kNumberOfParameters ? mValues[index] : 0; }

private:
    UBYTE mValues[kNumberOfParameters] = {};
};
