/*
 * Builds the processing row of one mix channel and passes group operations on to it. The mix
 * number alone decides the DSP and the slot, while type, number and side serve only to name the
 * drivers. Each address is a looked-up base plus the slot times the size of one channel's block.
 * Once built, the row holds no settings itself; safe flags, recall filters and resets are handed
 * to the drivers, which live as long as the row.
 */
#include "model/channels/mixchannel.h"

#include "model/channels/insert.h"
#include "model/channels/sidechainselect.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/compressordriver.h"
#include "model/processing/delaydriver.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/graphiceqdriver.h"
#include "model/processing/parametriceqdriver.h"
#include "model/scenes/safeflags.h"

#include <cstdio>

namespace {

// DSP equates of the mix row.
enum eMixRowEquate : UWORD {
    // Keys for cOstraneDSPs::GetEquateValue, not addresses. The insert return has two of them,
    // because DSPs with even and odd numbers use different source selects.
    MIX_EQUATE_INSERT_RETURN_SELECT_EVEN = 75,
    MIX_EQUATE_INSERT_RETURN_SELECT_ODD = 76,
    MIX_EQUATE_INSERT_BYPASS_SELECT = 78,
    MIX_EQUATE_KEY_TAP = 80,
    MIX_EQUATE_COMPRESSOR_GAINS = 121,
    MIX_EQUATE_ATTENUATOR = 134,
    MIX_EQUATE_GRAPHIC_EQ_GAINS = 136,
    MIX_EQUATE_INSERT_RETURN_TRIM = 143,
    MIX_EQUATE_INSERT_SEND_TRIM = 144,
    MIX_EQUATE_COMPRESSOR_SIDE_CHAIN_FILTER = 181,
    MIX_EQUATE_PEQ = 183,
    MIX_EQUATE_GRAPHIC_EQ = 184,
    MIX_EQUATE_MAILBOX = 206,
    MIX_EQUATE_COMPRESSOR_KEY_SELECT = 234,
    MIX_EQUATE_INSERT_SELECT = 237,
    MIX_EQUATE_COMPRESSOR = 250,
};

constexpr SWORD kMixAttenuatorOffset = 0x1814;

ULONG MixEquate(eMixRowEquate equate)
{
    return cOstraneDSPs::GetEquateValue(equate);
}

} // namespace

