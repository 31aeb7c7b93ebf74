/*
 * Turns a delay in samples into line length and gain words for one slot of a DSP. The constructors
 * of the three kinds work out the DSP and slot from the channel number, and the shared base
 * creates the cDelay, which calls back through the virtual methods when a change is due. Input
 * channels use one line, while mix and PFL outputs split the delay over two.
 */
#include "model/processing/delaydriver.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/processing/delay.h"
#include "model/processing/delaysettings.h"
#include "model/processing/ramps.h"
#include "net/core/coefflookup.h"

namespace {

constexpr UWORD kDelayInputGainEquate = 127;
constexpr UWORD kDelayMixGainEquate = 137;
constexpr UWORD kDelayPFLGainEquate = 199;
constexpr UBYTE kDelayInputsPerDSP = 8;
constexpr UBYTE kDelayMixesPerDSP = 4;
constexpr UBYTE kDelayFirstMixDSP = 6;
constexpr UBYTE kDelayPFLDSP = 11;

} // namespace

cDelayDriver::cDelayDriver(const char* name, UWORD settingsFlagMethod, ULONG gainBase, UBYTE dspNumber, UBYTE slot,
                           cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(nullptr)
    , mLineBase(cOstraneDSPs::GetEquateValue(kLineBaseEquate))
    , mGainBase(gainBase)
    , mDSPNumber(dspNumber)
    , mSlot(slot)
{
    // The derived driver is not yet constructed here, so the block must not call the virtual
    // methods from its constructor: SetDelay would still be pure, and GetLongestDelay would give
    // the single-line limit. The block's first DSP write waits for the tick.
    mAudioObject = new cDelay(name, this, settingsFlagMethod, sramManager);
}

void cDelayDriver::LoadDefaults()
{
    if (cDelay* delay = GetDelay())
        delay->LoadDefaults();
}

cDelay* cDelayDriver::GetDelay() const
{
    return static_cast<cDelay*>(mAudioObject);
}

cDSPM5637x* cDelayDriver::GetDSP() const
{
    // The table is read on each call, so the driver needs no DSP pointer when it is built; a
    // number past the table gives null.
    return mDSPNumber < kNumberOfDSPs ? gDSPTable[mDSPNumber] : nullptr;
}

void cDelayDriver::SetTwoLines(UWORD samples, UBYTE secondSlot)
{
    if (samples < kLongestLine) {
        // The second line gets word 1, which is a delay of zero, as long as the first can hold
        // everything, up to 4094 samples.
        WriteX(mLineBase + mSlot, samples + 1);
        WriteX(mLineBase + secondSlot, 1);
    } else {
        WriteX(mLineBase + mSlot, static_cast<SLONG>(kLongestLine));
        // The first line is full at 4094 samples and this one takes the rest: 5000 samples give
        // the words 4095 and 907, that is 4094 + 906, and 8188 fills both.
        WriteX(mLineBase + secondSlot, static_cast<SLONG>(samples - (kLongestLine - 1) + 1));
    }
}

cInputDelayDriver::cInputDelayDriver(const char* name, UBYTE channel, cBatteryBackedSRAMManager* sramManager)
    : cDelayDriver(name, cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING,
                   cOstraneDSPs::GetEquateValue(kDelayInputGainEquate), static_cast<UBYTE>(channel / kDelayInputsPerDSP),
                   static_cast<UBYTE>(channel % kDelayInputsPerDSP), sramManager)
{
}

cInputDelayDriver::~cInputDelayDriver()
{
    // Each kind destroys the block in its own destructor, while its overrides are still in force;
    // in the base destructor a call from the block would reach a pure virtual method.
    DestroyAudioObject();
}

void cInputDelayDriver::SetOutputGain(SWORD gain)
{
    WriteY(mGainBase + mSlot, cCoeffLookup::Shared().GetCoefficient(gain));
}

void cInputDelayDriver::RestoreOutputGain()
{
    WriteY(mGainBase + mSlot, vxramp::kImmediate);
}

void cInputDelayDriver::SetDelay(UWORD samples)
{
    WriteX(mLineBase + mSlot, samples + 1);
}

// Mix 9, for example, lands on DSP 8 in slot 1, with its second line in slot 5.
cMixDelayDriver::cMixDelayDriver(const char* name, UBYTE mix, cBatteryBackedSRAMManager* sramManager)
    : cDelayDriver(name, cDelaySettings::M_MIX_MUTE_WHILE_CHANGING, cOstraneDSPs::GetEquateValue(kDelayMixGainEquate),
                   static_cast<UBYTE>(mix / kDelayMixesPerDSP + kDelayFirstMixDSP),
                   static_cast<UBYTE>(mix % kDelayMixesPerDSP), sramManager)
{
}

cMixDelayDriver::~cMixDelayDriver()
{
    DestroyAudioObject();
}

void cMixDelayDriver::SetOutputGain(SWORD gain)
{
    const SLONG word = cCoeffLookup::Shared().GetCoefficient(gain);
    WriteY(mGainBase + mSlot, word);
    WriteY(mGainBase + mSlot + kDelayMixesPerDSP, word);
}

void cMixDelayDriver::RestoreOutputGain()
{
    // Muting lowered both gain words, so both have to be restored.
    WriteY(mGainBase + mSlot, vxramp::kImmediate);
    WriteY(mGainBase + mSlot + kDelayMixesPerDSP, vxramp::kImmediate);
}

void cMixDelayDriver::SetDelay(UWORD samples)
{
    SetTwoLines(samples, static_cast<UBYTE>(mSlot + kDelayMixesPerDSP));
}

cPFLDelayDriver::cPFLDelayDriver(const char* name, UBYTE pfl, cBatteryBackedSRAMManager* sramManager)
    : cDelayDriver(name, cDelaySettings::M_PFL_MUTE_WHILE_CHANGING, cOstraneDSPs::GetEquateValue(kDelayPFLGainEquate),
                   kDelayPFLDSP, pfl, sramManager)
{
}

cPFLDelayDriver::~cPFLDelayDriver()
{
    DestroyAudioObject();
}

void cPFLDelayDriver::SetOutputGain(SWORD gain)
{
    WriteY(mGainBase + mSlot, cCoeffLookup::Shared().GetCoefficient(gain));
}

void cPFLDelayDriver::RestoreOutputGain()
{
    WriteY(mGainBase + mSlot, vxramp::kImmediate);
}

void cPFLDelayDriver::SetDelay(UWORD samples)
{
    // The two PFL outputs take slots 0 and 1 for their first lines, so the second lines follow in
    // 2 and 3.
    SetTwoLines(samples, static_cast<UBYTE>(mSlot + 2));
}
