/*
 * Reads one old-format record holding all the delays of a kind and spreads its values over
 * parameter links, keeping none of them. SetStatus checks the complete record before it informs
 * the first value, so a refused record changes nothing. Where a value ends up is decided by the
 * links: those to the delay settings are made in the constructors, those to the delay blocks by
 * LinkDelays from the stored configuration. The input and mix variants therefore need LinkDelays
 * or a new configuration before channel times reach a block, whereas the PFL variant links its
 * channels at construction.
 */
#include "model/processing/legacydelay.h"

#include "model/processing/channelprocessingnames.h"
#include "model/processing/delay.h"
#include "model/processing/delaysettings.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/records/bustypewords.h"

#include <cstdio>

namespace {

constexpr UBYTE kLegacyInputChannels = 48;
constexpr UBYTE kLegacyMixChannels = 20;
constexpr UBYTE kLegacyPFLChannels = 2;

} // namespace

// Four shared parameters precede the channel times: 48 channels make 52 parameters, methods 0x1000
// to 0x1033.
cLegacyDelay::cLegacyDelay(const char* name, UBYTE channels)
    : cProcessingObject(name, static_cast<UWORD>(channels + 4), false)
    , mChannels(channels)
{
    // Every parameter passes a recalled record on: a recall of the same record acts again, so each
    // is an event.
    MarkParameterKinds({ { cParameterIndex(0), GetNumberOfParameters() } });
}

cLegacyDelay::~cLegacyDelay()
{
    Unregister();
}

// Does nothing here, like the two configuration handlers below. The PFL variant keeps all three as
// they are, because its links depend on no configuration.
void cLegacyDelay::LinkDelays(bool)
{
}

void cLegacyDelay::NewInputConfiguration(const sInputConfigurationSettings&)
{
}

void cLegacyDelay::NewMixerConfiguration(const sMixerConfigurationSettings&)
{
}

void cLegacyDelay::LinkSettings(cParameterMethod unitsMethod, cParameterMethod muteMethod)
{
    AddModelParameterLinkingCommand(mObjectName, M_UNITS, cDelaySettings::kObjectName, unitsMethod, false, 0, 0);
    // There is a single temperature for all kinds, so its target is fixed, while units and mute
    // flag differ by kind and come from the caller.
    AddModelParameterLinkingCommand(mObjectName, M_TEMPERATURE, cDelaySettings::kObjectName,
                               cDelaySettings::M_TEMPERATURE, false, 0, 0);
    AddModelParameterLinkingCommand(mObjectName, M_MUTE_WHILE_CHANGING, cDelaySettings::kObjectName, muteMethod, false,
                                    0, 0);
}

void cLegacyDelay::LinkChannel(UBYTE channel, const char* block, bool unlink)
{
    // Keeps M_FIRST_TIME + channel within the parameters this object was created with.
    if (channel >= mChannels) {
        VX_REPORT_ERROR("%s: channel %d of \"%s\" is beyond its %d channels", mObjectName, channel, block, mChannels);
        return;
    }
    const UBYTE remove = unlink ? 1 : 0;
    AddModelParameterLinkingCommand(mObjectName, cParameterMethod(M_FIRST_TIME + channel), block,
                                    MethodOf(cDelay::P_LEGACY_TIME), false, remove, 0);
    // Every linked block hangs on the same bypass parameter, so one inform of it reaches them all.
    AddModelParameterLinkingCommand(mObjectName, M_BYPASS, block, MethodOf(cDelay::P_LEGACY_BYPASS), false, remove, 0);
}

