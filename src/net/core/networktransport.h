// What the object layer needs of the network connections: the connection pool implements this
// interface and installs itself, so this layer never includes the transport.
#pragma once

#include "net/core/vxtypes.h"

class cVXNetMessage;

class cNetworkTransport
{
public:
    virtual ~cNetworkTransport() = default;
    // Sends a message on its connection (TCP path).
    virtual void SendMessage(const cVXNetMessage& message) = 0;
    // Sends a message on its connection's UDP path.
    virtual void SendMessageUDP(const cVXNetMessage& message) = 0;
    // This program's connection to a host. Without one, it is opened in the background (or its
    // opening already runs): 0xFFFF with `opening` set, and the registry router is told when the
    // attempt ends (cRegistryRouter::HostConnectionAttemptEnded). 0xFFFF with `opening` clear: none
    // can be opened. Never waits for the network.
    virtual UWORD GetConnectionForHost(const char* host, bool& opening) = 0;
    // Copies the host name of a connection into `dest` (size bytes); false when it has none.
    virtual bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) = 0;
};

// The installed transport, or nullptr (no connections: messages for other connections are dropped).
void SetNetworkTransport(cNetworkTransport* transport);
cNetworkTransport* GetNetworkTransport();
