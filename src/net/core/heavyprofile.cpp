/*
 * Measures how long code sections take on each thread and turns the figures into text. A caller
 * gets an entry by name or number, then calls Start and End on the same thread; Summary later
 * reads the named entries. The profiler's lock covers only the tables and each entry has its own
 * for its figures, so timing one section does not hold up another.
 */
#include "net/core/heavyprofile.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <algorithm>

namespace {

vx::cProcessInstance<cHeavyProfile> gHeavyProfile;

// The clock starts with the first call and outlives Destroy(), so times taken before and after it
// share one scale.
QElapsedTimer& HeavyProfileClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

} // namespace

void cHeavyProfileEntry::Start(ULONG time)
{
    const Qt::HANDLE thread = QThread::currentThreadId();
    QMutexLocker locker(&mTimesLock);
    // insert replaces an earlier start of this thread, and the check below lists the thread once,
    // but the count still rises: two Starts and one End leave 2 starts, 1 end and nothing pending.
    mStartTimes.insert(thread, time);
    if (!mPending.contains(thread))
        mPending.append(thread);
    ++mStartCount;
}

void cHeavyProfileEntry::Start()
{
    Start(cHeavyProfile::Now());
}

void cHeavyProfileEntry::End(ULONG time)
{
    const Qt::HANDLE thread = QThread::currentThreadId();
    QMutexLocker locker(&mTimesLock);
    const auto found = mStartTimes.constFind(thread);
    if (found == mStartTimes.constEnd()) {
        VX_REPORT_ERROR("End called before start");
        return;
    }
    // Unsigned subtraction survives a wrap: start 0xFFFFFFF0 and end 0x10 give 32 ms. The value
    // must be read before erase invalidates the iterator.
    const ULONG duration = time - found.value();
    mStartTimes.erase(found);
    mPending.removeAll(thread);
    // Two separate tests, because the first run has to set both: 5 ms lowers the shortest from
    // 0xFFFFFFFF and raises the longest from 0.
    if (duration < mShortest)
        mShortest = duration;
    if (duration > mLongest)
        mLongest = duration;
    mTotal += duration;
    ++mEndCount;
}

void cHeavyProfileEntry::End()
{
    // The clock is read before the lock is taken, so waiting for the lock does not lengthen the
    // run.
    End(cHeavyProfile::Now());
}

ULONG cHeavyProfileEntry::GetStartCount() const
{
    QMutexLocker locker(&mTimesLock);
    return mStartCount;
}

ULONG cHeavyProfileEntry::GetEndCount() const
{
    QMutexLocker locker(&mTimesLock);
    return mEndCount;
}

ULONG cHeavyProfileEntry::GetShortest() const
{
    QMutexLocker locker(&mTimesLock);
    return mShortest;
}

ULONG cHeavyProfileEntry::GetLongest() const
{
    QMutexLocker locker(&mTimesLock);
    return mLongest;
}

quint64 cHeavyProfileEntry::GetTotal() const
{
    QMutexLocker locker(&mTimesLock);
    return mTotal;
}

int cHeavyProfileEntry::GetPendingCount() const
{
    QMutexLocker locker(&mTimesLock);
    return static_cast<int>(mPending.size());
}

cHeavyProfile& cHeavyProfile::Instance()
{
    return *gHeavyProfile.Instance([] { return new cHeavyProfile; });
}

void cHeavyProfile::Destroy()
{
    // References handed out by Entry() dangle after this, so no section may still be using one.
    delete gHeavyProfile.Take();
}

cHeavyProfile::~cHeavyProfile()
{
    qDeleteAll(mNamedEntries);
    qDeleteAll(mKeyedEntries);
}

ULONG cHeavyProfile::Now()
{
    return static_cast<ULONG>(HeavyProfileClock().elapsed());
}

cHeavyProfileEntry& cHeavyProfile::Entry(const QString& name)
{
    QMutexLocker locker(&mEntriesLock);
    // A new name inserts a null pointer, which is filled in at once. The reference to the slot
    // holds only until the table changes and so stays under the lock; the entry itself is on the
    // heap and keeps its address when the table grows.
    cHeavyProfileEntry*& entry = mNamedEntries[name];
    if (!entry)
        entry = new cHeavyProfileEntry;
    return *entry;
}

cHeavyProfileEntry& cHeavyProfile::Entry(ULONG key)
{
    QMutexLocker locker(&mEntriesLock);
    cHeavyProfileEntry*& entry = mKeyedEntries[key];
    if (!entry)
        entry = new cHeavyProfileEntry;
    return *entry;
}

QStringList cHeavyProfile::Summary() const
{
    // The getters below take each entry's lock while this one is held. Keep that order: taking the
    // table lock from inside an entry could deadlock.
    QMutexLocker locker(&mEntriesLock);
    QStringList names = mNamedEntries.keys();
    std::sort(names.begin(), names.end());
    QStringList lines;
    for (const QString& name : names) {
        const cHeavyProfileEntry* entry = mNamedEntries.value(name);
        // Read first because End updates count and shortest under one lock: a count above 0 means
        // the shortest is real. Otherwise "-" stands in for 0xFFFFFFFF, which would print as 7
        // weeks and more.
        const ULONG runs = entry->GetEndCount();
        // One multi-argument arg(): a name holding "%2" is not filled in again.
        lines.append(QStringLiteral("%1: %2 runs, shortest %3, longest %4, total %5")
                         .arg(name, QString::number(runs),
                              runs ? FormatDuration(entry->GetShortest()) : QStringLiteral("-"),
                              FormatDuration(entry->GetLongest()), FormatDuration(entry->GetTotal())));
    }
    return lines;
}

QString cHeavyProfile::FormatDuration(quint64 milliseconds)
{
    struct sDurationUnit
    {
        quint64 mLength;
        const char* mFormat;
    };
    static constexpr sDurationUnit kUnits[] = {
        { 604800000ull, "%1weeks " },
        { 86400000ull, "%1days " },
        { 3600000ull, "%1hours " },
        { 60000ull, "%1min " },
        { 1000ull, "%1sec " },
    };
    QString text;
    quint64 remaining = milliseconds;
    // The units must run from longest to shortest, each taking its share of the rest. 3600005
    // gives "1hours 5ms", and 0 gives "0ms".
    for (const sDurationUnit& unit : kUnits) {
        if (remaining >= unit.mLength) {
            text += QString::fromLatin1(unit.mFormat).arg(remaining / unit.mLength);
            remaining %= unit.mLength;
        }
    }
    text += QStringLiteral("%1ms").arg(remaining);
    return text;
}
