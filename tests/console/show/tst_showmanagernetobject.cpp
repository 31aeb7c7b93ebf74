// "Show Manager Net Object" on the message pump: the recall state cannot be set from the network,
// a show name from the network reaches the show manager on the GUI thread (a name that could not
// be a show's is refused, and so is a name from a peer without a login), new subscribers get the
// current values, and the last show recalled is read back at start-up.
#include "console/show/showmanagernetobject.h"
#include "console/show/showtesthelpers.h"
#include "net/core/connectionrights.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

namespace tst_showmanagernetobject {

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::VersionLine;
using vxshowtest::WriteAll;

constexpr cParameterMethod kState = cShowManagerNetObject::M_SHOW_RECALL_STATE;
constexpr cParameterMethod kName = cShowManagerNetObject::M_LAST_SHOW_RECALLED;

// Qt Test calls init and cleanup around each test function and around each data row, so a name
// left behind by one row cannot satisfy the checks of the next. A function ending in _data only
// fills the table for the test of the same name.
class tst_ShowManagerNetObject : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;

    cShowManager& Manager() { return cShowFixture::Manager(); }
    // Fetched from the manager on each call instead of being kept: the start-up test destroys and
    // recreates the services midway, and a stored reference would not survive that.
    cShowManagerNetObject& NetObject() { return *Manager().GetNetObject(); }
    // Waits only for the runtime to go idle. Effects on the GUI thread may come later, so callers
    // still use WaitFor. A failing QVERIFY in here leaves this helper only; the calling test
    // carries on.
    void Post(UWORD method, const QByteArray& payload)
    {
        std::vector<UBYTE> bytes(payload.begin(), payload.end());
        mFixture->Runtime().Post(vxtest::MakeMessage(NetObject().GetHandle(), method, bytes));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
    }
    void cleanup() { mFixture.reset(); }

    void recallStateCannotBeSetByAMessage()
    {
        vxtest::cReportCapture reports;
        // The payload is 1 while the expected state is 0, so a value that was wrongly stored would
        // show in the comparison below.
        Post(kState, QByteArray(1, 1));
        QVERIFY(vxshowtest::WaitFor([&] { return reports.HasError("Show Recall State cannot be set my a message"); }));
        QCOMPARE(NetObject().GetShowRecallState(), UBYTE(0));
    }

