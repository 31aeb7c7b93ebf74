// Which user is logged in at the surface: a copy of the unit's ten user profiles (parameters 2 to
// 11, linked one way from the profile source), the logged-in user id (parameter 0) and the one
// before it (parameter 1). A login by id takes an active profile only; once all ten profiles have
// arrived, the remembered user is logged in again when that needs no password.
//
// | parameter | payload          | write                                      | read                  |
// | 0         | user id (UWORD)  | log in; told by the bus rule                | the current user      |
// | 1         | user id (UWORD)  | -                                          | the previous user     |
// | 2 to 11   | profile 0 to 9   | stored                                     | -                     |
// | 12        | scene (UWORD)    | ignored                                    | -                     |
//
// A login on parameter 0 and a profile on parameters 2 to 11 are taken only from this program's
// own objects, its link to its unit or the administrator's login (net/core/connectionrights.h),
// judged by the connection the write came from however many objects passed it on; any other
// writer is reported once and a refused login's writer is told the user kept.
//
// Threads: messages on the pump; CurrentUserHasPermission from any thread (the GUI thread, the
// pump): the user, the profiles and the received flags are read and written under the data lock.
// The login actions (UserLoggedIn) run after the lock is released.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/userprofile.h"

#include <QMutex>
#include <array>

class cUserIdentification : public cNetObject
{
public:
    static constexpr UWORD kNumberOfUsers = 10;
    static constexpr UWORD kInvalidUserID = 0xFFFF;
    static constexpr cParameterMethod kCurrentUserMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kPreviousUserMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kFirstProfileMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kLoginSceneMethod = MethodOf(cParameterIndex(12));

    cUserIdentification(const char* name, const char* profileSource, UWORD numberOfParameters);
    ~cUserIdentification() override;

    // Takes the stored user as the login candidate and queues the ten profile links.
    void Initialise();

    // Logs user `id` in; false (reported, nothing changed) for an id above 9 or an inactive profile.
    bool UpdateCurrentUserID(UWORD id);
    // False when nobody is logged in or not every profile has arrived yet.
    bool CurrentUserHasPermission(eUserPermissions permission) const;

    UWORD GetCurrentUserID() const;
    UWORD GetPreviousUserID() const;
    bool HaveAllProfilesArrived() const;
    cUserProfile GetProfile(UWORD id) const;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

protected:
    virtual UWORD GetStoredUserID() { return 0; }
    virtual void StoreUserID(UWORD) {}
    // After a login that changed the user (never under the data lock).
    virtual void UserLoggedIn(UWORD) {}
    virtual void AllProfilesReceived();

private:
    void ProfileArrived(UWORD index, const cVXNetMessage& message);
    // Tells the current user (`cause`: the login that led to it, or null for one of this object's
    // own) and the user before it by the bus rule.
    void InformUsers(const cVXNetMessage* cause);
    void ReplyWord(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD value);

    const char* mProfileSource;
    // guards the user ids, the profiles and the received flags
    mutable QMutex mDataLock;
    UWORD mLoginCandidate = 0;
    UWORD mCurrentUser = kInvalidUserID;
    UWORD mPreviousUser = kInvalidUserID;
    std::array<UBYTE, kNumberOfUsers> mProfileReceived {};
    bool mAllProfilesReceived = false;
    std::array<cUserProfile, kNumberOfUsers> mProfiles;
};
