// The processing row of one mix channel slot (0-19, in mix bus order): attenuator, equalisers,
// compressor with its side-chain filter and key source, insert and delay. Mix channels sit four to
// a DSP after the six input DSPs: DSP slot / 4 + 6, index slot mod 4. Objects are named after the
// mix's type ("Mono Group" ... "Stereo Matrix", "Unused"), its number within the type and its side
// ("Left", "Right" or nothing, in which case the name ends in a blank).
//
// The channel's name and colour are not the holder's: the audio core hands byte 11 of a mix
// record to the name and colour manager of the mix's type itself.
#pragma once

#include "net/core/vxtypes.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cCompressorDriver;
class cDSPM5637x;
class cDigitalAttenuatorDriver;
class cGraphicEqDriver;
class cInsertDriver;
class cMixDelayDriver;
class cParametricEQDriver;
class cSideChainSelectDriver;
struct sMixChannelSafeFlags;
struct sMixerConfigurationSettings;

class cMixChannel
{
public:
    static constexpr UBYTE kNumberOfSlots = 20;
    static constexpr UBYTE kChannelsPerDSP = 4;
    static constexpr UBYTE kFirstDSP = 6;
    static constexpr UBYTE kGraphicEqBands = 28;

    // `number`: within the type, from 0; `configuration`: the box's mixer configuration (outlives
    // the holder; may be null), for the stereo pairs of the compressor's key source.
    cMixChannel(UBYTE mix, cBatteryBackedSRAMManager* sram, UBYTE number, const char* type, const char* side,
                const sMixerConfigurationSettings* configuration);
    virtual ~cMixChannel();
    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    // Bytes 0 to 4 and 10 of the record go to the drivers they guard.
    void SetSceneSafe(const sMixChannelSafeFlags& flags);
    void SetRecallFilter(const sMixChannelSafeFlags& flags);
    void ResetProcessing();

    UBYTE GetMix() const { return mMix; }
    UBYTE GetNumber() const { return mNumber; }
    UBYTE GetIndex() const { return mIndex; }
    cDSPM5637x* GetDSP() const { return mDSP; }

    cDigitalAttenuatorDriver* GetDigitalAttenuator() const { return mDigitalAttenuator.get(); }
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }
    cGraphicEqDriver* GetGraphicEQ() const { return mGraphicEQ.get(); }
    cParametricEQDriver* GetCompressorSideChainFilter() const { return mCompressorSideChainFilter.get(); }
    cCompressorDriver* GetCompressor() const { return mCompressor.get(); }
    cSideChainSelectDriver* GetCompressorSideChainSource() const { return mCompressorSideChainSource.get(); }
    cInsertDriver* GetInsert() const { return mInsert.get(); }
    cMixDelayDriver* GetDelay() const { return mDelay.get(); }

private:
    void SetFlags(const sMixChannelSafeFlags& flags, bool safe);

    std::unique_ptr<cDigitalAttenuatorDriver> mDigitalAttenuator;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cGraphicEqDriver> mGraphicEQ;
    std::unique_ptr<cParametricEQDriver> mCompressorSideChainFilter;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSideChainSource;
    std::unique_ptr<cInsertDriver> mInsert;
    std::unique_ptr<cMixDelayDriver> mDelay;
    cDSPM5637x* mDSP;
    UBYTE mMix;
    UBYTE mNumber;
    UBYTE mIndex;
};
