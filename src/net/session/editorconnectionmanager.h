// The unit side of editor connections, network object "Editor Connection Manager". An editor
// that has connected registers its connection here (method 0x101) and asks to be accepted
// (method 0x100 with its name). The manager keeps the requests and answers all of them with
// M_REPLY_OK whenever editor connections are not held back (parameter 0); it never refuses one.
// The hold flag is taken only from this program's own objects, its link to its unit and a login
// with the show manager's right (net/core/connectionrights.h); a greeted peer's write is refused.
// A hold set over a connection lasts while that connection does: when it closes, the requests are
// released (parameter 0 informs 0), so a peer that leaves never keeps every editor out.
// A registration logs the connection in as the administrator (net/core/connectionrights.h): it
// may then change the console's own data. When a registered editor connection closes, parameter 1
// informs its subscribers with the byte 0;
// it is linked both ways with parameter 76 of the unit's "Channel Mapper".
//
// | method | payload                          | meaning                                       |
// | 0x100  | the editor's name, a zero byte   | accept this editor (answered M_REPLY_OK)      |
// | 0x101  | none                             | the sending connection is an editor's         |
// | 0x1000 | 1 byte                           | hold flag: while 1 requests wait              |
// | 0x1001 | 1 byte                           | editor connection closed (informed, never set)|
//
// Threads: messages arrive on the message pump under the registry lock. The connection pool
// announces closed connections on its own thread; the announcement reaches DisconnectedConnectionId
// queued, on the thread that made the manager, which takes the registry lock around the lists.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/userprofile.h"
#include "net/session/editorconnectionrequest.h"

#include <QObject>
#include <vector>

class cEditorConnectionManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "Editor Connection Manager";
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr int kReservedEntries = 20;

    static constexpr UWORD M_REQUEST_CONNECTION = 0x100;
    static constexpr UWORD M_REGISTER_EDITOR_CONNECTION = 0x101;
    static constexpr cParameterMethod M_HOLD_REQUESTS = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_EDITOR_CONNECTION_CLOSED = MethodOf(cParameterIndex(1));

    // The channel mapper's parameter that follows parameter 1.
    static constexpr const char* kChannelMapperName = sChannelMapperParameters::kObjectName;
    static constexpr cParameterMethod kChannelMapperMethod = MethodOf(sChannelMapperParameters::P_TALKBACK_ON_SECOND);

    // Registers the object, follows the connection pool's closed connections and queues the link
    // with the channel mapper (both ways, no present value).
    cEditorConnectionManager();
    ~cEditorConnectionManager() override;

    // The permission a peer's login needs to hold or release the requests: a show recall holds
    // them.
    static constexpr int kHoldPermission = PERMISSION_SHOW_MANAGER;

    // Most requests of one connection held at once, and of all connections (a request beyond
    // either is reported and dropped): one peer repeating its request while the requests are held
    // never crowds out another editor's.
    static constexpr std::size_t kMaxHeldRequestsPerConnection = 4;
    // Room for every connection's (the pool's 20 ids and this program's own).
    static constexpr std::size_t kMaxHeldRequests = 21 * kMaxHeldRequestsPerConnection;

    void EntrypointMessage(cVXNetMessage& message) override;
    // Also forgets the held requests of the closed connection (its id may be handed to another
    // peer before the requests are answered) and releases a hold that connection set.
    void RemoveConnection(UWORD connectionId) override;

    // Answers every pending request, newest first, with M_REPLY_OK and empties the list; does
    // nothing while requests are held.
    void AnswerRequests();

    // Registry lock held by callers on other threads than the pump.
    bool IsHoldingRequests() const { return mHoldRequests; }
    const std::vector<sEditorConnectionRequest>& GetPendingRequests() const { return mPendingRequests; }
    const std::vector<UWORD>& GetEditorConnectionIds() const { return mEditorConnectionIds; }

signals:
    // Relays the pool's ConnectionDisconnected (only the id).
    void DisconnectedConnectionIdSignal(UWORD connectionId);

public slots:
    // Forgets a registered editor connection and informs parameter 1 with 0; other ids are ignored.
    void DisconnectedConnectionId(UWORD connectionId);

protected:
    // The steps of the message handler, for a unit that adds its own policy around them. Each
    // checks the payload length first and drops a short message with a report.
    void RequestConnection(const cVXNetMessage& message);
    void RegisterEditorConnection(const cVXNetMessage& message);
    void HoldRequestsMessage(cVXNetMessage& message);

private:
    bool mHoldRequests = false;
    // The connection whose write set the hold (kNoConnection: this program's own objects).
    UWORD mHoldWriter = kNoConnection;
    std::vector<sEditorConnectionRequest> mPendingRequests;
    std::vector<UWORD> mEditorConnectionIds;
    cVXNetMessage mClosedMessage;
};
