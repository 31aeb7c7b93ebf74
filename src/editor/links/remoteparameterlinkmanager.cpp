#include "editor/links/remoteparameterlinkmanager.h"

#include "editor/links/channelmapperremoteparameterlink.h"
#include "editor/links/directoutputremoteparameterlink.h"
#include "editor/links/outputpolarityremoteparameterlink.h"
#include "editor/links/quorldeviceremoteparameterlink.h"
#include "editor/links/signalgenremoteparameterlink.h"

namespace {

using tRemoteParameterLinkFactory = std::unique_ptr<cRemoteParameterLink> (*)();

template <typename tKind>
std::unique_ptr<cRemoteParameterLink> MakeRemoteParameterLink()
{
    return std::make_unique<tKind>();
}

struct sRemoteParameterLinkKindEntry
{
    eRemoteParameterLinkKind mKind;
    const char* mName;
    // Null while the kind's objects do not exist in this program.
    tRemoteParameterLinkFactory mFactory;
};

// Every kind in service order; the ganging kind last. A kind arrives by naming its factory here.
constexpr sRemoteParameterLinkKindEntry kRemoteParameterLinkKinds[kNumberOfLinkKinds] = {
    { LINK_PEQ_ATTRIBUTES, "cPEQAttributesRemoteParameterLink", nullptr },
    { LINK_MIX_MIXER, "cMixMixerRemoteParameterLink", nullptr },
    { LINK_INPUT_MIXER, "cInputMixerRemoteParameterLink", nullptr },
    { LINK_MIX_PROCESSING, "cMixProcessingRemoteParameterLink", nullptr },
    { LINK_METERING, "cMeteringRemoteParameterLink", nullptr },
    { LINK_NAME_AND_COLOUR, "cNameAndColourRemoteParameterLink", nullptr },
    { LINK_BANK_SWITCHER, "cBankSwitcherRemoteParameterLink", nullptr },
    { LINK_CHANNEL_MAPPER, "cChannelMapperRemoteParameterLink", &MakeRemoteParameterLink<cChannelMapperRemoteParameterLink> },
    { LINK_FX_MANAGER, "cFXManagerRemoteParameterLink", nullptr },
    { LINK_INPUT_PROCESSING, "cInputProcessingRemoteParameterLink", nullptr },
    { LINK_FX_SEND_MIXER, "cFXSendMixerRemoteParameterLink", nullptr },
    { LINK_FX_RETURN_MIXER, "cFXReturnMixerRemoteParameterLink", nullptr },
    { LINK_FX_RETURN_PEQ, "cFXReturnPEQRemoteParameterLink", nullptr },
    { LINK_SOFTKEY, "cSoftkeyRemoteParameterLink", nullptr },
    { LINK_OUTPUT_POLARITY, "cOutputPolarityRemoteParameterLink", &MakeRemoteParameterLink<cOutputPolarityRemoteParameterLink> },
    { LINK_PREAMP, "cPreampRemoteParameterLink", nullptr },
    { LINK_QUORL_MASTER_NODE, "cQuorlMasterNodeRemoteParameterLink", nullptr },
    { LINK_DCA_LEVELS_AND_MUTES, "cDCALevelsAndMutesRemoteParameterLink", nullptr },
    { LINK_DIRECT_OUTPUT, "cDirectOutputRemoteParameterLink", &MakeRemoteParameterLink<cDirectOutputRemoteParameterLink> },
    { LINK_SIGNAL_GEN, "cSignalGenRemoteParameterLink", &MakeRemoteParameterLink<cSignalGenRemoteParameterLink> },
    { LINK_AUDIO_CLOCK_SOURCE, "cAudioClockSourceRemoteParameterLink", nullptr },
    { LINK_PAFL_SETTINGS, "cPAFLSettingsRemoteParameterLink", nullptr },
    { LINK_MONITOR_MIXER, "cMonitorMixerRemoteParameterLink", nullptr },
    { LINK_TALKBACK_SETTINGS, "cTalkbackSettingsRemoteParameterLink", nullptr },
    { LINK_MIDI_SETTINGS, "cMIDISettingsRemoteParameterLink", nullptr },
    { LINK_CUSTOM_METERING_MANAGER, "cCustomMeteringManagerRemoteParameterLink", nullptr },
    { LINK_SCENE_SAFE_MANAGER, "cSceneSafeManagerRemoteParameterLink", nullptr },
    { LINK_LIBRARY_MANAGER, "cLibraryManagerRemoteParameterLink", nullptr },
    { LINK_MONITOR_MANAGER, "cMonitorManagerRemoteParameterLink", nullptr },
    { LINK_MIDI_STRIP, "cMIDIStripRemoteParameterLink", nullptr },
    { LINK_QUORL_DEVICE, "cQuorlDeviceRemoteParameterLink", &MakeRemoteParameterLink<cQuorlDeviceRemoteParameterLink> },
    { LINK_AMM, "cAMMRemoteParameterLink", nullptr },
    { LINK_CHANNEL_GANGING, "cChannelGangingRemoteParameterLink", nullptr },
};

constexpr bool RemoteParameterLinkKindsInOrder()
{
    for (int i = 0; i < kNumberOfLinkKinds; ++i)
        if (kRemoteParameterLinkKinds[i].mKind != i)
            return false;
    return true;
}
static_assert(RemoteParameterLinkKindsInOrder(), "the kind table follows eRemoteParameterLinkKind");

bool RemoteParameterLinkKindValid(eRemoteParameterLinkKind kind)
{
    return kind >= 0 && kind < kNumberOfLinkKinds;
}

} // namespace

