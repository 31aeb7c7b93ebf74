// The processing row of one input channel (0-47): which processing drivers the channel has, in
// which order they are built (and so take their battery-backed records), what they are named and
// where on the channel's DSP they live. Channels sit eight to a DSP: DSP channel / 8, slot
// channel mod 8. The holder has no network object of its own; it hands scene safes, recall filters
// and resets on to its drivers.
#pragma once

#include "net/core/vxtypes.h"

#include <memory>

class cBatteryBackedSRAMManager;
class cCompressorDriver;
class cDSPM5637x;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cGateDriver;
class cHighPassFilterDriver;
class cInputDelayDriver;
class cInsertDriver;
class cParametricEQDriver;
class cSideChainSelectDriver;
struct sInputChannelSafeFlags;
struct sInputConfigurationSettings;

class cInputChannel
{
public:
    static constexpr UBYTE kNumberOfChannels = 48;
    static constexpr UBYTE kChannelsPerDSP = 8;

    // `stereoLinks`: the box's stereo-link record (outlives the holder; may be null).
    cInputChannel(UBYTE channel, cBatteryBackedSRAMManager* sram, const sInputConfigurationSettings* stereoLinks);
    virtual ~cInputChannel();
    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    // Bytes 6 to 12 of the record go to the drivers they guard.
    void SetSceneSafe(const sInputChannelSafeFlags& flags);
    void SetRecallFilter(const sInputChannelSafeFlags& flags);
    // Every driver back to its defaults (the side-chain sources keep theirs).
    void ResetProcessing();
    // The direct output checks the channel's stereo link again.
    void RefreshDirectOutput();

    UBYTE GetChannel() const { return mChannel; }
    UBYTE GetIndex() const { return mIndex; }
    cDSPM5637x* GetDSP() const { return mDSP; }

    cDigitalAttenuatorDriver* GetDigitalAttenuator() const { return mDigitalAttenuator.get(); }
    cHighPassFilterDriver* GetHighPassFilter() const { return mHighPassFilter.get(); }
    cParametricEQDriver* GetGateSideChainFilter() const { return mGateSideChainFilter.get(); }
    cGateDriver* GetGate() const { return mGate.get(); }
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }
    cParametricEQDriver* GetCompressorSideChainFilter() const { return mCompressorSideChainFilter.get(); }
    cCompressorDriver* GetCompressor() const { return mCompressor.get(); }
    cDirectOutputDriver* GetDirectOutput() const { return mDirectOutput.get(); }
    cInsertDriver* GetInsert() const { return mInsert.get(); }
    cSideChainSelectDriver* GetGateSideChainSource() const { return mGateSideChainSource.get(); }
    cSideChainSelectDriver* GetCompressorSideChainSource() const { return mCompressorSideChainSource.get(); }
    cInputDelayDriver* GetDelay() const { return mDelay.get(); }

private:
    void SetFlags(const sInputChannelSafeFlags& flags, bool safe);

    std::unique_ptr<cDigitalAttenuatorDriver> mDigitalAttenuator;
    std::unique_ptr<cHighPassFilterDriver> mHighPassFilter;
    std::unique_ptr<cParametricEQDriver> mGateSideChainFilter;
    std::unique_ptr<cGateDriver> mGate;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cParametricEQDriver> mCompressorSideChainFilter;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cDirectOutputDriver> mDirectOutput;
    std::unique_ptr<cInsertDriver> mInsert;
    std::unique_ptr<cSideChainSelectDriver> mGateSideChainSource;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSideChainSource;
    std::unique_ptr<cInputDelayDriver> mDelay;
    cDSPM5637x* mDSP;
    UBYTE mChannel;
    UBYTE mIndex;
};
