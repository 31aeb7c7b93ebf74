/*
 * Pairs a successful GetFile with one ReleaseFile for the same requester, whether released early
 * or by the destructor.
 */
#include "console/show/heldfile.h"

cHeldFile::cHeldFile(const QString& path, void* requester, qint64 maxReadSize)
    : mRequester(requester)
{
    sFileDef definition;
    definition.mPath = path;
    definition.mMaxReadSize = maxReadSize;
    mFile = cFileManager::Instance()->GetFile(definition, requester);
}

cHeldFile::~cHeldFile()
{
    Release();
}

void cHeldFile::Release()
{
    if (mFile)
        cFileManager::Instance()->ReleaseFile(mFile, mRequester);
    // Makes a second Release do nothing.
    mFile = nullptr;
}
