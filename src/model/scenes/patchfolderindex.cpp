#include "model/scenes/patchfolderindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <sys/stat.h>

namespace {

std::atomic<int> gListingsMade { 0 };

} // namespace

int cPatchFolderIndex::GetListingsMade()
{
    return gListingsMade.load();
}

bool cPatchFolderIndex::ReadStamp(const QString& folder, sStamp& stamp)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    stamp.mDevice = status.st_dev;
    stamp.mInode = status.st_ino;
    stamp.mModified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.mChanged = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return true;
}

bool cPatchFolderIndex::IsCurrent(const QString& folder) const
{
    sStamp now;
    return mValid && folder == mFolder && ReadStamp(folder, now) && now == mStamp;
}

QString cPatchFolderIndex::Find(const QString& folder, const QString& name)
{
    const QString key = name.toCaseFolded();
    if (IsCurrent(folder)) {
        // The folder's times do not tell every change made another way: one made while the owner
        // wrote a file of its own is taken for the owner's, and one within the same tick of a file
        // system's coarse clock leaves them as they were. So a name held is looked at once more,
        // and one that has gone lists the folder again (a file renamed to another case is found
        // under its new name). A name not held is written as it is asked for.
        const QString known = mNames.value(key);
        if (known.isEmpty() || QFileInfo::exists(folder + known))
            return known;
    }
    mValid = false;
    mNames.clear();
    mFolder = folder;
    // Stamped before the listing: a change made while it is listed makes the next look-up list it
    // again.
    if (!ReadStamp(folder, mStamp))
        return QString();
    gListingsMade.fetch_add(1);
    for (const QString& entry : QDir(folder).entryList(QDir::Files))
        mNames.insert(entry.toCaseFolded(), entry);
    mValid = true;
    return mNames.value(key);
}

bool cPatchFolderIndex::BeginWrite(const QString& folder)
{
    return IsCurrent(folder);
}

void cPatchFolderIndex::EndWrite(const QString& folder, const QString& name, bool wasCurrent)
{
    const QString key = name.toCaseFolded();
    const auto known = mNames.constFind(key);
    // Another file that differs only in case would come first or after it by the folder's order:
    // listed again at the next look-up.
    if (!wasCurrent || folder != mFolder || (known != mNames.constEnd() && *known != name)
        || !ReadStamp(folder, mStamp)) {
        mValid = false;
        return;
    }
    mNames.insert(key, name);
}
