// The case-insensitive look-up of the patch manager's file names in the Patches folder: a name in
// the allocation table may differ in case from its file (tables of older stores). The folder's
// names are listed once and kept while the folder stays as it was (its device, inode and change
// times), so a look-up does not list the whole folder each time; the names the patch manager
// writes itself are added as it writes them (a folder of 1,000 files is listed once for a run of
// stores, not twice for every store). Any other change to the folder makes the next look-up list
// it again; as the folder's times miss some changes (made while the owner writes, or within one
// tick of a coarse clock), a name found is checked to be there still before it is given.
//
// Used on the thread of its owner only (the patch manager's: the message pump).
#pragma once

#include <QHash>
#include <QtGlobal>
#include <QString>

#include <sys/types.h>

class cPatchFolderIndex
{
public:
    // The name of the file in `folder` (ending in a separator) that equals `name` ignoring case,
    // the first in the folder's name order; empty when none does.
    QString Find(const QString& folder, const QString& name);
    // Around a write of the file `name` into `folder` by the owner: BeginWrite answers whether the
    // index was current just before, which EndWrite takes.
    bool BeginWrite(const QString& folder);
    void EndWrite(const QString& folder, const QString& name, bool wasCurrent);
    // How often the indexes of this process listed their folder (tests).
    static int GetListingsMade();

private:
    struct sStamp
    {
        dev_t mDevice = 0;
        ino_t mInode = 0;
        qint64 mModified = -1;
        qint64 mChanged = -1;
        bool operator==(const sStamp&) const = default;
    };
    static bool ReadStamp(const QString& folder, sStamp& stamp);
    bool IsCurrent(const QString& folder) const;

    QString mFolder;
    sStamp mStamp;
    bool mValid = false;
    // Case-folded name -> the folder's name.
    QHash<QString, QString> mNames;
};
