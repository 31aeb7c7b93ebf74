/*
 * Keeps one link object of each kind and takes them together through a connection: linking,
 * relinking after configuration changes and show recalls, and closing. A compile-time table gives
 * each kind number its name and factory, and a static_assert keeps the rows in enum order, so a
 * valid kind indexes the table directly. Walk applies each step to the ganging link first and then
 * to the listed links in order. mConnected gates the signal handlers, so a change in the user
 * interface queues nothing while no unit is connected.
 */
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
#include "console/show/showmanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <string_view>

namespace {

using tRemoteParameterLinkFactory = std::unique_ptr<cRemoteParameterLink> (*)();

// Gives every kind a creating function of one signature, so that its address fits the constexpr
// table. The object is owned through the base, whose virtual destructor deletes it properly.
template <typename tKind>
std::unique_ptr<cRemoteParameterLink> MakeRemoteParameterLink()
{
    return std::make_unique<tKind>();
}

// One row of the kind table; the row's position is the kind's number.
struct sRemoteParameterLinkKindEntry
{
    // Repeats the row's position, for the compile-time order check only.
    eRemoteParameterLinkKind mKind;
    // A string literal, so the pointer GetLinkKindName returns stays valid for the whole run.
    const char* mName;
    tRemoteParameterLinkFactory mFactory;
};

// Every kind in service order; the ganging kind last.
constexpr sRemoteParameterLinkKindEntry kRemoteParameterLinkKinds[kNumberOfLinkKinds] = {
    { LINK_PEQ_ATTRIBUTES, "cPEQAttributesRemoteParameterLink", &MakeRemoteParameterLink<cPEQAttributesRemoteParameterLink> },
    { LINK_MIX_MIXER, "cMixMixerRemoteParameterLink", &MakeRemoteParameterLink<cMixMixerRemoteParameterLink> },
    { LINK_INPUT_MIXER, "cInputMixerRemoteParameterLink", &MakeRemoteParameterLink<cInputMixerRemoteParameterLink> },
    { LINK_MIX_PROCESSING, "cMixProcessingRemoteParameterLink", &MakeRemoteParameterLink<cMixProcessingRemoteParameterLink> },
    { LINK_METERING, "cMeteringRemoteParameterLink", &MakeRemoteParameterLink<cMeteringRemoteParameterLink> },
    { LINK_NAME_AND_COLOUR, "cNameAndColourRemoteParameterLink", &MakeRemoteParameterLink<cNameAndColourRemoteParameterLink> },
    { LINK_BANK_SWITCHER, "cBankSwitcherRemoteParameterLink", &MakeRemoteParameterLink<cBankSwitcherRemoteParameterLink> },
    { LINK_CHANNEL_MAPPER, "cChannelMapperRemoteParameterLink", &MakeRemoteParameterLink<cChannelMapperRemoteParameterLink> },
    { LINK_FX_MANAGER, "cFXManagerRemoteParameterLink", &MakeRemoteParameterLink<cFXManagerRemoteParameterLink> },
    { LINK_INPUT_PROCESSING, "cInputProcessingRemoteParameterLink", &MakeRemoteParameterLink<cInputProcessingRemoteParameterLink> },
    { LINK_FX_SEND_MIXER, "cFXSendMixerRemoteParameterLink", &MakeRemoteParameterLink<cFXSendMixerRemoteParameterLink> },
    { LINK_FX_RETURN_MIXER, "cFXReturnMixerRemoteParameterLink", &MakeRemoteParameterLink<cFXReturnMixerRemoteParameterLink> },
    { LINK_FX_RETURN_PEQ, "cFXReturnPEQRemoteParameterLink", &MakeRemoteParameterLink<cFXReturnPEQRemoteParameterLink> },
    { LINK_SOFTKEY, "cSoftkeyRemoteParameterLink", &MakeRemoteParameterLink<cSoftkeyRemoteParameterLink> },
    { LINK_OUTPUT_POLARITY, "cOutputPolarityRemoteParameterLink", &MakeRemoteParameterLink<cOutputPolarityRemoteParameterLink> },
    { LINK_PREAMP, "cPreampRemoteParameterLink", &MakeRemoteParameterLink<cPreampRemoteParameterLink> },
    { LINK_QUORL_MASTER_NODE, "cQuorlMasterNodeRemoteParameterLink", &MakeRemoteParameterLink<cQuorlMasterNodeRemoteParameterLink> },
    { LINK_DCA_LEVELS_AND_MUTES, "cDCALevelsAndMutesRemoteParameterLink", &MakeRemoteParameterLink<cDCALevelsAndMutesRemoteParameterLink> },
    { LINK_DIRECT_OUTPUT, "cDirectOutputRemoteParameterLink", &MakeRemoteParameterLink<cDirectOutputRemoteParameterLink> },
    { LINK_SIGNAL_GEN, "cSignalGenRemoteParameterLink", &MakeRemoteParameterLink<cSignalGenRemoteParameterLink> },
    { LINK_AUDIO_CLOCK_SOURCE, "cAudioClockSourceRemoteParameterLink", &MakeRemoteParameterLink<cAudioClockSourceRemoteParameterLink> },
    { LINK_PAFL_SETTINGS, "cPAFLSettingsRemoteParameterLink", &MakeRemoteParameterLink<cPAFLSettingsRemoteParameterLink> },
    { LINK_MONITOR_MIXER, "cMonitorMixerRemoteParameterLink", &MakeRemoteParameterLink<cMonitorMixerRemoteParameterLink> },
    { LINK_TALKBACK_SETTINGS, "cTalkbackSettingsRemoteParameterLink", &MakeRemoteParameterLink<cTalkbackSettingsRemoteParameterLink> },
    { LINK_MIDI_SETTINGS, "cMIDISettingsRemoteParameterLink", &MakeRemoteParameterLink<cMIDISettingsRemoteParameterLink> },
    { LINK_CUSTOM_METERING_MANAGER, "cCustomMeteringManagerRemoteParameterLink", &MakeRemoteParameterLink<cCustomMeteringManagerRemoteParameterLink> },
    { LINK_SCENE_SAFE_MANAGER, "cSceneSafeManagerRemoteParameterLink", &MakeRemoteParameterLink<cSceneSafeManagerRemoteParameterLink> },
    { LINK_LIBRARY_MANAGER, "cLibraryManagerRemoteParameterLink", &MakeRemoteParameterLink<cLibraryManagerRemoteParameterLink> },
    { LINK_MONITOR_MANAGER, "cMonitorManagerRemoteParameterLink", &MakeRemoteParameterLink<cMonitorManagerRemoteParameterLink> },
    { LINK_MIDI_STRIP, "cMIDIStripRemoteParameterLink", &MakeRemoteParameterLink<cMIDIStripRemoteParameterLink> },
    { LINK_QUORL_DEVICE, "cQuorlDeviceRemoteParameterLink", &MakeRemoteParameterLink<cQuorlDeviceRemoteParameterLink> },
    { LINK_AMM, "cAMMRemoteParameterLink", &MakeRemoteParameterLink<cAMMRemoteParameterLink> },
    { LINK_CHANNEL_GANGING, "cChannelGangingRemoteParameterLink", &MakeRemoteParameterLink<cChannelGangingRemoteParameterLink> },
};

// Evaluated by the compiler, so a misplaced row stops the build. A row left out is caught too: the
// table's size is fixed, and the unfilled last entry would have kind 0, which differs from its
// position.
constexpr bool RemoteParameterLinkKindsInOrder()
{
    for (int i = 0; i < kNumberOfLinkKinds; ++i)
        if (kRemoteParameterLinkKinds[i].mKind != i)
            return false;
    return true;
}
static_assert(RemoteParameterLinkKindsInOrder(), "the kind table follows eRemoteParameterLinkKind");

// Has to pass before a kind indexes the table, since a value cast from an int can lie outside the
// enum.
bool RemoteParameterLinkKindValid(eRemoteParameterLinkKind kind)
{
    return kind >= 0 && kind < kNumberOfLinkKinds;
}

} // namespace

