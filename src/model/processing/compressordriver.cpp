/*
 * Places a compressor's words in DSP Y memory at two base addresses fixed on construction, and
 * builds the cCompressor that sends them through it.
 */
#include "model/processing/compressordriver.h"

#include "model/processing/compressor.h"
#include "net/core/coefflookup.h"

cCompressorDriver::cCompressorDriver(const char* name, cDSPM5637x* dsp, ULONG coefficientBase, ULONG gainBase,
                                     cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mCoefficientBase(coefficientBase)
    , mGainBase(gainBase)
{
    // Both bases are already set here, because the block receives this driver while the
    // constructor is still running; GetCompressor cannot return the block until this assignment is
    // done.
    mAudioObject = new cCompressor(name, this, sramManager);
}

void cCompressorDriver::LoadDefaults()
{
    if (cCompressor* compressor = GetCompressor())
        compressor->LoadDefaults();
}

cCompressor* cCompressorDriver::GetCompressor() const
{
    return static_cast<cCompressor*>(mAudioObject);
}

void cCompressorDriver::WriteWord(UBYTE offset, SLONG word)
{
    WriteY(mCoefficientBase + offset, word);
}

void cCompressorDriver::WritePathGains(SWORD uncompressed, SWORD compressed)
{
    const cCoeffLookup& lookup = cCoeffLookup::Shared();
    WriteY(mGainBase, lookup.GetCoefficient(uncompressed));
    WriteY(mGainBase + 1, lookup.GetCoefficient(compressed));
}
