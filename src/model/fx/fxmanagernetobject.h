// "FX Manager %02d" (unit + 1): what the rest of the system sees of one effect unit. It keeps the
// unit's program type, program name, 48 parameter values, wet/dry mix and status version in
// battery-backed memory; loads programs into the effect DSP (mute, wait, stop, clear, code,
// constants, pending parameters, unmute and start); hands changed parameters to the program's
// processor on each action tick; owns the unit's twelve equaliser bands; and keeps dependent
// parameters within their rules.
//
// Parameters (methods):
//   0x1000        program type, UWORD (sent on request only)
//   0x1001        program name, text (answered with 19 bytes)
//   0x1002 + N    value of slot N (0 to 47), UWORD
//   0x1032 + N    range of slot N: UWORD minimum, UWORD maximum, UBYTE 0 (sent on request only)
//   0x1062        wet/dry mix, UWORD 0 (all effect) to 44 (all dry); any word is stored, one
//                 past 44 is reported and writes no gains
//   0x1063        listen request: {UBYTE code 10 to 13, UBYTE unit} or {UBYTE 0} (sent only)
//   0x1064        status
// A write to the program type, a range or the listen request is reported; the listen request is
// passed on unchanged, the program type and the ranges stay the unit's own (their writer is told
// the ones in force).
// Status (0x1064 and the scene store): version (1, 2, 3), UWORD program type, 19-byte name,
// slots 0 to 23, UWORD mix (not in version 1), slots 24 to 47 (version 3 only); 70, 72 or 120
// bytes.
//
// Created and owned by its cFXManagerDriver. Runs on the message pump.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxprogramhandlers.h"
#include "model/processing/processingobject.h"
#include "model/processing/sramrecord.h"
#include "net/core/parameteraddress.h"
#include "net/core/parametercheck.h"

#include <cstdint>

class cBatteryBackedSRAMManager;
class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;

class cFXManagerNetObject : public cProcessingObject
{
public:
    enum eParameterState : ULONG
    {
        IDLE = 0,
        PROGRAM_LOADING = 1,
        PARAMETER_CHANGING = 2,
    };

    static constexpr UWORD kNumberOfParameters = 101;
    static constexpr cParameterMethod kProgramTypeParameter = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kNameParameter = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kFirstValueParameter = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kFirstRangeParameter = MethodOf(cParameterIndex(50));
    static constexpr cParameterMethod kMixParameter = MethodOf(cParameterIndex(98));
    static constexpr cParameterMethod kListenParameter = MethodOf(cParameterIndex(99));
    static constexpr cParameterMethod kStatusParameter = MethodOf(cParameterIndex(100));

    static constexpr int kNameLength = 18;
    static constexpr UWORD kNameFieldLength = 19;
    static constexpr UBYTE kMaxMix = 44;
    static constexpr UBYTE kDefaultMix = 22;
    static constexpr UBYTE kDefaultStatusVersion = 2;
    static constexpr UWORD kStatusLengthV1 = 70;
    static constexpr UWORD kStatusLengthV2 = 72;
    static constexpr UWORD kStatusLengthV3 = 120;
    static constexpr UWORD kFirstMarker = 0x3612;
    static constexpr UWORD kSecondMarker = 0x4523;
    // A load mutes the unit and waits before it stops it, then waits again before the code goes in.
    static constexpr std::int64_t kMuteWaitMs = 120;
    static constexpr std::int64_t kStopWaitMs = 80;
    static constexpr UBYTE kNumberOfPEQBands = 12;
    static constexpr ULONG kNumberOfBiquadTypes = 17;
    // DSP equates of the equaliser blocks (even unit, odd unit) and of the coefficient transfer.
    static constexpr UWORD kPEQBandEquates[2] = { 191, 192 };
    static constexpr UWORD kPEQTransferEquate = 206;

    cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* dsp, UBYTE unit,
                        cFXGlobalTapTempo* tapTempo, cBatteryBackedSRAMManager* sram);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFiltered(bool filtered) { mRecallFiltered = filtered; }

    // For the parameter processors and handlers of the programs.
    // The value of the active program's slot of (type, subtype): the fixed value of a fixed slot,
    // else the value handed to processing.
    UWORD GetParameterValue(ULONG type, ULONG subType) const;
    void ClearParameterPending(ULONG type, ULONG subType);
    // The subtype of the active program's first slot of the type; none is reported and gives 90.
    ULONG GetParameterSubType(ULONG type) const;
    // Sends 0x1063 to the subscribers: {code, unit} for codes 10 to 13, {0} for any other.
    void SendListenRequest(UBYTE code);
    eParameterState GetParameterState() const { return mParameterState; }
    // IDLE -> PARAMETER_CHANGING; back with FinishParameterChange, or with EndParameterChange,
    // which also unmutes the unit.
    void BeginParameterChange();
    void FinishParameterChange();
    void EndParameterChange();
    ULONG GetActiveProgramType() const { return mActiveProgramTypeIndex; }
    cFXManagerDriver* GetDriver() const { return mDriver; }

    // The equaliser bands (0 to 11): each setter stores its field and writes the band's
    // coefficients through the transfer area; a band above 11 is reported and nothing changes.
    void SetPEQGain(UBYTE band, UWORD gain);
    void SetPEQFreq(UBYTE band, UWORD frequency);
    void SetPEQQ(UBYTE band, UWORD width);
    void SetPEQType(UBYTE band, ULONG type);
    // Entry `band` of the table, field by field (so the band is written four times).
    void LoadPEQBand(const sFXPEQBand table[], UBYTE band);
    void LoadPEQBands8(const sFXPEQBand table[]);
    sFXPEQBand GetPEQBand(UBYTE band) const;
    ULONG GetPEQBandAddress(UBYTE band) const;
    // The five coefficients c1 to c5 of a band: type 0 to 16, gain in dB, frequency in Hz, width.
    // An unknown type is reported and gives false.
    static bool CalculateFXPEQCoeffs(ULONG type, double gain, double frequency, double width, double coefficients[5]);

    // The wet and dry gains (1/256 dB) of a mix; a mix above 44 is reported and gives false.
    bool GetWetDryGains(GAIN& wet, GAIN& dry, UWORD mix) const;
    // Writes the gains of the stored mix through the driver.
    void UpdateWetDry();
    // The rules between parameters, applied to the stored value of a slot just set; true when
    // that slot's own value was corrected. Other slots it moves are stored and informed.
    bool ForceParameterIntoRange(UBYTE slot);

    // Replaces, for this unit, the processor the handler table gives a program type.
    void SetParameterProcessor(ULONG programType, tFXParameterProcessor processor);

    // The stored record and the processing state.
    ULONG GetStoredProgramType() const { return mProgramType.Get(); }
    UWORD GetStoredValue(UBYTE slot) const;
    UWORD GetMix() const { return mMix.Get(); }
    UBYTE GetStatusVersion() const { return mStatusVersion.Get(); }
    void GetProgramName(char name[kNameFieldLength]) const;
    bool IsProgramChangePending() const { return mProgramChangePending; }
    bool IsParameterPending(UBYTE slot) const { return slot < kFXParameterSlots && mParameterPendingChange[slot]; }
    ULONG GetLoadedProgramType() const { return mLoadedProgramType; }
    UBYTE GetFXNum() const { return mFXNum; }
    // Whether a unit (0 to 7) holds the load claim of its DSP group.
    static bool HoldsLoadClaim(UBYTE unit);

private:
    void ResetRecord();
    // Applies a status; `cause` is the write of the status parameter it came in, or null (a recall).
    void SetStatus(const cVXNetMessage& message, const cVXNetMessage* cause);
    void WriteStatus(cVXNetMessage& message) const;
    UWORD StatusLength() const;
    void SetSlotValue(UBYTE slot, cVXNetMessage& message);
    void SetMix(cVXNetMessage& message);
    // What a value slot accepts: the range of its parameter type in the loaded program (clamped).
    sParameterRange GetSlotRange(UBYTE slot) const;
    void SetName(cVXNetMessage& message);
    // Stores a value and marks the slot changed when it differs.
    bool StoreValue(UBYTE slot, UWORD value);
    bool ClampToRange(UBYTE slot);
    // Tells a slot's range and value by the bus's rule, as a change of the object's own.
    void InformSlotRangeAndValue(UBYTE slot);
    void WriteSlotRange(cVXNetMessage& message, UBYTE slot) const;
    // Whether a write of the program type or of a slot's range holds what the parameter holds.
    bool HoldsWritten(const cVXNetMessage& message) const;
    // Prepares mStatusInform as a value of this object's parameter `method`, for InformValue.
    cVXNetMessage& PrepareStatusInform(cParameterMethod method, UWORD length);

    void TapTempoSync();
    void CollectChanges();
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    void RunInitialisation();
    void ProcessFXParameter(UBYTE slot);
    // The parameter types the manager maps onto its equaliser bands; false for the others.
    bool ProcessPEQParameter(ULONG type, UWORD value);

    bool GatedVerbTotal(UBYTE slot);
    bool Crossovers(UBYTE slot, ULONG type);
    bool TapNotes(UBYTE slot, ULONG type, ULONG subType);

    void UpdatePEQBand(UBYTE band);
    bool CheckBand(UBYTE band, const char* field) const;

    cFXManagerDriver* mDriver;
    cFXGlobalTapTempo* mGlobalTapTempoObject;
    UBYTE mFXNum;
    cDSPM5637x* mDSP;
    bool mSceneSafe = false;
    bool mRecallFiltered = false;

    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<ULONG> mProgramType;
    cSRAMArray<UWORD> mValues;
    cSRAMArray<char> mName;
    cSRAMValue<UWORD> mMix;
    cSRAMValue<UBYTE> mStatusVersion;

    UWORD mGlobalTapTempo = 0;
    ULONG mLoadedProgramType = 0;
    ULONG mActiveProgramTypeIndex = IFX_MUTE;
    bool mProgramChangePending = true;
    bool mParameterChanged[kFXParameterSlots];
    bool mParameterPendingChange[kFXParameterSlots] = {};
    UWORD mPendingValue[kFXParameterSlots] = {};
    eParameterState mParameterState = IDLE;
    std::int64_t mLoadStartMs = 0;
    ULONG mCodeLoadState = 0;
    UBYTE mChangingSlot = 0;

    sFXPEQBand mPEQBands[kNumberOfPEQBands];
    ULONG mPEQBandAddress[kNumberOfPEQBands] = {};
    ULONG mPEQTransferAddr = 0;

    tFXParameterProcessor mProcessorOverride[kNumberOfFXProgramTypes] = {};
    cVXNetMessage mStatusInform;
};
