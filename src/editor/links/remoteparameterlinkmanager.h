// Holds one object of every parameter-link kind and walks them for the remote connection manager:
// CreateLinks on every successful connection (after the mixer configurations were made equal),
// ConnectionClosed when that connection ends, and the re-tie or untie of the links that depend on
// the mixer configuration. The channel-ganging kind is kept apart and always served first; the
// others are served in the order of eRemoteParameterLinkKind, which is the order in which the
// system builder makes their links.
//
// The manager makes every kind. A command whose object is missing on either side is given up
// alone with one report (cRemoteParameterLink), never its kind; the given-up commands are queued
// again when the object may have come: after a re-tie of the configuration-dependent links, and
// while connected, after the user interface's mixer configuration changed or a show was recalled.
// A new connection, or a closed one, forgets them.
//
// Threads: the GUI thread only. The manager never queues an unlink command on its own: the
// subscriptions of a closed connection vanish with it.
#pragma once

#include "editor/links/remoteparameterlink.h"

#include <QObject>
#include <map>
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
    // The re-tie of the configuration-dependent links, then the given-up commands again.
    void LinkConfigurationParameters();
    void UnlinkConfigurationParameters();
    // While connected: queues the given-up commands again (their objects may exist now). Returns
    // how many.
    int RelinkGivenUpCommands();
    bool IsConnected() const { return mConnected; }

    std::size_t GetNumberOfLinks() const { return mLinks.size(); }
    cRemoteParameterLink* GetLink(std::size_t index) const;
    cRemoteParameterLink* GetGangingLink() const { return mGangingLink.get(); }

    // The class name of a kind ("cMixMixerRemoteParameterLink" ...), null for an unknown kind.
    static const char* GetLinkKindName(eRemoteParameterLinkKind kind);
    // A new object of any kind; null for an unknown kind.
    static std::unique_ptr<cRemoteParameterLink> CreateLinkKind(eRemoteParameterLinkKind kind);
    // The local parameters a connection shares with the unit, as every kind would tie them now:
    // those a connect as master sends the unit and a connect as slave replaces with the unit's
    // values (object name -> parameter methods). Left out: the unit's own status (tied from the
    // unit in both modes) and what is tied without its value (events and streams). Ties nothing.
    static std::map<std::string, std::vector<UWORD>> SharedLocalParameters();

private:
    template <typename tStep>
    void Walk(tStep step);
    // Follows the UI managers' mixer configuration changes and the show manager's recalls, once they
    // exist (looked for at every CreateLinks).
    void FollowTheUserInterface();

    std::vector<std::unique_ptr<cRemoteParameterLink>> mLinks;
    std::unique_ptr<cRemoteParameterLink> mGangingLink;
    bool mConnected = false;
    // The context of the connections to the UI managers' signals (GUI thread).
    std::unique_ptr<QObject> mFollower;
    bool mFollowsShows = false;
};
