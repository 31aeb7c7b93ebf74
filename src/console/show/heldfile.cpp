#include "console/show/heldfile.h"

cHeldFile::cHeldFile(const QString& path, void* requester)
    : mRequester(requester)
{
    sFileDef definition;
    definition.mPath = path;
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
    mFile = nullptr;
}