// The quotient of the mix number picks the DSP, counted from kFirstDSP, and the remainder picks
// the slot. The modulo by kNumberOfDSPs keeps the table lookup in range.
cMixChannel::cMixChannel(UBYTE mix, cBatteryBackedSRAMManager* sram, UBYTE number, const char* type, const char* side,
                         const sMixerConfigurationSettings* configuration)
    : mDSP(gDSPTable[(mix / kChannelsPerDSP + kFirstDSP) % kNumberOfDSPs])
    , mMix(mix)
    , mNumber(number)
    , mIndex(static_cast<UBYTE>(mix % kChannelsPerDSP))
{
    const ULONG index = mIndex;
    // Needed only for its parity, which chooses the return select of the insert.
    const UBYTE dspNumber = static_cast<UBYTE>(mix / kChannelsPerDSP + kFirstDSP);
    const ULONG mailbox = MixEquate(MIX_EQUATE_MAILBOX);
    // Both texts go to snprintf, where a null string argument is undefined, so null is replaced
    // here. A row without a type is named "Unused".
    const char* typeText = type ? type : "Unused";
    const char* sideText = side ? side : "";
    char name[64];
    // The buffer is shared by all calls, so each name must be used before the next one is
    // formatted. The number is shown one-based: number 0 reads as 1.
    auto format = [&](const char* pattern) {
        std::snprintf(name, sizeof name, pattern, typeText, number + 1, sideText);
        return name;
    };

    mDigitalAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        format(sChannelProcessingNames::kMixAttenuator), mDSP, MixEquate(MIX_EQUATE_ATTENUATOR) + index, sram, kMixAttenuatorOffset);
    mParametricEQ = std::make_unique<cParametricEQDriver>(format(sChannelProcessingNames::kMixPEQ), 4, mDSP, mailbox,
                                                          MixEquate(MIX_EQUATE_PEQ) + index * 20, sram);
    // The graphic equaliser has two separate areas: blocks of 140 per slot for the filters and
    // pairs for the gains. Slot 2 starts 280 past the first base and 4 past the second.
    mGraphicEQ = std::make_unique<cGraphicEqDriver>(format(sChannelProcessingNames::kMixGEQ), kGraphicEqBands, mDSP, mailbox,
                                                    MixEquate(MIX_EQUATE_GRAPHIC_EQ) + index * 140,
                                                    MixEquate(MIX_EQUATE_GRAPHIC_EQ_GAINS) + index * 2, sram);
    mCompressorSideChainFilter = std::make_unique<cParametricEQDriver>(
        format(sChannelProcessingNames::kMixCompressorFilter), 2, mDSP, mailbox, MixEquate(MIX_EQUATE_COMPRESSOR_SIDE_CHAIN_FILTER) + index * 10, sram);
    mCompressor = std::make_unique<cCompressorDriver>(format(sChannelProcessingNames::kMixCompressor), mDSP,
                                                      MixEquate(MIX_EQUATE_COMPRESSOR) + index * 25,
                                                      MixEquate(MIX_EQUATE_COMPRESSOR_GAINS) + index * 2, sram);
    char keyName[64];
    // The key source is named by the mix number alone, so its name stays the same whatever type,
    // number or side the mix has. Its pattern takes different arguments, hence the separate call.
    std::snprintf(keyName, sizeof keyName, sChannelProcessingNames::kMixCompressorKey, mix + 1);
    // Counterpart of the input row's key sources: the mixer configuration is passed and the stereo
    // links are null. Both tap arguments are the same tap, and mix - mIndex is the first mix on
    // this DSP.
    mCompressorSideChainSource = std::make_unique<cSideChainSelectDriver>(
        keyName, mDSP, mIndex, static_cast<UBYTE>(mix - mIndex), SIDE_CHAIN_MIX,
        MixEquate(MIX_EQUATE_COMPRESSOR_KEY_SELECT), MixEquate(MIX_EQUATE_KEY_TAP), MixEquate(MIX_EQUATE_KEY_TAP), sram,
        nullptr, configuration);
    // The slot is added after the choice, so it applies to both equates: slot 2 on DSP 5 gives the
    // odd base plus 2. The result is a value to be written to the select address, not an address.
    const ULONG returnSelect = MixEquate(dspNumber % 2 != 0 ? MIX_EQUATE_INSERT_RETURN_SELECT_ODD
                                                            : MIX_EQUATE_INSERT_RETURN_SELECT_EVEN)
                               + index;
    mInsert = std::make_unique<cInsertDriver>(format(sChannelProcessingNames::kMixInsert), mDSP, MixEquate(MIX_EQUATE_INSERT_SELECT) + index,
                                              returnSelect, MixEquate(MIX_EQUATE_INSERT_BYPASS_SELECT) + index,
                                              MixEquate(MIX_EQUATE_INSERT_SEND_TRIM) + index,
                                              MixEquate(MIX_EQUATE_INSERT_RETURN_TRIM) + index, sram);
    mDelay = std::make_unique<cMixDelayDriver>(format(sChannelProcessingNames::kMixDelay), mix, sram);
}

cMixChannel::~cMixChannel()
{
    // Explicit resets set the teardown order, which differs from the order of building: the
    // attenuator is built first but goes next to last, before the delay.
    mParametricEQ.reset();
    mGraphicEQ.reset();
    mCompressorSideChainFilter.reset();
    mCompressor.reset();
    mCompressorSideChainSource.reset();
    mInsert.reset();
    mDigitalAttenuator.reset();
    mDelay.reset();
}

void cMixChannel::SetFlags(const sMixChannelSafeFlags& flags, bool safe)
{
    // One lambda serves both kinds of flag, chosen by safe. The dynamics flag covers three
    // drivers, the compressor with its filter and its key source; the other flags cover one each.
    auto set = [safe](auto& driver, UBYTE flag) {
        if (safe)
            driver->SetSceneSafe(flag != 0);
        else
            driver->SetRecallFilter(flag != 0);
    };
    set(mDigitalAttenuator, flags.mTrim);
    set(mInsert, flags.mInsert);
    set(mParametricEQ, flags.mPEQ);
    set(mGraphicEQ, flags.mGEQ);
    set(mCompressor, flags.mDynamics);
    set(mCompressorSideChainFilter, flags.mDynamics);
    set(mCompressorSideChainSource, flags.mDynamics);
    set(mDelay, flags.mDelay);
}

void cMixChannel::SetSceneSafe(const sMixChannelSafeFlags& flags)
{
    SetFlags(flags, true);
}

void cMixChannel::SetRecallFilter(const sMixChannelSafeFlags& flags)
{
    SetFlags(flags, false);
}

void cMixChannel::ResetProcessing()
{
    mDigitalAttenuator->LoadDefaults();
    mParametricEQ->LoadDefaults();
    mGraphicEQ->LoadDefaults();
    mCompressorSideChainFilter->LoadDefaults();
    mCompressor->LoadDefaults();
    // The key source is reset here too, whereas the input row leaves its key sources as they are.
    mCompressorSideChainSource->ResetProcessing();
    // This also clears the insert's scene-safe flag and recall filter, so these have to be set
    // again after a reset if they are still wanted.
    mInsert->ResetProcessing();
    mDelay->LoadDefaults();
}