cRemoteParameterLinkManager::cRemoteParameterLinkManager()
{
    mLinks.reserve(kNumberOfListedLinkKinds);
    // Listed kinds are numbered from 0 up, so a link's position in mLinks is its kind number:
    // position 0 holds the PEQ attributes link.
    for (int kind = 0; kind < kNumberOfListedLinkKinds; ++kind)
        mLinks.push_back(CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)));
    // Held apart from the list so that Walk can run it first.
    mGangingLink = CreateLinkKind(LINK_CHANNEL_GANGING);
}

// Takes over ready-made links instead of building them from the table. Null entries are dropped,
// because Walk dereferences every listed link unchecked, so positions can shift: from a, null, b
// the list becomes a at 0 and b at 1. The ganging link may be null.
cRemoteParameterLinkManager::cRemoteParameterLinkManager(std::vector<std::unique_ptr<cRemoteParameterLink>> links,
                                                         std::unique_ptr<cRemoteParameterLink> gangingLink)
    : mGangingLink(std::move(gangingLink))
{
    for (std::unique_ptr<cRemoteParameterLink>& link : links)
        if (link)
            mLinks.push_back(std::move(link));
}

// Runs at every CreateLinks but makes each connection once; a second one would relink twice per
// signal. Without a holder it does nothing, and the next CreateLinks tries again.
void cRemoteParameterLinkManager::FollowTheUserInterface()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (!holder)
        return;
    if (!mFollower) {
        // The context object of all the connections: the handlers run on the thread it was made
        // on, and deleting it ends every connection whose handler captures this manager.
        mFollower = std::make_unique<QObject>();
        // The holder tells of a new mixer configuration on the pump: the relink runs on this thread.
        QObject::connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, mFollower.get(),
                         [this] { RelinkGivenUpCommands(); });
        QObject::connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, mFollower.get(), [this] {
            // The holder's signal can also come with no unit connected, when there is nothing to
            // link to.
            if (mConnected)
                Walk([](cRemoteParameterLink& link) { link.InputConfigurationChanged(); });
        });
    }
    // Has its own flag because the show manager may not exist yet when the holder is first
    // followed; a later call then adds this connection alone.
    if (!mFollowsShows && holder->GetShowManager()) {
        mFollowsShows = true;
        QObject::connect(holder->GetShowManager(), &cShowManager::ShowRecalled, mFollower.get(),
                         [this] { RelinkGivenUpCommands(); });
    }
}

