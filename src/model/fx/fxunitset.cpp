/*
 * Builds the tap tempo and the drivers that share it, then routes switches: return and send
 * switches go to the mixers once these are set, unit switches to the driver of a valid unit.
 */
#include "model/fx/fxunitset.h"

#include "model/fx/fxglobaltaptempo.h"
#include "model/fx/fxmanagerdriver.h"
#include "net/core/errorreport.h"

cFXUnitSet::cFXUnitSet(cBatteryBackedSRAMManager* sram, cDSPM5637x* mixingDSP,
                       const std::array<cDSPM5637x*, kNumberOfEffectDSPs>& effectDSPs, const cMonotonicClock* clock)
{
    mTapTempo = std::make_unique<cFXGlobalTapTempo>(mixingDSP, cFXGlobalTapTempo::kObjectName, sram);
    // Each driver is handed the raw tap tempo pointer, so the tap tempo must be made before this
    // loop.
    for (UBYTE unit = 0; unit < kNumberOfUnits; ++unit)
        mDrivers[unit] = std::make_unique<cFXManagerDriver>(effectDSPs[unit / 2], unit, mTapTempo.get(), sram, clock);
}

cFXUnitSet::~cFXUnitSet()
{
    // Teardown reverses construction, so the drivers are gone before the tap tempo they were
    // given.
    mChannelsTypes.reset();
    for (int unit = kNumberOfUnits - 1; unit >= 0; --unit)
        mDrivers[static_cast<std::size_t>(unit)].reset();
    mTapTempo.reset();
}

void cFXUnitSet::CreateChannelsTypes(cFXChannelsTypesHost* mixers)
{
    mMixers = mixers;
    // A repeated call replaces the mixers but keeps the existing object.
    if (!mChannelsTypes)
        mChannelsTypes = std::make_unique<cFXChannelsTypes>(this);
}

void cFXUnitSet::EnableFXReturn(UBYTE unit, bool enabled)
{
    if (mMixers)
        mMixers->EnableFXReturn(unit, enabled);
}

void cFXUnitSet::EnableFXSend(UBYTE unit, bool enabled)
{
    if (mMixers)
        mMixers->EnableFXSend(unit, enabled);
}

void cFXUnitSet::EnableFXUnit(UBYTE unit, bool enabled)
{
    if (cFXManagerDriver* driver = GetDriver(unit))
        driver->SetBypassed(!enabled);
}

cFXManagerDriver* cFXUnitSet::GetDriver(UBYTE unit) const
{
    if (unit < kNumberOfUnits)
        return mDrivers[unit].get();
    VX_REPORT_ERROR("FXUnit %d is not valid", unit);
    return nullptr;
}
