// The UI user profile manager against a fake "Kiv Surface User Identification" and a fake "User
// Profile Manager" on the real router: the enquiry, logins and the signals they give, profiles
// from either side, the tick, permission groups and bad ids and messages.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/managers/userpermissiongroups.h"
#include "net/core/connectionrights.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace tst_uiuserprofilemanager {

using Manager = cUIUserProfileManager;

constexpr ULONG kHash = 0x5A5A1234;

std::vector<UBYTE> ProfileMessage(const cUserProfile& profile)
{
    cVXNetMessage message;
    profile.ToMessage(message);
    return vxtest::PayloadOf(message);
}

// User n + 1 (n > 0): active for users 1 and 2 with kHash; user 2 lacks the permissions 3 to 5.
cUserProfile StoredProfile(UWORD id)
{
    cUserProfile profile;
    if (id == 0) {
        profile.MakeAdminProfile();
        return profile;
    }
    profile.SetName(QByteArray("User ").append(QByteArray::number(id + 1)).constData());
    profile.SetPasswordHash(kHash);
    profile.SetActive(id == 1 || id == 2);
    if (id == 2)
        for (int p = 3; p <= 5; ++p)
            profile.SetPermission(false, eUserPermissions(p));
    return profile;
}

// Every signal of the manager, in order, as text.
class cSignalLog : public QObject
{
public:
    explicit cSignalLog(Manager& manager)
    {
        connect(&manager, &Manager::InitialLogin, this, [this] { mLog << QStringLiteral("InitialLogin"); });
        connect(&manager, &Manager::UserLogin, this, [this](UWORD id) { mLog << QStringLiteral("UserLogin %1").arg(id); });
        connect(&manager, &Manager::CurrentUserChanged, this,
                [this](UWORD id) { mLog << QStringLiteral("CurrentUserChanged %1").arg(id); });
        connect(&manager, &Manager::PermissionChanged, this, [this](bool granted, eUserPermissions permission) {
            mLog << QStringLiteral("PermissionChanged %1 %2").arg(int(granted)).arg(int(permission));
        });
        connect(&manager, &Manager::UserProfileChanged, this,
                [this](UWORD id) { mLog << QStringLiteral("UserProfileChanged %1").arg(id); });
        connect(&manager, &Manager::NumberOfActiveUsersChanged, this, [this] { mLog << QStringLiteral("ActiveUsers"); });
    }
    QStringList mLog;
};

class cLoginListener : public cUserLoginListener
{
public:
    void LoginResult(UWORD id, bool accepted) override { mResults.append({ id, accepted }); }
    QList<QPair<UWORD, bool>> mResults;
};

struct sProfilesFixture
{
    sProfilesFixture()
    {
        mIdentification.SetValue(0x1000, { 0xFF, 0xFF });
        mIdentification.SetValue(0x1001, { 0x00, 0x01 });
        for (UWORD id = 0; id < 10; ++id)
            mProfiles.SetValue(UWORD(0x1000 + id), ProfileMessage(StoredProfile(id)));
        mManager = std::make_unique<Manager>("", [this] {
            ++mEnquiries;
            mProfilesAtEnquiry = mManager->GetUserProfile(9).GetName();
        });
        mRuntime.mRuntime.Drain();
    }
    ~sProfilesFixture() { mManager.reset(); }

    managertest::sManagerRuntime mRuntime;
    vxtest::cFakeModelObject mIdentification { "Kiv Surface User Identification", 2 };
    vxtest::cFakeModelObject mProfiles { "User Profile Manager", 10 };
    int mEnquiries = 0;
    QByteArray mProfilesAtEnquiry;
    std::unique_ptr<Manager> mManager;
};

