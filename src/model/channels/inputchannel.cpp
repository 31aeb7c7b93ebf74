/*
 * Builds the chain of processing drivers for one input channel and passes group operations on to
 * it. The constructor turns the channel number into a DSP, a slot and a one-based name number,
 * then hands most drivers their addresses as a looked-up base plus a slot offset. From then on the
 * row keeps no processing settings itself: flags and resets fan out to the drivers. These exist
 * from the constructor to the destructor, so the methods use them without a null check.
 */
#include "model/channels/inputchannel.h"

#include "model/channels/insert.h"
#include "model/channels/sidechainselect.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/compressordriver.h"
#include "model/processing/delaydriver.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/gatedriver.h"
#include "model/processing/highpassfilterdriver.h"
#include "model/processing/parametriceqdriver.h"
#include "model/scenes/safeflags.h"

#include <cstdio>

namespace {

// DSP equates of the input row.
enum eInputRowEquate : UWORD {
    // These numbers are keys for cOstraneDSPs::GetEquateValue, not DSP addresses. Slot offsets are
    // added to the value looked up, not to the key.
    INPUT_EQUATE_INSERT_RETURN_SELECT = 57,
    INPUT_EQUATE_TAP_PEQ = 59,
    INPUT_EQUATE_TAP_HPF = 66,
    INPUT_EQUATE_TAP_INSERT = 67,
    INPUT_EQUATE_INSERT_BYPASS_SELECT = 68,
    INPUT_EQUATE_COMPRESSOR_GAINS = 121,
    INPUT_EQUATE_GATE_GAINS = 123,
    INPUT_EQUATE_ATTENUATOR = 124,
    INPUT_EQUATE_INSERT_SEND_TRIM = 126,
    INPUT_EQUATE_INSERT_RETURN_TRIM = 133,
    INPUT_EQUATE_HPF = 176,
    INPUT_EQUATE_GATE_SIDE_CHAIN_FILTER = 177,
    INPUT_EQUATE_COMPRESSOR_SIDE_CHAIN_FILTER = 178,
    INPUT_EQUATE_PEQ = 179,
    INPUT_EQUATE_MAILBOX = 206,
    INPUT_EQUATE_GATE_KEY_SELECT = 233,
    INPUT_EQUATE_COMPRESSOR_KEY_SELECT = 234,
    INPUT_EQUATE_INSERT_SELECT = 237,
    INPUT_EQUATE_GATE = 248,
    INPUT_EQUATE_COMPRESSOR = 250,
};

constexpr SWORD kInputAttenuatorOffset = 0x0C0A;

ULONG InputEquate(eInputRowEquate equate)
{
    return cOstraneDSPs::GetEquateValue(equate);
}

} // namespace

// Channel 13 gives table entry 13 / 8 = 1, slot 13 mod 8 = 5 and the name number 14. The modulo by
// kNumberOfDSPs keeps the lookup inside gDSPTable whatever the channel number.
cInputChannel::cInputChannel(UBYTE channel, cBatteryBackedSRAMManager* sram,
                             const sInputConfigurationSettings* stereoLinks)
    : mDSP(gDSPTable[(channel / kChannelsPerDSP) % kNumberOfDSPs])
    , mChannel(channel)
    , mIndex(static_cast<UBYTE>(channel % kChannelsPerDSP))
{
    const int number = channel + 1;
    const ULONG index = mIndex;
    // First channel on the same DSP: channel 13 in slot 5 gives 8.
    const UBYTE firstChannel = static_cast<UBYTE>(channel - mIndex);
    const ULONG mailbox = InputEquate(INPUT_EQUATE_MAILBOX);
    char name[64];
    // Every call rewrites the one local buffer, so a returned name holds only until the next call;
    // use it once per driver. Names longer than 63 characters are cut.
    auto format = [&](const char* pattern) {
        std::snprintf(name, sizeof name, pattern, number);
        return name;
    };

    mDigitalAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        format(sChannelProcessingNames::kInputAttenuator), mDSP, InputEquate(INPUT_EQUATE_ATTENUATOR) + index, sram,
        kInputAttenuatorOffset);
    // The offset is the slot times the size of one channel's block, so slot 5 starts 50 past the
    // base. A wrong stride would make neighbouring channels overwrite each other.
    mHighPassFilter = std::make_unique<cHighPassFilterDriver>(format(sChannelProcessingNames::kInputHighpassFilter), mDSP,
                                                              mailbox, InputEquate(INPUT_EQUATE_HPF) + index * 10, sram);
    mGateSideChainFilter = std::make_unique<cParametricEQDriver>(
        format(sChannelProcessingNames::kInputGateFilter), 2, mDSP, mailbox,
        InputEquate(INPUT_EQUATE_GATE_SIDE_CHAIN_FILTER) + index * 10, sram);
    mGate = std::make_unique<cGateDriver>(format(sChannelProcessingNames::kInputGate), mDSP,
                                          InputEquate(INPUT_EQUATE_GATE) + index * 10,
                                          InputEquate(INPUT_EQUATE_GATE_GAINS) + index * 2, sram);
    // The stride goes with the count passed after the name: 4 here with 20 per slot, 2 with 10 for
    // the side-chain filters, which is five addresses for each.
    mParametricEQ = std::make_unique<cParametricEQDriver>(format(sChannelProcessingNames::kInputPEQ), 4, mDSP, mailbox,
                                                          InputEquate(INPUT_EQUATE_PEQ) + index * 20, sram);
    mCompressorSideChainFilter = std::make_unique<cParametricEQDriver>(
        format(sChannelProcessingNames::kInputCompressorFilter), 2, mDSP, mailbox,
        InputEquate(INPUT_EQUATE_COMPRESSOR_SIDE_CHAIN_FILTER) + index * 10, sram);
    mCompressor = std::make_unique<cCompressorDriver>(format(sChannelProcessingNames::kInputCompressor), mDSP,
                                                      InputEquate(INPUT_EQUATE_COMPRESSOR) + index * 25,
                                                      InputEquate(INPUT_EQUATE_COMPRESSOR_GAINS) + index * 2, sram);
    mDirectOutput = std::make_unique<cDirectOutputDriver>(format(sChannelProcessingNames::kInputDirectOutput), mDSP, mIndex,
                                                          channel, sram, stereoLinks);
    // The select equate is an address, while the return and bypass selects are values the insert
    // driver later writes to that address. All of them are offset by the slot, giving each channel
    // its own word and its own sources.
    mInsert = std::make_unique<cInsertDriver>(
        format(sChannelProcessingNames::kInputInsert), mDSP, InputEquate(INPUT_EQUATE_INSERT_SELECT) + index,
        InputEquate(INPUT_EQUATE_INSERT_RETURN_SELECT) + index, InputEquate(INPUT_EQUATE_INSERT_BYPASS_SELECT) + index,
        InputEquate(INPUT_EQUATE_INSERT_SEND_TRIM) + index, InputEquate(INPUT_EQUATE_INSERT_RETURN_TRIM) + index, sram);
    // The key select base goes in without a slot offset, because the driver gets the slot as an
    // argument of its own. Both tap arguments are the high-pass tap here.
    mGateSideChainSource = std::make_unique<cSideChainSelectDriver>(
        format(sChannelProcessingNames::kInputGateKey), mDSP, mIndex, firstChannel, SIDE_CHAIN_INPUT,
        InputEquate(INPUT_EQUATE_GATE_KEY_SELECT), InputEquate(INPUT_EQUATE_TAP_HPF), InputEquate(INPUT_EQUATE_TAP_HPF),
        sram, stereoLinks, nullptr);
    // Unlike the gate key, this one has two different taps, insert and equaliser.
    mCompressorSideChainSource = std::make_unique<cSideChainSelectDriver>(
        format(sChannelProcessingNames::kInputCompressorKey), mDSP, mIndex, firstChannel, SIDE_CHAIN_INPUT,
        InputEquate(INPUT_EQUATE_COMPRESSOR_KEY_SELECT), InputEquate(INPUT_EQUATE_TAP_INSERT),
        InputEquate(INPUT_EQUATE_TAP_PEQ), sram, stereoLinks, nullptr);
    // The delay is given no DSP or address, only the full channel number.
    mDelay = std::make_unique<cInputDelayDriver>(format(sChannelProcessingNames::kInputDelay), channel, sram);
}

