/*
 * Turns a direct output's source point and level into DSP words. Each word goes to the address of
 * an equate plus the channel's slot, so drivers on one DSP differ in their writes by mIndex alone.
 * The constructor makes the audio object and hands it this driver; configuration changes are
 * passed on to that object.
 */
#include "model/processing/directoutputdriver.h"

#include "model/devices/ostranedsps.h"
#include "model/processing/directoutput.h"
#include "net/core/coefflookup.h"
#include "net/core/errorreport.h"

namespace {

constexpr UWORD kDirectOutputSourceEquate = 235;
constexpr UWORD kDirectOutputLevelEquate = 125;
// The DSP equate of each source point, 0 to 7.
constexpr UWORD kDirectOutputPointEquates[kNumberOfInputChannelSourcePoints] = { 58, 66, 68, 67, 59, 60, 61, 62 };
constexpr int kDirectOutputHeadroom = 3072; // 12 dB

} // namespace

cDirectOutputDriver::cDirectOutputDriver(const char* name, cDSPM5637x* dsp, UBYTE index, UBYTE channel,
                                         cBatteryBackedSRAMManager* sramManager,
                                         const sInputConfigurationSettings* stereoLinks)
    : cProcessingDriver(dsp)
    , mIndex(index)
{
    mAudioObject = new cDirectOutput(name, this, channel, sramManager, stereoLinks);
}

cDirectOutput* cDirectOutputDriver::GetDirectOutput() const
{
    return static_cast<cDirectOutput*>(mAudioObject);
}

void cDirectOutputDriver::SetSource(UBYTE point)
{
    if (point >= kNumberOfInputChannelSourcePoints) {
        VX_REPORT_ERROR("Unknown Direct Output Source (%d)", point);
        point = kNumberOfInputChannelSourcePoints - 1;
    }
    // The word written is itself an address: point 2 in slot 3 stores the value of equate 68 plus
    // 3.
    const ULONG tap = cOstraneDSPs::GetEquateValue(kDirectOutputPointEquates[point]) + mIndex;
    WriteX(cOstraneDSPs::GetEquateValue(kDirectOutputSourceEquate) + mIndex, static_cast<SLONG>(tap));
}

void cDirectOutputDriver::SetLevel(SWORD level)
{
    const int headroomed = level - kDirectOutputHeadroom;
    // Tested as an int before the cast: -30000 - 3072 = -33072 would wrap to +32464 as an SWORD.
    // The lowest level still looked up is -29695, which gives -32767.
    const SLONG word = headroomed < -32767 ? 0 : cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(headroomed));
    WriteY(cOstraneDSPs::GetEquateValue(kDirectOutputLevelEquate) + mIndex, word);
}

void cDirectOutputDriver::InputConfigurationChanged()
{
    if (cDirectOutput* output = GetDirectOutput())
        output->InputConfigurationChanged();
}
