// The effect units of the engine, made in one call in the audio core's build order: "FX Global
// Tap Tempo" on the main mixing DSP, then the eight FX manager drivers (unit u on effect DSP u / 2,
// each with its "FX Manager %02d"), which take their battery-backed records in that order; later,
// in the audio core's globals, "FX Channels Types Name". The set passes unit switches to the
// drivers (a unit switched off is bypassed) and return and send switches to the FX mixers' owner
// (the audio core), which passes them to the FX return and FX send mixer drivers.
#pragma once

#include "model/fx/fxchannelstypes.h"
#include "net/core/vxtypes.h"

#include <array>
#include <memory>

class cBatteryBackedSRAMManager;
class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cMonotonicClock;

class cFXUnitSet : public cFXChannelsTypesHost
{
public:
    static constexpr UBYTE kNumberOfUnits = 8;
    static constexpr UBYTE kNumberOfEffectDSPs = 4;
    // The DSPs of the mix rack the audio core hands in: the main mixing DSP and the first effect
    // DSP (the others follow it).
    static constexpr int kMixingDSP = 11;
    static constexpr int kFirstEffectDSP = 12;

    // Null DSPs write nothing. Construction and destruction under the registry lock.
    cFXUnitSet(cBatteryBackedSRAMManager* sram, cDSPM5637x* mixingDSP,
               const std::array<cDSPM5637x*, kNumberOfEffectDSPs>& effectDSPs, const cMonotonicClock* clock = nullptr);
    ~cFXUnitSet() override;
    cFXUnitSet(const cFXUnitSet&) = delete;
    cFXUnitSet& operator=(const cFXUnitSet&) = delete;

    // Makes "FX Channels Types Name"; `mixers` receives the return and send switches (may be null).
    void CreateChannelsTypes(cFXChannelsTypesHost* mixers);

    void EnableFXReturn(UBYTE unit, bool enabled) override;
    void EnableFXSend(UBYTE unit, bool enabled) override;
    void EnableFXUnit(UBYTE unit, bool enabled) override;

    cFXGlobalTapTempo* GetTapTempo() const { return mTapTempo.get(); }
    cFXManagerDriver* GetDriver(UBYTE unit) const;
    cFXChannelsTypes* GetChannelsTypes() const { return mChannelsTypes.get(); }

private:
    std::unique_ptr<cFXGlobalTapTempo> mTapTempo;
    std::array<std::unique_ptr<cFXManagerDriver>, kNumberOfUnits> mDrivers;
    std::unique_ptr<cFXChannelsTypes> mChannelsTypes;
    cFXChannelsTypesHost* mMixers = nullptr;
};
