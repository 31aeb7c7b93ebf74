#include "net/session/editorconnectionmanager.h"

#include "net/core/connectionrights.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/userprofile.h"
#include "net/transport/networkconnection.h"

#include <QMetaType>
#include <algorithm>

static_assert(cEditorConnectionManager::kMaxHeldRequests
                  >= std::size_t(cNetworkConnection::kMaxConnections + 1)
                         * cEditorConnectionManager::kMaxHeldRequestsPerConnection,
              "every connection has room for its held requests");

namespace {

std::uint64_t AdminPermissions()
{
    cUserProfile admin;
    admin.MakeAdminProfile();
    std::uint64_t permissions = 0;
    for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission)
        if (admin.HasPermission(static_cast<eUserPermissions>(permission)))
            permissions |= std::uint64_t(1) << permission;
    return permissions;
}

} // namespace

cEditorConnectionManager::cEditorConnectionManager()
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mClosedMessage(1)
{
    // The hold flag is a value; "an editor connection closed" is a notice, told for every
    // connection that closes although its byte is always 0.
    MarkParameterKinds({ { IndexOf(M_EDITOR_CONNECTION_CLOSED) } });
    mPendingRequests.reserve(kReservedEntries);
    mEditorConnectionIds.reserve(kReservedEntries);

    qRegisterMetaType<UWORD>("UWORD");
    if (cNetworkConnection* pool = cNetworkConnection::Instance()) {
        // The pool emits on its own thread: the relay is direct, the handling queued to this
        // object's thread.
        connect(pool, &cNetworkConnection::ConnectionDisconnected, this,
                &cEditorConnectionManager::DisconnectedConnectionIdSignal, Qt::DirectConnection);
    }
    connect(this, &cEditorConnectionManager::DisconnectedConnectionIdSignal, this,
            &cEditorConnectionManager::DisconnectedConnectionId, Qt::QueuedConnection);

    AddParameterLinkingCommand(kChannelMapperName, kChannelMapperMethod, mObjectName,
                               cParameterMethod(M_EDITOR_CONNECTION_CLOSED), true, 0, 0);
}

cEditorConnectionManager::~cEditorConnectionManager()
{
    Unregister();
}

void cEditorConnectionManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_REQUEST_CONNECTION:
        RequestConnection(message);
        break;
    case M_REGISTER_EDITOR_CONNECTION:
        RegisterEditorConnection(message);
        break;
    case M_HOLD_REQUESTS:
        HoldRequestsMessage(message);
        break;
    case M_EDITOR_CONNECTION_CLOSED:
        // Informed by this object only; what comes back over the link is ignored.
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEditorConnectionManager::RequestConnection(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Editor connection request without a name dropped, ConnId: %u", message.GetConnectionId());
        return;
    }
    sEditorConnectionRequest request;
    // The name ends at its zero byte or, without one, at the payload end.
    const auto* name = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
    request.mEditorName.assign(name, message.StringLength(0));
    if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
        request.mHostName = pool->GetHostNameOfConnection(message.GetConnectionId());
    request.mConnectionId = message.GetConnectionId();
    request.mHandle = message.GetSource();
    // The held list is bounded: peers cannot grow it without limit while requests are held.
    const auto ofConnection = std::count_if(
        mPendingRequests.begin(), mPendingRequests.end(),
        [&](const sEditorConnectionRequest& pending) { return pending.mConnectionId == request.mConnectionId; });
    if (mPendingRequests.size() >= kMaxHeldRequests || std::size_t(ofConnection) >= kMaxHeldRequestsPerConnection) {
        VX_REPORT_ERROR("Too many held editor connection requests, request from ConnId %u dropped",
                        request.mConnectionId);
        return;
    }
    mPendingRequests.push_back(std::move(request));
    AnswerRequests();
}