cRemoteParameterLinkManager::cRemoteParameterLinkManager()
{
    mLinks.reserve(kNumberOfListedLinkKinds);
    for (int kind = 0; kind < kNumberOfListedLinkKinds; ++kind)
        if (std::unique_ptr<cRemoteParameterLink> link = CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)))
            mLinks.push_back(std::move(link));
    mGangingLink = CreateLinkKind(LINK_CHANNEL_GANGING);
}

cRemoteParameterLinkManager::cRemoteParameterLinkManager(std::vector<std::unique_ptr<cRemoteParameterLink>> links,
                                                         std::unique_ptr<cRemoteParameterLink> gangingLink)
    : mGangingLink(std::move(gangingLink))
{
    for (std::unique_ptr<cRemoteParameterLink>& link : links)
        if (link)
            mLinks.push_back(std::move(link));
}

cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    for (std::unique_ptr<cRemoteParameterLink>& link : mLinks)
        link.reset();
    mGangingLink.reset();
    mLinks.clear();
}

template <typename tStep>
void cRemoteParameterLinkManager::Walk(tStep step)
{
    if (mGangingLink)
        step(*mGangingLink);
    for (const std::unique_ptr<cRemoteParameterLink>& link : mLinks)
        step(*link);
}

void cRemoteParameterLinkManager::CreateLinks(const std::string& pathPrefix, bool master)
{
    Walk([&](cRemoteParameterLink& link) {
        const std::string prefix = pathPrefix;
        link.CreateLinks(prefix, master);
    });
}

void cRemoteParameterLinkManager::ConnectionClosed()
{
    Walk([](cRemoteParameterLink& link) { link.ConnectionClosed(); });
}

void cRemoteParameterLinkManager::LinkConfigurationParameters()
{
    Walk([](cRemoteParameterLink& link) { link.LinkConfigurationParameters(); });
}

void cRemoteParameterLinkManager::UnlinkConfigurationParameters()
{
    Walk([](cRemoteParameterLink& link) { link.UnlinkConfigurationParameters(); });
}

cRemoteParameterLink* cRemoteParameterLinkManager::GetLink(std::size_t index) const
{
    return index < mLinks.size() ? mLinks[index].get() : nullptr;
}

const char* cRemoteParameterLinkManager::GetLinkKindName(eRemoteParameterLinkKind kind)
{
    return RemoteParameterLinkKindValid(kind) ? kRemoteParameterLinkKinds[kind].mName : nullptr;
}

bool cRemoteParameterLinkManager::IsLinkKindBuilt(eRemoteParameterLinkKind kind)
{
    return RemoteParameterLinkKindValid(kind) && kRemoteParameterLinkKinds[kind].mFactory != nullptr;
}

std::unique_ptr<cRemoteParameterLink> cRemoteParameterLinkManager::CreateLinkKind(eRemoteParameterLinkKind kind)
{
    if (!IsLinkKindBuilt(kind))
        return nullptr;
    return kRemoteParameterLinkKinds[kind].mFactory();
}
