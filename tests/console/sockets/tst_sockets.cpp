// Sockets and the socket manager: the lists, names, preamps, polarity and scene-safe parameters,
// the Aviom ports (monitor port and the multi-out card), and patching with and without the
// patchbay permission.
#include "console/channels/channelmanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/managers/uioptioncardmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/routingtestdoubles.h"
#include "console/sockets/socketmanager.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_sockets {

using Manager = cAudioSendRecievePointManager;

// The socket manager with the managers it reaches, on a test runtime.
struct sSocketFixture
{
    sSocketFixture()
    {
        // The discovered configuration has to be in place before the two managers below are built,
        // and both are then built on the same mPoints, which is how a patch made through a socket
        // can be traced to a channel.
        vxtest::SetDiscoveredConfiguration(mRuntime, vxtest::MakeMixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_LR, 0, 0),
                                           {});
        mChannels = std::make_unique<cChannelManager>(&mPoints, &mNames);
        mSockets = std::make_unique<cSocketManager>(sSocketServices { &mPoints, &mUsers, &mOptionCards });
        mRuntime.Drain();
    }
    ~sSocketFixture()
    {
        // Both managers hold pointers into the fixture's other members, so they go first, in
        // reverse order of creation, and only then is the shared discovery instance dropped. Left
        // to the implicit member destruction they would outlive that instance, since members are
        // destroyed after this body has run.
        mSockets.reset();
        mChannels.reset();
        cDiscovery::DestroyInstance();
    }

    // Scans every socket and returns the first whose direction, point type and zero-based number
    // all match, or nullptr. The fixture keeps ownership, so the pointer is good only while the
    // fixture lives.
    cSocket* Find(bool input, int pointType, int number) const
    {
        for (cSocket* socket : mSockets->mSockets) {
            // An input is identified by the point it feeds from and an output by the point it
            // feeds to, because the opposite side is just a placeholder. Source and target types
            // are separate enums, so both become int; the IsInput test below stops a source type
            // from matching a target type of equal value.
            const int type = input ? int(socket->GetSourceType()) : int(socket->GetTargetType());
            if (socket->IsInput() == input && type == pointType && socket->GetNumber() == number)
                return socket;
        }
        return nullptr;
    }
    // Logs in user 1 (without the output and FX patchbay permission) or user 2 (with it).
    void LogIn(bool patchbay)
    {
        // Each permission state has its own user id, so switching state means logging in as
        // somebody else and not altering the current user's profile. The profile is stored again
        // on each call, which lets a test go back and forth between the two.
        const UWORD id = patchbay ? 2 : 1;
        cUserProfile profile;
        // This must equal the hash handed to LoginUser below.
        profile.SetPasswordHash(0x1234);
        profile.SetActive(true);
        profile.SetPermission(patchbay, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
        mUsers.SetUserProfile(id, profile);
        QVERIFY(mUsers.LoginUser(id, 0x1234, nullptr));
        // Confirms that the permission is really in effect, since the task counts expected in
        // patching() depend on it.
        QCOMPARE(mUsers.CurrentUserHasPermission(PERMISSION_OUTPUT_AND_FX_PATCHBAY), patchbay);
    }

    // Members are initialised in this order and destroyed in reverse. The runtime comes first so
    // that it outlives everything else, and the names and type names precede mPoints, whose
    // initialiser takes their addresses.
    vxtest::cTestRuntime mRuntime;
    routingtest::cFakeChannelTypeNames mTypeNames;
    cUINameColourManager mNames;
    Manager mPoints { Manager::kObjectName, &mNames, &mTypeNames };
    cUIUserProfileManager mUsers { "" };
    cUIOptionCardManager mOptionCards { "" };
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketManager> mSockets;
};

