// Asks the unit's "Editor Connection Manager" to accept this editor: seeks it on the unit,
// registers the connection as an editor connection (method 0x101, no payload), then asks for
// acceptance (method 0x100 with the editor's unit name and a zero byte) and reports the unit's
// answer to the connection manager: M_REPLY_OK accepted, M_REPLY_FAIL rejected. After a restart
// (reconnecting) the connection was accepted before: it is registered and taken as accepted at
// once. A unit without the object does not allow editor connections.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock; its
// messages arrive on the message pump.
#pragma once

#include "net/core/seekobject.h"
#include "net/session/editorconnectionmanager.h"

#include <string>

class cRemoteConnectionManager;

class cEditorConnectionRequester : public cSeekObject
{
public:
    static constexpr char kObjectName[] = "Editor Connection Requester";
    static constexpr auto& kEditorConnectionManagerName = cEditorConnectionManager::kObjectName;
    static constexpr UWORD M_REQUEST_CONNECTION = 0x100;
    static constexpr UWORD M_REGISTER_EDITOR_CONNECTION = 0x101;

    cEditorConnectionRequester(cRemoteConnectionManager* manager, const std::string& hostAddress, bool reconnecting);
    ~cEditorConnectionRequester() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cRemoteConnectionManager* mManager;
    std::string mHostAddress;
    bool mReconnecting;
    UWORD mTargetConnectionId = kNoConnection;
    UWORD mTargetHandle = kNoHandle;
    bool mSeeking = true;
};
