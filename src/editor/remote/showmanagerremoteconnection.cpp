#include "editor/remote/showmanagerremoteconnection.h"

#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remotemessagehelpers.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

cShowManagerRemoteConnection::cShowManagerRemoteConnection(cRemoteConnectionManager* manager,
                                                           const std::string& hostAddress, bool master)
    : cNetObject(kObjectName, 2, false, false)
    , mManager(manager)
    , mHostAddress(hostAddress)
    , mMaster(master)
{
    // The two recall states are the show managers' values.
    MarkParameterKinds();
    LinkShowManagers();
}

cShowManagerRemoteConnection::~cShowManagerRemoteConnection()
{
    cRegistryLocker locker;
    Unregister();
}

namespace {

// The system builder calls this in place of retrying when a show manager of a link does not exist
// (a unit without one, or an editor whose show services are not made): the link is given up
// instead of holding up every later link for the rest of the run.
void ShowManagerLinkGivenUp(const sParameterLinkingCommand& command)
{
    VX_REPORT_ERROR("Show recall link given up: %s -> %s not found", command.mSourcePath, command.mDestinationPath);
}

} // namespace

void cShowManagerRemoteConnection::LinkShowManagers()
{
    const std::string localManager = kShowManagerName;
    const std::string unitManager = mHostAddress + "/" + kShowManagerName;
    const char* sourceReport = "Source Path name truncated due to a possible buffer overflow";
    const char* destinationReport = "Destination Path name truncated due to a possible buffer overflow";
    const auto destination = [](const std::string& path) { return path.substr(0, kMaxDestinationPathLength); };

    sParameterLinkingCommand local;
    local.mCallBackFunction = &ShowManagerLinkGivenUp;
    local.mSendCurrentValue = 1;
    local.mSourceMethod = M_SHOW_RECALLED;
    local.mDestinationMethod = M_LOCAL_SHOW_RECALLED;
    RemoteCopyLinkPath(local.mSourcePath, localManager, sourceReport);
    RemoteCopyLinkPath(local.mDestinationPath, destination(GetObjectName()), destinationReport);
    RemoteQueueLinkCommand(local);

    sParameterLinkingCommand unit = local;
    unit.mDestinationMethod = M_UNIT_SHOW_RECALLED;
    RemoteCopyLinkPath(unit.mSourcePath, unitManager, sourceReport);
    RemoteQueueLinkCommand(unit);

    sParameterLinkingCommand parameter;
    parameter.mCallBackFunction = &ShowManagerLinkGivenUp;
    parameter.mSendCurrentValue = 1;
    parameter.mSourceMethod = M_SHOW_PARAMETER_1;
    parameter.mDestinationMethod = M_SHOW_PARAMETER_1;
    RemoteCopyLinkPath(parameter.mSourcePath, mMaster ? localManager : unitManager, sourceReport);
    RemoteCopyLinkPath(parameter.mDestinationPath, destination(mMaster ? unitManager : localManager),
                       destinationReport);
    RemoteQueueLinkCommand(parameter);
}

void cShowManagerRemoteConnection::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_LOCAL_SHOW_RECALLED || method == M_UNIT_SHOW_RECALLED) {
        const bool local = method == M_LOCAL_SHOW_RECALLED;
        if (!mSources.Accept(mObjectName, "show recall state", message, local))
            return;
        // Byte 0 is the state; any byte but 0 means a show was recalled. Only an empty message,
        // which has no byte to read, is dropped.
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: empty show recall state dropped", mObjectName);
            return;
        }
        if (!UBYTEToBool(message.GetUBYTE(0)))
            return;
        if (local)
            mManager->RestartForLocalShowRecall();
        else
            mManager->RestartForUnitShowRecall();
        return;
    }
    // The generic methods keep the subscriptions in order (the sources hear when this object
    // goes); every other method is ignored.
    if (method == M_OBJECT_ADD_TO_DELETE_LIST)
        mSources.Learn(message);
    if (method < kNumberOfGenericMethods)
        cNetObject::EntrypointMessage(message);
}
