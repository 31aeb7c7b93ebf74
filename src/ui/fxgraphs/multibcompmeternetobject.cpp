/*
 * Takes meter messages, stores one level per band and tells the owning graph after a full round in
 * which something changed. A round is counted by messages, whichever bands they name.
 */
#include "ui/fxgraphs/multibcompmeternetobject.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"

#include <cmath>

cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char* name, UBYTE bandCount,
                                                     cMultiBCompOverallGainCurveWidget* owner)
    : cNetObject(name, 0, false, false)
    , mBandCount(bandCount)
    , mOwner(owner)
{
    // No parameters of its own: the readings come to it as the destination of a link.
    MarkParameterKinds();
}

cMultiBCompMeterNetObject::~cMultiBCompMeterNetObject()
{
    Unregister();
}

void cMultiBCompMeterNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The low digit is the band: 0x102 carries the level of band 2.
    if (method >= 0x100 && method <= 0x103) {
        NewBandValue(message, static_cast<UBYTE>(method - 0x100));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMultiBCompMeterNetObject::NewBandValue(cVXNetMessage& message, UBYTE band)
{
    if (band >= 4)
        return;
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Multiband meter value without its level (length %u)", unsigned(message.GetLength()));
        return;
    }
    const SWORD value = message.GetSWORD(0);
    if (mMeterGain[band].exchange(value) != value)
        mChanged.store(true);
    // With three bands, the first two messages raise the counter to 1 and 2 and return; the third
    // sets it back to 0 and ends the round.
    const UBYTE count = static_cast<UBYTE>(mRoundCounter.load() + 1);
    if (count < mBandCount) {
        mRoundCounter.store(count);
        return;
    }
    mRoundCounter.store(0);
    // mChanged is left set while rounds are held, so the first round after the hold tells the
    // graph about levels stored earlier.
    if (const UBYTE hold = mStartupHold.load()) {
        mStartupHold.store(static_cast<UBYTE>(hold - 1));
        return;
    }
    if (mChanged.exchange(false) && mOwner)
        mOwner->MeterChanged();
}

double cMultiBCompMeterNetObject::GetBandGain(UBYTE band) const
{
    if (mStartupHold.load() != 0 || band >= 4)
        return 1.0;
    // The level is in 1/256 dB, so 5120 is 256 * 20: a value of -1536 is -6 dB, 10^-0.3, about
    // 0.5.
    return std::pow(10.0, mMeterGain[band].load() / 5120.0);
}