cRemoteParameterLinkManager::~cRemoteParameterLinkManager()
{
    // Goes first, so that no signal can reach the manager while its links are being destroyed.
    mFollower.reset();
    // Releases the links one by one from the front and the ganging link after them; clearing the
    // vector alone would leave the order of destruction open.
    for (std::unique_ptr<cRemoteParameterLink>& link : mLinks)
        link.reset();
    mGangingLink.reset();
    mLinks.clear();
}

// Runs one step on every link. The ganging link comes first in each step, closing and unlinking
// included, and is skipped when there is none. Listed links are not checked, as both constructors
// keep nulls out of the list.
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
    FollowTheUserInterface();
    // Has to come before the walk: the pump may give up the first commands while later kinds are
    // still queueing, and clearing afterwards would lose them.
    cRemoteParameterLink::ForgetGivenUpCommands();
    // Set before the walk, so a relink asked for from here on is no longer turned away.
    mConnected = true;
    Walk([&](cRemoteParameterLink& link) {
        const std::string prefix = pathPrefix;
        link.CreateLinks(prefix, master);
    });
}

void cRemoteParameterLinkManager::ConnectionClosed()
{
    mConnected = false;
    // The kept commands carry the closed connection's prefix in their paths, so they must not be
    // queued for another unit. CreateLinks clears again, which covers commands given up after this
    // point.
    cRemoteParameterLink::ForgetGivenUpCommands();
    Walk([](cRemoteParameterLink& link) { link.ConnectionClosed(); });
}