void cLegacyDelay::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Checks in stages, since each length depends on bytes read before: first the version, then the
// header, then the full record. With 20 channels the mask takes 3 bytes, the count is at byte 4,
// units at 5, temperature at 6 and, in version 2, the mute flag at 8; times start at 8 in version
// 1 and at 9 in version 2.
void cLegacyDelay::SetStatus(cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != 1 && version != 2) {
        VX_REPORT_ERROR("Mismatched version numbers (%u): %s", version, mObjectName);
        return;
    }
    // Version, presence mask (bit j % 8 of byte j / 8), channel count, units, temperature, in
    // version 2 the mute flag, then the time of each present channel.
    const UWORD maskBytes = static_cast<UWORD>((mChannels + 7) / 8);
    const UWORD header = static_cast<UWORD>(1 + maskBytes + 1 + 1 + 2 + (version == 2 ? 1 : 0));
    if (!HasPayload(message, header))
        return;
    const UBYTE count = message.GetUBYTE(static_cast<UWORD>(1 + maskBytes));
    if (count != mChannels) {
        VX_REPORT_ERROR("Incorrect number of channels (%u of %u): %s", count, mChannels, mObjectName);
        return;
    }
    // Only present channels have a time in the record, so they must be counted to know its length:
    // 20 channels in version 2 with 5 present give 9 + 2 * 5 = 19 bytes.
    int present = 0;
    for (UBYTE j = 0; j < mChannels; ++j)
        if (message.GetUBYTE(static_cast<UWORD>(1 + j / 8)) & (1u << (j % 8)))
            ++present;
    // Every field is passed on as it comes: "Delay Settings" stores the units and the temperature,
    // and each time is clamped by the delay block it reaches, to the longest delay of its own lines.
    const UWORD bytes = static_cast<UWORD>(header + 2 * present);
    if (!CheckRecordPayload(mObjectName, message, bytes, {}))
        return;

    InformAllUBYTE(M_UNITS, message.GetUBYTE(static_cast<UWORD>(2 + maskBytes)));
    InformAllUWORD(M_TEMPERATURE, message.GetUWORD(static_cast<UWORD>(3 + maskBytes)));
    // The flag is passed on inverted: a record byte of 0 informs 1, any other byte informs 0.
    // Version 1 has no such byte, so the setting stays as it is.
    if (version == 2)
        InformAllUBYTE(M_MUTE_WHILE_CHANGING, message.GetUBYTE(static_cast<UWORD>(5 + maskBytes)) ? 0 : 1);
    // Moves on for present channels only, as absent ones leave no gap. With just channels 0 and 3
    // present, channel 3's time is at header + 2.
    UWORD at = header;
    for (UBYTE j = 0; j < mChannels; ++j) {
        if (!(message.GetUBYTE(static_cast<UWORD>(1 + j / 8)) & (1u << (j % 8))))
            continue;
        InformAllUWORD(cParameterMethod(M_FIRST_TIME) + j, message.GetUWORD(at));
        at = static_cast<UWORD>(at + 2);
    }
    // Not part of the record: every recall switches the bypass off, also for linked channels whose
    // time was absent.
    InformAllUBYTE(M_BYPASS, 0);
}

cInputLegacyDelay::cInputLegacyDelay(const sInputConfigurationSettings& configuration)
    : cLegacyDelay(sChannelProcessingNames::kSharedInputDelay, kLegacyInputChannels)
    , mConfiguration(configuration)
{
    LinkSettings(cDelaySettings::M_INPUT_UNITS, cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING);
}

void cInputLegacyDelay::LinkDelays(bool unlink)
{
    char name[cNetObject::kMaxNameLength + 1];
    for (UBYTE j = 0; j < kLegacyInputChannels; ++j) {
        // The pair index is j / 2: with mStereoLinks[2] set, j = 5 is skipped and j = 4 is linked
        // to the block of input channel 5, as names count from 1.
        if ((j % 2) == 1 && mConfiguration.mStereoLinks[j / 2])
            continue;
        std::snprintf(name, sizeof name, sChannelProcessingNames::kInputDelay, j + 1);
        LinkChannel(j, name, unlink);
    }
}

void cInputLegacyDelay::NewInputConfiguration(const sInputConfigurationSettings& configuration)
{
    // LinkDelays walks whatever configuration is stored, so links of the old one can be removed by
    // LinkDelays(true) only before this assignment.
    mConfiguration = configuration;
    LinkDelays(false);
}

