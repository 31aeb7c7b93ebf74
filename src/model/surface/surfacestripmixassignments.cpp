/*
 * Translates reads and writes of mix assignments into calls on the concrete strip classes, which
 * it finds by dynamic_cast. Each getter and its setter resolve the bus and strip in the same way,
 * so a value copied through one is pasted to the matching place through the other. Bus numbers are
 * worked out from the mixer configuration, which is asked for again at each lookup instead of
 * being cached. When no bus or strip fits, a getter returns a default value and a setter does
 * nothing.
 */
#include "model/surface/surfacestripmixassignments.h"

#include "model/surface/mixstrip.h"
#include "model/surface/sendbusstrip.h"
#include "model/surface/stripauxchannel.h"
#include "model/surface/surfacechannelsinterface.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

namespace {

constexpr UBYTE kNoBus = 255;

sMixerConfigurationSettings ConfigurationOf(const cStageBoxDiscoveryObjectBase* discovery)
{
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

} // namespace

cSurfaceStripMixAssignments::cSurfaceStripMixAssignments(cSurfaceChannelsInterface* channels,
                                                         const cStageBoxDiscoveryObjectBase* discovery)
    : mChannels(channels)
    , mDiscovery(discovery)
{
}

bool cSurfaceStripMixAssignments::IsGroupBus(UBYTE bus) const
{
    const sMixerConfigurationSettings configuration = ConfigurationOf(mDiscovery);
    // Group buses take the lowest numbers, one for each mono group and two for each stereo group.
    // With 4 mono and 2 stereo groups, buses 0 to 7 are groups and 8 is the first other bus.
    return bus < configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
}

UBYTE cSurfaceStripMixAssignments::SendBusOf(const cChannelStripControl& mix) const
{
    switch (mix.GetStripType()) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX: {
        const UBYTE bus = ConfigurationOf(mDiscovery).GetBusNumberForMix(mix.GetStripType(), mix.GetStripNumber());
        // A number beyond the strip's send buses is turned into kNoBus here, so callers need to
        // test for that one value only.
        return bus < cSendBusStrip::kNumberOfBuses ? bus : kNoBus;
    }
    default:
        return kNoBus;
    }
}

UBYTE cSurfaceStripMixAssignments::MatrixBusOf(const cChannelStripControl& mix) const
{
    const sMixerConfigurationSettings configuration = ConfigurationOf(mDiscovery);
    if (mix.GetStripType() == STRIP_MONO_MATRIX)
        return mix.GetStripNumber();
    if (mix.GetStripType() == STRIP_STEREO_MATRIX)
        return UBYTE(configuration.mNumberOfMonoMatrices + 2 * mix.GetStripNumber());
    // A stereo matrix takes two buses after all the mono ones, and the first of its pair is
    // returned: with 2 mono matrices, stereo matrix 1 gives 2 + 2 * 1 = 4.
    return kNoBus;
}

UBYTE cSurfaceStripMixAssignments::GroupBusOf(const cChannelStripControl& group) const
{
    if (group.GetStripType() != STRIP_MONO_GROUP && group.GetStripType() != STRIP_STEREO_GROUP)
        return kNoBus;
    // This is a different lookup from the one in SendBusOf, because the result indexes the group
    // tables of an aux strip; kGroups bounds it for that reason.
    const UBYTE bus = ConfigurationOf(mDiscovery).GetNumberOfMixChannel(group.GetStripType(), group.GetStripNumber());
    return bus < cStripAuxChannel::kGroups ? bus : kNoBus;
}

cStripAuxChannel* cSurfaceStripMixAssignments::AuxStripOf(cChannelStripControl& mix)
{
    auto* aux = dynamic_cast<cStripAuxChannel*>(&mix);
    // FX sends can share the aux strip's class, so the cast alone doesn't tell them apart.
    return aux && !aux->IsFXSend() ? aux : nullptr;
}

cSendBusStrip* cSurfaceStripMixAssignments::SourceStrip(eSource source, UBYTE number) const
{
    if (!mChannels)
        return nullptr;
    // Any source other than an input channel is taken as an FX return.
    const eChannelStripType type = source == SOURCE_INPUT_CHANNEL ? STRIP_INPUT : STRIP_FX_RETURN;
    // The cast passes a null channel through as null, so a number without a strip needs no
    // separate test.
    return dynamic_cast<cSendBusStrip*>(mChannels->GetChannel(type, number));
}

bool cSurfaceStripMixAssignments::GetMixFlag(cChannelStripControl& strip, UBYTE mix)
{
    auto* sends = dynamic_cast<cSendBusStrip*>(&strip);
    if (!sends)
        return false;
    // A group bus is switched by its assignment and any other bus by its send-on flag; SetMixFlag
    // makes the same choice.
    return (IsGroupBus(mix) ? sends->GetGroupAssign(mix) : sends->GetSendOn(mix)) != 0;
}

