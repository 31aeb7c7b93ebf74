// The older greeting, for units that need it: on the same socket, greets with the version-2 HELLO
// {1, 2}; when the unit answers with its version-2 HELLO ACK {2, 2, UDP port}, announces that port
// in one version-1 HELLO datagram (E0 00 04 01 01 port E7) to the legacy UDP port (51324) of the
// unit. Sending, receiving and the farewell are those of the TCP connection.
#pragma once

#include "net/transport/tcpconnection.h"

#include <QHostAddress>
#include <QUdpSocket>

class cLegacyTCPConnection : public cTCPConnection
{
    Q_OBJECT
public:
    cLegacyTCPConnection(QTcpSocket* socket, UWORD connectionId, const QHostAddress& hostAddress);
    ~cLegacyTCPConnection() override;

    void UtilMessageReceived(const UBYTE* payload, UWORD length) override;
    void SendLegacyMessages(UWORD port);

signals:
    void FinishedLegacyMessages();

private:
    QUdpSocket mUdpSocket;
    QHostAddress mHostAddress;
};