void cEditorConnectionManager::RemoveConnection(UWORD connectionId)
{
    cNetObject::RemoveConnection(connectionId);
    std::erase_if(mPendingRequests,
                  [&](const sEditorConnectionRequest& pending) { return pending.mConnectionId == connectionId; });
    if (!mHoldRequests || connectionId == kNoConnection || mHoldWriter != connectionId)
        return;
    // The holder is gone: its hold goes with it.
    mHoldRequests = false;
    mHoldWriter = kNoConnection;
    VX_REPORT_EVENT("%s: the hold of connection %u ended with its connection", mObjectName,
                    static_cast<unsigned>(connectionId));
    cVXNetMessage released(1);
    released.SetConnectionId(kLocalConnection);
    released.SetDestination(GetHandle());
    released.SetSource(GetHandle());
    released.SetMethod(M_HOLD_REQUESTS);
    released.SetLength(1);
    released.SetUBYTE(BoolToUBYTE(false), 0);
    InformValue(released);
    AnswerRequests();
}

void cEditorConnectionManager::RegisterEditorConnection(const cVXNetMessage& message)
{
    // The request carries no payload; whatever it does carry is not read.
    const UWORD connectionId = message.GetConnectionId();
    if (std::find(mEditorConnectionIds.begin(), mEditorConnectionIds.end(), connectionId)
        == mEditorConnectionIds.end()) {
        mEditorConnectionIds.push_back(connectionId);
        // One message is all it takes (no password travels): worth a line in the log, once per
        // connection, with the address it came from.
        std::string host;
        if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
            host = pool->GetHostNameOfConnection(connectionId);
        VX_REPORT_EVENT("Warning: connection %u (%s) registered as an editor and acts with the Admin profile's rights",
                        static_cast<unsigned>(connectionId), host.c_str());
    }
    // An editor registers after its login, which checks the password of this console's Admin
    // profile on the editor's side (the password never travels): the connection acts as the
    // administrator from now on, with the Admin profile's permissions.
    cConnectionRights::Instance().LoggedIn(connectionId, cConnectionRights::kAdministratorUserId,
                                           AdminPermissions());
}

void cEditorConnectionManager::HoldRequestsMessage(cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Editor connection hold flag without a value dropped, ConnId: %u", message.GetConnectionId());
        return;
    }
    // Holding the requests keeps every editor out: only this console's own objects (the show
    // manager's recall state), its link to its unit or a login with the right may set it, also
    // when another object passes the write on.
    if (!cConnectionRights::Instance().MayChange(message, mObjectName, kHoldPermission))
        return;
    mHoldRequests = UBYTEToBool(message.GetUBYTE(0));
    const UWORD writer = message.GetWriterConnection();
    mHoldWriter = writer == kLocalConnection ? kNoConnection : writer;
    if (!mHoldRequests)
        AnswerRequests();
    // The flag as kept, one byte 0 or 1, by the bus rule: a writer of another byte is told it.
    const cVXNetMessage written(message);
    message.SetLength(1);
    message.SetUBYTE(BoolToUBYTE(mHoldRequests), 0);
    InformValue(message, &written);
}

void cEditorConnectionManager::AnswerRequests()
{
    if (mHoldRequests)
        return;
    for (auto it = mPendingRequests.rbegin(); it != mPendingRequests.rend(); ++it) {
        cVXNetMessage& reply = PrepareReply(it->mConnectionId, it->mHandle, M_REPLY_OK, 0);
        SendNetMessage(reply);
    }
    mPendingRequests.clear();
}

void cEditorConnectionManager::DisconnectedConnectionId(UWORD connectionId)
{
    cRegistryLocker locker;
    auto it = std::find(mEditorConnectionIds.begin(), mEditorConnectionIds.end(), connectionId);
    if (it == mEditorConnectionIds.end())
        return;
    mEditorConnectionIds.erase(it);

    mClosedMessage.SetConnectionId(kLocalConnection);
    mClosedMessage.SetDestination(GetHandle());
    mClosedMessage.SetSource(GetHandle());
    mClosedMessage.SetMethod(M_EDITOR_CONNECTION_CLOSED);
    mClosedMessage.SetLength(1);
    mClosedMessage.SetUBYTE(0, 0);
    InformEvent(mClosedMessage);
}