    void nameFromTheNetworkReachesTheManagerOnTheGUIThread_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("name");
        // The length is given because the constructor would otherwise stop at the NUL: 6 letters,
        // the NUL and 4 more letters make 11 bytes. The name ends at the first NUL, so "tail" must
        // not turn up anywhere.
        QTest::newRow("terminated") << QByteArray("Remote\0tail", 11) << "Remote";
        QTest::newRow("no terminator") << QByteArray("Remote") << "Remote";
        // One NUL is a valid, empty name. A payload of no bytes at all is a different case and is
        // refused, see the "empty message" row further down.
        QTest::newRow("empty name") << QByteArray(1, '\0') << "";
    }
    void nameFromTheNetworkReachesTheManagerOnTheGUIThread()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, name);
        vxtest::cRecordingProbe& subscriber = mFixture->Subscribe(NetObject(), kName, "Name Probe");
        QStringList names;
        QThread* thread = nullptr;
        connect(&Manager(), &cShowManager::ShowRecalled, this, [&](const QString& recalled) {
            names << recalled;
            thread = QThread::currentThread();
        });
        Post(kName, payload);
        // Tests the list and not the name, since the empty name also has to be announced and adds
        // an empty string to the list.
        QVERIFY(vxshowtest::WaitFor([&] { return !names.isEmpty(); }));
        // Comparing the whole list also fails if the same name is announced twice.
        QCOMPARE(names, QStringList({ name }));
        QCOMPARE(thread, QThread::currentThread());
        QCOMPARE(ReadAll(GetLastShowRecalledFile()), VersionLine(8) + name.toLatin1() + "\n");
        // Published again to the other subscribers, with its NUL.
        QVERIFY(vxshowtest::WaitFor([&] { return subscriber.Count(kName) > 0; }));
        const cVXNetMessage published = subscriber.ReceivedWithMethod(kName).back();
        // For the "terminated" row this is 7 bytes, "Remote" and its NUL: the name is sent on, not
        // the 11 bytes that came in.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(published.GetPayloadPointer(0)), published.GetLength()),
                 name.toLatin1() + QByteArray(1, '\0'));
    }

    void badNamesFromTheNetworkAreRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("report");
        QTest::newRow("path") << QByteArray("../x") << "Show name refused";
        // The file keeps the name on one line after the version line, so a name with a line break
        // would spread over two lines.
        QTest::newRow("line break") << QByteArray("Gig\nInjected") << "Show name refused";
        QTest::newRow("empty message") << QByteArray() << "empty show name message dropped";
    }
    void badNamesFromTheNetworkAreRefused()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, report);
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;
        Post(kName, payload);
        QVERIFY(vxshowtest::WaitFor([&] { return reports.HasError(report); }));
        // The report alone does not prove that nothing follows it. Running the event loop for a
        // moment lets a late signal arrive before the count is compared with 0.
        QTest::qWait(20);
        QCOMPARE(recalled.count(), 0);
        QCOMPARE(ReadAll(GetLastShowRecalledFile()), QByteArray());
    }

    // The show the console stands on is named only by the unit's link or a login with the right:
    // a greeted peer's name is refused with a report and reaches neither the manager nor its file.
    void nameFromAPeerWithoutALoginIsRefused()
    {
        constexpr UWORD kPeer = 5;
        cConnectionRights::Instance().ConnectionOpened(kPeer, false);
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;
        // 8 letters plus the literal's own NUL, so the name is well formed and the refusal can
        // only come from who sent it.
        const QByteArray payload("Hijacked", 9);
        mFixture->Runtime().Post(vxtest::MakeMessage(NetObject().GetHandle(), kName,
                                                     std::vector<UBYTE>(payload.begin(), payload.end()), 0x44, kPeer));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(reports.CountErrors(QStringLiteral("Show Manager Net Object: message 0x1001 from connection 5")), 1);
        // Delivers what is already queued for this thread, so that the zero count below means
        // something.
        QCoreApplication::processEvents();
        QCOMPARE(recalled.count(), 0);
        QCOMPARE(ReadAll(GetLastShowRecalledFile()), QByteArray());
        QVERIFY(NetObject().GetLastShowRecalledText().isEmpty());
        // The rights object is reached through Instance() and is not part of the fixture, so the
        // connection is closed here to keep it out of later tests.
        cConnectionRights::Instance().ConnectionClosed(kPeer);
    }

    void newSubscribersGetTheCurrentValues()
    {
        vxtest::cRecordingProbe* probe = nullptr;
        {
            // The inner scope releases the locker before anything is posted or waited for.
            cRegistryLocker locker;
            probe = new vxtest::cRecordingProbe("Current Probe", 2);
        }
        // Nothing changes either value in this test, so what the probe receives is the answer to
        // the subscriptions themselves.
        mFixture->Runtime().Post(vxtest::MakeSubscription(NetObject().GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0,
                                                          probe->GetHandle(), kState, kState, 0, 1));
        mFixture->Runtime().Post(vxtest::MakeSubscription(NetObject().GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0,
                                                          probe->GetHandle(), kName, kName, 0, 1));
        QVERIFY(vxshowtest::WaitFor([&] { return probe->Count(kState) == 1 && probe->Count(kName) == 1; }));
        QCOMPARE(probe->ReceivedWithMethod(kState).front().GetLength(), UWORD(1));
        QCOMPARE(probe->ReceivedWithMethod(kState).front().GetUBYTE(0), UBYTE(0));
        // No show known yet: a single NUL.
        QCOMPARE(probe->ReceivedWithMethod(kName).front().GetLength(), UWORD(1));
        QCOMPARE(probe->ReceivedWithMethod(kName).front().GetUBYTE(0), UBYTE(0));
        cRegistryLocker locker;
        delete probe;
    }

    void linkToTheEditorConnectionManagerSendsTheState()
    {
        vxtest::cRecordingProbe* probe = nullptr;
        {
            cRegistryLocker locker;
            // The probe takes the place of the editor connection manager by carrying its name, and
            // has to exist before the link is made.
            probe = new vxtest::cRecordingProbe(cShowManager::kEditorConnectionManagerName, 1);
        }
        Manager().LinkToEditorConnectionManager();
        QVERIFY(vxshowtest::WaitFor([&] { return probe->Count(kFirstParameterMethod) == 1; }));
        QCOMPARE(probe->ReceivedWithMethod(kFirstParameterMethod).front().GetUBYTE(0), UBYTE(0));
        QVERIFY(mFixture->Save("Gig"));
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        // One message came from the link, and two more must follow by the time the recall is
        // through: 1 + 2 = 3. Recall only reports that it started, hence the wait.
        QVERIFY(vxshowtest::WaitFor([&] { return probe->Count(kFirstParameterMethod) == 3; }));
        cRegistryLocker locker;
        delete probe;
    }

    void startUpAnnouncesTheLastShowRecalled_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("version 8") << VersionLine(8) + "Gig\n" << "Gig";
        QTest::newRow("version 2") << VersionLine(2) + "Old\n" << "Old";
        // Version 8 is what the manager writes. The older 2 is still read, while 9 is ignored and
        // leaves the name empty.
        QTest::newRow("newer version") << VersionLine(9) + "New\n" << "";
        QTest::newRow("no version line") << QByteArray("Gig\n") << "";
        QTest::newRow("empty name") << VersionLine(8) + "\n" << "";
    }
    void startUpAnnouncesTheLastShowRecalled()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        // The order matters: the file is read while the services are being created, so it must be
        // in place before Create.
        vxshowtest::cTestShowServices::Destroy();
        QVERIFY(WriteAll(GetLastShowRecalledFile(), file));
        vxshowtest::cTestShowServices::Create();
        // There is no wait here, so the name must be known to both the manager and its net object
        // once Create returns.
        QCOMPARE(Manager().GetLastShowRecalled(), name);
        QCOMPARE(NetObject().GetLastShowRecalledText(), name);
    }
};

VX_TEST_CLASS(tst_ShowManagerNetObject)

} // namespace tst_showmanagernetobject

#include "tst_showmanagernetobject.moc"
