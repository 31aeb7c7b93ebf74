// The access object of one DSP of the mix rack: every processing driver writes its coefficients
// and gains into the DSP's X, Y or P memory through it. Writes queue a command on the DSP driver
// and return at once; reads queue a read command, let the USB manager service its drivers and
// return the DSP's last read value (0 while no device delivers one).
#pragma once

#include "net/core/vxtypes.h"

class cUSBDriverDSP;

class cDSPM5637x
{
public:
    static constexpr ULONG kMaxAddress = 0xFFFF;

    cDSPM5637x(cUSBDriverDSP* driver, UBYTE dspNumber);

    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);

    // values[i] to startAddress + i, each address checked by itself.
    void WriteULONGArrayXMem(const ULONG* values, ULONG startAddress, UWORD count);
    void WriteULONGArrayYMem(const ULONG* values, ULONG startAddress, UWORD count);
    void WriteULONGArrayPMem(const ULONG* values, ULONG startAddress, UWORD count);

    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);

    UBYTE GetDSPNumber() const { return mDSPNumber; }
    cUSBDriverDSP* GetDriver() const { return mDriver; }

private:
    void Write(ULONG commandBits, const char* memoryName, ULONG address, ULONG value);
    ULONG Read(ULONG commandBits, const char* memoryName, ULONG address);

    UBYTE mDSPNumber;
    cUSBDriverDSP* mDriver;
};

inline constexpr int kNumberOfDSPs = 16;

// The 16 DSP access objects of the mix rack by DSP number, filled by the DSP board (cOstraneDSPs)
// and emptied when it goes; null entries before that.
extern cDSPM5637x* gDSPTable[kNumberOfDSPs];
