/*
 * Fills and clears the restart record and derives a show's name from its archive file. Each setter
 * writes only its own group of fields, so what an earlier request left in the others goes only
 * through Reset.
 */
#include "editor/app/restartrecord.h"

QString sRestartShow::GetName() const
{
    const QString fileName = mFileInfo.fileName();
    const QLatin1String archiveSuffix(".tar.bz2");
    // The double suffix is cut as a whole, since completeBaseName drops one suffix only and would
    // turn "Gig.tar.bz2" into "Gig.tar" instead of "Gig".
    if (fileName.endsWith(archiveSuffix))
        return fileName.left(fileName.size() - archiveSuffix.size());
    return mFileInfo.completeBaseName();
}

cRestartRecord::cRestartRecord()
{
    Reset();
}

void cRestartRecord::Reset()
{
    mReason = RESTART_REASON_NONE;
    mReconnect = false;
    mConnectAsMaster = false;
    mRecallPatchZero = false;
    mRecallShow = false;
    mCurrentScene = 0;
    mUnitName.clear();
    mUnitAddress.clear();
    mShowToRecall = sRestartShow { QFileInfo(), 0 };
}

void cRestartRecord::SetReconnect(const std::string& unitName, const std::string& unitAddress, bool connectAsMaster)
{
    mReconnect = true;
    mUnitName = unitName;
    mUnitAddress = unitAddress;
    mConnectAsMaster = connectAsMaster;
}

void cRestartRecord::SetShowRecall(const sRestartShow& show)
{
    mRecallShow = true;
    mShowToRecall = sRestartShow { show.mFileInfo, show.mLocation };
}

cRestartRecord& GetRestartRecord()
{
    static cRestartRecord record;
    return record;
}