// Qt Test runs each private slot as a test, except sockets_data(), which it pairs by name with
// sockets() to supply the rows. Each test, and each row, builds its own fixture, so no patch,
// login or option card carries over.
class tst_Sockets : public QObject
{
    Q_OBJECT

private slots:
    void lists()
    {
        sSocketFixture fixture;
        const cSocketManager& sockets = *fixture.mSockets;
        // The total is 124 inputs plus 140 outputs; the outputs are 34 + 40 + 64 + 2 from the
        // sizes below.
        QCOMPARE(sockets.mSockets.size(), 264);
        const QList<int> sizes {
            int(sockets.mInputSockets.size()),          int(sockets.mRemoteInputSockets.size()),
            int(sockets.mRemoteExpanderInputSockets.size()), int(sockets.mLocalExpanderInputSockets.size()),
            int(sockets.mLocalInputSockets.size()),     int(sockets.mMonitorInputSockets.size()),
            int(sockets.mIOPortInputSockets.size()),    int(sockets.mUSBInputSockets.size()),
            int(sockets.mOutputSockets.size()),         int(sockets.mRemoteOutputSockets.size()),
            int(sockets.mRemoteExpanderOutputSockets.size()), int(sockets.mLocalExpanderOutputSockets.size()),
            int(sockets.mLocalOutputSockets.size()),    int(sockets.mMonitorOutputSockets.size()),
            int(sockets.mIOPortOutputSockets.size()),   int(sockets.mUSBOutputSockets.size()),
        };
        // Eight input sizes, then eight output sizes. The first of each half equals the sum of the
        // four after it: 24 + 16 + 8 + 8 = 56 and 12 + 8 + 4 + 10 = 34. Monitor, I/O port and USB
        // sockets are outside that sum, so adding a socket to one of the four also changes the
        // combined figure.
        QCOMPARE(sizes, (QList<int> { 56, 24, 16, 8, 8, 2, 64, 2, 34, 12, 8, 4, 10, 40, 64, 2 }));
        QCOMPARE(sockets.GetSockets(SOCKET_LOCATION_USB, false), sockets.mUSBOutputSockets);
        // A location value without a list gives an empty result.
        QVERIFY(sockets.GetSockets(eSocketLocation(7), true).isEmpty());
        int inputs = 0;
        for (const cSocket* socket : sockets.mSockets)
            inputs += socket->IsInput();
        QCOMPARE(inputs, 124);
    }

