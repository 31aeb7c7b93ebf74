// Finds the units that answer one find text. Every tick (1 s in the product) it sends the find text
// to the discovery destination, then counts every found unit down; a unit that answers is found
// at once (UnitFound) and its countdown set to 5; a unit whose countdown reaches 0 is lost
// (UnitLost), that is on the fifth tick after its last answer.
//
// The finder is a QObject of the thread that makes it (the GUI thread) and works in that thread's
// event loop. The list accessors may be called from any thread: they return copies taken under a
// lock (connection threads resolve unit names through them).
#pragma once

#include "net/discovery/unit.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

class QTimer;
class QUdpSocket;

class cUnitFinder : public QObject
{
    Q_OBJECT
public:
    // Binds a UDP socket to any local IPv4 address and a port chosen by the system and starts the
    // tick timer; the first find request goes out one tick after construction. `destination` and
    // `destinationPort` are where find requests go (tests use loopback and a port of their own).
    explicit cUnitFinder(const QString& findText, QObject* parent = nullptr,
                         const QHostAddress& destination = DefaultUnitDiscoveryDestination(),
                         quint16 destinationPort = kUnitDiscoveryPort,
                         int tickIntervalMs = kUnitFinderTickMs);
    // Closes the socket and drops the list; no UnitLost is emitted.
    ~cUnitFinder() override;

    cUnitFinder(const cUnitFinder&) = delete;
    cUnitFinder& operator=(const cUnitFinder&) = delete;

    const QString& GetFindText() const { return mFindText; }

    // Thread-safe. Copies of the found units, in the order in which they first answered.
    QList<sUnit> GetFoundUnits() const;
    // Thread-safe. The address of the first found unit named `unitName`; a null address when none.
    QHostAddress GetUnitAddress(const QString& unitName) const;

    // Where find requests go from the next tick on.
    void SetDestination(const QHostAddress& destination, quint16 destinationPort);
    QHostAddress GetDestination() const { return mDestination; }
    quint16 GetDestinationPort() const { return mDestinationPort; }
    // The tick period in milliseconds (restarts the timer while polling).
    void SetTickInterval(int milliseconds);
    // Off: no find request goes out and no unit counts down (the list stays as it is); on: the
    // ticks start again, the first one a period later. The program keeps its finders on, also
    // while it is connected to a unit.
    void SetPolling(bool on);
    bool IsPolling() const;
    // The local port of the finder's socket (0 when binding failed).
    quint16 GetLocalPort() const;

    // An answer arrived: known unit -> countdown back to 5; new unit -> appended and UnitFound,
    // unless 256 units are listed already, or kUnitFinderMaxUnitsPerAddress of its address (then
    // the answer is dropped; the second case is reported once while the address stays listed).
    void UnitReplied(const sUnit& unit);

signals:
    void UnitFound(sUnit unit);
    void UnitLost(sUnit unit);

public slots:
    // One tick: send the find request, count every unit down, remove those at 0 and report them
    // lost in list order.
    void TimerFired();
    // Reads every pending answer and passes on those that are a unit's name (DiscoveryNameOfAnswer);
    // the others are ignored, said once per address.
    void UDPRead();

private:
    struct sFoundUnit
    {
        sUnit mUnit;
        qint32 mCountdown;
    };

    QString mFindText;
    QByteArray mFindBytes;
    QHostAddress mDestination;
    quint16 mDestinationPort;
    QUdpSocket* mSocket;
    QTimer* mTimer;
    mutable QMutex mListLock; // guards mFound and mCappedAddresses
    QList<sFoundUnit> mFound;
    // Listed addresses that answered for more than kUnitFinderMaxUnitsPerAddress units (reported).
    QSet<QHostAddress> mCappedAddresses;
    // Addresses whose answer was ignored and said (owning thread only; at most
    // kMaxIgnoredAddressesSaid, the further ones are not said).
    static constexpr int kMaxIgnoredAddressesSaid = 64;
    QSet<QHostAddress> mIgnoredAddresses;
};
