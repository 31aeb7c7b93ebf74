/*
 * Completes every transfer at once by returning the requested count, so a caller comparing counts
 * sees no short transfer.
 */
#include "model/devices/nullusbport.h"

#include <cstring>

UBYTE cNullUSBPort::ReadRegister(UBYTE)
{
    return 1;
}

void cNullUSBPort::WriteRegister(UBYTE, UBYTE)
{
}

ULONG cNullUSBPort::Write(const UBYTE*, ULONG count)
{
    return count;
}

ULONG cNullUSBPort::Read(UBYTE* buffer, ULONG count)
{
    if (buffer && count > 0)
        std::memset(buffer, 0, count);
    return count;
}
