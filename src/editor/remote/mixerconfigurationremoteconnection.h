// Makes the mixer configurations of the editor and the unit equal when a connection is made (the
// master's configuration wins) and, once they are equal, forces a restart whenever either side's
// configuration changes.
//
// Both "Torv Box Identification" objects report their configuration (parameter 3) to this object:
// the editor's as method 0x1000, the unit's as method 0x1001. When both have arrived and differ,
// the master side's configuration is written into the other side's box (method 0x102); that box
// then reports its new configuration, which completes the synchronisation.
//
// The write is sent without a source handle: a box reports a change to every subscriber except
// the one that sent it, and this object must hear the new configuration to know that the write
// has been applied.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock; messages
// arrive on the message pump, where InitialMixerConfigurationSynchronised is emitted.
#pragma once

#include "editor/remote/remotemessagehelpers.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/torvidentificationparameters.h"

#include <QObject>
#include <string>

class cRemoteConnectionManager;

class cMixerConfigurationRemoteConnection : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "Mixer Configuration Remote Connection";
    static constexpr auto& kTorvBoxIdentificationName = sTorvIdentificationParameters::kObjectName;
    static constexpr cParameterMethod M_LOCAL_CONFIGURATION = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_UNIT_CONFIGURATION = MethodOf(cParameterIndex(1));
    // Parameter 3 of the box: its mixer configuration; method 0x102 sets it.
    static constexpr cParameterMethod M_BOX_MIXER_CONFIGURATION = sTorvIdentificationParameters::M_MIXER_CONFIGURATION;
    static constexpr UWORD M_SET_BOX_MIXER_CONFIGURATION = sTorvIdentificationParameters::M_SET_MIXER_CONFIGURATION;
    static constexpr UWORD kSetConfigurationLength = sMixerConfigurationSettings::kMessageSize + 1;

    explicit cMixerConfigurationRemoteConnection(cRemoteConnectionManager* manager);
    ~cMixerConfigurationRemoteConnection() override;

    // Queues the two links from parameter 3 of both boxes to this object.
    void Start(const std::string& hostAddress, bool master);

    void EntrypointMessage(cVXNetMessage& message) override;

    bool IsSynchronised() const { return mSynchronised; }
    bool IsConfigurationSent() const { return mConfigurationSent; }

signals:
    void InitialMixerConfigurationSynchronised();

private:
    // The editor's (local) or the unit's configuration arrived.
    void ConfigurationReceived(const cVXNetMessage& message, bool local);
    void CompareAndSend();

    cRemoteConnectionManager* mManager;
    bool mLocalReceived = false;
    bool mUnitReceived = false;
    sMixerConfigurationSettings mLocalConfiguration {};
    sMixerConfigurationSettings mUnitConfiguration {};
    UWORD mLocalSenderHandle = kNoHandle;
    UWORD mLocalSenderConnectionId = kNoConnection;
    UWORD mUnitSenderHandle = kNoHandle;
    // A configuration is taken only from the editor's own box identification and the unit's.
    cWatchedLinkSources mSources { kTorvBoxIdentificationName };
    UWORD mUnitSenderConnectionId = kNoConnection;
    std::string mHostAddress;
    bool mMaster = false;
    bool mConfigurationSent = false;
    bool mSynchronised = false;
};
