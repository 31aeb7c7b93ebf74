// "UI User Profile Manager": the user interface's side of user profiles. It mirrors the ten
// profiles of the engine's "<prefix>User Profile Manager" (parameters 0x1002 + i, both ways) and
// the current and previous user ids of the surface's "Kiv Surface User Identification" (0x1000
// both ways, 0x1001 to here), logs users in by comparing password hashes, answers permission
// questions for the pages and announces profile, user and permission changes. While nobody is
// logged in (id 0xFFFF) a blank profile answers, which grants every permission.
//
// The current and previous ids and the profiles are taken over the network only from this
// program's own objects, its link to its unit or the administrator's login (cConnectionRights); any
// other writer is refused with one report.
//
// Once the current id and all ten profiles have arrived, the application is told (once) that the
// user-profile enquiry is complete.
//
// Threads: the GUI thread logs in, edits profiles and asks; the pump delivers messages and runs
// the tick. The data lock (profiles, current id) comes before the send lock (flags); signals are
// emitted after the data lock is released, on the thread that made the change; the tick only
// try-locks.
#pragma once

#include "model/surface/kivsurfaceuseridentification.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/files/userprofilemanagerparameters.h"
#include "net/records/userprofile.h"

#include <QMutex>
#include <QObject>
#include <array>
#include <atomic>
#include <functional>
#include <string>

class cUserLoginListener
{
public:
    virtual void LoginResult(UWORD userId, bool accepted) = 0;

protected:
    ~cUserLoginListener() = default;
};

class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI User Profile Manager";
    static constexpr auto& kUserIdentificationName = cKivSurfaceUserIdentification::kObjectName;
    static constexpr auto& kUserProfileManagerName = sUserProfileManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfUsers = 10;
    static constexpr UWORD kLoggedOutId = 0xFFFF;
    static constexpr UWORD kNumberOfParameters = 12;
    static constexpr cParameterMethod kCurrentUserMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kLastUserMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kFirstProfileMethod = MethodOf(cParameterIndex(2));

    // `namePrefix`: the local discovery object's prefix (empty in the editor). `enquiryComplete`
    // is called once, on the pump, when the current id and every profile have arrived.
    explicit cUIUserProfileManager(const char* namePrefix, std::function<void()> enquiryComplete = {});
    ~cUIUserProfileManager() override;

    // The logged-out id gives the blank profile; another id above 9 is reported and gives user 0.
    cUserProfile GetUserProfile(UWORD id) const;
    cUserProfile GetCurrentUserProfile() const;
    bool CurrentUserHasPermission(eUserPermissions permission) const;
    bool IsLoggedOut() const;
    UWORD GetCurrentUserId() const;
    UWORD GetLastUserId() const { return mLastUserId.load(); }
    // Whether logging in as `id` should recall its login scene (an id above 9 is reported: false).
    bool ShouldRecallLoginScene(UWORD id) const;

    // User 0 is always active. An equal profile changes nothing.
    void SetUserProfile(UWORD id, const cUserProfile& profile);
    // Accepts an active user whose password hash matches; the listener hears the result first.
    bool LoginUser(UWORD id, ULONG passwordHash, cUserLoginListener* listener);

    bool IsUserProfileEnquiryComplete() const { return mEnquiryReported.load(); }

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void UserProfileChanged(UWORD id);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD id);
    void CurrentUserChanged(UWORD id);
    void PermissionChanged(bool granted, eUserPermissions permission);
    void InitialLogin();

private:
    static bool IsUserId(UWORD id, bool loggedOutAllowed);
    // Data lock held.
    const cUserProfile& ProfileOf(UWORD id) const;
    void SignalUserProfileChangesToNetwork(UWORD id);
    void SignalCurrentUserIDChangesToNetwork(UWORD id);
    void SendUserProfileMessage(UWORD id);
    void SendUserIDMessage(UWORD id);
    void NewUserProfileMessage(cVXNetMessage& message, UWORD id);
    void NewUserIDMessage(cVXNetMessage& message);
    void CurrentUserChange(UWORD oldId);
    void CheckEnquiry();

    std::function<void()> mEnquiryComplete;
    cUserProfile mLoggedOutProfile;
    std::array<cUserProfile, kNumberOfUsers> mProfiles;
    UWORD mCurrentUserId = kLoggedOutId;
    std::atomic<UWORD> mLastUserId { kLoggedOutId };

    bool mCurrentIdChanged = false;
    std::array<bool, kNumberOfUsers> mProfileChanged {};
    std::atomic<bool> mSendPending { false };

    // Pump only.
    bool mUserIdReceived = false;
    std::array<bool, kNumberOfUsers> mProfileReceived {};
    std::atomic<bool> mEnquiryReported { false };

    mutable QMutex mDataLock; // mProfiles, mCurrentUserId
    QMutex mSendLock;         // mCurrentIdChanged, mProfileChanged, mSendPending
    cVXNetMessage mOutgoing;
};
