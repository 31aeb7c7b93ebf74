// The live band gains of the dynamic EQ: the metering repeater sends one message per band
// (methods 0x100 to 0x103, a big-endian signed Q8.8 dB word offset by -18 dB); the object keeps
// the last word per band, ignores the first 50 complete cycles after creation (GetBandValue gives
// 0 meanwhile) and then asks its graph for a deferred repaint at most once per cycle of band-count
// messages, and only when a value changed.
//
// Threads: messages arrive on the message pump, the graph reads the values while painting on the
// GUI thread; the values and the counters are atomics.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

#include <atomic>

class cDynEQWidget;

class cDynEQMeterNetObject : public cNetObject
{
public:
    static constexpr UBYTE kMaxBands = 4;
    static constexpr UBYTE kStartupCycles = 50;

    cDynEQMeterNetObject(const char* name, UBYTE bandCount, cDynEQWidget* graph);
    ~cDynEQMeterNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // 0 during the start-up cycles; read by the graph as a signed Q8.8 dB value.
    UWORD GetBandValue(UBYTE band) const;
    UBYTE GetStartupCycles() const { return mStartupCycles.load(); }

private:
    void ReceiveBandValue(const cVXNetMessage& message, UBYTE band);

    UBYTE mBandCount;
    cDynEQWidget* mGraph;
    std::atomic<UWORD> mValues[kMaxBands] {};
    std::atomic<UBYTE> mStartupCycles { kStartupCycles };
    std::atomic<UBYTE> mCycleCount { 0 };
    std::atomic<bool> mChanged { false };
};