void cSurfaceStripMixAssignments::SetMixFlag(cChannelStripControl& strip, UBYTE mix, bool on)
{
    auto* sends = dynamic_cast<cSendBusStrip*>(&strip);
    if (!sends)
        return;
    if (IsGroupBus(mix))
        sends->SetGroupAssign(on ? 1 : 0, mix);
    else
        sends->SetSendOn(on ? 1 : 0, mix);
}

cMixAssignmentsStripAccess::sSend cSurfaceStripMixAssignments::GetMixSend(cChannelStripControl& strip, UBYTE mix)
{
    auto* sends = dynamic_cast<cSendBusStrip*>(&strip);
    if (!sends)
        return {};
    // The number is used as a send bus without a group test; GetSourceSend and SetSourceSend sort
    // out group buses before they come here.
    return { sends->GetSendOn(mix) != 0, sends->GetSendLevel(mix), sends->GetSendPan(mix) };
}

void cSurfaceStripMixAssignments::SetMixSend(cChannelStripControl& strip, UBYTE mix, const sSend& send)
{
    auto* sends = dynamic_cast<cSendBusStrip*>(&strip);
    if (!sends)
        return;
    sends->SetSendOn(send.mOn ? 1 : 0, mix);
    sends->SetSendLevel(send.mLevel, mix);
    sends->SetSendPan(send.mPan, mix);
}

cMixAssignmentsStripAccess::sSend cSurfaceStripMixAssignments::GetSourceSend(cChannelStripControl& mix, eSource source,
                                                                            UBYTE number)
{
    const UBYTE bus = SendBusOf(mix);
    cSendBusStrip* strip = SourceStrip(source, number);
    if (bus == kNoBus || !strip)
        return {};
    // An assignment to a group is on or off only, so level and pan are reported as 0.
    if (IsGroupBus(bus))
        return { strip->GetGroupAssign(bus) != 0, 0, 0 };
    return GetMixSend(*strip, bus);
}

void cSurfaceStripMixAssignments::SetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number, const sSend& send)
{
    const UBYTE bus = SendBusOf(mix);
    cSendBusStrip* strip = SourceStrip(source, number);
    if (bus == kNoBus || !strip)
        return;
    // For a group bus the level and pan of the send are ignored, which matches the zeros that
    // GetSourceSend reports.
    if (IsGroupBus(bus))
        strip->SetGroupAssign(send.mOn ? 1 : 0, bus);
    else
        SetMixSend(*strip, bus, send);
}

cMixAssignmentsStripAccess::sSend cSurfaceStripMixAssignments::GetStripSend(cChannelStripControl& source,
                                                                           cChannelStripControl& mix)
{
    // A group's send into an aux, as the aux strip holds it: the aux links the pan of every group
    // send, a mono aux's too, where the group strip links it for stereo auxes only.
    if (cStripAuxChannel* aux = AuxStripOf(mix); aux && GroupBusOf(source) != kNoBus) {
        // The condition has already ruled out kNoBus, so the index lies within the aux's group
        // tables.
        const UBYTE g = GroupBusOf(source);
        return { aux->GetGroupSendOn(g) != 0, aux->GetGroupSendLevel(g), aux->GetGroupSendPan(g) };
    }
    // An aux fed by something other than a group also arrives here; it has no matrix bus, so the
    // result is a default send.
    const UBYTE bus = MatrixBusOf(mix);
    auto* strip = dynamic_cast<cMixStrip*>(&source);
    if (bus == kNoBus || !strip)
        return {};
    return { strip->GetSendOn(bus), strip->GetSendLevel(bus), strip->GetSendPan(bus) };
}

void cSurfaceStripMixAssignments::SetStripSend(cChannelStripControl& source, cChannelStripControl& mix, const sSend& send)
{
    // This must stay the same test as in GetStripSend, or a group's send would be read from the
    // aux strip and written to another.
    if (cStripAuxChannel* aux = AuxStripOf(mix); aux && GroupBusOf(source) != kNoBus) {
        const UBYTE g = GroupBusOf(source);
        aux->SetGroupSendOn(g, send.mOn);
        aux->SetGroupSendLevel(g, send.mLevel);
        aux->SetGroupSendPan(g, send.mPan);
        return;
    }
    const UBYTE bus = MatrixBusOf(mix);
    auto* strip = dynamic_cast<cMixStrip*>(&source);
    if (bus == kNoBus || !strip)
        return;
    strip->SetSendOn(send.mOn, bus);
    strip->SetSendLevel(send.mLevel, bus);
    strip->SetSendPan(send.mPan, bus);
}

void cSurfaceStripMixAssignments::SetSecondMainAssign(cChannelStripControl& strip, bool on)
{
    strip.SetCentreAssign(on);
}

void cSurfaceStripMixAssignments::SetMonitorFlag(cChannelStripControl& strip, int monitor, bool on)
{
    // Monitor 0 is the wedge and 1 the IEM; other numbers change nothing.
    if (monitor == 0)
        strip.SetWedgeAssign(on);
    else if (monitor == 1)
        strip.SetIEMAssign(on);
}
