/*
 * Turns meter levels into LED counts by comparing them with fixed thresholds, then passes the
 * count and the meter id to the switch/LED driver. NewMeterValue is the entry point; for the
 * processing meters it sits in a common base, which asks the subclass's LEDCount while enabled and
 * sends 0 otherwise. Without a driver, levels are dropped.
 */
#include "model/surface/surfacemeterdisplaydriver.h"

#include "model/surface/switchledusbdriver.h"
#include "net/core/meternet.h"

#include <iterator>

namespace {

constexpr SWORD kChannelThresholds[] = { -11264, -6144, -4608, -3072 };
// At 256 units per dB these run from -58 dB to -2 dB, closest together between -30 and -12 dB.
constexpr SWORD kMainThresholds[] = { -14848, -9728, -8704, -7680, -6912, -6144,
                                      -5376,  -4608, -3840, -3072, -1536, -512 };
// Gain-reduction thresholds, least reduction first.
constexpr SWORD kGRThresholds[2][5] = {
    { -256, -256, -256, -1536, -10240 },
    { -256, -768, -1280, -2560, -5120 },
};

template <std::size_t N>
UBYTE CountExceeded(SWORD level, const SWORD (&thresholds)[N])
{
    // The comparison is strict: against the channel table, -4608 exceeds two entries and gives 2,
    // while -4607 gives 3.
    UBYTE count = 0;
    for (SWORD t : thresholds)
        if (level > t)
            ++count;
    return count;
}

} // namespace

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId,
                                                       bool channelLayout)
    : cMeterDisplayDriverBase(name, kMeterNoAttackLimit, kSurfaceMeterReleaseStep)
    , mDriver(driver)
    , mMeterId(meterId)
    , mChannelLayout(channelLayout)
{
    if (mDriver)
        mDriver->SetMeterLEDs(mMeterId, 0);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver()
{
    DestroyAudioObject();
}

UBYTE cSurfaceMeterDisplayDriver::LEDCount(SWORD level, bool channelLayout)
{
    return channelLayout ? CountExceeded(level, kChannelThresholds) : CountExceeded(level, kMainThresholds);
}

void cSurfaceMeterDisplayDriver::NewMeterValue(SWORD level)
{
    if (mDriver)
        mDriver->SetMeterLEDs(mMeterId, LEDCount(level, mChannelLayout));
}

cEnableableMeterDisplayDriver::cEnableableMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver,
                                                             UBYTE meterId, SWORD releaseStep)
    : cMeterDisplayDriverBase(name, kMeterNoAttackLimit, releaseStep)
    , mDriver(driver)
    , mMeterId(meterId)
{
}

void cEnableableMeterDisplayDriver::NewMeterValue(SWORD level)
{
    // SetEnabled stores the flag and nothing more, so this class darkens or restores the bar with
    // the next level.
    if (mDriver)
        mDriver->SetMeterLEDs(mMeterId, mEnabled ? LEDCount(level) : 0);
}

cCompThresholdMeterDisplayDriver::cCompThresholdMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver,
                                                                   UBYTE meterId)
    : cEnableableMeterDisplayDriver(name, driver, meterId, kSurfaceMeterReleaseStep)
{
}

cCompThresholdMeterDisplayDriver::~cCompThresholdMeterDisplayDriver()
{
    DestroyAudioObject();
}

UBYTE cCompThresholdMeterDisplayDriver::LEDCount(SWORD level) const
{
    UBYTE count = 0;
    // The limits run from -14336 to -1024, so -1024 itself gives 13 and -1023 gives 14.
    for (int k = 1; k <= 14; ++k)
        if (level > (k - 15) * 1024)
            ++count;
    // The last LED has an inclusive limit, unlike the strict ones above: exactly 0 gives 15.
    if (level >= 0)
        ++count;
    return count;
}

cGateThresholdMeterDisplayDriver::cGateThresholdMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver,
                                                                   UBYTE meterId)
    : cEnableableMeterDisplayDriver(name, driver, meterId, kSurfaceMeterReleaseStep)
{
}

cGateThresholdMeterDisplayDriver::~cGateThresholdMeterDisplayDriver()
{
    DestroyAudioObject();
}

UBYTE cGateThresholdMeterDisplayDriver::LEDCount(SWORD level) const
{
    UBYTE count = 0;
    // A level of -1536 gives 14, and -1535 gives the full 15.
    for (int k = 1; k <= 15; ++k)
        if (level > (k - 16) * 1536)
            ++count;
    return count;
}

cGRMeterDisplayDriver::cGRMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId,
                                             UBYTE table)
    : cEnableableMeterDisplayDriver(name, driver, meterId, kMeterNoReleaseLimit)
    , mTable(table == 0 ? 0 : 1)
{
}

cGRMeterDisplayDriver::~cGRMeterDisplayDriver()
{
    DestroyAudioObject();
}

UBYTE cGRMeterDisplayDriver::LEDCount(SWORD level) const
{
    // The number of thresholds the level has reached (at or below).
    UBYTE count = 0;
    // Reduction grows downwards, hence the reversed test. Equal entries light together: -256 gives
    // 3 with table 0 but 1 with table 1, and -2000 gives 4 and 3.
    for (SWORD t : kGRThresholds[mTable])
        if (level <= t)
            ++count;
    return count;
}
