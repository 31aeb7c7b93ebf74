/*
 * Runs the greeting from construction to its end: the constructor sends the HELLO, the answer
 * handler extracts the port, and SendLegacyMessages sends the datagram and then emits
 * FinishedLegacyMessages.
 */
#include "net/transport/legacytcpconnection.h"

#include "net/transport/networkconnection.h"

cLegacyTCPConnection::cLegacyTCPConnection(QTcpSocket* socket, UWORD connectionId, const QHostAddress& hostAddress)
    : cTCPConnection(socket, connectionId)
    , mHostAddress(hostAddress)
{
    const UBYTE hello[2] = { kUtilHello, 2 };
    SendUtilMessage(hello, sizeof hello);
}

cLegacyTCPConnection::~cLegacyTCPConnection() = default;

void cLegacyTCPConnection::UtilMessageReceived(const UBYTE* payload, UWORD length)
{
    // The port is in bytes 2 and 3, high byte first, hence the minimum of four: C8 74 gives 51316.
    // Other messages are ignored.
    if (length >= 4 && payload[0] == kUtilHelloAck && payload[1] == 2)
        SendLegacyMessages(static_cast<UWORD>((payload[2] << 8) | payload[3]));
}

void cLegacyTCPConnection::SendLegacyMessages(UWORD port)
{
    // Bound once, to a port the system picks; a repeated answer reuses the socket.
    if (mUdpSocket.state() == QAbstractSocket::UnconnectedState)
        mUdpSocket.bind(QHostAddress::AnyIPv4, 0);
    const UBYTE hello[4] = { kUtilHello, 1, static_cast<UBYTE>(port >> 8), static_cast<UBYTE>(port & 0xFF) };
    // Four payload bytes plus start byte, two length bytes and end byte make eight.
    UBYTE datagram[8];
    const ULONG size = WriteUtilFrame(hello, sizeof hello, datagram);
    mUdpSocket.writeDatagram(reinterpret_cast<const char*>(datagram), static_cast<qint64>(size), mHostAddress,
                             cNetworkConnection::GetLegacyUDPPort());
    emit FinishedLegacyMessages();
}
