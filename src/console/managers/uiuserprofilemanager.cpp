/*
 * Keeps a local copy of the user profiles and the current user, fed from two sides: callers in the
 * program use SetUserProfile and LoginUser, while linked objects write through EntrypointMessage.
 * A local change is stored under the data lock and merely flagged; ActionTick later sends what the
 * flags name. A received change is stored, announced by signals and passed on at once. Both ways
 * to a new current user end in CurrentUserChange, which works out which permissions differ. The
 * receiving methods also note what has arrived, until CheckEnquiry can report the enquiry
 * complete.
 */
#include "console/managers/uiuserprofilemanager.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <utility>

cUIUserProfileManager::cUIUserProfileManager(const char* namePrefix, std::function<void()> enquiryComplete)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mEnquiryComplete(std::move(enquiryComplete))
{
    // Every parameter is a value: the current and last user ids and the ten profiles.
    MarkParameterKinds();
    // User 0 has its administrator profile before anything arrives over the links; a profile
    // received for user 0 later replaces it whole.
    mProfiles[0].MakeAdminProfile();
    using identification = cKivSurfaceUserIdentification;
    constexpr cParameterMethod kProfileSourceMethod =
        cParameterMethod(sUserProfileManagerParameters::kFirstProfileMethod);
    AddOptionalParameterLinkingCommand(kUserIdentificationName, identification::kCurrentUserMethod, mObjectName,
                                       kCurrentUserMethod, true, 0, 0xFF);
    AddOptionalParameterLinkingCommand(kUserIdentificationName, identification::kPreviousUserMethod, mObjectName,
                                       kLastUserMethod, false, 0, 0xFF);
    // A null prefix is read as empty, since a std::string must not be built from a null pointer.
    const std::string profiles = std::string(namePrefix ? namePrefix : "") + kUserProfileManagerName;
    // Source and target methods advance together: user 3's profile goes from the source's first
    // profile method + 3 to kFirstProfileMethod + 3 here.
    for (UWORD id = 0; id < kNumberOfUsers; ++id)
        AddOptionalParameterLinkingCommand(profiles.c_str(), kProfileSourceMethod + id, mObjectName,
                                           kFirstProfileMethod + id, true, 0, 0xFF);
}

cUIUserProfileManager::~cUIUserProfileManager()
{
    // Done while the members still exist and virtual calls still reach this class; after this body
    // neither holds.
    Unregister();
}

// The common gate before an id indexes the ten-entry arrays: 0 to 9 pass, 0xFFFF passes only where
// the caller allows it, and anything else is reported.
bool cUIUserProfileManager::IsUserId(UWORD id, bool loggedOutAllowed)
{
    if (id < kNumberOfUsers || (loggedOutAllowed && id == kLoggedOutId))
        return true;
    VX_REPORT_ERROR("Unknown User ID %d", id);
    return false;
}

// Returns a reference into data guarded by the lock, so a caller must copy or finish with it
// before unlocking.
const cUserProfile& cUIUserProfileManager::ProfileOf(UWORD id) const
{
    if (id == kLoggedOutId)
        return mLoggedOutProfile;
    return IsUserId(id, false) ? mProfiles[id] : mProfiles[0];
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD id) const
{
    QMutexLocker locker(&mDataLock);
    // The returned copy is made before the locker is destroyed, so it cannot mix two versions of a
    // profile.
    return ProfileOf(id);
}

cUserProfile cUIUserProfileManager::GetCurrentUserProfile() const
{
    QMutexLocker locker(&mDataLock);
    return ProfileOf(mCurrentUserId);
}

bool cUIUserProfileManager::CurrentUserHasPermission(eUserPermissions permission) const
{
    QMutexLocker locker(&mDataLock);
    return ProfileOf(mCurrentUserId).HasPermission(permission);
}

UWORD cUIUserProfileManager::GetCurrentUserId() const
{
    QMutexLocker locker(&mDataLock);
    return mCurrentUserId;
}

bool cUIUserProfileManager::IsLoggedOut() const
{
    return GetCurrentUserId() == kLoggedOutId;
}

// With somebody logged in, the scene is recalled only for a different user. Logged out, the last
// user stands in: if that was 3, logging in as 3 recalls nothing, while 5 recalls its scene if it
// has one (a login scene of 0 means none). With no last user known the answer is false.
bool cUIUserProfileManager::ShouldRecallLoginScene(UWORD id) const
{
    if (!IsUserId(id, false))
        return false;
    QMutexLocker locker(&mDataLock);
    if (mCurrentUserId != kLoggedOutId) {
        if (id == mCurrentUserId)
            return false;
    } else {
        const UWORD last = mLastUserId.load();
        if (last == kLoggedOutId || last == id)
            return false;
    }
    return mProfiles[id].GetLoginScene() != 0;
}

