// The console's own data against a greeted peer on its object port (a raw client that greets, as
// any host on the network could), on the headless unit: without a login the peer's library clear
// and addition at location 1, mixer configuration, scene store, request to read the scene list
// again, the scene bar's current scene and end of a recall, choice of the current user (at the
// user profile manager and at the surface), the surface's copy of a user profile, the unit name
// and the show's copies of model settings are each refused with one report that names its
// connection, and Library.dat, the configuration, the scenes, the current scene, the current user
// the UI user profile manager tells, the surface's user and the unit name (its file and the name
// discovery answers) stay as they were. Once a peer
// has logged in (registered its connection as an editor does after its login) the same messages
// change them; a peer beside it that never logged in stays refused. A scene change the peer sends
// through "Patch Intermediate", which passes it on to "Patch Manager", is judged as the peer's own,
// and makes no record of a scene the unit does not hold; the registration as an editor is logged
// once, as a warning with the peer's address.
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/patchmanager.h"
#include "net/core/vxnetmessage.h"
#include "net/records/userprofile.h"
#include "support/mixerconfigurations.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <memory>

namespace tst_peerrights {

using vxremotetest::cGreetedPeer;
using vxremotetest::LibraryKey;
using vxremotetest::LibraryPayload;
using vxunittest::cUnitProcess;

constexpr int kWaitMs = 10000;
constexpr UWORD kLibraryClear = 0x1000;
constexpr UWORD kLibraryAdded = 0x1002;
constexpr UWORD kSetMixerConfiguration = 0x102;
constexpr UWORD kStoredScene = 7;
constexpr UWORD kIntermediateCrossfadeTime = 0x100C; // scene, time
constexpr UWORD kIntermediateCurrentScene = 0x1001;
constexpr UWORD kIntermediateRecallComplete = 0x1002;
constexpr UWORD kCurrentUser = 0x1000;
const QString kSurfaceUser = QStringLiteral("CURRENT Kiv Surface User Identification 0x1000 ");
// The current user the unit's UI user profile manager tells (its pages, and the surface, follow it).
const QString kUIUser = QStringLiteral("VALUE UI User Profile Manager 0x1000 ");
// Where a scene's crossfade time (big-endian) is in its file.
constexpr int kCrossfadeOffset = 315;
const QString kNoLogin = QStringLiteral("refused: neither the unit's link nor logged in");
const QString kRegistered = QStringLiteral("(127.0.0.1) registered as an editor");
constexpr UWORD kUnitName = 0x1002;
constexpr UWORD kShownName = 0x1001;
constexpr UWORD kPreviousUser = 0x1001;
constexpr UWORD kMeteringRows = 0x1000;
constexpr UWORD kSurfaceProfile0 = 0x1002;
const QByteArray kStartName("Dravo Unit");

// An active profile with the empty password, as its message carries it.
QByteArray BlankAdminProfile()
{
    cUserProfile profile;
    profile.SetName("Peer");
    profile.SetActive(true);
    cVXNetMessage message;
    profile.ToMessage(message);
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

QByteArray MixerConfigurationPayload(const sMixerConfigurationSettings& configuration)
{
    cVXNetMessage message(sMixerConfigurationSettings::kMessageSize);
    configuration.PackMessage(message, 0);
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)),
                      sMixerConfigurationSettings::kMessageSize)
           + char(0);
}