class tst_UIUserProfileManager : public QObject
{
    Q_OBJECT

private slots:
    // The enquiry is reported once, after the current id and all ten profiles. An inactive user is
    // refused; the first login of an active user gives InitialLogin, UserLogin, CurrentUserChanged
    // and the 40 permissions in order, and the id goes to the surface on the next tick.
    void enquiryAndLogin()
    {
        sProfilesFixture fixture;
        Manager& manager = *fixture.mManager;
        QCOMPARE(fixture.mEnquiries, 1);
        QCOMPARE(fixture.mProfilesAtEnquiry, QByteArray("User 10"));
        QVERIFY(manager.IsUserProfileEnquiryComplete());
        QVERIFY(manager.IsLoggedOut());
        QCOMPARE(manager.GetLastUserId(), UWORD(1));
        QVERIFY(manager.CurrentUserHasPermission(PERMISSION_LIBRARY_MANAGER));

        cSignalLog log(manager);
        cLoginListener listener;
        QVERIFY(!manager.LoginUser(3, kHash, &listener));
        QVERIFY(!manager.LoginUser(2, kHash + 1, &listener));
        QCOMPARE(listener.mResults, (QList<QPair<UWORD, bool>> { { 3, false }, { 2, false } }));
        QVERIFY(log.mLog.isEmpty());

        QVERIFY(manager.LoginUser(2, kHash, &listener));
        QCOMPARE(listener.mResults.last(), (QPair<UWORD, bool> { 2, true }));
        QStringList expected { QStringLiteral("InitialLogin"), QStringLiteral("UserLogin 2"),
                               QStringLiteral("CurrentUserChanged 2") };
        for (int p = 0; p < cUserProfile::kNumberOfPermissions; ++p)
            expected << QStringLiteral("PermissionChanged %1 %2").arg(p >= 3 && p <= 5 ? 0 : 1).arg(p);
        QCOMPARE(log.mLog, expected);
        QVERIFY(!manager.CurrentUserHasPermission(PERMISSION_LIBRARY_MANAGER));

        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mIdentification.Count(0x1000), 1);
        QCOMPARE(vxtest::PayloadOf(fixture.mIdentification.Received(0x1000)[0]), (std::vector<UBYTE> { 0x00, 0x02 }));

