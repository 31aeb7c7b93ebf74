// The LED bar meters of the surface: one short meter per strip, the main left, right and mono
// meters, and the processing section's gate and compressor threshold and gain-reduction meters.
// Each turns a level (SWORD, 1/256 dB) into a number of lit LEDs and hands it to the switch/LED
// driver's SetMeterLEDs. The processing meters have an enabled flag that the switch/LED driver
// writes when it shows or hides the gate and compressor controls; while it is false they show 0.
#pragma once

#include "net/core/meterdisplaydriverbase.h"
#include "net/core/vxtypes.h"

class cSwitchLEDUSBDriver;

// Fall limit of the bar meters: the shown level falls by at most 768 units per level message.
inline constexpr SWORD kSurfaceMeterReleaseStep = SWORD(0xFD00);

// Level meters: 4 LEDs in channel layout, 12 in main layout. Clears its LEDs when made.
class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId, bool channelLayout);
    ~cSurfaceMeterDisplayDriver() override;

    void NewMeterValue(SWORD level) override;
    static UBYTE LEDCount(SWORD level, bool channelLayout);

private:
    cSwitchLEDUSBDriver* mDriver;
    UBYTE mMeterId;
    bool mChannelLayout;
};

// Base of the processing meters that can be switched off.
class cEnableableMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    cEnableableMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId, SWORD releaseStep);

    void NewMeterValue(SWORD level) override;
    virtual UBYTE LEDCount(SWORD level) const = 0;

    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }

private:
    cSwitchLEDUSBDriver* mDriver;
    UBYTE mMeterId;
    bool mEnabled = true;
};

// 15 LEDs, one per 1024 units up to -1024; the last lights at 0 and above.
class cCompThresholdMeterDisplayDriver : public cEnableableMeterDisplayDriver
{
public:
    cCompThresholdMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId);
    ~cCompThresholdMeterDisplayDriver() override;
    UBYTE LEDCount(SWORD level) const override;
};

// 15 LEDs, one per 1536 units from -23040 up to -1536.
class cGateThresholdMeterDisplayDriver : public cEnableableMeterDisplayDriver
{
public:
    cGateThresholdMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId);
    ~cGateThresholdMeterDisplayDriver() override;
    UBYTE LEDCount(SWORD level) const override;
};

// 5 LEDs of gain reduction; table 0 is the gate's, table 1 the compressor's (any other is taken
// as the compressor's).
class cGRMeterDisplayDriver : public cEnableableMeterDisplayDriver
{
public:
    cGRMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* driver, UBYTE meterId, UBYTE table);
    ~cGRMeterDisplayDriver() override;
    UBYTE LEDCount(SWORD level) const override;

private:
    UBYTE mTable;
};
