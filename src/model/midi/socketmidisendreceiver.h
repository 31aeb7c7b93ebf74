// The transport of one MIDI-over-TCP connection, with the MIDI manager it creates for itself
// ("TCP MIDI Manager %02d", numbered by the server's slot). The TCP stream carries plain MIDI bytes
// both ways without framing: what the client sends is parsed like a MIDI port, what the manager
// transmits is written unchanged. The manager is linked both ways to "MIDI Manager" (MIDI data,
// parameters 2 and 3) and to "Patch Manager" (scenes, parameter 0).
//
// Threads: the transport and its socket live on the MIDI-over-TCP server thread; Read and Send are
// called by the manager on the message pump. The received and the outgoing bytes each have their
// own mutex; the socket write moves to the server thread through a queued signal. When the
// connection ends (the peer closes, a write fails) the manager is only disabled; the server deletes
// the transport, and with it the manager, when it next looks for a free slot.
//
// The manager takes at most 1,024 bytes a tick. A peer that sends faster is held back by TCP itself:
// the transport keeps at most kReceiveLimit bytes (and the socket as many again) and reads on only
// when the manager has taken some, so a flooding peer costs bounded memory and loses no bytes.
// A peer that stops reading while more than kSendLimit bytes wait to be written has gone: its
// connection ends like one whose write fails. What waits for a peer is the program's to bound, not
// the system's: the socket's own send buffer is fixed at kSocketSendBuffer (the system's TCP buffer
// settings could otherwise hold megabytes for a peer before the transport sees any of it wait), so
// a peer that stops reading is let go once about kSendLimit + kSocketSendBuffer bytes are owed to
// it beyond what its own receive buffer took.
#pragma once

#include "model/midi/abstractmidisendreceiver.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/records/midimanagerparameters.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <atomic>

class QTcpSocket;
class cMIDIManager;

class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT

public:
    static constexpr char kManagerNameFormat[] = "TCP MIDI Manager %02d";
    static constexpr UWORD kManagerExtraParameters = 4;
    static constexpr auto& kMIDIManagerName = sStageBoxMIDIManagerParameters::kObjectName;
    static constexpr auto& kPatchManagerName = sPatchManagerParameters::kObjectName;
    static constexpr int kReceiveLimit = 16 * 1024;
    static constexpr int kSendLimit = 256 * 1024;
    static constexpr int kSocketSendBuffer = 64 * 1024;

    cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE connectionIndex);
    ~cSocketMIDISendReceiver() override;

    UWORD Read(UBYTE* buffer) override;
    void Send(const UBYTE* bytes, UWORD length) override;

    // True once the connection has ended.
    bool IsClosed() const;
    UBYTE GetConnectionIndex() const { return mConnectionIndex; }
    cMIDIManager* GetManager() const { return mManager; }
    // Bytes received and not yet taken by the manager.
    int PendingReceivedBytes() const;

signals:
    void MIDIDataToSend();
    // The manager has taken bytes while more were held back in the socket.
    void RoomToReceive();

private slots:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    void EndConnection();

    qintptr mSocketDescriptor;
    QTcpSocket* mSocket;
    UBYTE mConnectionIndex;
    cMIDIManager* mManager = nullptr;
    std::atomic<bool> mClosed { false };

    // guards the received bytes and their flag
    mutable QMutex mReceiveLock;
    QByteArray mReceived;
    bool mDataAvailable = false;
    // the socket held bytes that did not fit below kReceiveLimit
    bool mHeldBack = false;
    // guards the bytes waiting to be written
    QMutex mSendLock;
    QByteArray mToSend;
};
