#include "console/show/showmanagernetobject.h"

#include "console/show/showmanager.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/userprofile.h"

#include <QMetaObject>
#include <cstring>

cShowManagerNetObject::cShowManagerNetObject(cShowManager* owner)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mOwner(owner)
{
    connect(owner, &cShowManager::ShowRecalled, this, &cShowManagerNetObject::LocalLastShowRecalled);
}

cShowManagerNetObject::~cShowManagerNetObject()
{
    cRegistryLocker locker;
    Unregister();
}

void cShowManagerNetObject::ShowRecallStarted()
{
    SetShowRecallState(1);
}

void cShowManagerNetObject::ShowRecallFinished()
{
    SetShowRecallState(0);
}

void cShowManagerNetObject::SetShowRecallState(UBYTE state)
{
    cRegistryLocker locker;
    mShowRecallState = state;
    mInformMessage.SetConnectionId(kNoConnection);
    mInformMessage.SetDestination(kNoHandle);
    mInformMessage.SetSource(GetHandle());
    mInformMessage.SetMethod(M_SHOW_RECALL_STATE);
    mInformMessage.SetLength(1);
    mInformMessage.SetUBYTE(state, 0);
    InformListMembers(mInformMessage);
}

QString cShowManagerNetObject::GetLastShowRecalledText() const
{
    QMutexLocker locker(&mTextLock);
    return QString::fromLatin1(mLastShowRecalledText);
}

QByteArray cShowManagerNetObject::LastShowRecalledPayload() const
{
    QMutexLocker locker(&mTextLock);
    QByteArray payload = mLastShowRecalledText;
    payload.append('\0');
    return payload;
}

void cShowManagerNetObject::LocalLastShowRecalled(const QString& name)
{
    {
        QMutexLocker locker(&mTextLock);
        // The longest name a message carries with its NUL.
        mLastShowRecalledText = name.toLatin1().left(0xFFFE);
    }
    const QByteArray payload = LastShowRecalledPayload();
    cRegistryLocker locker;
    mInformMessage.SetConnectionId(kNoConnection);
    mInformMessage.SetDestination(kNoHandle);
    mInformMessage.SetSource(GetHandle());
    mInformMessage.SetMethod(M_LAST_SHOW_RECALLED);
    mInformMessage.SetLength(static_cast<UWORD>(payload.size()));
    std::memcpy(mInformMessage.GetPayloadPointer(0), payload.constData(), static_cast<size_t>(payload.size()));
    InformListMembers(mInformMessage);
}

void cShowManagerNetObject::RemoteLastShowRecalled(const QString& name)
{
    mOwner->SetLastShowRecalled(name);
}

void cShowManagerNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_SHOW_RECALL_STATE:
        VX_REPORT_ERROR("Show Recall State cannot be set my a message");
        return;
    case M_LAST_SHOW_RECALLED: {
        // The show the console stands on: named only by the unit's link or a login with the right.
        if (!cConnectionRights::Instance().MayChange(message, mObjectName, PERMISSION_SHOW_MANAGER))
            return;
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("%s: empty show name message dropped", mObjectName);
            return;
        }
        const QString name = QString::fromLatin1(reinterpret_cast<const char*>(message.GetPayloadPointer(0)),
                                                 static_cast<qsizetype>(message.StringLength(0)));
        QMetaObject::invokeMethod(this, [this, name] { RemoteLastShowRecalled(name); }, Qt::QueuedConnection);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            UWORD parameterMethod)
{
    if (parameterMethod == M_SHOW_RECALL_STATE) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(mShowRecallState.load(), 0);
        SendNetMessage(reply);
        return;
    }
    if (parameterMethod == M_LAST_SHOW_RECALLED) {
        const QByteArray payload = LastShowRecalledPayload();
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(payload.size()));
        std::memcpy(reply.GetPayloadPointer(0), payload.constData(), static_cast<size_t>(payload.size()));
        SendNetMessage(reply);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
