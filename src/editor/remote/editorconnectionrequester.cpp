/*
 * Starts a seek on construction and turns its outcome, and later the unit's reply, into calls on
 * the connection manager. The mSeeking flag splits the two phases: replies belong to the base
 * class's seek until FoundObject clears it, and to the connection request afterwards.
 */
#include "editor/remote/editorconnectionrequester.h"

#include "editor/remote/remoteconnectionmanager.h"

cEditorConnectionRequester::cEditorConnectionRequester(cRemoteConnectionManager* manager,
                                                       const std::string& hostAddress, bool reconnecting)
    : cSeekObject(kObjectName, 0, false, 0)
    , mManager(manager)
    , mHostAddress(hostAddress)
    , mReconnecting(reconnecting)
{
    // No parameters: its requests and their replies go by method to the object it found.
    MarkParameterKinds();
    Seek((mHostAddress + "/" + kEditorConnectionManagerName).c_str());
}

cEditorConnectionRequester::~cEditorConnectionRequester()
{
    Unregister();
}

void cEditorConnectionRequester::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    // Cleared before anything is sent, so that a reply to the request is not taken for a seek
    // reply.
    mSeeking = false;
    if (connectionId == kNoConnection || handle == kNoHandle) {
        // A failed seek is reported only while the manager still waits for this request; in other
        // states it is ignored.
        if (mManager->GetState() == cRemoteConnectionManager::REQUESTING_CONNECTION_STATE)
            mManager->EditorConnectionsNotAllowed();
        return;
    }
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    SendNetMessage(PrepareReply(connectionId, handle, M_REGISTER_EDITOR_CONNECTION, 0));

    if (mReconnecting) {
        mManager->ConnectionAccepted();
        return;
    }
    const std::string name = cRemoteConnectionManager::GetLocalUnitName();
    // The payload has one byte more than the name for the closing zero: a 5-character name takes
    // 6.
    cVXNetMessage& request =
        PrepareReply(connectionId, handle, M_REQUEST_CONNECTION, static_cast<UWORD>(name.size() + 1));
    request.SetString(name.c_str(), 0);
    SendNetMessage(request);
}

void cEditorConnectionRequester::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_REPLY_OK:
        // After the seek, a reply counts only if it comes over the connection on which the object
        // was found; others are dropped.
        if (mSeeking)
            cSeekObject::EntrypointMessage(message);
        else if (message.GetConnectionId() == mTargetConnectionId)
            mManager->ConnectionAccepted();
        break;
    case M_REPLY_FAIL:
        if (mSeeking)
            cSeekObject::EntrypointMessage(message);
        else if (message.GetConnectionId() == mTargetConnectionId)
            mManager->ConnectionRejected();
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}
