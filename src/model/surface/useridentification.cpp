#include "model/surface/useridentification.h"

#include "model/surface/surfacelinkqueue.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <QMutexLocker>

cUserIdentification::cUserIdentification(const char* name, const char* profileSource, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
    , mProfileSource(profileSource)
{
    // All values here; a derived class marks its own events.
    MarkParameterKinds();
}

cUserIdentification::~cUserIdentification() = default;

void cUserIdentification::Initialise()
{
    UWORD id = GetStoredUserID();
    if (id >= kNumberOfUsers)
        id = 0;
    {
        QMutexLocker locker(&mDataLock);
        mLoginCandidate = id;
        mPreviousUser = id;
    }
    for (UWORD i = 0; i < kNumberOfUsers; ++i)
        QueueSurfaceLink(
            { mProfileSource, MethodOf(cParameterIndex(i)), GetObjectName(), kFirstProfileMethod + i, false, 0, 1 });
}

bool cUserIdentification::UpdateCurrentUserID(UWORD id)
{
    if (id >= kNumberOfUsers) {
        VX_REPORT_ERROR("User ID %d is not valid", id);
        return false;
    }
    bool loggedIn = false;
    {
        QMutexLocker locker(&mDataLock);
        if (!mProfiles[id].IsActive()) {
            locker.unlock();
            VX_REPORT_ERROR("User ID %d Profile is not active", id);
            return false;
        }
        const UWORD old = mCurrentUser;
        const UWORD previous = mPreviousUser;
        // The user already logged in: nothing changes, the user before it stays.
        if (old == id)
            return true;
        mPreviousUser = old;
        mCurrentUser = id;
        mLoginCandidate = id;
        if (old != kInvalidUserID)
            loggedIn = id != old;
        else
            loggedIn = previous != kInvalidUserID && previous != id;
    }
    StoreUserID(id);
    if (loggedIn)
        UserLoggedIn(id);
    return true;
}

bool cUserIdentification::CurrentUserHasPermission(eUserPermissions permission) const
{
    QMutexLocker locker(&mDataLock);
    if (mCurrentUser >= kNumberOfUsers || !mAllProfilesReceived)
        return false;
    return mProfiles[mCurrentUser].HasPermission(permission);
}

UWORD cUserIdentification::GetCurrentUserID() const
{
    QMutexLocker locker(&mDataLock);
    return mCurrentUser;
}

UWORD cUserIdentification::GetPreviousUserID() const
{
    QMutexLocker locker(&mDataLock);
    return mPreviousUser;
}

bool cUserIdentification::HaveAllProfilesArrived() const
{
    QMutexLocker locker(&mDataLock);
    return mAllProfilesReceived;
}

cUserProfile cUserIdentification::GetProfile(UWORD id) const
{
    QMutexLocker locker(&mDataLock);
    return id < kNumberOfUsers ? mProfiles[id] : cUserProfile();
}

void cUserIdentification::AllProfilesReceived()
{
    UWORD candidate = 0;
    bool login = false;
    {
        QMutexLocker locker(&mDataLock);
        candidate = mLoginCandidate < kNumberOfUsers ? mLoginCandidate : 0;
        const cUserProfile& profile = mProfiles[candidate];
        login = profile.IsActive() && profile.GetPasswordHash() == cUserProfile().GetPasswordHash();
    }
    if (login && UpdateCurrentUserID(candidate))
        InformUsers(nullptr);
}

void cUserIdentification::InformUsers(const cVXNetMessage* cause)
{
    cVXNetMessage message;
    PrepareInform(message, kCurrentUserMethod, 2).SetUWORD(GetCurrentUserID(), 0);
    InformValue(message, cause);
    // The user before it follows from the login: a change of this object's own.
    PrepareInform(message, kPreviousUserMethod, 2).SetUWORD(GetPreviousUserID(), 0);
    InformValue(message);
}

void cUserIdentification::ProfileArrived(UWORD index, const cVXNetMessage& message)
{
    cUserProfile profile;
    if (!profile.FromMessage(message)) {
        VX_REPORT_ERROR("%s: profile %d message not valid (%d bytes)", GetObjectName(), index, message.GetLength());
        return;
    }
    bool allNow = false;
    {
        QMutexLocker locker(&mDataLock);
        mProfiles[index] = profile;
        mProfileReceived[index] = 1;
        if (!mAllProfilesReceived) {
            bool all = true;
            for (UBYTE received : mProfileReceived)
                all = all && received;
            mAllProfilesReceived = all;
            allNow = all;
        }
    }
    if (allNow)
        AllProfilesReceived();
}

void cUserIdentification::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == kCurrentUserMethod) {
        if (message.GetLength() < 2) {
            VX_REPORT_ERROR("%s: user id message too short (%d bytes)", GetObjectName(), message.GetLength());
            return;
        }
        // A login takes that user's permissions at the surface: only this program's own objects,
        // its link to its unit or the administrator's login may make it, judged by the writer also
        // when another object (the UI user profile manager) passes the login on. A refused writer
        // is told the user kept.
        if (!cConnectionRights::Instance().MayChange(message, GetObjectName(), cConnectionRights::kAdministratorOnly)) {
            message.SetRefused();
            return;
        }
        CheckParameterPayload(GetObjectName(), message, sParameterRange::Raw(2));
        // A login refused leaves the user as it was: its writer is told that one.
        UpdateCurrentUserID(message.GetUWORD(0));
        InformUsers(&message);
        return;
    }
    if (method >= kFirstProfileMethod && method < kFirstProfileMethod + kNumberOfUsers) {
        // The copy of the profiles decides what the logged-in user may do at the surface (and who
        // may log in without a password): taken from the profile source it is linked with (this
        // program's own, or its unit's over the unit's link) or the administrator's login, as the
        // profiles themselves are.
        if (!cConnectionRights::Instance().MayChange(message, GetObjectName(), cConnectionRights::kAdministratorOnly)) {
            message.SetRefused();
            return;
        }
        ProfileArrived(IndexOf(cParameterMethod(method)) - IndexOf(kFirstProfileMethod), message);
        return;
    }
    if (method == kLoginSceneMethod || method == kPreviousUserMethod)
        return;
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::ReplyWord(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD value)
{
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(value, 0);
    SendNetMessage(reply);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == kCurrentUserMethod) {
        ReplyWord(connectionId, handle, informMethod, GetCurrentUserID());
        return;
    }
    if (parameterMethod == kPreviousUserMethod) {
        ReplyWord(connectionId, handle, informMethod, GetPreviousUserID());
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