void cRemoteParameterLinkManager::LinkConfigurationParameters()
{
    Walk([](cRemoteParameterLink& link) { link.LinkConfigurationParameters(); });
    // The walk repeats only the configuration part. Fixed links whose objects came with the new
    // configuration are tied by this retry.
    RelinkGivenUpCommands();
}

// While disconnected it returns 0 and leaves the kept commands alone.
int cRemoteParameterLinkManager::RelinkGivenUpCommands()
{
    return mConnected ? cRemoteParameterLink::RelinkGivenUpCommands() : 0;
}

// For a changed configuration this comes before LinkConfigurationParameters: a kind such as the
// PAFL settings unlinks by the configuration it copied when linking, and linking again replaces
// that copy.
void cRemoteParameterLinkManager::UnlinkConfigurationParameters()
{
    Walk([](cRemoteParameterLink& link) { link.UnlinkConfigurationParameters(); });
}

// The manager keeps ownership of the link returned. An index past the end gives null, and the
// ganging link cannot be reached this way.
cRemoteParameterLink* cRemoteParameterLinkManager::GetLink(std::size_t index) const
{
    return index < mLinks.size() ? mLinks[index].get() : nullptr;
}

// Finds which local parameters a master connection would send to the unit, by object name, without
// tying anything. It makes a throwaway link of each kind except metering, lets it queue its
// commands into a collector, and sorts the result by source path.
std::map<std::string, std::vector<UWORD>> cRemoteParameterLinkManager::SharedLocalParameters()
{
    // As master, a shared parameter's command has the local object as its source and the unit's
    // (under the prefix) as its destination; the unit's status keeps the unit as source.
    static const std::string kUnit = "unit/";
    // Has to live before the first QueueLinks, or the commands would go to the real system
    // builder.
    const cRemoteParameterLink::cCommandCollector collector;
    for (int kind = 0; kind < kNumberOfLinkKinds; ++kind) {
        // The meters are the unit's, and their repeater ties them itself (not through the queue).
        if (kind == LINK_METERING)
            continue;
        // Calls QueueLinks and not the virtual CreateLinks, whose ganging version also changes
        // local state. The link dies at the end of each pass; the collector holds its own copies
        // of the commands.
        if (std::unique_ptr<cRemoteParameterLink> link = CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)))
            link->QueueLinks(kUnit, true);
    }
    std::map<std::string, std::vector<UWORD>> shared;
    for (const sParameterLinkingCommand& command : collector.Commands()) {
        // Only a view of the collected command's path; the map key below is a string of its own.
        const std::string_view source(command.mSourcePath);
        // Drops unlinks, commands that send no value, such as the monitor manager's listen
        // selection, and those with the unit as source: "unit/Quorl Device Status Repeater" goes,
        // "Monitor Mixer" stays.
        if (command.mUnlink || !command.mSendCurrentValue || source.substr(0, kUnit.size()) == kUnit)
            continue;
        // Methods stay in queueing order and are not made unique, so a method tied by two commands
        // appears twice.
        shared[std::string(source)].push_back(command.mSourceMethod);
    }
    return shared;
}

// Null for a number outside the table.
const char* cRemoteParameterLinkManager::GetLinkKindName(eRemoteParameterLinkKind kind)
{
    return RemoteParameterLinkKindValid(kind) ? kRemoteParameterLinkKinds[kind].mName : nullptr;
}

// Every call makes a new link that the caller owns, or returns null for a number outside the
// table.
std::unique_ptr<cRemoteParameterLink> cRemoteParameterLinkManager::CreateLinkKind(eRemoteParameterLinkKind kind)
{
    if (!RemoteParameterLinkKindValid(kind))
        return nullptr;
    return kRemoteParameterLinkKinds[kind].mFactory();
}