        // The same user again: only UserLogin. Another user: only the differing permissions.
        log.mLog.clear();
        QVERIFY(manager.LoginUser(2, kHash, nullptr));
        QCOMPARE(log.mLog, QStringList { QStringLiteral("UserLogin 2") });
        log.mLog.clear();
        QVERIFY(manager.LoginUser(1, kHash, nullptr));
        QCOMPARE(log.mLog, (QStringList { QStringLiteral("UserLogin 1"), QStringLiteral("CurrentUserChanged 1"),
                                          QStringLiteral("PermissionChanged 1 3"), QStringLiteral("PermissionChanged 1 4"),
                                          QStringLiteral("PermissionChanged 1 5") }));
        QVERIFY(manager.ShouldRecallLoginScene(2) == false);
    }

    // The surface logs out (0xFFFF): no UserLogin, the refused permissions come back. A bad id is
    // reported and changes nothing; short messages are dropped.
    void currentIdFromTheSurface()
    {
        sProfilesFixture fixture;
        Manager& manager = *fixture.mManager;
        vxtest::cReportCapture capture;
        fixture.mIdentification.Send(0x1000, { 0x00, 0x02 });
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(manager.GetCurrentUserId(), UWORD(2));

        cSignalLog log(manager);
        fixture.mIdentification.Send(0x1000, { 0xFF, 0xFF });
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(log.mLog, (QStringList { QStringLiteral("CurrentUserChanged 65535"), QStringLiteral("PermissionChanged 1 3"),
                                          QStringLiteral("PermissionChanged 1 4"), QStringLiteral("PermissionChanged 1 5") }));
        QVERIFY(manager.IsLoggedOut());

        log.mLog.clear();
        const UWORD surface = fixture.mIdentification.GetHandle();
        fixture.mRuntime.Deliver(manager, 0x1000, { 0x00, 0x0A }, surface);
        fixture.mRuntime.Deliver(manager, 0x1000, { 0x00 }, surface);
        fixture.mRuntime.Deliver(manager, 0x1002 + 4, { 'x' }, fixture.mProfiles.GetHandle());
        QVERIFY(capture.HasError("Unknown User ID 10"));
        QVERIFY(capture.HasError("Current user id of 1 bytes dropped"));
        QVERIFY(manager.IsLoggedOut());
        QVERIFY(log.mLog.isEmpty());
        QCOMPARE(QByteArray(manager.GetUserProfile(4).GetName()), QByteArray("User 5"));
        QCOMPARE(QByteArray(manager.GetUserProfile(12).GetName()), QByteArray("Admin"));
        QVERIFY(!manager.ShouldRecallLoginScene(12));
        QCOMPARE(fixture.mEnquiries, 1);
    }

    // Profiles edited here: the administrator stays active, an unchanged profile sends nothing,
    // two edits before a tick send the later one once. Profiles from the other side are told.
    void profileEdits()
    {
        sProfilesFixture fixture;
        Manager& manager = *fixture.mManager;
        cSignalLog log(manager);
        cUserProfile admin = manager.GetUserProfile(0);
        admin.SetActive(false);
        manager.SetUserProfile(0, admin);
        QVERIFY(log.mLog.isEmpty());
        QVERIFY(manager.GetUserProfile(0).IsActive());

        cUserProfile user = manager.GetUserProfile(5);
        user.SetActive(true);
        manager.SetUserProfile(5, user);
        user.SetComment("late");
        manager.SetUserProfile(5, user);
        QCOMPARE(log.mLog, (QStringList { QStringLiteral("UserProfileChanged 5"), QStringLiteral("ActiveUsers"),
                                          QStringLiteral("UserProfileChanged 5") }));
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mProfiles.Count(0x1005), 1);
        cUserProfile sent;
        QVERIFY(sent.FromMessage(fixture.mProfiles.Received(0x1005)[0]));
        QCOMPARE(QByteArray(sent.GetComment()), QByteArray("late"));
        QVERIFY(sent.IsActive());

        log.mLog.clear();
        cUserProfile changed = StoredProfile(7);
        changed.SetLoginScene(12);
        fixture.mProfiles.Send(0x1007, ProfileMessage(changed));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(log.mLog, QStringList { QStringLiteral("UserProfileChanged 7") });
        QVERIFY(manager.ShouldRecallLoginScene(7));
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mProfiles.Count(0x1007), 0);
    }

    // The mirror answers the pages' permission questions: a profile from a greeted peer is
    // refused with a report and the mirror keeps its own; the administrator's login changes it.
    void profilesOnlyFromTheLinkOrTheAdministrator()
    {
        sProfilesFixture fixture;
        Manager& manager = *fixture.mManager;
        cSignalLog log(manager);
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(5, false);
        rights.ConnectionOpened(6, false);
        rights.LoggedIn(6, 0, 0);
        cUserProfile forged = StoredProfile(3);
        forged.SetComment("forged");
        vxtest::cReportCapture reports;
        fixture.mRuntime.mRuntime.Post(vxtest::MakeMessage(manager.GetHandle(), 0x1005, ProfileMessage(forged), 0x44, 5));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(QByteArray(manager.GetUserProfile(3).GetComment()), QByteArray());
        QVERIFY(log.mLog.isEmpty());
        QCOMPARE(reports.CountErrors(QStringLiteral("UI User Profile Manager: message 0x1005 from connection 5")), 1);

        fixture.mRuntime.mRuntime.Post(vxtest::MakeMessage(manager.GetHandle(), 0x1005, ProfileMessage(forged), 0x44, 6));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(QByteArray(manager.GetUserProfile(3).GetComment()), QByteArray("forged"));
        QCOMPARE(log.mLog, QStringList { QStringLiteral("UserProfileChanged 3") });
        rights.ConnectionClosed(5);
        rights.ConnectionClosed(6);
    }

    // The previous user (it picks the login page's row and whether a login recalls its scene)
    // follows the surface; a greeted peer's is refused with a report, the administrator's taken.
    void previousUserOnlyFromTheLinkOrTheAdministrator()
    {
        sProfilesFixture fixture;
        Manager& manager = *fixture.mManager;
        QCOMPARE(manager.GetLastUserId(), UWORD(1));
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(5, false);
        rights.ConnectionOpened(6, false);
        rights.LoggedIn(6, 0, 0);
        vxtest::cReportCapture reports;
        fixture.mRuntime.mRuntime.Post(vxtest::MakeMessage(manager.GetHandle(), 0x1001, { 0, 7 }, 0x44, 5));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(manager.GetLastUserId(), UWORD(1));
        QCOMPARE(reports.CountErrors(QStringLiteral("UI User Profile Manager: message 0x1001 from connection 5")), 1);

        fixture.mRuntime.mRuntime.Post(vxtest::MakeMessage(manager.GetHandle(), 0x1001, { 0, 7 }, 0x44, 6));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(manager.GetLastUserId(), UWORD(7));
        rights.ConnectionClosed(5);
        rights.ConnectionClosed(6);
    }

    void permissionGroups()
    {
        vxtest::cReportCapture capture;
        QCOMPARE(cUserPermissionGroups::GetPermissionListForGroup(PERMISSION_GROUP_SETUP),
                 (QList<eUserPermissions> { eUserPermissions(5), eUserPermissions(4), eUserPermissions(1), eUserPermissions(6),
                                            eUserPermissions(7), eUserPermissions(8), eUserPermissions(0),
                                            eUserPermissions(38), eUserPermissions(39) }));
        QCOMPARE(cUserPermissionGroups::GetPermissionGroupName(PERMISSION_GROUP_MIDI_STRIPS), QStringLiteral("MIDI Strips"));
        int grouped = 0;
        for (int group = 0; group < kNumberOfPermissionGroups; ++group)
            grouped += int(cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(group)).size());
        QCOMPARE(grouped, 38);
        QVERIFY(capture.Errors().isEmpty());
        QVERIFY(cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(8)).isEmpty());
        QVERIFY(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(8)).isEmpty());
        QCOMPARE(capture.CountErrors("Invalid pemission 8"), 2);
    }
};

VX_TEST_CLASS(tst_UIUserProfileManager)
} // namespace tst_uiuserprofilemanager
#include "tst_uiuserprofilemanager.moc"