    void sockets_data()
    {
        // This column decides how pointType is read: as a source type when true, as a target type
        // when false. That is why pointType is a plain int.
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("pointType");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("preamp");
        QTest::addColumn<bool>("digitalPair");
        // Zero means that the socket has no such parameter, and for this column sockets() then
        // expects an error report too.
        QTest::addColumn<int>("sceneSafe");
        QTest::addColumn<int>("polarity");
        // Names count from one within their location, while point numbers are zero-based: local
        // input 0 is "Local Input 41". Its scene-safe parameter, 0x1556, directly follows that of
        // remote input 47, 0x1555.
        QTest::newRow("local input 0") << true << int(SOURCE_LOCAL_INPUTS) << 0 << "Local Input 41" << "Local"
                                       << QByteArray("Surface Analogue Input, Number 01") << false << 0x1556 << 0;
        // A local input without a preamp, so the preamp name is empty and the scene-safe parameter
        // zero.
        QTest::newRow("local phono input") << true << int(SOURCE_LOCAL_INPUTS) << 4 << "Local Input 45" << "Local"
                                           << QByteArray() << false << 0 << 0;
        QTest::newRow("remote input 0") << true << int(SOURCE_REMOTE_INPUTS) << 0 << "Quorl Input 1" << "Quorl"
                                        << QByteArray("Remote Quorl Analogue Input, Number 01") << false << 0x1526 << 0;
        // The remote scene-safe parameter is 0x1526 plus the point number: 0x1526 + 40 = 0x154E.
        // The preamp number is the point number plus one, even for expander inputs, whose visible
        // names count differently.
        QTest::newRow("remote input 40") << true << int(SOURCE_REMOTE_INPUTS) << 40 << "Quorl Exp Input 9"
                                         << "Quorl Exp" << QByteArray("Remote Quorl Analogue Input, Number 41") << false
                                         << 0x154E << 0;
        QTest::newRow("remote input 47") << true << int(SOURCE_REMOTE_INPUTS) << 47 << "Quorl Exp Input 16"
                                         << "Quorl Exp" << QByteArray("Remote Quorl Analogue Input, Number 48") << false
                                         << 0x1555 << 0;
        // The local expander inputs start at 32, between two runs of Quorl Exp inputs. That is why
        // input 40 above is "Quorl Exp Input 9".
        QTest::newRow("local expander input") << true << int(SOURCE_REMOTE_INPUTS) << 32 << "Local Exp Input 1"
                                              << "Local Exp" << QByteArray("Remote Quorl Analogue Input, Number 33")
                                              << false << 0x1546 << 0;
        QTest::newRow("USB play") << true << int(SOURCE_LOCAL_INPUTS) << 46 << "USB Play 1" << "USB" << QByteArray()
                                  << true << 0 << 0;
        QTest::newRow("monitor input") << true << int(SOURCE_REMOTE_INPUTS) << 63 << "Mon Input 2" << "Mon"
                                       << QByteArray() << false << 0 << 0;
        QTest::newRow("I/O port input") << true << int(SOURCE_IO_PORT_INPUTS) << 0 << "I/O Port Input 1" << "I/O Port"
                                        << QByteArray() << false << 0 << 0;
        // Local outputs have polarity parameter 0x1000 plus the point number, so output 9 gives
        // 0x1009. Outputs 9 and 4 differ in being part of a digital pair or not.
        QTest::newRow("local output 9") << false << int(TARGET_LOCAL_OUTPUTS) << 9 << "Local Output 30" << "Local"
                                        << QByteArray() << true << 0 << 0x1009;
        QTest::newRow("local output 4") << false << int(TARGET_LOCAL_OUTPUTS) << 4 << "Local Output 25" << "Local"
                                        << QByteArray() << false << 0 << 0x1004;
        // USB outputs share the local output numbering but have no polarity parameter.
        QTest::newRow("USB record") << false << int(TARGET_LOCAL_OUTPUTS) << 23 << "USB Rec 2" << "USB" << QByteArray()
                                    << true << 0 << 0;
        // Remote outputs continue from 0x1018: 0x1018 + 63 = 0x1057. I/O port outputs carry on at
        // 0x1058, so their number 63 gives 0x1097.
        QTest::newRow("remote output 63") << false << int(TARGET_REMOTE_OUTPUTS) << 63 << "Local Exp Output 4"
                                          << "Local Exp" << QByteArray() << false << 0 << 0x1057;
        QTest::newRow("monitor output") << false << int(TARGET_REMOTE_OUTPUTS) << 20 << "Mon Output 1" << "Mon"
                                        << QByteArray() << false << 0 << 0x102C;
        QTest::newRow("I/O port output 63") << false << int(TARGET_IO_PORT_OUTPUTS) << 63 << "I/O Port Output 64"
                                            << "I/O Port" << QByteArray() << false << 0 << 0x1097;
    }
    void sockets()
    {
        QFETCH(bool, input);
        QFETCH(int, pointType);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QByteArray, preamp);
        QFETCH(bool, digitalPair);
        QFETCH(int, sceneSafe);
        QFETCH(int, polarity);
        sSocketFixture fixture;
        vxtest::cReportCapture capture;
        const cSocket* socket = fixture.Find(input, pointType, number);
        QVERIFY(socket);
        QCOMPARE(socket->GetName(), name);
        QCOMPARE(socket->GetLocationName(), location);
        QCOMPARE(QByteArray(socket->GetPreampObjectName()), preamp);
        // A preamp is expected exactly where a preamp name is, so the table needs no column of its
        // own for it.
        QCOMPARE(socket->HasPreamp(), !preamp.isEmpty());
        QCOMPARE(socket->IsDigitalPair(), digitalPair);
        QCOMPARE(int(socket->GetSceneSafeParam()), sceneSafe);
        QCOMPARE(int(socket->GetPolarityParam()), polarity);
        // The GetSceneSafeParam call above made the report. Inputs and outputs are refused with
        // different messages.
        if (sceneSafe == 0)
            QVERIFY(capture.HasError(input ? "Can't GetSceneSafeParam for unhandled socket location"
                                           : "Can't GetSceneSafeParam for output socket"));
        // The socket's point takes its name; the other direction is the placeholder.
        if (input) {
            QCOMPARE(socket->GetSendPoint()->GetParentBasedName(), name);
            QCOMPARE(socket->GetRecievePoint(), fixture.mPoints.GetNoTargetPoint());
        } else {
            QCOMPARE(socket->GetRecievePoint()->GetParentBasedName(), name);
            QCOMPARE(socket->GetSendPoint(), fixture.mPoints.GetNoSourcePoint());
        }
    }

    // The monitor port's outputs carry sixteen Aviom channels a parameter, one bit a pair; I/O
    // port outputs 41 to 56 are Aviom ports only while the multi-out card is fitted.
    void aviomPorts()
    {
        sSocketFixture fixture;
        vxtest::cReportCapture capture;
        // Monitor outputs start at remote output 20, so 37 is port 17, counted from zero. That is
        // pair 17 / 2 = 8; eight pairs fit one mask, so it falls in the second parameter, 0x1001,
        // at bit 0.
        const cSocket* port17 = fixture.Find(false, TARGET_REMOTE_OUTPUTS, 37);
        QCOMPARE(QByteArray(port17->GetAviomSourceName()), QByteArray("Quorl Master Node"));
        QCOMPARE(port17->GetAviomRelativeParam(), UWORD(0x1001));
        QCOMPARE(port17->GetAviomPairMask(), UBYTE(1));
        // Port 39 is pair 19: 19 / 8 = 2 gives parameter 0x1002, and the remainder 3 gives bit 3,
        // mask 0x08.
        const cSocket* port39 = fixture.Find(false, TARGET_REMOTE_OUTPUTS, 59);
        QCOMPARE(port39->GetAviomRelativeParam(), UWORD(0x1002));
        QCOMPARE(port39->GetAviomPairMask(), UBYTE(0x08));

        // The card's ports are point numbers 40 to 55, the sockets named 41 to 56. Number 55 is
        // the card's port 15, pair 7, hence mask 0x80; 56 is just past the end.
        const cSocket* card40 = fixture.Find(false, TARGET_IO_PORT_OUTPUTS, 40);
        fixture.mOptionCards.SetOptionCardID(6);
        QVERIFY(card40->IsAviomOptionCardPort());
        QCOMPARE(QByteArray(card40->GetAviomSourceName()), QByteArray("Mini Multi-Out Set-up Option Card"));
        QCOMPARE(card40->GetAviomRelativeParam(), UWORD(0x1000));
        QCOMPARE(card40->GetAviomPairMask(), UBYTE(1));
        QCOMPARE(fixture.Find(false, TARGET_IO_PORT_OUTPUTS, 55)->GetAviomPairMask(), UBYTE(0x80));
        QVERIFY(!fixture.Find(false, TARGET_IO_PORT_OUTPUTS, 56)->IsAviomOptionCardPort());
        QVERIFY(!fixture.Find(true, SOURCE_IO_PORT_INPUTS, 40)->IsAviomOptionCardPort());
        // Checked before the card changes, because the calls after it are meant to report errors
        // into this same capture.
        QVERIFY(capture.Errors().isEmpty());

        // The socket object stays the same; its Aviom role follows the card ID at the time of each
        // call. With another card fitted, the getters return empty or zero and report an error.
        fixture.mOptionCards.SetOptionCardID(11);
        QVERIFY(!card40->IsAviomOptionCardPort());
        QCOMPARE(QByteArray(card40->GetAviomSourceName()), QByteArray());
        QCOMPARE(card40->GetAviomRelativeParam(), UWORD(0));
        QCOMPARE(card40->GetAviomPairMask(), UBYTE(0));
        QVERIFY(capture.HasError("Invalid socket for GetAviomSourceName"));
        QVERIFY(capture.HasError("Invalid socket for GetAviomRelativeParam"));
    }

    // An input socket patched to a channel input and an input insert return: unpatched by a user
    // without the patchbay permission, the insert return stays; with it, everything goes. An
    // output socket is patched by its assign task and names the channel that feeds it.
    void patching()
    {
        sSocketFixture fixture;
        Manager& points = fixture.mPoints;
        cSocket* socket = fixture.Find(true, SOURCE_REMOTE_INPUTS, 5);
        // The spy has to exist before the patch is made, or it would miss the signal.
        QSignalSpy changed(socket, &cSocket::SocketAudioChanged);
        // CreatePatchTasks only describes the change; nothing is patched until ActionTasks runs
        // the list.
        QList<Manager::sASRPMTask> tasks = socket->CreatePatchTasks(points.GetRecievePoint(TARGET_CHANNEL_INPUTS, 3));
        QCOMPARE(tasks.size(), 1);
        points.ActionTasks(tasks);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!socket->IsPatchedToSeveralTargets());
        QCOMPARE(socket->GetPatchedChannel(), fixture.mChannels->GetChannel(STRIP_INPUT, 3));
        // These two go straight through the point manager, target first and source second. The
        // socket now feeds three targets.
        points.Assign(TARGET_INPUT_INSERT_RETURNS, 8, SOURCE_REMOTE_INPUTS, 5);
        points.Assign(TARGET_FX_RETURN_INPUTS, 2, SOURCE_REMOTE_INPUTS, 5);
        QVERIFY(socket->IsPatchedToSeveralTargets());

        fixture.LogIn(false);
        tasks = socket->CreatePatchTasks(points.GetNoTargetPoint());
        // One task for each target this user may clear: channel input 3 and FX return input 2.
        // Insert return 8 gets none.
        QCOMPARE(tasks.size(), 2);
        points.ActionTasks(tasks);
        QCOMPARE(points.GetRecievePoint(TARGET_CHANNEL_INPUTS, 3)->GetSendPoint(), points.GetNoSourcePoint());
        QCOMPARE(points.GetRecievePoint(TARGET_FX_RETURN_INPUTS, 2)->GetSendPoint(), points.GetNoSourcePoint());
        QCOMPARE(points.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 8)->GetSendPoint(), socket->GetSendPoint());
        // The reported channel is worked out from the remaining patch: with channel input 3 gone,
        // insert return 8 leads to input strip 8.
        QCOMPARE(socket->GetPatchedChannel(), fixture.mChannels->GetChannel(STRIP_INPUT, 8));
        QVERIFY(!socket->IsPatchedToSeveralTargets());

        fixture.LogIn(true);
        tasks = socket->CreatePatchTasks(points.GetNoTargetPoint());
        // With the permission, a single task unassigns the source as a whole, in place of one task
        // per target.
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks[0].mKind, Manager::ASRPM_TASK_UNASSIGN_SOURCE);
        points.ActionTasks(tasks);
        QCOMPARE(points.GetRecievePoint(TARGET_INPUT_INSERT_RETURNS, 8)->GetSendPoint(), points.GetNoSourcePoint());
        // Nothing left to unpatch: no task for the placeholder target.
        fixture.LogIn(false);
        QVERIFY(socket->CreatePatchTasks(points.GetNoTargetPoint()).isEmpty());

        cSocket* output = fixture.Find(false, TARGET_LOCAL_OUTPUTS, 2);
        // An output works the other way round: a send point is assigned to the socket's own
        // receive point, which takes one source, so there is a single task and not a list.
        points.RunTask(output->CreateAssignTask(points.GetSendPoint(SOURCE_MONO_AUX_OUTPUTS, 1)));
        QCOMPARE(output->GetRecievePoint()->GetSendPoint(), points.GetSendPoint(SOURCE_MONO_AUX_OUTPUTS, 1));
        QCOMPARE(output->GetPatchedChannel(), fixture.mChannels->GetChannel(STRIP_MONO_AUX, 1));
        // This replaces the aux source without unassigning it first. A utility output belongs to
        // no channel strip, so the patched channel becomes null and the earlier aux channel isn't
        // kept.
        points.RunTask(output->CreateAssignTask(points.GetSendPoint(SOURCE_UTILITY_OUTPUTS, 9)));
        QVERIFY(!output->GetPatchedChannel());
    }
};

VX_TEST_CLASS(tst_Sockets)
} // namespace tst_sockets
#include "tst_sockets.moc"
