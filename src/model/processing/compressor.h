// The compressor of an input or mix channel: block network object with 12 parameters, kept in
// battery-backed memory, written to the DSP through its cCompressorDriver.
//
// Parameters (method 0x1000 + index). Gains and the threshold travel offset binary
// (SWORDToUWORD), time codes and the ratio code as plain UWORD, flags as one byte.
//   0 make-up gain        1 soft knee            2 ratio (high byte: row 0-40 of the type's table)
//   3 attack time code    4 release time code    5 threshold range (read only, five bytes)
//   6 threshold           7 in                   8 type (eCompressType, one byte)
//   9 wet level          10 dry level           11 parallel
#pragma once

#include "model/processing/compressorparameters.h"
#include "model/processing/processingblock.h"
#include "net/core/parametercheck.h"
#include "model/processing/compresstype.h"
#include "model/processing/sramrecord.h"

class cBatteryBackedSRAMManager;
class cCompressorDriver;

class cCompressor : public cProcessingBlock, public sCompressorParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x315E;
    static constexpr UWORD kSecondMarker = 0x4462;
    static constexpr UBYTE kStatusVersion = 3;
    static constexpr UWORD kStatusLength = 31;
    static constexpr ULONG kLastType = COMPRESS_16VU;
    static constexpr UBYTE kLastRatioRow = 40;
    static constexpr SWORD kThresholdMaximum = 4608;
    static constexpr UWORD kDefaultAttack = 0x553F;
    static constexpr UWORD kDefaultRelease = 0x84A2;
    static constexpr UWORD kDefaultRatio = 0x1400;
    static constexpr ULONG kDefaultType = COMPRESS_MANUAL_RMS;
    // What a parameter accepts: gains, times and levels any word; flags on for any byte but 0 (taken as 1); a ratio
    // whose high byte is a row of the ratio table (refused past it). The threshold is clamped by the block (its lower
    // end depends on the type). The type is any byte (one from a control, two from a recall): one past the last
    // writes no ratio or per-type words and is reported ("mCompressType out of range = %d").
    static constexpr sParameterRange kRanges[kNumberOfParameters] = {
        sParameterRange::Raw(2),
        sParameterRange::Bool(),
        sParameterRange::Word(0, static_cast<UWORD>((kLastRatioRow << 8) | 0xFF)),
        sParameterRange::Raw(2),
        sParameterRange::Raw(2),
        sParameterRange::Raw(kRangeLength),
        sParameterRange::Raw(2),
        sParameterRange::Bool(),
        sParameterRange::Raw(1),
        sParameterRange::Raw(2),
        sParameterRange::Raw(2),
        sParameterRange::Bool(),
    };

    cCompressor(const char* name, cCompressorDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cCompressor() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults() override;

    // Lowest threshold of a type: -4608 for the types 4 and 5, else 0 (the highest is 4608).
    static SWORD ThresholdMinimum(ULONG type);
    // The DSP words of the make-up gain (word 7) and of a ratio row (word 11).
    static SLONG GainWord(SWORD gain);
    static SLONG RatioWord(double ratio);

    // Current values, for the channel model and tests.
    ULONG GetType() const { return mType; }
    SWORD GetThreshold() const { return mThreshold; }
    UWORD GetRatio() const { return mRatio; }
    ULONG GetHoldCount() const { return mHoldCount; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void AllocateRecord();
    void UpdateDriver();
    void WritePathGains();
    void WriteThreshold();
    // Word 11 from the ratio and the current type's table; false (reported) for a row past the
    // table.
    bool WriteRatio(UWORD ratio);
    void WriteSoftKnee();
    void WriteGain();
    void SetRelease();
    void SetAutoAttackReleaseHoldAndDelay(bool recompute);
    void TypeMessage(const cVXNetMessage& message);
    void ThresholdMessage(const cVXNetMessage& message);
    SWORD ClampThreshold(SWORD threshold) const;
    void InformRange();
    void InformCurrent(cParameterIndex parameter, const cVXNetMessage* cause = nullptr);
    bool IsRatioValid(UWORD ratio) const;

    cCompressorDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UBYTE> mIn;
    cSRAMValue<SWORD> mGain;
    cSRAMValue<UWORD> mRelease;
    cSRAMValue<ULONG> mReleaseCoefficient;
    cSRAMValue<ULONG> mHoldCount;
    cSRAMValue<UWORD> mAttack;
    cSRAMValue<ULONG> mAttackCoefficient;
    cSRAMValue<UWORD> mRatio;
    cSRAMValue<SWORD> mThreshold;
    cSRAMValue<UBYTE> mSoftKnee;
    cSRAMValue<ULONG> mType;
    cSRAMValue<SWORD> mWet;
    cSRAMValue<SWORD> mDry;
    cSRAMValue<UBYTE> mParallel;
};
