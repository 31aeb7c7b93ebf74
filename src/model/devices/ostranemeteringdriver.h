// The mix rack's metering: reads one block of 1,408 raw meter words from the DSP device and sorts
// it into a meter array of 1,087 entries, which its network object "Metering Sources" publishes.
//
// Service runs in the USB manager's service pass (the action-tick thread) while the sources
// object reads the array on the message pump: every entry is an atomic word, stored and read
// whole, so no lock is needed between them.
#pragma once

#include "model/devices/usbdriverbase.h"
#include "net/core/vxtypes.h"

#include <atomic>

class cOstraneMeteringSources;

class cOstraneMeteringDriver : public cUSBDriverBase
{
public:
    static constexpr UWORD kNumberOfMeters = 1087;
    static constexpr int kRawBlockWords = 1408;
    static constexpr UBYTE kPriority = 17;

    cOstraneMeteringDriver(const char* name, cUSBManager* manager);
    ~cOstraneMeteringDriver() override;

    // Registers with the USB manager, polled on every tick.
    void StartPolling();

    bool USBSetup() override;
    // Reads the raw meter block from the device and sorts it; a short read keeps the meters.
    void Service() override;

    // Sorts a raw block of kRawBlockWords words (host byte order) into the meter array.
    void SortMeterBlock(const ULONG* raw);

    ULONG GetMeterValue(UWORD index) const;
    cOstraneMeteringSources* GetMeteringSources() const { return mSources; }

private:
    std::atomic<ULONG> mMeters[kNumberOfMeters];
    cOstraneMeteringSources* mSources = nullptr;
};
