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
    // The connection id for a host, connecting first when there is none; 0xFFFF on failure.
    virtual UWORD GetConnectionForHost(const char* host) = 0;
    // Copies the host name of a connection into `dest` (size bytes); false when it has none.
    virtual bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) = 0;
};

// The installed transport, or nullptr (no connections: messages for other connections are dropped).
void SetNetworkTransport(cNetworkTransport* transport);
cNetworkTransport* GetNetworkTransport();
