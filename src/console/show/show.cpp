#include "console/show/show.h"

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

bool cShow::Rename(const QString& newName)
{
    const QString newPath = mFile.absolutePath() + QDir::separator() + newName + QLatin1String(kShowSuffix);
    if (!QFile::rename(mFile.absoluteFilePath(), newPath))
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
    if (name.isEmpty() || name.size() > kMaxShowNameLength || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') || character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
