#include "editor/links/remoteparameterlinkmanager.h"

#include "editor/links/ammremoteparameterlink.h"
#include "editor/links/audioclocksourceremoteparameterlink.h"
#include "editor/links/bankswitcherremoteparameterlink.h"
#include "editor/links/channelgangingremoteparameterlink.h"
#include "editor/links/channelmapperremoteparameterlink.h"
#include "editor/links/custommeteringmanagerremoteparameterlink.h"
#include "editor/links/dcalevelsandmutesremoteparameterlink.h"
#include "editor/links/directoutputremoteparameterlink.h"
#include "editor/links/fxmanagerremoteparameterlink.h"
#include "editor/links/fxreturnmixerremoteparameterlink.h"
#include "editor/links/fxreturnpeqremoteparameterlink.h"
#include "editor/links/fxsendmixerremoteparameterlink.h"
#include "editor/links/inputmixerremoteparameterlink.h"
#include "editor/links/inputprocessingremoteparameterlink.h"
#include "editor/links/librarymanagerremoteparameterlink.h"
#include "editor/links/meteringremoteparameterlink.h"
#include "editor/links/midisettingsremoteparameterlink.h"
#include "editor/links/midistripremoteparameterlink.h"
#include "editor/links/mixmixerremoteparameterlink.h"
#include "editor/links/mixprocessingremoteparameterlink.h"
#include "editor/links/monitormanagerremoteparameterlink.h"
#include "editor/links/monitormixerremoteparameterlink.h"
#include "editor/links/nameandcolourremoteparameterlink.h"
#include "editor/links/outputpolarityremoteparameterlink.h"
#include "editor/links/paflsettingsremoteparameterlink.h"
#include "editor/links/peqattributesremoteparameterlink.h"
#include "editor/links/preampremoteparameterlink.h"
#include "editor/links/quorldeviceremoteparameterlink.h"
#include "editor/links/quorlmasternoderemoteparameterlink.h"
#include "editor/links/scenesafemanagerremoteparameterlink.h"
#include "editor/links/signalgenremoteparameterlink.h"
#include "editor/links/softkeyremoteparameterlink.h"
#include "editor/links/talkbacksettingsremoteparameterlink.h"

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
    tRemoteParameterLinkFactory mFactory;
    // Null when the kind's objects exist in this program; otherwise what it waits for. The
    // manager makes no object of a waiting kind: its links would hold up the system builder
    // for good.
    const char* mWaitingFor;
};

