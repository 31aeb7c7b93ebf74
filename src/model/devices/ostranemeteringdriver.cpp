#include "model/devices/ostranemeteringdriver.h"

#include "model/devices/ostranemeteringsources.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

#include <vector>

cOstraneMeteringDriver::cOstraneMeteringDriver(const char* name, cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    for (std::atomic<ULONG>& meter : mMeters)
        meter.store(0, std::memory_order_relaxed);
    mSources = new cOstraneMeteringSources(name, this, manager);
}

cOstraneMeteringDriver::~cOstraneMeteringDriver()
{
    // Out of the service passes first, then the network object (under the registry lock, as every
    // object is deleted); the two locks are never held together.
    if (mUSBManager)
        mUSBManager->RemoveDriverIfPresent(this);
    if (mSources) {
        cRegistryLocker locker;
        cNetObject* sources = mSources;
        mSources = nullptr;
        delete sources;
    }
}

void cOstraneMeteringDriver::StartPolling()
{
    AddToManager(kPriority, 1);
}

bool cOstraneMeteringDriver::USBSetup()
{
    return TakePollDue();
}

void cOstraneMeteringDriver::Service()
{
    if (!mUSBManager)
        return;
    std::vector<ULONG> raw(kRawBlockWords, 0);
    const ULONG bytes = static_cast<ULONG>(raw.size() * sizeof(ULONG));
    const ULONG read = mUSBManager->ReadBytes(reinterpret_cast<UBYTE*>(raw.data()), bytes);
    if (read != bytes) {
        VX_REPORT_ERROR("Metering - short meter block, %u of %u bytes", static_cast<unsigned>(read),
                        static_cast<unsigned>(bytes));
        return;
    }
    SortMeterBlock(raw.data());
}

void cOstraneMeteringDriver::SortMeterBlock(const ULONG* raw)
{
    if (!raw)
        return;
    auto put = [this](int index, ULONG value) { mMeters[index].store(value, std::memory_order_relaxed); };

    for (int g = 0; g <= 10; ++g) {
        for (int k = 0; k <= 5; ++k) {
            for (int j = 0; j <= 7; ++j) {
                const ULONG value = raw[128 * g + k + 16 * j];
                put(48 * g + 8 * k + j, g >= 8 ? value >> 2 : value);
            }
        }
    }
    for (int g = 0; g <= 11; ++g) {
        for (int k = 0; k <= 4; ++k) {
            for (int j = 0; j <= 3; ++j) {
                const ULONG value = raw[6 + 64 * g + k + 16 * j];
                put(528 + 20 * g + 4 * k + j, g >= 10 ? value >> 2 : value);
            }
        }
    }
    for (int i = 0; i <= 15; ++i)
        put(768 + i, raw[11 + 16 * i]);
    for (int c = 0; c <= 3; ++c) {
        for (int i = 0; i <= 19; ++i)
            put(784 + 20 * c + i, raw[12 + c + 16 * i]);
    }
    for (int i = 0; i <= 61; ++i)
        put(864 + i, raw[267 + 16 * i]);
    for (int c = 0; c <= 3; ++c) {
        for (int i = 0; i <= 15; ++i)
            put(926 + 16 * c + i, raw[332 + c + 16 * i]);
    }
    put(990, raw[1259]);
}

ULONG cOstraneMeteringDriver::GetMeterValue(UWORD index) const
{
    if (index >= kNumberOfMeters)
        return 0;
    return mMeters[index].load(std::memory_order_relaxed);
}
