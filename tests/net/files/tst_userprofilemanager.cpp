// The user profile manager on real profile files: the default files of a fresh start, the
// administrator that keeps its name, activity and permissions, profile messages in and out,
// refused malformed messages, profiles only from the unit's link or the administrator's login, and
// the line format read back.
#include "net/core/connectionrights.h"
#include "net/files/filestesthelpers.h"
#include "net/files/userprofilemanager.h"
#include "net/records/passwordhash.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QMap>
#include <QTest>
#include <memory>

namespace tst_userprofilemanager {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;
using vxtest::MakeSubscription;

// Removes a single closing line end before splitting, because the split would otherwise add an
// empty last entry. An empty file still gives one entry, the empty string, and not an empty list.
QStringList ProfileLines(const QString& path)
{
    // Latin-1 turns each byte into exactly one character, so an 8-bit character in a name or
    // comment can't be merged or lost while decoding.
    QString text = QString::fromLatin1(vxfilestest::ReadAll(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Builds the list that ProfileLines() must return for a version 3 file: six head lines (version,
// name, hash, active flag, comment, login scene) and then one line per permission. With the
// default of 40 flags that makes 46 entries, and permission p stands at entry 6 + p.
QStringList ExpectedLines(const QString& name, ULONG hash, bool active, const QString& comment, UWORD scene,
                          const QString& permissions = QString(40, QLatin1Char('1')))
{
    QStringList lines { QStringLiteral("3"), name, QString::number(hash), active ? "1" : "0", comment,
                        QString::number(scene) };
    for (QChar p : permissions)
        lines << QString(p);
    return lines;
}

// The method chooses the profile: kFirstParameterMethod is user id 0, and
// MethodOf(cParameterIndex(3)) is 0x1003 for id 3. Connection 0 is the normal case here; a test
// about another connection overwrites it in the returned message.
cVXNetMessage ProfileMessage(const cUserProfile& profile, UWORD destination, UWORD method, UWORD source)
{
    cVXNetMessage message;
    profile.ToMessage(message);
    message.SetConnectionId(0);
    message.SetDestination(destination);
    message.SetMethod(method);
    message.SetSource(source);
    return message;
}

class tst_UserProfileManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        // Made anew for each test, so the profile files of one test can't decide the result of the
        // next.
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    // The tree is released here and not left to the assignment in init(), which would build the
    // new tree before destroying the old one.
    void cleanup() { mTree.reset(); }

    void freshStartWritesTheTenDefaultFiles()
    {
        // Whatever the folder held before is gone after the start.
        const QString folder = GetUserProfilesFolder();
        // Both files are planted before the manager exists, since its constructor puts the folder
        // in order. The second one has a valid name but foreign content: "Someone", hash 1,
        // inactive and without permission lines.
        QVERIFY(vxfilestest::WriteAll(folder + QStringLiteral("stale.txt"), "x"));
        QVERIFY(vxfilestest::WriteAll(folder + QStringLiteral("Admin.prof"), "3\nSomeone\n1\n0\n\n0\n"));

        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        QStringList expectedFiles { QStringLiteral("Admin.prof") };
        // File numbers are one above the user id and padded to three digits: id 1 is "User
        // 002.prof" and id 9 is "User 010.prof". The padding makes the sort by name agree with the
        // order of this list.
        for (int user = 2; user <= 10; ++user)
            expectedFiles << QStringLiteral("User %1.prof").arg(user, 3, 10, QLatin1Char('0'));
        QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, expectedFiles);

        const ULONG blank = GetBlankPasswordHash();
        QCOMPARE(ProfileLines(folder + QStringLiteral("Admin.prof")),
                 ExpectedLines(QStringLiteral("Admin"), blank, true, QString(), 0));
        // The name inside the profile isn't padded, unlike the file name: id 9 is called "User 10"
        // but lies in "User 010.prof". Users 1 to 9 start inactive, with the blank password's hash
        // and all permissions.
        for (UWORD id = 1; id < 10; ++id) {
            const QString path = cUserProfileManager::GetUserProfileFileName(id);
            QCOMPARE(ProfileLines(path), ExpectedLines(QStringLiteral("User %1").arg(id + 1), blank, false, QString(), 0));
        }
        QCOMPARE(QString::fromLatin1(manager.GetUserProfile(0).GetName()), QStringLiteral("Admin"));
        QVERIFY(manager.GetUserProfile(0).IsActive());
        QCOMPARE(QString::fromLatin1(manager.GetUserProfile(9).GetName()), QStringLiteral("User 10"));
        QVERIFY(!manager.GetUserProfile(9).IsActive());
        QCOMPARE(QFileInfo(cUserProfileManager::GetUserProfileFileName(9)).fileName(), QStringLiteral("User 010.prof"));
    }

    // A start after a start that changed nothing writes nothing (the files keep their inodes, and
    // a full disk gives no error line); a changed or missing profile, a stale file and a folder
    // are put right and the other files are still left alone.
    void aStartWritesOnlyWhatDiffersFromTheDefaults()
    {
        vxtest::cTestRuntime runtime;
        { cUserProfileManager first; }
        // The folder path ends with a slash, so file names are appended to it directly.
        const QString folder = GetUserProfilesFolder();
        QMap<QString, quint64> inodes;
        for (UWORD id = 0; id < cUserProfileManager::kNumberOfUsers; ++id) {
            const QString path = cUserProfileManager::GetUserProfileFileName(id);
            inodes[path] = vxtest::InodeOf(path);
            QVERIFY(inodes[path] != 0);
        }
        // Kept as the reference for the restored administrator file, and used below as valid
        // content for a profile in the wrong place.
        const QByteArray admin = vxfilestest::ReadAll(cUserProfileManager::GetUserProfileFileName(0));

        {
            vxtest::cReportCapture reports;
            // With a size limit of 0, writing profile data would fail and show up as an error, so
            // an empty error list means that no such write was tried. The block ends the limit
            // before the third start, which has to write.
            const vxtest::cFileSizeLimit full(0);
            cUserProfileManager second;
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
            QCOMPARE(QString::fromLatin1(second.GetUserProfile(0).GetName()), QStringLiteral("Admin"));
        }
        // Equal content wouldn't be enough here: a file rewritten with the same bytes through a
        // replacement would have a new inode.
        for (auto it = inodes.cbegin(); it != inodes.cend(); ++it)
            QCOMPARE(vxtest::InodeOf(it.key()), it.value());

        const QString changed = cUserProfileManager::GetUserProfileFileName(0);
        const QString missing = cUserProfileManager::GetUserProfileFileName(4);
        // Matches don't share a line end, so in the run of permission lines each second "1"
        // becomes "0": permissions 0, 2, 4 and so on are taken away while 1, 3, 5 stay. The file
        // remains readable but differs from the default.
        QVERIFY(vxfilestest::WriteAll(changed, QByteArray(admin).replace("\n1\n", "\n0\n")));
        // Recorded again after the test's own write, so that the difference checked below comes
        // from the manager's start and not from WriteAll().
        inodes[changed] = vxtest::InodeOf(changed);
        QVERIFY(QFile::remove(missing));
        QVERIFY(vxfilestest::WriteAll(folder + QStringLiteral("stale.txt"), "x"));
        // A valid profile under a valid file name, but one folder too deep: neither its name nor
        // its content may save it or the folder around it.
        QVERIFY(vxfilestest::WriteAll(folder + QStringLiteral("inner/User 003.prof"), admin));
        {
            vxtest::cReportCapture reports;
            cUserProfileManager third;
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        }
        QCOMPARE(vxfilestest::ReadAll(changed), admin);
        QVERIFY(vxtest::InodeOf(changed) != inodes[changed]);
        // Folders and hidden entries are counted too, so a surviving "inner" folder or a leftover
        // temporary file would raise the number above ten.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 int(cUserProfileManager::kNumberOfUsers));
        QVERIFY(QFileInfo::exists(missing));
        // The changed and the missing profile had to be written and therefore have new inodes; the
        // remaining eight must be the very files of the first start.
        for (auto it = inodes.cbegin(); it != inodes.cend(); ++it) {
            if (it.key() != changed && it.key() != missing)
                QCOMPARE(vxtest::InodeOf(it.key()), it.value());
        }
    }

    // A link in place of the profiles folder is replaced by a folder of its own: the folder it
    // led to keeps its files and gets no profiles.
    void aLinkedProfilesFolderLeavesItsTargetAlone()
    {
        // cleanPath() takes off the closing slash. With it, the path would lead through the link
        // to the target, and the calls below couldn't create, remove or inspect the link itself.
        const QString folder = QDir::cleanPath(GetUserProfilesFolder());
        const QString target = mTree->Path() + QStringLiteral("/someone-elses");
        QVERIFY(vxfilestest::WriteAll(target + QStringLiteral("/precious.txt"), "keep\n"));
        // rmpath() also removes parent folders that have become empty, so the parent is made again
        // before the link can be placed in it.
        QDir().rmpath(folder);
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        // The result isn't checked, because normally nothing is left at this path after rmpath().
        QFile::remove(folder);
        QVERIFY(QFile::link(target, folder));

        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        // Checked after the manager's start: the target must have gained no profile and lost
        // nothing, while the profiles lie in a real folder at the old path.
        QCOMPARE(QDir(target).entryList(QDir::Files), QStringList { QStringLiteral("precious.txt") });
        QCOMPARE(vxfilestest::ReadAll(target + QStringLiteral("/precious.txt")), QByteArray("keep\n"));
        QVERIFY(!QFileInfo(folder).isSymLink());
        QVERIFY(QFileInfo::exists(cUserProfileManager::GetUserProfileFileName(0)));
    }

    void adminKeepsNameActivityAndPermissions()
    {
        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        cRecordingProbe sender("Profile Sender", 10);
        cRecordingProbe mirror("Profile Mirror", 10);
        // Both probes subscribe to profile 0 without asking for its present value, so their counts
        // start at 0 and each later message comes from the attempts below.
        runtime.Post(MakeSubscription(manager.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, mirror.GetHandle(),
                                      kFirstParameterMethod, kFirstParameterMethod));
        runtime.Post(MakeSubscription(manager.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, sender.GetHandle(),
                                      kFirstParameterMethod, kFirstParameterMethod));
        // The subscriptions must be handled before the profile is posted, or the probes could miss
        // the change.
        runtime.Drain();

        // Each field differs from the stored administrator, so the file shows for each one whether
        // it was taken or kept.
        cUserProfile attempt;
        attempt.SetName("Intruder");
        attempt.SetActive(false);
        for (int i = 0; i < cUserProfile::kNumberOfPermissions; ++i)
            attempt.SetPermission(false, static_cast<eUserPermissions>(i));
        attempt.SetPasswordHash(123456789);
        attempt.SetComment("changed\nby message");
        attempt.SetLoginScene(42);
        runtime.Post(ProfileMessage(attempt, manager.GetHandle(), kFirstParameterMethod, sender.GetHandle()));
        runtime.Drain();

        // Hash, login scene and comment are taken; the rest stays the administrator's. The
        // comment's line break cannot split the line.
        QCOMPARE(ProfileLines(cUserProfileManager::GetUserProfileFileName(0)),
                 ExpectedLines(QStringLiteral("Admin"), 123456789, true, QStringLiteral("changed by message"), 42));
        const cUserProfile stored = manager.GetUserProfile(0);
        QCOMPARE(QString::fromLatin1(stored.GetName()), QStringLiteral("Admin"));
        QVERIFY(stored.IsActive());
        QVERIFY(stored.HasPermission(PERMISSION_AMM));
        QCOMPARE(stored.GetPasswordHash(), ULONG(123456789));

        // The other subscribers hear the stored administrator; so does the sender, whose name,
        // activity and permissions were not taken (its page shows the kept ones).
        QCOMPARE(mirror.Count(kFirstParameterMethod), 1);
        QCOMPARE(sender.Count(kFirstParameterMethod), 1);
        // The probes must have received what was stored, not what was sent: an echo of the attempt
        // would carry the name "Intruder" and fail the comparison.
        for (const cRecordingProbe* probe : { &mirror, &sender }) {
            cUserProfile heard;
            QVERIFY(heard.FromMessage(probe->ReceivedWithMethod(kFirstParameterMethod).front()));
            QVERIFY(heard == stored);
        }
        // The same attempt again changes nothing: the mirror hears nothing new, the sender the
        // kept administrator again.
        runtime.Post(ProfileMessage(attempt, manager.GetHandle(), kFirstParameterMethod, sender.GetHandle()));
        runtime.Drain();
        QCOMPARE(mirror.Count(kFirstParameterMethod), 1);
        QCOMPARE(sender.Count(kFirstParameterMethod), 2);
    }

    void ordinaryUserIsReplacedWhole()
    {
        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        cUserProfile profile;
        profile.SetName("Monitor Eng");
        profile.SetActive(true);
        // One permission is switched off so that the flags differ from the default, in which all
        // 40 are granted; a flag written at the wrong position shows up in the file.
        profile.SetPermission(false, PERMISSION_EQ);
        profile.SetPasswordHash(7);
        profile.SetComment("stage left");
        // The highest value a UWORD can hold must pass through message, memory and file unchanged.
        profile.SetLoginScene(65535);
        runtime.Post(ProfileMessage(profile, manager.GetHandle(), MethodOf(cParameterIndex(3)), 0));
        runtime.Drain();

        QVERIFY(manager.GetUserProfile(3) == profile);
        QString permissions(40, QLatin1Char('1'));
        permissions[PERMISSION_EQ] = QLatin1Char('0');
        QCOMPARE(ProfileLines(cUserProfileManager::GetUserProfileFileName(3)),
                 ExpectedLines(QStringLiteral("Monitor Eng"), 7, true, QStringLiteral("stage left"), 65535, permissions));
        // What was written reads back as the same profile.
        cUserProfile read;
        // Reads into a separate, default profile, so equality with the sent one can't come from
        // the manager's memory.
        QVERIFY(manager.ReadUserProfile(cUserProfileManager::GetUserProfileFileName(3), read));
        QVERIFY(read == profile);
    }

    // A profile (and with it a password hash and permissions) from a greeted peer or a login of
    // another user than the administrator is refused with a report: memory and file stay as they
    // were. The administrator's login changes it.
    void profilesChangeOnlyByTheAdministrator_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("refusal"); // empty: taken
        QTest::newRow("greeted peer") << "peer" << "refused: neither the unit's link nor logged in";
        QTest::newRow("login of user 2") << "user 2" << "refused: logged in as user 2, only the administrator";
        QTest::newRow("administrator's login") << "administrator" << QString();
        QTest::newRow("the unit's link") << "unit" << QString();
    }
    void profilesChangeOnlyByTheAdministrator()
    {
        QFETCH(QString, connection);
        QFETCH(QString, refusal);
        constexpr UWORD kConnection = 5;
        cConnectionRights& rights = cConnectionRights::Instance();
        // The second argument marks the unit's own link. For "peer" it is false and neither login
        // below applies, which leaves a connection that is open but not logged in.
        rights.ConnectionOpened(kConnection, connection == QLatin1String("unit"));
        // User 2 gets the same full bit mask as the administrator, so the refusal must depend on
        // the user id and not on missing bits.
        if (connection == QLatin1String("user 2"))
            rights.LoggedIn(kConnection, 2, ~std::uint64_t(0));
        else if (connection == QLatin1String("administrator"))
            rights.LoggedIn(kConnection, 0, ~std::uint64_t(0));

        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        // Taken after the manager's start, when the default file of id 3 exists; a refused message
        // must leave exactly these lines.
        const QStringList fileBefore = ProfileLines(cUserProfileManager::GetUserProfileFileName(3));
        cUserProfile profile = manager.GetUserProfile(3);
        profile.SetActive(true);
        profile.SetPasswordHash(99);
        cVXNetMessage message = ProfileMessage(profile, manager.GetHandle(), MethodOf(cParameterIndex(3)), 0x44);
        // Replaces the connection 0 set by ProfileMessage(), so the message is judged by the
        // rights registered above for connection 5.
        message.SetConnectionId(kConnection);
        // Starts after the manager is built, so the counts below cover the handling of this
        // message and not the start.
        vxtest::cReportCapture reports;
        runtime.Post(message);
        runtime.Drain();

        if (refusal.isEmpty()) {
            QVERIFY(manager.GetUserProfile(3) == profile);
            QCOMPARE(ProfileLines(cUserProfileManager::GetUserProfileFileName(3)).at(2), QStringLiteral("99"));
            QCOMPARE(reports.CountErrors(QStringLiteral(" refused: ")), 0);
        } else {
            QVERIFY(manager.GetUserProfile(3).GetPasswordHash() != 99);
            QCOMPARE(ProfileLines(cUserProfileManager::GetUserProfileFileName(3)), fileBefore);
            // The method in the report is 0x1000 plus the user id, hence 0x1003 for id 3. Exactly
            // one report is expected per refused message.
            QCOMPARE(reports.CountErrors(QStringLiteral("User Profile Manager: message 0x1003 from connection 5")), 1);
            QCOMPARE(reports.CountErrors(refusal), 1);
        }
        // The rights object is shared by all rows, and each row opens connection 5 again, so the
        // entry is closed at the end.
        rights.ConnectionClosed(kConnection);
    }

    void newSubscriberGetsTheProfileAtOnce()
    {
        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        cRecordingProbe subscriber("Profile Subscriber", 10);
        // The inform method (7) deliberately differs from the parameter (3): the answer must
        // arrive under the method the subscriber asked for but carry profile 3. The closing 0, 1
        // asks for the present value at once; the other tests leave them out and receive nothing
        // on subscribing.
        runtime.Post(MakeSubscription(manager.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, subscriber.GetHandle(),
                                      MethodOf(cParameterIndex(7)), MethodOf(cParameterIndex(3)), 0, 1));
        runtime.Drain();
        QCOMPARE(subscriber.Count(MethodOf(cParameterIndex(7))), 1);
        cUserProfile received;
        QVERIFY(received.FromMessage(subscriber.ReceivedWithMethod(MethodOf(cParameterIndex(7))).front()));
        QVERIFY(received == manager.GetUserProfile(3));
        QCOMPARE(QString::fromLatin1(received.GetName()), QStringLiteral("User 4"));
    }

    // The rows follow the payload's order: name with closing zero, 4 bytes of hash, active flag,
    // comment with closing zero, 2 bytes of login scene, 40 permission flags. With both texts
    // empty that is 1 + 4 + 1 + 1 + 2 + 40 = 49 bytes.
    void malformedMessagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("report");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("too short");
        // One byte less than the shortest possible profile of 49 bytes.
        QTest::newRow("48 bytes") << QByteArray(48, '\0') << QStringLiteral("too short");
        // Long enough to pass the length check, but without a zero byte anywhere, so the search
        // for the end of the name must stop at the payload's end.
        QTest::newRow("name without end") << QByteArray(60, 'A') << QStringLiteral("name not terminated");
        // The explicit length keeps the zero byte in the array. With 4 + 5 + 45 = 54 bytes the row
        // passes the length check and the name is complete; the comment then runs to the end of
        // the payload.
        QByteArray noCommentEnd("Bob\0", 4);
        noCommentEnd.append("\x00\x00\x00\x01\x01", 5);
        noCommentEnd.append(QByteArray(45, 'c'));
        QTest::newRow("comment without end") << noCommentEnd << QStringLiteral("comment not terminated");
        // Both texts end, but the permission flags are cut short.
        QByteArray cut("Bob\0", 4);
        cut.append("\x00\x00\x00\x01\x01", 5);
        cut.append("x\0", 2);
        cut.append("\x00\x00", 2);
        // One flag short: 4 + 5 + 2 + 2 + 39 = 52 bytes where 53 are needed. The length check for
        // 49 bytes doesn't catch this, and the expected report is the one for a comment without
        // end.
        cut.append(QByteArray(39, '\x01'));
        QTest::newRow("flags cut short") << cut << QStringLiteral("comment not terminated");
    }

    void malformedMessagesAreRefused()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        cRecordingProbe mirror("Profile Mirror", 10);
        runtime.Post(MakeSubscription(manager.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, mirror.GetHandle(),
                                      MethodOf(cParameterIndex(2)), MethodOf(cParameterIndex(2))));
        runtime.Drain();
        const QString path = cUserProfileManager::GetUserProfileFileName(2);
        // File and memory are both recorded, because a refusal must leave the two unchanged, not
        // just keep them equal to each other.
        const QByteArray before = vxfilestest::ReadAll(path);
        const cUserProfile profileBefore = manager.GetUserProfile(2);

        vxtest::cReportCapture reports;
        std::vector<UBYTE> bytes(payload.begin(), payload.end());
        runtime.Post(MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(2)), bytes));
        runtime.Drain();
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        QVERIFY(manager.GetUserProfile(2) == profileBefore);
        QCOMPARE(vxfilestest::ReadAll(path), before);
        // A refused message mustn't reach the subscribers either; the mirror got nothing on
        // subscribing, so its count stays 0.
        QCOMPARE(mirror.Count(MethodOf(cParameterIndex(2))), 0);
    }

    void readingProfileFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("hash");
        QTest::addColumn<bool>("active");
        QTest::addColumn<uint>("scene");
        QTest::addColumn<QString>("permissions");

        const QString all(40, QLatin1Char('1'));
        // For refused rows the columns after "accepted" aren't compared, since the test returns
        // before reaching them. Versions 0 and 4 lie just outside the accepted 1 to 3.
        QTest::newRow("version 0") << QByteArray("0\nA\n1\n1\n\n0\n") << false << "" << 0u << false << 0u << all;
        QTest::newRow("version 4") << QByteArray("4\nA\n1\n1\n\n0\n") << false << "" << 0u << false << 0u << all;
        QTest::newRow("empty version") << QByteArray("\nA\n1\n1\n\n0\n") << false << "" << 0u << false << 0u << all;
        // Without permission lines all 40 permissions stay granted. The active line "2" counts as
        // true, as does any permission line with that value.
        QTest::newRow("ends after line 6, version 1")
            << QByteArray("1\nShort\n99\n2\nhi\n5\n") << true << "Short" << 99u << true << 5u << all;
        // The four lines belong to permissions 0 to 3: "0" takes the permission away, "2" grants
        // it, the empty line leaves it granted, and "x", which is no number, takes it away.
        QString mixed = all;
        mixed[0] = QLatin1Char('0');
        mixed[3] = QLatin1Char('0');
        QTest::newRow("permission lines 0, 2, empty, x")
            << QByteArray("3\nP\n1\n0\n\n0\n0\n2\n\nx\n") << true << "P" << 1u << false << 0u << mixed;
        // Text that is no number gives 0, or inactive for the flag. 70000 is above 65535 and also
        // gives 0; it isn't wrapped round to 4464.
        QTest::newRow("unparsable numbers")
            << QByteArray("2\nN\nabc\nyes\n\n70000\n") << true << "N" << 0u << false << 0u << all;
        // The name has 21 letters and is cut to 16, A to P. The carriage returns must not end up
        // in the name or spoil the numbers.
        QTest::newRow("long name cut, CR LF")
            << QByteArray("3\r\nABCDEFGHIJKLMNOPQRSTU\r\n5\r\n1\r\nc\r\n1\r\n") << true << "ABCDEFGHIJKLMNOP" << 5u
            << true << 1u << all;
        QTest::newRow("8-bit name") << QByteArray("3\nJos\xe9\n5\n1\n\n0\n") << true << QStringLiteral("Jos\u00e9")
                                    << 5u << true << 0u << all;
    }

    void readingProfileFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        QFETCH(uint, hash);
        QFETCH(bool, active);
        QFETCH(uint, scene);
        QFETCH(QString, permissions);

        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        // Written after the manager has started, because a start removes files that aren't among
        // the ten profiles.
        const QString path = GetUserProfilesFolder() + QStringLiteral("probe.prof");
        QVERIFY(vxfilestest::WriteAll(path, content));
        vxtest::cReportCapture reports;
        cUserProfile profile;
        QCOMPARE(manager.ReadUserProfile(path, profile), accepted);
        // The version report must appear exactly when the file is refused: an accepted file with
        // odd lines gives no such error.
        QCOMPARE(reports.HasError(QStringLiteral("Bad version number")), !accepted);
        if (!accepted)
            return;
        QCOMPARE(QString::fromLatin1(profile.GetName()), name);
        QCOMPARE(profile.GetPasswordHash(), ULONG(hash));
        QCOMPARE(profile.IsActive(), active);
        QCOMPARE(uint(profile.GetLoginScene()), scene);
        for (int i = 0; i < cUserProfile::kNumberOfPermissions; ++i)
            QCOMPARE(profile.HasPermission(static_cast<eUserPermissions>(i)), permissions.at(i) == QLatin1Char('1'));
    }

    void invalidIdsAndReset()
    {
        vxtest::cTestRuntime runtime;
        cUserProfileManager manager;
        vxtest::cReportCapture reports;
        cUserProfile profile;
        profile.SetName("Ten");
        // Valid ids are 0 to 9, so 10 is the first one outside. Setting it is reported and stores
        // nothing, and asking for it gives a default profile.
        manager.SetUserProfile(profile, 10);
        QVERIFY(reports.HasError(QStringLiteral("Invalid User ID 10")));
        QVERIFY(manager.GetUserProfile(10) == cUserProfile());

        // Method 0x100A is no profile: the base class reports it.
        runtime.Post(ProfileMessage(profile, manager.GetHandle(), MethodOf(cParameterIndex(10)), 0));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method: 100A")));

        // The reset deletes the administrator's file and is announced as an event, not an error;
        // the profile in memory still answers with the name "Admin" afterwards.
        manager.ResetAdminProfile();
        QVERIFY(!QFileInfo::exists(cUserProfileManager::GetUserProfileFileName(0)));
        QVERIFY(reports.Events().join(QLatin1Char('\n')).contains(QStringLiteral("Admin User Profile reset")));
        QCOMPARE(QString::fromLatin1(manager.GetUserProfile(0).GetName()), QStringLiteral("Admin"));
    }
};

VX_TEST_CLASS(tst_UserProfileManager)

} // namespace tst_userprofilemanager

#include "tst_userprofilemanager.moc"
