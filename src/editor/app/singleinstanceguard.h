// Lets only one editor run at a time. The guard is a lock file named after the guard key in a
// private per-user folder: the first process holds an exclusive advisory lock (flock) on it while
// it runs; a second process finds it held and leaves. The system drops the lock of a process that
// ends in any way (kill -9, crash), so a file left behind is simply locked again and a crash never
// locks the user out. Nothing is written into the file, so taking the guard syncs nothing to disk
// before the first window.
#pragma once

#include <QString>

class cSingleInstanceGuard
{
public:
    // The lock file is `key` + ".lock" in DefaultFolder().
    explicit cSingleInstanceGuard(const QString& key);
    // The same in another folder (tests).
    cSingleInstanceGuard(const QString& key, const QString& folder);
    // Releases the lock when held.
    ~cSingleInstanceGuard();

    cSingleInstanceGuard(const cSingleInstanceGuard&) = delete;
    cSingleInstanceGuard& operator=(const cSingleInstanceGuard&) = delete;

    // True when this process now holds the guard (at once, or after removing a stale lock);
    // false when another live process holds it or the lock file cannot be made.
    bool IsFirstInstance();

    QString GetLockFilePath() const { return mPath; }
    // After IsFirstInstance returned false: empty when another process holds the guard, else why
    // the lock file could not be taken (a link or a folder in its place, a folder that cannot be
    // written), in plain words.
    QString GetProblem() const { return mProblem; }

    // The private per-user folder of the guard: the generic cache location + "Vessmark/"
    // (made with mode 0700 when missing).
    static QString DefaultFolder();

private:
    QString mPath;
    QString mProblem;
    int mFile = -1;
    bool mHeld = false;
};
