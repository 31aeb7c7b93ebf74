#include "console/show/archiverrestorerseekobjectbase.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(QObject* parent, const char* objectName,
                                                                 const char* modelObjectName)
    : cArchiverRestorerBase(parent)
    , cSeekObject(objectName, 0, false, 0)
{
    // No parameters: it asks the model object and is answered.
    MarkParameterKinds();
    Seek(modelObjectName);
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase()
{
    cRegistryLocker locker;
    Unregister();
}

void cArchiverRestorerSeekObjectBase::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == kNoConnection)
        return;
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    mFound = true;
}

bool cArchiverRestorerSeekObjectBase::RequestStore(const QDir& folder, UWORD method)
{
    mArchiveEnded = false;
    ClearArchiveFailure();
    if (!mFound.load()) {
        VX_REPORT_ERROR("%s::Seek Failed / Incomplete.", GetMemberName());
        mArchiveEnded = true;
        return false;
    }
    mArchiveFolder = folder;
    mState = 1;
    mRequestOutstanding = true;
    mRequest.SetConnectionId(mFoundConnectionId.load());
    mRequest.SetDestination(mFoundHandle.load());
    mRequest.SetSource(GetHandle());
    mRequest.SetMethod(method);
    mRequest.SetLength(0);
    SendNetMessage(mRequest);
    return true;
}

bool cArchiverRestorerSeekObjectBase::SendToModelObject(UWORD method, const QByteArray& payload)
{
    if (!mFound.load()) {
        VX_REPORT_ERROR("%s: model object never found, nothing restored", GetMemberName());
        return false;
    }
    if (payload.size() > 0xFFFF) {
        VX_REPORT_ERROR("%s: store of %d bytes too large, nothing restored", GetMemberName(),
                        static_cast<int>(payload.size()));
        return false;
    }
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(mFoundConnectionId.load());
    message.SetDestination(mFoundHandle.load());
    message.SetSource(GetHandle());
    message.SetMethod(method);
    for (qsizetype index = 0; index < payload.size(); ++index)
        message.SetUBYTE(static_cast<UBYTE>(payload.at(index)), static_cast<UWORD>(index));
    SendNetMessage(message);
    return true;
}

void cArchiverRestorerSeekObjectBase::EndArchive()
{
    mRequestOutstanding = false;
    mArchiveEnded = true;
    emit ArchiveComplete();
}

void cArchiverRestorerSeekObjectBase::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != M_REPLY_OK && method != M_REPLY_FAIL) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (mState.load() == 0) {
        if (method == M_REPLY_OK) {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        // The router's answer to a seek that found nothing: mFound stays false.
        VX_REPORT_ERROR("M_REPLY_FAIL, in State %d", mState.load());
        return;
    }
    // State 1: only the model object's answer to the outstanding request counts.
    const bool fromModelObject = message.GetConnectionId() == mFoundConnectionId.load()
        && message.GetSource() == mFoundHandle.load();
    if (!mRequestOutstanding.load() || !fromModelObject) {
        VX_REPORT_ERROR("%s: unexpected answer from %X dropped", GetMemberName(), message.GetSource());
        return;
    }
    if (method == M_REPLY_FAIL) {
        VX_REPORT_ERROR("Archive Failure");
        ArchiveFailed();
    } else if (!ArchiveReplyReceived(message, mArchiveFolder)) {
        ArchiveFailed();
    }
    EndArchive();
}