void cUIUserProfileManager::SetUserProfile(UWORD id, const cUserProfile& profile)
{
    if (!IsUserId(id, false))
        return;
    bool activeChanged = false;
    {
        QMutexLocker locker(&mDataLock);
        // The rule for user 0 is applied to a copy before the comparison, so a profile that
        // differs from the stored one only by being inactive counts as equal and causes no signal
        // or send.
        cUserProfile stored = profile;
        if (id == 0)
            stored.SetActive(true);
        if (stored == mProfiles[id])
            return;
        activeChanged = stored.IsActive() != mProfiles[id].IsActive();
        mProfiles[id] = stored;
        // Takes the send lock inside the data lock, which is the permitted order.
        SignalUserProfileChangesToNetwork(id);
    }
    // Emitted outside the block because the mutex is not recursive: a directly connected slot that
    // calls GetUserProfile would otherwise deadlock.
    emit UserProfileChanged(id);
    if (activeChanged)
        emit NumberOfActiveUsersChanged();
}

bool cUIUserProfileManager::LoginUser(UWORD id, ULONG passwordHash, cUserLoginListener* listener)
{
    bool accepted = false;
    if (IsUserId(id, false)) {
        QMutexLocker locker(&mDataLock);
        // An inactive user is refused even when the hash matches.
        accepted = mProfiles[id].IsActive() && mProfiles[id].GetPasswordHash() == passwordHash;
    }
    if (listener)
        listener->LoginResult(id, accepted);
    if (!accepted)
        return false;

    UWORD oldId = kLoggedOutId;
    UWORD currentId = kLoggedOutId;
    {
        QMutexLocker locker(&mDataLock);
        oldId = mCurrentUserId;
        // Logging in again as the current user sends nothing and skips CurrentUserChange, but
        // UserLogin is still emitted below.
        if (id != oldId) {
            mCurrentUserId = id;
            SignalCurrentUserIDChangesToNetwork(id);
        }
        currentId = mCurrentUserId;
    }
    if (oldId == kLoggedOutId)
        emit InitialLogin();
    emit UserLogin(currentId);
    if (currentId != oldId)
        CurrentUserChange(oldId);
    return true;
}

// Expects mCurrentUserId to be set already and the data lock to be free. It compares copies of the
// old and new profiles and emits one PermissionChanged for each permission that differs.
void cUIUserProfileManager::CurrentUserChange(UWORD oldId)
{
    UWORD currentId = kLoggedOutId;
    cUserProfile current;
    cUserProfile old;
    {
        QMutexLocker locker(&mDataLock);
        // The id is read afresh, as another thread may have changed it since the caller unlocked;
        // if it is back at oldId there is nothing to tell.
        currentId = mCurrentUserId;
        current = ProfileOf(currentId);
        if (oldId < kNumberOfUsers)
            old = mProfiles[oldId];
    }
    if (oldId == currentId)
        return;
    emit CurrentUserChanged(currentId);
    for (int p = 0; p < cUserProfile::kNumberOfPermissions; ++p) {
        const auto permission = static_cast<eUserPermissions>(p);
        const bool granted = current.HasPermission(permission);
        // Coming from the logged-out state there is no old user, so the earlier value is taken as
        // the opposite and each permission is announced once.
        const bool before = oldId < kNumberOfUsers ? old.HasPermission(permission) : !granted;
        if (granted != before)
            emit PermissionChanged(granted, permission);
    }
}

// Sets flags only, so several edits of one profile between two ticks become one message with the
// latest contents.
void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD id)
{
    if (!IsUserId(id, false))
        return;
    QMutexLocker locker(&mSendLock);
    mProfileChanged[id] = true;
    mSendPending = true;
}

void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD id)
{
    if (!IsUserId(id, false))
        return;
    QMutexLocker locker(&mSendLock);
    mCurrentIdChanged = true;
    mSendPending = true;
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!IsUserId(id, false))
        return;
    // GetUserProfile takes the data lock for the copy only; the message is built and sent without
    // it.
    const cUserProfile profile = GetUserProfile(id);
    profile.ToMessage(mOutgoing);
    PrepareInform(mOutgoing, kFirstProfileMethod + id, mOutgoing.GetLength());
    InformValue(mOutgoing);
}

void cUIUserProfileManager::SendUserIDMessage(UWORD id)
{
    if (!IsUserId(id, false))
        return;
    cVXNetMessage& message = PrepareInform(mOutgoing, kCurrentUserMethod, 2);
    message.SetUWORD(id, 0);
    InformValue(message);
}

void cUIUserProfileManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == kCurrentUserMethod) {
        // Choosing the current user logs that user in, with its permissions, and the surface's
        // user identification follows: only this program's own objects, its link to its unit or
        // the administrator's login may choose it. A refused writer is told the user kept.
        if (!cConnectionRights::Instance().MayChange(message, mObjectName, cConnectionRights::kAdministratorOnly)) {
            message.SetRefused();
            return;
        }
        NewUserIDMessage(message);
        return;
    }
    if (method == kLastUserMethod) {
        // The user before the current one picks the login page's row and whether a login recalls
        // its scene: taken as the current user is.
        if (!cConnectionRights::Instance().MayChange(message, mObjectName, cConnectionRights::kAdministratorOnly))
            return;
        if (message.GetLength() < 2) {
            VX_REPORT_ERROR("Last user id of %u bytes dropped", message.GetLength());
            return;
        }
        mLastUserId = message.GetUWORD(0);
        return;
    }
    if (method >= kFirstProfileMethod && method < kFirstProfileMethod + kNumberOfUsers) {
        // The mirror answers the pages' permission questions: it takes profiles only from the
        // profile manager it is linked with (local, or the unit's over the unit's link) or the
        // administrator's login.
        if (cConnectionRights::Instance().MayChange(message, mObjectName, cConnectionRights::kAdministratorOnly))
            NewUserProfileMessage(message, static_cast<UWORD>(method - kFirstProfileMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUIUserProfileManager::NewUserProfileMessage(cVXNetMessage& message, UWORD id)
{
    cUserProfile received;
    // An unreadable profile is dropped before it is stored, and does not count as arrived.
    if (!received.FromMessage(message))
        return;
    bool changed = false;
    bool activeChanged = false;
    {
        QMutexLocker locker(&mDataLock);
        changed = received != mProfiles[id];
        activeChanged = received.IsActive() != mProfiles[id].IsActive();
        mProfiles[id] = received;
    }
    if (changed)
        emit UserProfileChanged(id);
    if (activeChanged)
        emit NumberOfActiveUsersChanged();
    // The others are told the profile as read, not what came after it (and so is the writer, when
    // that is not what it wrote).
    const cVXNetMessage written(message);
    received.ToMessage(message);
    InformValue(message, &written);
    // Set even when the profile equals the stored one: the enquiry waits for arrival, not for a
    // change.
    mProfileReceived[id] = true;
    CheckEnquiry();
}

void cUIUserProfileManager::NewUserIDMessage(cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Current user id of %u bytes dropped", message.GetLength());
        return;
    }
    const UWORD id = message.GetUWORD(0);
    if (IsUserId(id, true)) {
        UWORD oldId = kLoggedOutId;
        {
            // Stored directly, without SignalCurrentUserIDChangesToNetwork: the message itself is
            // passed on below, so the tick has nothing to send.
            QMutexLocker locker(&mDataLock);
            oldId = mCurrentUserId;
            mCurrentUserId = id;
        }
        if (id != kLoggedOutId)
            emit UserLogin(id);
        if (id != oldId)
            CurrentUserChange(oldId);
        const cVXNetMessage written(message);
        // Cuts the message to the id alone, so extra bytes from the writer go no further; the
        // untouched copy shows what it wrote.
        message.SetLength(2);
        InformValue(message, &written);
    }
    mUserIdReceived = true;
    CheckEnquiry();
}

// Called at the end of both receiving methods, so whichever message comes last completes the
// enquiry, in any order of arrival.
void cUIUserProfileManager::CheckEnquiry()
{
    if (mEnquiryReported.load() || !mUserIdReceived)
        return;
    for (const bool received : mProfileReceived)
        if (!received)
            return;
    // Set before the callback, which therefore already sees IsUserProfileEnquiryComplete() as true
    // and cannot be run a second time.
    mEnquiryReported = true;
    if (mEnquiryComplete)
        mEnquiryComplete();
}

void cUIUserProfileManager::ActionTick()
{
    // If another thread holds the send lock, the tick gives up without waiting; mSendPending stays
    // set and the next tick tries again.
    if (!mSendPending.load() || !mSendLock.tryLock())
        return;
    // The flags are copied and cleared before sending, so a change made during the sends sets them
    // anew and goes out on a later tick.
    const bool sendId = mCurrentIdChanged;
    const std::array<bool, kNumberOfUsers> profiles = mProfileChanged;
    mCurrentIdChanged = false;
    mProfileChanged = {};
    mSendPending = false;
    // Must be released before the sends: they take the data lock, and holding both in this order
    // could deadlock with SetUserProfile.
    mSendLock.unlock();
    if (sendId)
        SendUserIDMessage(GetCurrentUserId());
    for (UWORD id = 0; id < kNumberOfUsers; ++id)
        if (profiles[id])
            SendUserProfileMessage(id);
}
