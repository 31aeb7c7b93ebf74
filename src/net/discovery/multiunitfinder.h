// Runs one cUnitFinder per find text and merges their lists and reports: a unit answering under
// two find texts stands twice in the merged list, once per find text. The application makes one
// as its child and adds "Ostrane Stagebox Find", "Dravo Find" and "WinTorv37 Find".
//
// The multi-unit finder and its finders live on the thread that makes them (the GUI thread); add
// and remove finders there. The list accessors may be called from any thread: they return copies
// taken under a lock.
//
// Resolving a unit name on another thread (connection threads): the application installs its
// multi-unit finder with SetGlobal; GlobalUnitAddress and GlobalFoundUnits then read its merged
// list from any thread. A finder that is destroyed uninstalls itself first.
#pragma once

#include "net/discovery/unit.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class cUnitFinder;

class cMultiUnitFinder : public QObject
{
    Q_OBJECT
public:
    // Finders added later send their find requests to `destination`:`destinationPort` every
    // `tickIntervalMs` (tests use loopback, a port of their own and a short or very long tick).
    explicit cMultiUnitFinder(QObject* parent = nullptr,
                              const QHostAddress& destination = DefaultUnitDiscoveryDestination(),
                              quint16 destinationPort = kUnitDiscoveryPort,
                              int tickIntervalMs = kUnitFinderTickMs);
    // Uninstalls itself when installed; the merged list is dropped without reports and the
    // finders go with their parent.
    ~cMultiUnitFinder() override;

    cMultiUnitFinder(const cMultiUnitFinder&) = delete;
    cMultiUnitFinder& operator=(const cMultiUnitFinder&) = delete;

    // Creates a finder for the text unless one with that text exists already (then nothing).
    void AddUnitFinder(const QString& findText);
    // Destroys the first finder with that text, then removes its units from the merged list and
    // reports each with UnitLost, in list order.
    void RemoveUnitFinder(const QString& findText);
    // Destroys every finder (last to first), then removes the merged units from the last to the
    // first, reporting each with UnitLost.
    void RemoveAllUnitFinders();

    // Thread-safe. A copy of the merged list, in the order in which the reports arrived.
    QList<sUnit> GetFoundUnits() const;
    // Thread-safe. Copies of the merged units found under `findText`, in list order.
    QList<sUnit> GetFoundUnitsByFindText(const QString& findText) const;
    // Thread-safe. The address of the first merged unit named `unitName` (compare the Latin-1
    // decoded name: QString::fromLatin1 of an 8-bit host name); a null address when none.
    QHostAddress GetUnitAddress(const QString& unitName) const;

    // Owning thread only. The finders, in the order they were added.
    const QList<cUnitFinder*>& GetUnitFinders() const { return mFinders; }
    // Owning thread only. Where the finders (present and future) send their find requests, and
    // their tick period in milliseconds.
    void SetDestination(const QHostAddress& destination, quint16 destinationPort);
    void SetTickInterval(int milliseconds);
    // Owning thread only. Stops or starts the find requests of every finder, present and future
    // (cUnitFinder::SetPolling); the merged list stays as it is while they are stopped.
    void SetPolling(bool on);
    bool IsPolling() const { return mPolling; }

    // The process-wide multi-unit finder that unit names are resolved with (nullptr: none).
    static void SetGlobal(cMultiUnitFinder* finder);
    // Thread-safe. GetUnitAddress / GetFoundUnits of the installed finder; a null address or an
    // empty list when none is installed.
    static QHostAddress GlobalUnitAddress(const QString& unitName);
    static QList<sUnit> GlobalFoundUnits();

signals:
    void UnitFound(sUnit unit);
    void UnitLost(sUnit unit);

public slots:
    // A finder found a unit: appended to the merged list, then reported.
    virtual void SingleUnitFound(sUnit unit);
    // A finder lost a unit: every equal unit leaves the merged list, then it is reported.
    virtual void SingleUnitLost(sUnit unit);

private:
    QHostAddress mDestination;
    quint16 mDestinationPort;
    int mTickIntervalMs;
    bool mPolling = true;
    QList<cUnitFinder*> mFinders;
    mutable QMutex mListLock; // guards mFound
    QList<sUnit> mFound;
};