// Every kind in service order; the ganging kind last. A waiting kind is served once the objects it
// names are registered by the editor's model (and the unit's).
constexpr sRemoteParameterLinkKindEntry kRemoteParameterLinkKinds[kNumberOfLinkKinds] = {
    { LINK_PEQ_ATTRIBUTES, "cPEQAttributesRemoteParameterLink", &MakeRemoteParameterLink<cPEQAttributesRemoteParameterLink>,
      nullptr },
    { LINK_MIX_MIXER, "cMixMixerRemoteParameterLink", &MakeRemoteParameterLink<cMixMixerRemoteParameterLink>,
      nullptr },
    { LINK_INPUT_MIXER, "cInputMixerRemoteParameterLink", &MakeRemoteParameterLink<cInputMixerRemoteParameterLink>,
      nullptr },
    { LINK_MIX_PROCESSING, "cMixProcessingRemoteParameterLink", &MakeRemoteParameterLink<cMixProcessingRemoteParameterLink>,
      nullptr },
    { LINK_METERING, "cMeteringRemoteParameterLink", &MakeRemoteParameterLink<cMeteringRemoteParameterLink>,
      nullptr },
    { LINK_NAME_AND_COLOUR, "cNameAndColourRemoteParameterLink", &MakeRemoteParameterLink<cNameAndColourRemoteParameterLink>,
      "the test unit program's \"MIDI Strip Name Colour Manager\" (the editor's model has it)" },
    { LINK_BANK_SWITCHER, "cBankSwitcherRemoteParameterLink", &MakeRemoteParameterLink<cBankSwitcherRemoteParameterLink>,
      "the surface model's bank switchers and \"Bank Switcher Manager\" in the engine and in the test unit program" },
    { LINK_CHANNEL_MAPPER, "cChannelMapperRemoteParameterLink", &MakeRemoteParameterLink<cChannelMapperRemoteParameterLink>,
      nullptr },
    { LINK_FX_MANAGER, "cFXManagerRemoteParameterLink", &MakeRemoteParameterLink<cFXManagerRemoteParameterLink>,
      nullptr },
    { LINK_INPUT_PROCESSING, "cInputProcessingRemoteParameterLink", &MakeRemoteParameterLink<cInputProcessingRemoteParameterLink>,
      nullptr },
    { LINK_FX_SEND_MIXER, "cFXSendMixerRemoteParameterLink", &MakeRemoteParameterLink<cFXSendMixerRemoteParameterLink>,
      nullptr },
    { LINK_FX_RETURN_MIXER, "cFXReturnMixerRemoteParameterLink", &MakeRemoteParameterLink<cFXReturnMixerRemoteParameterLink>,
      nullptr },
    { LINK_FX_RETURN_PEQ, "cFXReturnPEQRemoteParameterLink", &MakeRemoteParameterLink<cFXReturnPEQRemoteParameterLink>,
      nullptr },
    { LINK_SOFTKEY, "cSoftkeyRemoteParameterLink", &MakeRemoteParameterLink<cSoftkeyRemoteParameterLink>,
      "the surface model's \"Surface Soft Controls\" in the engine and in the test unit program" },
    { LINK_OUTPUT_POLARITY, "cOutputPolarityRemoteParameterLink", &MakeRemoteParameterLink<cOutputPolarityRemoteParameterLink>,
      nullptr },
    { LINK_PREAMP, "cPreampRemoteParameterLink", &MakeRemoteParameterLink<cPreampRemoteParameterLink>,
      nullptr },
    { LINK_QUORL_MASTER_NODE, "cQuorlMasterNodeRemoteParameterLink", &MakeRemoteParameterLink<cQuorlMasterNodeRemoteParameterLink>,
      nullptr },
    { LINK_DCA_LEVELS_AND_MUTES, "cDCALevelsAndMutesRemoteParameterLink", &MakeRemoteParameterLink<cDCALevelsAndMutesRemoteParameterLink>,
      nullptr },
    { LINK_DIRECT_OUTPUT, "cDirectOutputRemoteParameterLink", &MakeRemoteParameterLink<cDirectOutputRemoteParameterLink>,
      nullptr },
    { LINK_SIGNAL_GEN, "cSignalGenRemoteParameterLink", &MakeRemoteParameterLink<cSignalGenRemoteParameterLink>,
      nullptr },
    { LINK_AUDIO_CLOCK_SOURCE, "cAudioClockSourceRemoteParameterLink", &MakeRemoteParameterLink<cAudioClockSourceRemoteParameterLink>,
      nullptr },
    { LINK_PAFL_SETTINGS, "cPAFLSettingsRemoteParameterLink", &MakeRemoteParameterLink<cPAFLSettingsRemoteParameterLink>,
      nullptr },
    { LINK_MONITOR_MIXER, "cMonitorMixerRemoteParameterLink", &MakeRemoteParameterLink<cMonitorMixerRemoteParameterLink>,
      nullptr },
    { LINK_TALKBACK_SETTINGS, "cTalkbackSettingsRemoteParameterLink", &MakeRemoteParameterLink<cTalkbackSettingsRemoteParameterLink>,
      "the test unit program's \"Talkback Settings\" (the editor's model has it)" },
    { LINK_MIDI_SETTINGS, "cMIDISettingsRemoteParameterLink", &MakeRemoteParameterLink<cMIDISettingsRemoteParameterLink>,
      nullptr },
    { LINK_CUSTOM_METERING_MANAGER, "cCustomMeteringManagerRemoteParameterLink", &MakeRemoteParameterLink<cCustomMeteringManagerRemoteParameterLink>,
      "the test unit program's \"Custom Metering Manager Name n\" (the editor's UI managers have them)" },
    { LINK_SCENE_SAFE_MANAGER, "cSceneSafeManagerRemoteParameterLink", &MakeRemoteParameterLink<cSceneSafeManagerRemoteParameterLink>,
      nullptr },
    { LINK_LIBRARY_MANAGER, "cLibraryManagerRemoteParameterLink", &MakeRemoteParameterLink<cLibraryManagerRemoteParameterLink>,
      nullptr },
    { LINK_MONITOR_MANAGER, "cMonitorManagerRemoteParameterLink", &MakeRemoteParameterLink<cMonitorManagerRemoteParameterLink>,
      nullptr },
    { LINK_MIDI_STRIP, "cMIDIStripRemoteParameterLink", &MakeRemoteParameterLink<cMIDIStripRemoteParameterLink>,
      "the surface model's \"Surface Strip, MIDI nn\" in the engine and in the test unit program" },
    { LINK_QUORL_DEVICE, "cQuorlDeviceRemoteParameterLink", &MakeRemoteParameterLink<cQuorlDeviceRemoteParameterLink>,
      nullptr },
    { LINK_AMM, "cAMMRemoteParameterLink", &MakeRemoteParameterLink<cAMMRemoteParameterLink>,
      nullptr },
    { LINK_CHANNEL_GANGING, "cChannelGangingRemoteParameterLink", &MakeRemoteParameterLink<cChannelGangingRemoteParameterLink>,
      nullptr },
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
        if (IsLinkKindBuilt(static_cast<eRemoteParameterLinkKind>(kind)))
            mLinks.push_back(CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)));
    if (IsLinkKindBuilt(LINK_CHANNEL_GANGING))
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
    return RemoteParameterLinkKindValid(kind) && kRemoteParameterLinkKinds[kind].mWaitingFor == nullptr;
}

const char* cRemoteParameterLinkManager::GetLinkKindWaitingFor(eRemoteParameterLinkKind kind)
{
    return RemoteParameterLinkKindValid(kind) ? kRemoteParameterLinkKinds[kind].mWaitingFor : nullptr;
}

std::unique_ptr<cRemoteParameterLink> cRemoteParameterLinkManager::CreateLinkKind(eRemoteParameterLinkKind kind)
{
    if (!RemoteParameterLinkKindValid(kind))
        return nullptr;
    return kRemoteParameterLinkKinds[kind].mFactory();
}
