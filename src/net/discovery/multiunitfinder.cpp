/*
 * Runs one cUnitFinder per find text and merges their reports into one list of found units,
 * passing them on as its own signals. mFinders has no lock and so must be used from one thread
 * only, whereas mFound is guarded by mListLock and may be read from others. Signals go out after
 * the list lock is released, so a slot may call the getters. One instance can be installed as the
 * global one and asked through the static functions.
 */
#include "net/discovery/multiunitfinder.h"

#include "net/discovery/unitfinder.h"

#include <QMutexLocker>

namespace {

// Guards the installed finder; taken before a finder's own list lock, never after it.
QMutex& MultiUnitFinderGlobalLock()
{
    static QMutex lock;
    return lock;
}

cMultiUnitFinder* gMultiUnitFinderGlobal = nullptr;

} // namespace

cMultiUnitFinder::cMultiUnitFinder(QObject* parent, const QHostAddress& destination,
                                   quint16 destinationPort, int tickIntervalMs)
    : QObject(parent)
    , mDestination(destination)
    , mDestinationPort(destinationPort)
    , mTickIntervalMs(tickIntervalMs)
{
    // Lets sUnit travel as a signal argument through queued connections.
    qRegisterMetaType<sUnit>();
}

cMultiUnitFinder::~cMultiUnitFinder()
{
    {
        // Waits for a global lookup in progress, which uses the object under this lock, and leaves
        // the pointer alone when another finder is installed.
        QMutexLocker lock(&MultiUnitFinderGlobalLock());
        if (gMultiUnitFinderGlobal == this)
            gMultiUnitFinderGlobal = nullptr;
    }
    // The finders are destroyed now rather than by QObject's destructor, so that none of them can
    // report into a half-destroyed object.
    const QList<cUnitFinder*> finders = mFinders;
    mFinders.clear();
    for (cUnitFinder* finder : finders) {
        disconnect(finder, nullptr, this, nullptr);
        delete finder;
    }
    QMutexLocker lock(&mListLock);
    mFound.clear();
}

void cMultiUnitFinder::AddUnitFinder(const QString& findText)
{
    // A second finder for the same text would report the same units again and list them twice.
    for (const cUnitFinder* finder : mFinders) {
        if (finder->GetFindText() == findText)
            return;
    }
    auto* finder = new cUnitFinder(findText, this, mDestination, mDestinationPort, mTickIntervalMs);
    // Direct: a finder's report is in the merged list before the finder's slot returns.
    connect(finder, &cUnitFinder::UnitFound, this, &cMultiUnitFinder::SingleUnitFound,
            Qt::DirectConnection);
    connect(finder, &cUnitFinder::UnitLost, this, &cMultiUnitFinder::SingleUnitLost,
            Qt::DirectConnection);
    // A finder added late takes over the polling state set before it existed.
    finder->SetPolling(mPolling);
    mFinders.append(finder);
}

void cMultiUnitFinder::SetPolling(bool on)
{
    mPolling = on;
    for (cUnitFinder* finder : mFinders)
        finder->SetPolling(on);
}

void cMultiUnitFinder::RemoveUnitFinder(const QString& findText)
{
    for (qsizetype i = 0; i < mFinders.size(); ++i) {
        if (mFinders[i]->GetFindText() == findText) {
            // Deleting the finder before the list is purged ends its reports, so it cannot add a
            // unit behind the purge. Since AddUnitFinder keeps texts unique, the search can stop
            // at the first match.
            cUnitFinder* finder = mFinders.takeAt(i);
            delete finder;
            break;
        }
    }

    QList<sUnit> removed;
    {
        QMutexLocker lock(&mListLock);
        // The index advances only when nothing was taken: after the unit at 0 is removed, the next
        // one moves to 0 and has to be looked at too.
        for (qsizetype i = 0; i < mFound.size();) {
            if (mFound[i].mFindText == findText)
                removed.append(mFound.takeAt(i));
            else
                ++i;
        }
    }
    // Emitted from a copy, outside the lock: QMutex is not recursive by default, so a directly
    // connected slot calling GetFoundUnits would otherwise hang.
    for (const sUnit& unit : removed)
        emit UnitLost(unit);
}

void cMultiUnitFinder::RemoveAllUnitFinders()
{
    while (!mFinders.isEmpty())
        delete mFinders.takeLast();

    // Units leave one at a time, the last in the list first, with the lock released before each
    // signal; a slot reading the list sees just those not yet taken out.
    for (;;) {
        sUnit unit;
        {
            QMutexLocker lock(&mListLock);
            if (mFound.isEmpty())
                break;
            unit = mFound.takeLast();
        }
        emit UnitLost(unit);
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    QMutexLocker lock(&mListLock);
    // The caller gets a snapshot that later reports do not change.
    return mFound;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsByFindText(const QString& findText) const
{
    QMutexLocker lock(&mListLock);
    QList<sUnit> units;
    for (const sUnit& unit : mFound) {
        if (unit.mFindText == findText)
            units.append(unit);
    }
    return units;
}

QHostAddress cMultiUnitFinder::GetUnitAddress(const QString& unitName) const
{
    QMutexLocker lock(&mListLock);
    // When several units share a name, the one earliest in the list wins; an unknown name gives a
    // null address.
    for (const sUnit& unit : mFound) {
        if (unit.mUnitName == unitName)
            return unit.mAddress;
    }
    return QHostAddress();
}

void cMultiUnitFinder::SetDestination(const QHostAddress& destination, quint16 destinationPort)
{
    // Kept for finders added later, then passed to those already running.
    mDestination = destination;
    mDestinationPort = destinationPort;
    for (cUnitFinder* finder : mFinders)
        finder->SetDestination(destination, destinationPort);
}

void cMultiUnitFinder::SetTickInterval(int milliseconds)
{
    mTickIntervalMs = milliseconds;
    for (cUnitFinder* finder : mFinders)
        finder->SetTickInterval(milliseconds);
}

void cMultiUnitFinder::SetGlobal(cMultiUnitFinder* finder)
{
    QMutexLocker lock(&MultiUnitFinderGlobalLock());
    // Only the pointer is kept, without ownership; nullptr uninstalls the current finder.
    gMultiUnitFinderGlobal = finder;
}

QHostAddress cMultiUnitFinder::GlobalUnitAddress(const QString& unitName)
{
    QMutexLocker lock(&MultiUnitFinderGlobalLock());
    // The global lock is held during the whole call, so the installed finder's destructor cannot
    // get past its own uninstalling while the list is being read.
    return gMultiUnitFinderGlobal ? gMultiUnitFinderGlobal->GetUnitAddress(unitName) : QHostAddress();
}

QList<sUnit> cMultiUnitFinder::GlobalFoundUnits()
{
    QMutexLocker lock(&MultiUnitFinderGlobalLock());
    return gMultiUnitFinderGlobal ? gMultiUnitFinderGlobal->GetFoundUnits() : QList<sUnit>();
}

void cMultiUnitFinder::SingleUnitFound(sUnit unit)
{
    {
        QMutexLocker lock(&mListLock);
        // Listed before the signal, so a slot that reads the list already finds the unit.
        mFound.append(unit);
    }
    emit UnitFound(unit);
}

void cMultiUnitFinder::SingleUnitLost(sUnit unit)
{
    {
        QMutexLocker lock(&mListLock);
        // Removes every entry equal to the unit; when there is none the list stays as it is and
        // the loss is still passed on.
        mFound.removeAll(unit);
    }
    emit UnitLost(unit);
}
