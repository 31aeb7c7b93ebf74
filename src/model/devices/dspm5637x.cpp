#include "model/devices/dspm5637x.h"

#include "model/devices/usbdriverdsp.h"
#include "net/core/errorreport.h"

cDSPM5637x* gDSPTable[kNumberOfDSPs] = {};

namespace {

constexpr ULONG kDspM5637xWriteX = kDSPCommandValid | kDSPCommandXMemory;
constexpr ULONG kDspM5637xWriteY = kDSPCommandValid;
constexpr ULONG kDspM5637xWriteP = kDSPCommandValid | kDSPCommandPMemory;

} // namespace

cDSPM5637x::cDSPM5637x(cUSBDriverDSP* driver, UBYTE dspNumber)
    : mDSPNumber(dspNumber)
    , mDriver(driver)
{
    if (dspNumber >= kNumberOfDSPs)
        VX_REPORT_ERROR("DSP number out-of-range, DSP Number = %d", dspNumber);
}

void cDSPM5637x::Write(ULONG commandBits, const char* memoryName, ULONG address, ULONG value)
{
    if (address > kMaxAddress) {
        VX_REPORT_ERROR("%s - Address out-of-range, %X", memoryName, address);
        return;
    }
    if (mDriver)
        mDriver->QueueCommand(address | commandBits, value, mDSPNumber);
}

ULONG cDSPM5637x::Read(ULONG commandBits, const char* memoryName, ULONG address)
{
    // A read address above the memory would put stray bits into the command word.
    if (address > kMaxAddress) {
        VX_REPORT_ERROR("%s - Address out-of-range, %X", memoryName, address);
        return 0;
    }
    if (!mDriver)
        return 0;
    mDriver->QueueCommand(address | commandBits | kDSPCommandRead, 0, mDSPNumber);
    mDriver->ServiceUSBManager();
    return mDriver->GetLastReadValue(mDSPNumber);
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    Write(kDspM5637xWriteX, "XMem", address, value);
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    Write(kDspM5637xWriteY, "YMem", address, value);
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    Write(kDspM5637xWriteP, "PMem", address, value);
}

void cDSPM5637x::WriteULONGArrayXMem(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD i = 0; values && i < count; ++i)
        WriteULONGXMem(startAddress + i, values[i]);
}

void cDSPM5637x::WriteULONGArrayYMem(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD i = 0; values && i < count; ++i)
        WriteULONGYMem(startAddress + i, values[i]);
}

void cDSPM5637x::WriteULONGArrayPMem(const ULONG* values, ULONG startAddress, UWORD count)
{
    for (UWORD i = 0; values && i < count; ++i)
        WriteULONGPMem(startAddress + i, values[i]);
}

ULONG cDSPM5637x::ReadULONGXMem(ULONG address)
{
    return Read(kDspM5637xWriteX, "XMem", address);
}

ULONG cDSPM5637x::ReadULONGYMem(ULONG address)
{
    return Read(kDspM5637xWriteY, "YMem", address);
}

ULONG cDSPM5637x::ReadULONGPMem(ULONG address)
{
    return Read(kDspM5637xWriteP, "PMem", address);
}