class tst_PeerRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mData.isValid());
        // The Admin profile has a password: nobody is logged in at the start.
        QVERIFY(mUnit.Start({ "--data-dir", mData.path(), "--mixer-config", "2,1,4,2,4,2,2,1,1", "--admin-password",
                              "secret" }));
        // The user's own library, stored on the unit's own pages.
        mUnit.Command("set Library_Manager 1002 " + LibraryPayload(LibraryKey("VoxWarm", 1), { "\x01\x02" }).toHex());
        QVERIFY(WaitForLibraryFile([](const QByteArray& text) { return text.contains("VoxWarm"); }));
        mUnit.Command("get Torv_Box_Identification 1003");
        QVERIFY(mUnit.WaitForLine(QStringLiteral("CURRENT Torv Box Identification 0x1003 "), kWaitMs));
        mConfigurationAtStart = ConfigurationLine();
        // The links are made in order: once the surface's user is printed, the watch of the UI user
        // profile manager's current user is made too.
        mUnit.Command("watch UI_User_Profile_Manager 1000");
        mUnit.Command("get Kiv_Surface_User_Identification 1000");
        QVERIFY(mUnit.WaitForLine(kSurfaceUser, kWaitMs));
        mUserAtStart = mUnit.LinesWith(kSurfaceUser).last();
        QVERIFY2(mUserAtStart.contains(QStringLiteral(" ffff ")), qPrintable(mUserAtStart));
        // A scene the user stored on the unit, for the changes through the intermediate.
        mUnit.Command("store-scene 1");
        QVERIFY(vxtest::WaitUntil([&] { return Scenes().split(',').contains(QStringLiteral("1")); }, kWaitMs));
        mScenesAtStart = Scenes();
        mCurrentSceneAtStart = mUnit.CurrentScene();
        QVERIFY(mCurrentSceneAtStart != 1 && mCurrentSceneAtStart != kStoredScene);
        QVERIFY(!mScenesAtStart.split(',').contains(QString::number(kStoredScene)));
        mShownNameAtStart = CurrentValue("KT_Surface_Discovery_Object 1001");
        QVERIFY(mShownNameAtStart.startsWith(QString::fromLatin1(kStartName.toHex())));
        mMeteringLayoutAtStart = DataFile(QStringLiteral("Custom1.dat"));
        mMeteringRowsAtStart = CurrentValue("Custom_Metering_Manager_Name_0 1000");
        QVERIFY(!mMeteringRowsAtStart.isEmpty());
        mStranger = std::make_unique<cGreetedPeer>(mUnit.Port());
    }
    void cleanupTestCase()
    {
        mStranger.reset();
        mUnit.Command("quit");
    }

    void peerWithoutALoginChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("library clear at location 1") << QByteArray("Library Manager") << int(kLibraryClear)
                                                     << QByteArray(1, char(1));
        QTest::newRow("library added at location 1")
            << QByteArray("Library Manager") << int(kLibraryAdded) << LibraryPayload(LibraryKey("Peer Gate", 1), { "\x01\x02" });
        QTest::newRow("mixer configuration")
            << QByteArray("Torv Box Identification") << int(kSetMixerConfiguration)
            << MixerConfigurationPayload(vxtest::MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1));
        QTest::newRow("scene store") << QByteArray("Patch Manager") << int(cPatchManager::M_PATCH_STORE)
                                     << vxremotetest::Word(kStoredScene);
        // Each makes every holder of the scene list read its 1,500 fields again.
        QTest::newRow("scene list read again") << QByteArray("Patch Manager") << int(cPatchManager::M_PATCH_SEND_ALLOCATION)
                                               << QByteArray();
        // Passed on to the scene bar's intermediate, it would end the recall it waits for.
        QTest::newRow("recall finished") << QByteArray("Patch Manager") << int(cPatchManager::P_RECALL_FINISHED)
                                         << QByteArray();
        // The scene bar's current scene, and the end of a recall.
        QTest::newRow("current scene") << QByteArray("Patch Intermediate") << int(kIntermediateCurrentScene)
                                       << vxremotetest::Word(kStoredScene);
        QTest::newRow("recall complete") << QByteArray("Patch Intermediate") << int(kIntermediateRecallComplete)
                                         << QByteArray();
        // User 0 needs no password here: the peer would choose the administrator.
        QTest::newRow("current user") << QByteArray("UI User Profile Manager") << int(kCurrentUser)
                                      << vxremotetest::Word(0);
        QTest::newRow("surface login") << QByteArray("Kiv Surface User Identification") << int(kCurrentUser)
                                       << vxremotetest::Word(0);
        QTest::newRow("unit name") << QByteArray("Torv Box Identification") << int(kUnitName)
                                   << QByteArray("Peer Name").leftJustified(16, '\0');
        QTest::newRow("unit name shown") << QByteArray("KT Surface Discovery Object") << int(kShownName)
                                         << QByteArray("Peer Name").leftJustified(17, '\0');
        // The surface's copy of the Admin profile, active without a password: it decides what
        // the surface's user may do and who logs in there without one.
        QTest::newRow("surface profile") << QByteArray("Kiv Surface User Identification") << int(kSurfaceProfile0)
                                         << BlankAdminProfile();
        QTest::newRow("previous user") << QByteArray("UI User Profile Manager") << int(kPreviousUser)
                                       << vxremotetest::Word(3);
        // The show's copies of the PAFL set-up, the preamp options and the talkback set-up: what
        // the next show stored would hold.
        QTest::newRow("show's PAFL input AFL") << QByteArray("PAFL Settings Archiver Restorer") << 0x1003
                                               << QByteArray(1, char(1));
        QTest::newRow("show's preamp option") << QByteArray("PreAmp Option Archiver Restorer") << 0x1002
                                              << QByteArray(1, char(1));
        QTest::newRow("show's talkback attenuator") << QByteArray("Talkback Archiver Restorer") << 0x1002
                                                    << vxremotetest::Word(0x1234);
        // One row of one strip (type 0, number 3).
        QTest::newRow("custom metering layout")
            << QByteArray("Custom Metering Manager Name 0") << int(kMeteringRows)
            << vxremotetest::Word(1) + vxremotetest::Word(1) + vxremotetest::Word(0) + char(3);
    }

    void peerWithoutALoginChangesNothing()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        const UWORD handle = mStranger->Find(object);
        QVERIFY(handle != 0);
        const QByteArray libraryBefore = LibraryFile();
        const QString naming = QStringLiteral("%1: message 0x%2 from connection ")
                                   .arg(QString::fromLatin1(object), QString::number(method, 16).toUpper().rightJustified(4, '0'));
        const int reports = mUnit.CountLines(kNoLogin);
        const int userChanges = mUnit.CountLines(kUIUser);

        mStranger->Send(handle, UWORD(method), payload);
        QVERIFY(mUnit.WaitForLine(kNoLogin, kWaitMs, reports + 1));
        if (method == cPatchManager::M_PATCH_STORE)
            QCOMPARE(mStranger->WaitForAnswerFrom(handle), UWORD(M_REPLY_FAIL));
        // What came after the refusal has been handled too: the unit answers the next find.
        QVERIFY(mStranger->Find("Editor Connection Manager") != 0);
        // Nothing chose another current user (the UI user profile manager told no change).
        QCOMPARE(mUnit.CountLines(kUIUser), userChanges);

        const QStringList refused = mUnit.LinesWith(kNoLogin).mid(reports);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().contains(naming), qPrintable(refused.first()));
        QVERIFY2(refused.first().contains(QStringLiteral("(127.0.0.1)")), qPrintable(refused.first()));
        QCOMPARE(LibraryFile(), libraryBefore);
        QVERIFY(LibraryFile().contains("VoxWarm"));
        QCOMPARE(ConfigurationLine(), mConfigurationAtStart);
        QVERIFY(!mUnit.HasLine(QStringLiteral("New Mixer Configuration: MG = 2, SG = 0")));
        QCOMPARE(Scenes(), mScenesAtStart);
        QCOMPARE(mUnit.LinesWith(kSurfaceUser).last(), mUserAtStart);
        QCOMPARE(mUnit.CurrentScene(), mCurrentSceneAtStart);
        QCOMPARE(UnitNameFile(), kStartName);
        QCOMPARE(DiscoveredName(), kStartName);
        QCOMPARE(CurrentValue("KT_Surface_Discovery_Object 1001"), mShownNameAtStart);
        QCOMPARE(DataFile(QStringLiteral("Custom1.dat")), mMeteringLayoutAtStart);
        QCOMPARE(CurrentValue("Custom_Metering_Manager_Name_0 1000"), mMeteringRowsAtStart);
    }

    // A change another object would pass on is the peer's still: the crossfade time of scene 1
    // written to "Patch Intermediate", which hands a change to "Patch Manager", is refused where it
    // is written, so neither the scene nor the copy the scene pages show changes.
    void peerWithoutALoginChangesNoSceneThroughTheIntermediate()
    {
        const QByteArray before = SceneFile(1);
        QVERIFY(before.size() > kCrossfadeOffset + 1);
        const UWORD intermediate = mStranger->Find("Patch Intermediate");
        QVERIFY(intermediate != 0);
        const QString refusal = QStringLiteral("Patch Intermediate: message 0x100C from connection ");
        const int reports = mUnit.CountLines(kNoLogin);

        mStranger->Send(intermediate, kIntermediateCrossfadeTime, vxremotetest::Word(1) + vxremotetest::Word(20));
        QVERIFY(mUnit.WaitForLine(kNoLogin, kWaitMs, reports + 1));
        QVERIFY(mStranger->Find("Editor Connection Manager") != 0);
        const QStringList refused = mUnit.LinesWith(kNoLogin).mid(reports);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().contains(refusal), qPrintable(refused.first()));
        QVERIFY2(refused.first().contains(QStringLiteral("(127.0.0.1)")), qPrintable(refused.first()));
        QCOMPARE(SceneFile(1), before);

        // The unit's own change through the same object is taken.
        mUnit.Command("set Patch_Intermediate 100c 00010009");
        QVERIFY(vxtest::WaitUntil([&] { return CrossfadeTime(1) == 9; }, kWaitMs));
        QCOMPARE(mUnit.CountLines(kNoLogin), reports + 1);
    }

    void loggedInPeerChangesThem()
    {
        cGreetedPeer editor(mUnit.Port());
        const QString registered = QStringLiteral("Warning: connection ");
        const int warnings = mUnit.CountLines(registered);
        const UWORD editors = RegisterAsEditor(editor);
        QVERIFY(editors != 0);
        // The registration is logged once, with the peer's address; registering again adds nothing.
        QCOMPARE(mUnit.CountLines(registered), warnings + 1);
        QVERIFY2(mUnit.LinesWith(registered).last().contains(kRegistered), qPrintable(mUnit.LinesWith(registered).last()));
        editor.Send(editors, 0x101, {});
        QVERIFY(editor.Find("Patch Intermediate") != 0);
        QCOMPARE(mUnit.CountLines(registered), warnings + 1);
        const UWORD libraries = editor.Find("Library Manager");
        const UWORD box = editor.Find("Torv Box Identification");
        const UWORD scenes = editor.Find("Patch Manager");
        QVERIFY(libraries != 0 && box != 0 && scenes != 0);
        const int refusals = mUnit.CountLines(QStringLiteral(" refused: "));

        editor.Send(libraries, kLibraryClear, QByteArray(1, char(1)));
        editor.Send(libraries, kLibraryAdded, LibraryPayload(LibraryKey("Peer Gate", 1), { "\x01\x02" }));
        QVERIFY(WaitForLibraryFile(
            [](const QByteArray& text) { return text.contains("Peer Gate") && !text.contains("VoxWarm"); }));

        editor.Send(box, kSetMixerConfiguration,
                    MixerConfigurationPayload(vxtest::MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)));
        QVERIFY(mUnit.WaitForLine(QStringLiteral("New Mixer Configuration: MG = 2, SG = 0, MFx = 4, SFx = 0"), kWaitMs));
        QVERIFY(vxtest::WaitUntil([&] { return ConfigurationLine() != mConfigurationAtStart; }, kWaitMs));

        editor.Send(scenes, cPatchManager::M_PATCH_STORE, vxremotetest::Word(kStoredScene));
        QCOMPARE(editor.WaitForAnswerFrom(scenes, 30000), UWORD(M_REPLY_OK));
        QVERIFY(Scenes().split(',').contains(QString::number(kStoredScene)));
        // A change passed on by the intermediate carries the login too.
        editor.Send(editor.Find("Patch Intermediate"), kIntermediateCrossfadeTime,
                    vxremotetest::Word(1) + vxremotetest::Word(20));
        QVERIFY(vxtest::WaitUntil([&] { return CrossfadeTime(1) == 20; }, kWaitMs));
        // The scene list read again, and a scene named current on the unit's scene bar, as an
        // editor's transfer does at a master connect.
        editor.Send(scenes, cPatchManager::M_PATCH_SEND_ALLOCATION, {});
        editor.Send(editor.Find("Patch Intermediate"), kIntermediateCurrentScene, vxremotetest::Word(1));
        QVERIFY(vxtest::WaitUntil([&] { return mUnit.CurrentScene() == 1; }, kWaitMs));
        // The current user too: the surface's user identification follows.
        editor.Send(editor.Find("UI User Profile Manager"), kCurrentUser, vxremotetest::Word(0));
        QVERIFY(mUnit.WaitForLine(kUIUser + QStringLiteral("0000 "), kWaitMs));
        QVERIFY(vxtest::WaitUntil([&] { return mUnit.LinesWith(kSurfaceUser).last().contains(" 0000 "); }, kWaitMs));
        // The custom metering layout.
        editor.Send(editor.Find("Custom Metering Manager Name 0"), kMeteringRows,
                    vxremotetest::Word(1) + vxremotetest::Word(1) + vxremotetest::Word(0) + char(5));
        QVERIFY(vxtest::WaitUntil(
            [&] { return CurrentValue("Custom_Metering_Manager_Name_0 1000").startsWith(QStringLiteral("00010001000005 ")); },
            kWaitMs));
        // And the unit's name, which its file keeps and discovery answers.
        editor.Send(box, kUnitName, QByteArray("Editor Name").leftJustified(16, '\0'));
        QVERIFY(vxtest::WaitUntil([&] { return UnitNameFile() == "Editor Name"; }, kWaitMs));
        // The discovery answerer takes the new name on its own thread.
        QVERIFY(vxtest::WaitUntil([&] { return DiscoveredName() == "Editor Name"; }, kWaitMs));
        QCOMPARE(mUnit.CountLines(QStringLiteral(" refused: ")), refusals);

        // The login is the editor's connection's alone: the peer beside it is still refused.
        const int reports = mUnit.CountLines(kNoLogin);
        mStranger->Send(mStranger->Find("Library Manager"), kLibraryClear, QByteArray(1, char(1)));
        QVERIFY(mUnit.WaitForLine(kNoLogin, kWaitMs, reports + 1));
        QVERIFY(LibraryFile().contains("Peer Gate"));
    }

    // A peer's edit of a scene the unit does not hold makes no scene of it, also when the scene
    // bar's intermediate passes it on to "Patch Manager" (the intermediate is then the sender, the
    // peer the writer): with or without a login, no name-only record is written. The unit's own
    // edit through the same object still makes the scene's record.
    void aPeersEditPassedOnMakesNoScene()
    {
        constexpr int kNotHeld = 12;
        QVERIFY(!Scenes().split(',').contains(QString::number(kNotHeld)));
        cGreetedPeer editor(mUnit.Port());
        QVERIFY(RegisterAsEditor(editor) != 0);
        const int reports = mUnit.CountLines(kNoLogin);
        // Each its own time: the intermediate passes on only a time that changes its copy.
        UWORD time = 20;
        for (cGreetedPeer* peer : { mStranger.get(), &editor }) {
            const UWORD intermediate = peer->Find("Patch Intermediate");
            QVERIFY(intermediate != 0);
            peer->Send(intermediate, kIntermediateCrossfadeTime,
                       vxremotetest::Word(kNotHeld) + vxremotetest::Word(time++));
            // Two answers in turn: the intermediate's message to the patch manager, posted while
            // the edit was delivered, has been delivered before the second.
            QVERIFY(peer->Find("Patch Manager") != 0);
            QVERIFY(peer->Find("Patch Manager") != 0);
        }
        // The peer without a login is refused as before; the login's edit is taken as nothing.
        QCOMPARE(mUnit.CountLines(kNoLogin), reports + 1);
        QVERIFY(SceneFile(kNotHeld).isEmpty());
        QVERIFY(!Scenes().split(',').contains(QString::number(kNotHeld)));

        mUnit.Command("set Patch_Intermediate 100c 000c0009");
        QVERIFY(vxtest::WaitUntil([&] { return CrossfadeTime(kNotHeld) == 9; }, kWaitMs));
    }

