// The gain reduction of each band of a running multiband compressor, as metering delivers it
// (methods 0x100 to 0x103, one SWORD in 1/256 dB each). A round is any band-count messages; a
// round that changed a value tells the gain-curve graph once. The first 50 rounds after creation
// are held: values are stored, the graph is not told and every band reads as gain 1.0.
#pragma once

#include "net/core/netobject.h"

#include <atomic>

class cMultiBCompOverallGainCurveWidget;

class cMultiBCompMeterNetObject : public cNetObject
{
public:
    static constexpr UBYTE kStartupRounds = 50;

    cMultiBCompMeterNetObject(const char* name, UBYTE bandCount, cMultiBCompOverallGainCurveWidget* owner);
    ~cMultiBCompMeterNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void NewBandValue(cVXNetMessage& message, UBYTE band);
    // Linear gain of a band's latest value; 1.0 while the start-up rounds are held.
    double GetBandGain(UBYTE band) const;

    SWORD GetMeterValue(UBYTE band) const { return band < 4 ? mMeterGain[band].load() : SWORD(0); }
    UBYTE GetStartupHold() const { return mStartupHold.load(); }

private:
    UBYTE mBandCount;
    cMultiBCompOverallGainCurveWidget* mOwner;
    // Written on the message pump, read by the graph's paint on the GUI thread.
    std::atomic<SWORD> mMeterGain[4] {};
    std::atomic<UBYTE> mStartupHold { kStartupRounds };
    std::atomic<UBYTE> mRoundCounter { 0 };
    std::atomic<bool> mChanged { false };
};
