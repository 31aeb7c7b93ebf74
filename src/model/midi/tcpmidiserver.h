// MIDI over TCP: a server (port 51325 on a unit) that serves up to four clients at once, each with
// a socket transport and a MIDI manager of its own (cSocketMIDISendReceiver), numbered by its slot
// 0-3. A connection that finds every slot taken is closed at once. Closed transports are deleted
// when the next connection arrives, which frees their slots.
//
// Only a unit's engine runs the server, on a thread of its own (cTCPMidiServerThread): the server
// and its sockets belong to that thread. The address and port are the thread's to choose (tests
// listen on loopback, port 0).
#pragma once

#include "net/core/vxtypes.h"

#include <QHostAddress>
#include <QMutex>
#include <QTcpServer>
#include <QThread>
#include <QWaitCondition>
#include <array>

class cSocketMIDISendReceiver;

class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 51325;
    static constexpr int kNumberOfSlots = 4;

    explicit cTCPMidiServer(const QHostAddress& address = QHostAddress::Any, quint16 port = kDefaultPort,
                            QObject* parent = nullptr);
    ~cTCPMidiServer() override;

    // The transports in use (tests).
    int ActiveTransports() const;
    cSocketMIDISendReceiver* GetTransport(int slot) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void DeleteClosedTransports();

    std::array<cSocketMIDISendReceiver*, kNumberOfSlots> mTransports {};
};

class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    explicit cTCPMidiServerThread(const QHostAddress& address = QHostAddress::Any,
                                  quint16 port = cTCPMidiServer::kDefaultPort, QObject* parent = nullptr);
    ~cTCPMidiServerThread() override;

    // Waits (at most `timeoutMs`) until the server listens; its port, or 0 when it does not.
    quint16 WaitForServerPort(unsigned long timeoutMs = 5000);

protected:
    void run() override;

private:
    QHostAddress mAddress;
    quint16 mPort;
    // guards the listening state below
    QMutex mStateLock;
    QWaitCondition mStateChanged;
    bool mStarted = false;
    quint16 mServerPort = 0;
};
