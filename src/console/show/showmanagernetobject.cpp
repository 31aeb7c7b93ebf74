/*
 * Holds the recall state and the last show name and tells both to network subscribers through the
 * one mInformMessage. A name written from the network goes from EntrypointMessage through a queued
 * call to the owner, whose ShowRecalled signal brings it back to LocalLastShowRecalled to be
 * stored and told. mRemoteWrite carries the causing message across that round trip. The name has
 * its own lock, while the state is atomic.
 */
#include "console/show/showmanagernetobject.h"

#include "console/show/showmanager.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/userprofile.h"

#include <QMetaObject>
#include <cstring>
#include <memory>
#include <utility>

cShowManagerNetObject::cShowManagerNetObject(cShowManager* owner)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mOwner(owner)
{
    // Both parameters are values: the recall state and the last show recalled.
    MarkParameterKinds();
    connect(owner, &cShowManager::ShowRecalled, this, &cShowManagerNetObject::LocalLastShowRecalled);
}

cShowManagerNetObject::~cShowManagerNetObject()
{
    // Unregistering happens here, while the overrides of this class still exist; once this body
    // ends, virtual calls no longer reach them.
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
    // Stored and told under one lock, so subscribers hear changes in the order they were made.
    // Readers such as UpdateNewObject load the atomic without it.
    mShowRecallState = state;
    TellShowRecallState(nullptr);
}

void cShowManagerNetObject::TellShowRecallState(const cVXNetMessage* cause)
{
    // The name's messages use the same object with another method and length, so every field is
    // set again before each send.
    mInformMessage.SetConnectionId(kNoConnection);
    mInformMessage.SetDestination(kNoHandle);
    mInformMessage.SetSource(GetHandle());
    mInformMessage.SetMethod(M_SHOW_RECALL_STATE);
    mInformMessage.SetLength(1);
    mInformMessage.SetUBYTE(mShowRecallState.load(), 0);
    InformValue(mInformMessage, cause);
}

QString cShowManagerNetObject::GetLastShowRecalledText() const
{
    QMutexLocker locker(&mTextLock);
    return QString::fromLatin1(mLastShowRecalledText);
}

QByteArray cShowManagerNetObject::LastShowRecalledPayload() const
{
    QMutexLocker locker(&mTextLock);
    // The NUL goes onto a copy, so the stored text stays without it: "Gig" gives four bytes, an
    // empty name one.
    QByteArray payload = mLastShowRecalledText;
    payload.append('\0');
    return payload;
}

void cShowManagerNetObject::LocalLastShowRecalled(const QString& name)
{
    {
        // The inner scope must end before TellLastShowRecalled, which takes mTextLock again to
        // build the payload; QMutex is not recursive and would deadlock.
        QMutexLocker locker(&mTextLock);
        // The longest name a message carries with its NUL.
        mLastShowRecalledText = name.toLatin1().left(0xFFFE);
    }
    // A name the owner took from the network is told with the write as its cause.
    const cVXNetMessage* cause = std::exchange(mRemoteWrite, nullptr);
    TellLastShowRecalled(cause);
}

void cShowManagerNetObject::TellLastShowRecalled(const cVXNetMessage* cause)
{
    // The payload is built before the registry lock is taken, so mTextLock is never held while
    // waiting for that one.
    const QByteArray payload = LastShowRecalledPayload();
    cRegistryLocker locker;
    mInformMessage.SetConnectionId(kNoConnection);
    mInformMessage.SetDestination(kNoHandle);
    mInformMessage.SetSource(GetHandle());
    mInformMessage.SetMethod(M_LAST_SHOW_RECALLED);
    // A name cut to 0xFFFE characters makes 0xFFFF bytes with its NUL, the most a 16-bit length
    // can hold.
    mInformMessage.SetLength(static_cast<UWORD>(payload.size()));
    std::memcpy(mInformMessage.GetPayloadPointer(0), payload.constData(), static_cast<size_t>(payload.size()));
    InformValue(mInformMessage, cause);
}

void cShowManagerNetObject::RemoteLastShowRecalled(const QString& name, const cVXNetMessage& write)
{
    // The pointer is valid only during this call. LocalLastShowRecalled clears it when the owner
    // emits ShowRecalled, so finding it still set afterwards means that nothing was told.
    mRemoteWrite = &write;
    mOwner->SetLastShowRecalled(name);
    // A name the owner refused leaves the one held: its writer is told that.
    if (std::exchange(mRemoteWrite, nullptr))
        TellLastShowRecalled(&write);
}

void cShowManagerNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_SHOW_RECALL_STATE:
        VX_REPORT_ERROR("Show Recall State cannot be set my a message");
        // Its writer is told the state held.
        TellShowRecallState(&message);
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
        // The queued call runs after this function has returned, so it owns a copy of the message.
        // With this object as context, Qt drops the call if the object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, name, write = std::make_shared<const cVXNetMessage>(message)] {
                RemoteLastShowRecalled(name, *write);
            },
            Qt::QueuedConnection);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            cParameterMethod parameterMethod)
{
    if (parameterMethod == M_SHOW_RECALL_STATE) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(mShowRecallState.load(), 0);
        SendNetMessage(reply);
        return;
    }
    if (parameterMethod == M_LAST_SHOW_RECALLED) {
        // The size and the bytes come from one snapshot, so a name changing meanwhile cannot make
        // them disagree.
        const QByteArray payload = LastShowRecalledPayload();
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(payload.size()));
        std::memcpy(reply.GetPayloadPointer(0), payload.constData(), static_cast<size_t>(payload.size()));
        SendNetMessage(reply);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