cInputChannel::~cInputChannel()
{
    // The explicit resets fix the teardown order. Left to the language, the members would go in
    // reverse order of declaration, starting with the delay.
    mHighPassFilter.reset();
    mGateSideChainFilter.reset();
    mGate.reset();
    mParametricEQ.reset();
    mCompressorSideChainFilter.reset();
    mCompressor.reset();
    mDigitalAttenuator.reset();
    mDirectOutput.reset();
    mGateSideChainSource.reset();
    mCompressorSideChainSource.reset();
    mInsert.reset();
    mDelay.reset();
}

void cInputChannel::SetFlags(const sInputChannelSafeFlags& flags, bool safe)
{
    // The generic lambda accepts any driver that has both setters, so the drivers need no common
    // base. Any flag byte other than 0 counts as set. The single dynamics flag guards six drivers:
    // gate, compressor, their two filters and their two key sources.
    auto set = [safe](auto& driver, UBYTE flag) {
        if (safe)
            driver->SetSceneSafe(flag != 0);
        else
            driver->SetRecallFilter(flag != 0);
    };
    set(mDigitalAttenuator, flags.mTrim);
    set(mHighPassFilter, flags.mHPF);
    set(mInsert, flags.mInsert);
    set(mParametricEQ, flags.mPEQ);
    set(mGate, flags.mDynamics);
    set(mCompressor, flags.mDynamics);
    set(mGateSideChainFilter, flags.mDynamics);
    set(mCompressorSideChainFilter, flags.mDynamics);
    set(mGateSideChainSource, flags.mDynamics);
    set(mCompressorSideChainSource, flags.mDynamics);
    set(mDelay, flags.mDelay);
    set(mDirectOutput, flags.mDirectOut);
}

void cInputChannel::SetSceneSafe(const sInputChannelSafeFlags& flags)
{
    SetFlags(flags, true);
}

void cInputChannel::SetRecallFilter(const sInputChannelSafeFlags& flags)
{
    SetFlags(flags, false);
}

void cInputChannel::ResetProcessing()
{
    // For the insert, the reset also clears its scene-safe flag and recall filter, so flags set
    // earlier through SetSceneSafe or SetRecallFilter must be given again.
    mParametricEQ->LoadDefaults();
    mDigitalAttenuator->LoadDefaults();
    mHighPassFilter->LoadDefaults();
    mGateSideChainFilter->LoadDefaults();
    mGate->LoadDefaults();
    mCompressorSideChainFilter->LoadDefaults();
    mCompressor->LoadDefaults();
    mDirectOutput->LoadDefaults();
    mInsert->ResetProcessing();
    mDelay->LoadDefaults();
}

void cInputChannel::RefreshDirectOutput()
{
    // Needed after a change to the stereo-link record, which the driver was handed at
    // construction.
    mDirectOutput->InputConfigurationChanged();
}
