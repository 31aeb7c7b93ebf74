/*
 * Subscribes to the configurations of both boxes, keeps the first report of either side and
 * compares the two once the pair is complete. Start queues the links, EntrypointMessage filters
 * what arrives, ConfigurationReceived decides from the flags what a report means, and
 * CompareAndSend either finishes or writes the master's data across. mSynchronised divides the two
 * phases: before it is set, reports feed the comparison; afterwards a report makes the manager
 * restart.
 */
#include "editor/remote/mixerconfigurationremoteconnection.h"

#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remotemessagehelpers.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

cMixerConfigurationRemoteConnection::cMixerConfigurationRemoteConnection(cRemoteConnectionManager* manager)
    : QObject(nullptr)
    , cNetObject(kObjectName, 2, false, false)
    , mManager(manager)
{
    MarkParameterKinds();
}

cMixerConfigurationRemoteConnection::~cMixerConfigurationRemoteConnection()
{
    // The registry lock covers the removal, because messages arrive on another thread than the one
    // that deletes this object.
    cRegistryLocker locker;
    Unregister();
}

void cMixerConfigurationRemoteConnection::Start(const std::string& hostAddress, bool master)
{
    mHostAddress = hostAddress;
    mMaster = master;

    sParameterLinkingCommand local;
    local.mSourceMethod = M_BOX_MIXER_CONFIGURATION;
    local.mDestinationMethod = M_LOCAL_CONFIGURATION;
    local.mSendCurrentValue = 1;
    RemoteCopyLinkPath(local.mSourcePath, kTorvBoxIdentificationName,
                       "Source Path name truncated due to a possible buffer overflow");
    RemoteCopyLinkPath(local.mDestinationPath, GetObjectName(),
                       "Destination Path name truncated due to a possible buffer overflow");
    RemoteQueueLinkCommand(local);

    // Copied from the first link, so the source method, the destination path and the request for
    // the current value carry over. The destination method differs, which is how EntrypointMessage
    // tells the two sides apart.
    sParameterLinkingCommand unit = local;
    unit.mDestinationMethod = M_UNIT_CONFIGURATION;
    RemoteCopyLinkPath(unit.mSourcePath, mHostAddress + "/" + kTorvBoxIdentificationName,
                       "Source Path name truncated due to a possible buffer overflow");
    RemoteQueueLinkCommand(unit);
}

void cMixerConfigurationRemoteConnection::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_LOCAL_CONFIGURATION:
    case M_UNIT_CONFIGURATION: {
        const bool local = message.GetMethod() == M_LOCAL_CONFIGURATION;
        // A message that mSources refuses ends here; it is not passed to the base class either.
        if (mSources.Accept(mObjectName, "mixer configuration", message, local))
            ConfigurationReceived(message, local);
        break;
    }
    case M_OBJECT_ADD_TO_DELETE_LIST:
        mSources.Learn(message);
        cNetObject::EntrypointMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMixerConfigurationRemoteConnection::ConfigurationReceived(const cVXNetMessage& message, bool local)
{
    // Dropped before anything is unpacked, so a side that sent a short message still counts as not
    // received.
    if (message.GetLength() < sMixerConfigurationSettings::kMessageSize) {
        VX_REPORT_ERROR("%s: %s mixer configuration of %u bytes dropped", mObjectName, local ? "local" : "unit",
                        message.GetLength());
        return;
    }
    // Stands ahead of the storing below: once the sides agree a report means a change, and the
    // stored copies are left as they are.
    if (mSynchronised) {
        if (local)
            mManager->RestartForLocalMixerConfigChange();
        else
            mManager->RestartForUnitMixerConfigChange();
        return;
    }

    bool& received = local ? mLocalReceived : mUnitReceived;
    if (!received) {
        sMixerConfigurationSettings& configuration = local ? mLocalConfiguration : mUnitConfiguration;
        // The sender's handle and connection are kept along with the configuration, because
        // CompareAndSend addresses its write to them.
        configuration.UnpackMessage(message);
        (local ? mLocalSenderHandle : mUnitSenderHandle) = message.GetSource();
        (local ? mLocalSenderConnectionId : mUnitSenderConnectionId) = message.GetConnectionId();
        received = true;
        CompareAndSend();
        return;
    }
    // The side that was written to reports its new configuration.
    const bool writtenSide = mMaster ? !local : local;
    if (mConfigurationSent && writtenSide) {
        mSynchronised = true;
        emit InitialMixerConfigurationSynchronised();
    }
}

void cMixerConfigurationRemoteConnection::CompareAndSend()
{
    // Runs after the first report of either side, so the earlier of the two calls returns here.
    if (!mLocalReceived || !mUnitReceived)
        return;
    if (mLocalConfiguration == mUnitConfiguration) {
        mSynchronised = true;
        emit InitialMixerConfigurationSynchronised();
        return;
    }
    // The data comes from the master side and the address from the other one: as master the local
    // configuration goes to the unit's box, as slave the unit's goes to the local box.
    const sMixerConfigurationSettings& configuration = mMaster ? mLocalConfiguration : mUnitConfiguration;
    const UWORD connectionId = mMaster ? mUnitSenderConnectionId : mLocalSenderConnectionId;
    const UWORD handle = mMaster ? mUnitSenderHandle : mLocalSenderHandle;
    cVXNetMessage& write = PrepareReply(connectionId, handle, M_SET_BOX_MIXER_CONFIGURATION, kSetConfigurationLength);
    configuration.PackMessage(write, 0);
    write.SetUBYTE(0, sMixerConfigurationSettings::kMessageSize);
    write.SetSource(kNoHandle);
    SendNetMessage(write);
    mConfigurationSent = true;
}
