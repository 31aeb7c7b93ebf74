/*
 * Turns gate words and the in switch into DSP Y memory writes at two base addresses, and creates
 * the cGate that calls back into it.
 */
#include "model/processing/gatedriver.h"

#include "model/processing/gate.h"
#include "model/processing/ramps.h"

cGateDriver::cGateDriver(const char* name, cDSPM5637x* dsp, ULONG coefficientBase, ULONG gainBase,
                         cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mCoefficientBase(coefficientBase)
    , mGainBase(gainBase)
{
    mAudioObject = new cGate(name, this, sramManager);
}

cGate* cGateDriver::GetGate() const
{
    return static_cast<cGate*>(mAudioObject);
}

void cGateDriver::WriteWord(UBYTE offset, SLONG word)
{
    WriteY(mCoefficientBase + offset, word);
}

void cGateDriver::WritePathGains(bool in)
{
    // With gain base 0x422, in puts 0 at 0x422 and full scale at 0x423.
    WriteY(mGainBase, in ? 0 : vxramp::kImmediate);
    WriteY(mGainBase + 1, in ? vxramp::kImmediate : 0);
}
