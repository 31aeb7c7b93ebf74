// The digital attenuator of an input or mix channel or a talk path: gain, polarity and mute, kept
// in battery-backed memory with the scene-safe flag. Parameters: 0 gain (offset binary, 1/256 dB),
// 1 polarity invert (one byte, any non-zero byte inverts), 2 mute (one byte). Gain and polarity
// changes are not written while muted; the stored values take effect when the mute goes off.
#pragma once

#include "model/processing/digitalattenuatorparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cDigitalAttenuatorDriver;

class cDigitalAttenuator : public cProcessingBlock, public sDigitalAttenuatorParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x5432;
    static constexpr UWORD kSecondMarker = 0x1122;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 5;
    // The range of every digital trim control (offset binary): -24 dB to +24 dB, clamped to the
    // nearest end, as a parameter range.
    static constexpr UWORD kLowestTrimWord = 0x6800;
    static constexpr UWORD kHighestTrimWord = 0x9800;
    static constexpr sParameterRange kTrimParameter = sParameterRange::ClampedWord(kLowestTrimWord, kHighestTrimWord);
    // What the attenuator takes: any gain (the driver writes the word of whatever it is given:
    // full scale above, 0 below its floor), polarity (any byte, non-zero inverts), mute.
    static constexpr sParameterRange kRanges[kNumberOfParameters] = { sParameterRange::Raw(2), sParameterRange::Raw(1),
                                                                      sParameterRange::Bool() };

    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver, cBatteryBackedSRAMManager* sramManager);
    ~cDigitalAttenuator() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void SetSceneSafe(bool safe) override;
    bool IsSceneSafe() const override;
    void LoadDefaults() override;
    // Writes the current state: off while muted, else the gain with its polarity.
    void UpdateDriver();

    SWORD GetGain() const { return mGain; }
    bool GetMute() const { return mMute != 0; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void Apply(SWORD gain, UBYTE polarity, UBYTE mute);

    cDigitalAttenuatorDriver* mDriver;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<SWORD> mGain;
    cSRAMValue<UBYTE> mPolarity;
    cSRAMValue<UBYTE> mMute;
    cSRAMValue<UBYTE> mSceneSafe;
};
