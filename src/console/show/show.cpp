#include "console/show/show.h"

#include "net/services/ownfiles.h"

#include <QDir>
#include <QFile>

cShow::cShow(const QFileInfo& file, eShowLocation location)
    : mFile(file)
    , mLocation(location)
{
    UpdateName();
}

void cShow::UpdateName()
{
    mName = mFile.fileName();
    mName.chop(kShowSuffixLength);
}

bool cShow::Rename(const QString& newName, QString* refusal, bool* taken)
{
    const QString newPath = mFile.absolutePath() + QDir::separator() + newName + QLatin1String(kShowSuffix);
    // Renamed inside its folder as opened (a folder on the way that became a link is not
    // followed), and never over another show.
    if (!RenameOwnFile(mFile.absoluteFilePath(), newPath, false, refusal, taken))
        return false;
    mFile = QFileInfo(newPath);
    UpdateName();
    return true;
}

bool cShow::operator<(const cShow& other) const
{
    return mName.toLower() < other.mName.toLower();
}

bool cShow::IsValidShowName(const QString& name)
{
    return name.size() <= kMaxShowNameLength && IsOwnFileName(name);
}
