// Profiler for timing sections of code on several threads. cHeavyProfile is a process-wide
// object made on first use and destroyed on request; it holds the named entries. Each entry times
// one section: Start and End on the same thread bracket one run, and the entry keeps the number
// of runs, the shortest, longest and total durations. Times are milliseconds of a 32-bit clock
// (Now()); durations are taken modulo 2^32, so a clock that wraps between Start and End still
// gives the right duration.
#pragma once

#include "net/core/vxtypes.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <Qt>

class cHeavyProfileEntry
{
public:
    cHeavyProfileEntry() = default;
    cHeavyProfileEntry(const cHeavyProfileEntry&) = delete;
    cHeavyProfileEntry& operator=(const cHeavyProfileEntry&) = delete;

    // Records the start time for the calling thread (a second Start before End restarts it).
    void Start(ULONG time);
    void Start();
    // Ends the calling thread's run: the duration (time - start) updates the shortest, longest and
    // total durations. Without a start on this thread it reports and changes nothing.
    void End(ULONG time);
    void End();

    ULONG GetStartCount() const;
    // Number of runs ended (each counted in the durations).
    ULONG GetEndCount() const;
    // 0xFFFFFFFF until a run has ended.
    ULONG GetShortest() const;
    ULONG GetLongest() const;
    quint64 GetTotal() const;
    int GetPendingCount() const;

private:
    mutable QMutex mTimesLock; // guards the counts and the start times
    ULONG mStartCount = 0;
    ULONG mEndCount = 0;
    QHash<Qt::HANDLE, ULONG> mStartTimes;
    QList<Qt::HANDLE> mPending;
    ULONG mShortest = 0xFFFFFFFFu;
    ULONG mLongest = 0;
    quint64 mTotal = 0;
};

class cHeavyProfile
{
public:
    // The process-wide profiler, made on first use.
    static cHeavyProfile& Instance();
    // Destroys the profiler and every entry; the next Instance() makes a fresh one.
    static void Destroy();

    // Milliseconds of the profiler's clock (32 bits, wraps after about 49 days).
    static ULONG Now();

    // The entry of that name, made on first use; valid until Destroy().
    cHeavyProfileEntry& Entry(const QString& name);
    // The entry of a numeric key (cheaper for hot paths), made on first use; valid until Destroy().
    cHeavyProfileEntry& Entry(ULONG key);

    // One line per named entry: "<name>: <runs> runs, shortest <text>, longest <text>, total <text>"
    // with the durations as FormatDuration text; sorted by name.
    QStringList Summary() const;

    // A number of milliseconds as text: "%1weeks ", "%1days ", "%1hours ", "%1min ", "%1sec " for
    // each unit reached, in that order, then always "%1ms" with the remaining milliseconds.
    static QString FormatDuration(quint64 milliseconds);

private:
    cHeavyProfile() = default;
    ~cHeavyProfile();
    cHeavyProfile(const cHeavyProfile&) = delete;
    cHeavyProfile& operator=(const cHeavyProfile&) = delete;

    mutable QMutex mEntriesLock; // guards both entry tables
    QHash<QString, cHeavyProfileEntry*> mNamedEntries;
    QHash<ULONG, cHeavyProfileEntry*> mKeyedEntries;
};