private:
    // Registers the peer's connection as an editor's after its login, and waits until the unit has
    // logged it: the handle of the editor connection manager, 0 when that failed.
    UWORD RegisterAsEditor(cGreetedPeer& peer)
    {
        const UWORD editors = peer.Find("Editor Connection Manager");
        if (editors == 0)
            return 0;
        const int registrations = mUnit.CountLines(kRegistered);
        peer.Send(editors, 0x101, {});
        return mUnit.WaitForLine(kRegistered, kWaitMs, registrations + 1) ? editors : 0;
    }

    // A file of that name in the unit's data folder, empty when there is none.
    QByteArray DataFile(const QString& name) const
    {
        QDirIterator files(mData.path(), { name }, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return {};
        QFile file(files.next());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The unit's own library file (location 1).
    QByteArray LibraryFile() const { return DataFile(QStringLiteral("Library.dat")); }
    QByteArray UnitNameFile() const { return DataFile(QStringLiteral("UnitName.dat")); }
    // The name the unit answers a find with (without its zero byte); empty when it does not answer.
    QByteArray DiscoveredName() const
    {
        QUdpSocket finder;
        if (!finder.bind(QHostAddress::LocalHost, 0))
            return {};
        finder.writeDatagram(QByteArray("Dravo Find"), QHostAddress::LocalHost, mUnit.DiscoveryPort());
        if (!vxtest::WaitUntil([&] { return finder.hasPendingDatagrams(); }, kWaitMs))
            return {};
        QByteArray answer = finder.receiveDatagram().data();
        return answer.left(answer.indexOf('\0'));
    }
    bool WaitForLibraryFile(const std::function<bool(const QByteArray&)>& holds) const
    {
        return vxtest::WaitUntil([&] { return holds(LibraryFile()); }, kWaitMs);
    }
    // The last value of the mixer configuration parameter the unit printed.
    QString ConfigurationLine() const
    {
        const QStringList lines = mUnit.LinesWith(QStringLiteral("CURRENT Torv Box Identification 0x1003 "));
        return lines.isEmpty() ? QString() : lines.last().section(' ', 0, -2);
    }
    // The stored file of scene `patch` ("Patch<n>.dat" in the unit's data folder).
    QByteArray SceneFile(int patch) const { return DataFile(QStringLiteral("Patch%1.dat").arg(patch)); }
    int CrossfadeTime(int patch) const
    {
        const QByteArray file = SceneFile(patch);
        if (file.size() <= kCrossfadeOffset + 1)
            return -1;
        return static_cast<UBYTE>(file.at(kCrossfadeOffset)) << 8 | static_cast<UBYTE>(file.at(kCrossfadeOffset + 1));
    }
    // The value the unit's object holds ("<object> <method>" as the unit's get command takes them),
    // as hex bytes; empty when it does not answer.
    QString CurrentValue(const QByteArray& objectAndMethod)
    {
        const QStringList words = QString::fromLatin1(objectAndMethod).split(' ');
        const QString line = QStringLiteral("CURRENT %1 0x%2 ").arg(QString(words.at(0)).replace('_', ' '), words.at(1));
        const int before = mUnit.CountLines(line);
        mUnit.Command("get " + objectAndMethod);
        if (!mUnit.WaitForLine(line, kWaitMs, before + 1))
            return {};
        return mUnit.LinesWith(line).last().mid(line.size());
    }
    QString Scenes()
    {
        const int before = mUnit.CountLines(QStringLiteral("SCENES"));
        mUnit.Command("scenes");
        if (!mUnit.WaitForLine(QStringLiteral("SCENES"), kWaitMs, before + 1))
            return QStringLiteral("no answer");
        return mUnit.LinesWith(QStringLiteral("SCENES")).last().mid(7);
    }

    QTemporaryDir mData;
    cUnitProcess mUnit;
    std::unique_ptr<cGreetedPeer> mStranger;
    QString mConfigurationAtStart;
    int mCurrentSceneAtStart = -1;
    QString mUserAtStart;
    QString mScenesAtStart;
    QString mShownNameAtStart;
    QByteArray mMeteringLayoutAtStart;
    QString mMeteringRowsAtStart;
};

VX_TEST_CLASS(tst_PeerRights)

} // namespace tst_peerrights

#include "tst_peerrights.moc"
