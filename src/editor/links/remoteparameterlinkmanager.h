// Holds one object of every parameter-link kind and walks them for the remote connection manager:
// CreateLinks on every successful connection (after the mixer configurations were made equal),
// ConnectionClosed when that connection ends, and the re-tie or untie of the links that depend on
// the mixer configuration. The channel-ganging kind is kept apart and always served first; the
// others are served in the order of eRemoteParameterLinkKind, which is the order in which the
// system builder makes their links.
//
// Every kind has its class; the manager serves a kind when the objects it ties exist in this
// program (IsLinkKindBuilt). The others wait in their place (GetLinkKindWaitingFor names what for):
// a link to an object that never comes would hold up the system builder for good.
//
// Threads: the GUI thread only. The manager never queues an unlink command on its own: the
// subscriptions of a closed connection vanish with it.
#pragma once

#include "editor/links/remoteparameterlink.h"

#include <memory>
#include <string>
#include <vector>

enum eRemoteParameterLinkKind : int
{
    // The list, in the order of service.
    LINK_PEQ_ATTRIBUTES = 0,
    LINK_MIX_MIXER,
    LINK_INPUT_MIXER,
    LINK_MIX_PROCESSING,
    LINK_METERING,
    LINK_NAME_AND_COLOUR,
    LINK_BANK_SWITCHER,
    LINK_CHANNEL_MAPPER,
    LINK_FX_MANAGER,
    LINK_INPUT_PROCESSING,
    LINK_FX_SEND_MIXER,
    LINK_FX_RETURN_MIXER,
    LINK_FX_RETURN_PEQ,
    LINK_SOFTKEY,
    LINK_OUTPUT_POLARITY,
    LINK_PREAMP,
    LINK_QUORL_MASTER_NODE,
    LINK_DCA_LEVELS_AND_MUTES,
    LINK_DIRECT_OUTPUT,
    LINK_SIGNAL_GEN,
    LINK_AUDIO_CLOCK_SOURCE,
    LINK_PAFL_SETTINGS,
    LINK_MONITOR_MIXER,
    LINK_TALKBACK_SETTINGS,
    LINK_MIDI_SETTINGS,
    LINK_CUSTOM_METERING_MANAGER,
    LINK_SCENE_SAFE_MANAGER,
    LINK_LIBRARY_MANAGER,
    LINK_MONITOR_MANAGER,
    LINK_MIDI_STRIP,
    LINK_QUORL_DEVICE,
    LINK_AMM,
    kNumberOfListedLinkKinds,
    // Kept apart, served first.
    LINK_CHANNEL_GANGING = kNumberOfListedLinkKinds,
    kNumberOfLinkKinds
};

class cRemoteParameterLinkManager
{
public:
    // One object of every built kind: the list in kind order, then the channel-ganging kind.
    cRemoteParameterLinkManager();
    // The given objects instead (tests; kinds made elsewhere). Null entries are dropped.
    cRemoteParameterLinkManager(std::vector<std::unique_ptr<cRemoteParameterLink>> links,
                                std::unique_ptr<cRemoteParameterLink> gangingLink);
    // Deletes the list in order, then the ganging kind.
    virtual ~cRemoteParameterLinkManager();
    cRemoteParameterLinkManager(const cRemoteParameterLinkManager&) = delete;
    cRemoteParameterLinkManager& operator=(const cRemoteParameterLinkManager&) = delete;

    // The ganging kind first, then the list in order, each with its own copy of the prefix (the
    // unit's host address and "/").
    void CreateLinks(const std::string& pathPrefix, bool master);
    void ConnectionClosed();
    void LinkConfigurationParameters();
    void UnlinkConfigurationParameters();

    std::size_t GetNumberOfLinks() const { return mLinks.size(); }
    cRemoteParameterLink* GetLink(std::size_t index) const;
    cRemoteParameterLink* GetGangingLink() const { return mGangingLink.get(); }

    // The class name of a kind ("cMixMixerRemoteParameterLink" ...), null for an unknown kind.
    static const char* GetLinkKindName(eRemoteParameterLinkKind kind);
    // Whether the manager serves the kind (its objects exist in this program).
    static bool IsLinkKindBuilt(eRemoteParameterLinkKind kind);
    // What a kind that is not served waits for; null for a served kind.
    static const char* GetLinkKindWaitingFor(eRemoteParameterLinkKind kind);
    // A new object of any kind (served or waiting); null for an unknown kind.
    static std::unique_ptr<cRemoteParameterLink> CreateLinkKind(eRemoteParameterLinkKind kind);

private:
    template <typename tStep>
    void Walk(tStep step);

    std::vector<std::unique_ptr<cRemoteParameterLink>> mLinks;
    std::unique_ptr<cRemoteParameterLink> mGangingLink;
};
