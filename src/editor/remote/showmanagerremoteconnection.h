// While connected, forces a restart whenever either side recalls a show, and passes parameter 1
// of the master side's "Show Manager Net Object" to the slave side's.
//
// Parameter 0 of a show manager (a byte, 1 while a show is being recalled) is linked to this object:
// the editor's as method 0x1000, the unit's as method 0x1001. A recall on the editor restarts for
// reason 4 (the show is recalled again after the restart, then the editor reconnects as master),
// one on the unit for reason 5 (reconnect as slave). Only the two show managers' own messages
// count; their byte 0 is read as a flag (any byte but 0 is a recall, reported when not 1). A
// message from anyone else is refused with one report and restarts nothing.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock; messages
// arrive on the message pump.
#pragma once

#include "console/show/showmanagernetobject.h"
#include "editor/remote/remotemessagehelpers.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <string>

class cRemoteConnectionManager;

class cShowManagerRemoteConnection : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Show Recall Manager Remote Connection";
    static constexpr auto& kShowManagerName = cShowManagerNetObject::kObjectName;
    static constexpr cParameterMethod M_LOCAL_SHOW_RECALLED = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_UNIT_SHOW_RECALLED = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod M_SHOW_RECALLED = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_SHOW_PARAMETER_1 = MethodOf(cParameterIndex(1));
    // Destination paths are copied with at most this many characters.
    static constexpr int kMaxDestinationPathLength = 63;

    // Stores both and queues the three links.
    cShowManagerRemoteConnection(cRemoteConnectionManager* manager, const std::string& hostAddress, bool master);
    ~cShowManagerRemoteConnection() override;

    void LinkShowManagers();
    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cRemoteConnectionManager* mManager;
    std::string mHostAddress;
    bool mMaster;
    cWatchedLinkSources mSources { kShowManagerName };
};