cMixLegacyDelay::cMixLegacyDelay(const sMixerConfigurationSettings& configuration)
    : cLegacyDelay(sChannelProcessingNames::kSharedMixDelay, kLegacyMixChannels)
    , mConfiguration(configuration)
{
    LinkSettings(cDelaySettings::M_MIX_UNITS, cDelaySettings::M_MIX_MUTE_WHILE_CHANGING);
}

// The running index j must follow the record's channel order, so the order of the loops matters. A
// stereo mix uses two channels but links only its left one: with 2 mono groups and 1 stereo group,
// the groups link channels 0, 1 and 2, and the first mono aux gets 4.
void cMixLegacyDelay::LinkDelays(bool unlink)
{
    char name[cNetObject::kMaxNameLength + 1];
    int j = 0;
    auto link = [&](const char* type, int number, const char* side, int channel) {
        std::snprintf(name, sizeof name, sChannelProcessingNames::kMixDelay, type, number, side);
        // Compared as an int before the cast; a channel of 256 or more would otherwise wrap to a
        // small number and be linked to the wrong time.
        if (channel < GetNumberOfChannels())
            LinkChannel(static_cast<UBYTE>(channel), name, unlink);
        else
            VX_REPORT_ERROR("%s: \"%s\" lies beyond its %d channels", mObjectName, name, GetNumberOfChannels());
    };
    const sMixerConfigurationSettings& c = mConfiguration;
    for (int k = 1; k <= c.mNumberOfMonoGroups; ++k, j += 1)
        link(sBusTypeWords::kMonoGroup, k, "", j);
    for (int k = 1; k <= c.mNumberOfStereoGroups; ++k, j += 2)
        link(sBusTypeWords::kStereoGroup, k, "Left", j);
    for (int k = 1; k <= c.mNumberOfMonoAuxes; ++k, j += 1)
        link(sBusTypeWords::kMonoAux, k, "", j);
    for (int k = 1; k <= c.mNumberOfStereoAuxes; ++k, j += 2)
        link(sBusTypeWords::kStereoAux, k, "Left", j);
    switch (c.mMainMixMode) {
    case MAIN_MIX_NONE:
        break;
    case MAIN_MIX_LR:
        link("Main", 1, "Left", j);
        j += 2;
        break;
    // These modes share one layout of four channels: mixes 1, 3 and 4 sit at j, j + 2 and j + 3,
    // and j + 1, the right side of the main pair, gets no link.
    case MAIN_MIX_LR_MSUM:
    case MAIN_MIX_LR_M:
    case MAIN_MIX_LCR:
        link("Main", 1, "Left", j);
        link("Main", 3, "", j + 2);
        link("Main", 4, "", j + 3);
        j += 4;
        break;
    default:
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        break;
    }
    for (int k = 1; k <= c.mNumberOfMonoMatrices; ++k, j += 1)
        link(sBusTypeWords::kMonoMatrix, k, "", j);
    for (int k = 1; k <= c.mNumberOfStereoMatrices; ++k, j += 2)
        link(sBusTypeWords::kStereoMatrix, k, "Left", j);
}

void cMixLegacyDelay::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    mConfiguration = configuration;
    LinkDelays(false);
}

cPFLLegacyDelay::cPFLLegacyDelay()
    : cLegacyDelay("PFL Delay", kLegacyPFLChannels)
{
    LinkSettings(cDelaySettings::M_PFL_UNITS, cDelaySettings::M_PFL_MUTE_WHILE_CHANGING);
    // The temporary string behind c_str() lives until the LinkChannel call has returned, so the
    // name must not be kept beyond it.
    for (UBYTE pfl = 0; pfl < 2; ++pfl)
        LinkChannel(pfl, sChannelProcessingNames::Numbered(sChannelProcessingNames::kPFLDelayFormat, pfl + 1).c_str(),
                    false);
}
