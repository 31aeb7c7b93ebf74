// The headless unit as an editor meets it: found by discovery, its objects found over a TCP
// connection on loopback, its identification texts, the Admin profile and the mixer configuration
// it reports, an editor's requests (logged 0x101, then 0x100 with the editor's name) with the
// answers of a willing, a refusing and a managerless unit, a closed editor connection reaching
// its channel mapper, and the meters of a console at silence.
#include "editor/links/remoteparameterlinkmanager.h"
#include "editor/unit/unitprocess.h"
#include "net/core/seekobject.h"
#include "net/core/systembuilder.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/passwordhash.h"
#include "net/records/userprofile.h"
#include "net/services/editorversion.h"
#include "net/session/editorconnectionmanager.h"
#include "net/transport/networkconnection.h"
#include "support/freeport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QHash>
#include <QMutex>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace tst_dravounit {

using vxtest::cRecordingProbe;
using vxunittest::cUnitProcess;
using vxunittest::WaitUntil;

// The editor side: router, pump and connection pool (with the heartbeat), clients connecting to
// the unit's port.
class cEditorSide
{
public:
    explicit cEditorSide(quint16 unitPort)
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        cNetworkConnection::SetTCPPort(unitPort);
        mReports = std::make_unique<vxtest::cReportCapture>();
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        mRuntime->StartPump();
        mPool = cNetworkConnection::Instance();
        mPool->CreateLostCommsControllers();
    }
    ~cEditorSide()
    {
        cNetworkConnection::DestroyInstance();
        mRuntime.reset();
        mReports.reset();
    }
    cEditorSide(const cEditorSide&) = delete;
    cEditorSide& operator=(const cEditorSide&) = delete;

    cNetworkConnection& Pool() const { return *mPool; }
    // What the editor's side reported.
    QStringList Errors() const { return mReports->Errors(); }

private:
    std::unique_ptr<vxtest::cReportCapture> mReports;
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    cNetworkConnection* mPool = nullptr;
};

// Finds an object by path and then talks to it: sends a request and keeps the answers.
class cUnitClient : public cSeekObject
{
public:
    explicit cUnitClient(const char* name = "Unit Client")
        : cSeekObject(name, 0, false, 0)
    {
    }
    ~cUnitClient() override { Unregister(); }

    // Seeks the path and waits for the answer; true when found.
    bool Find(const char* path)
    {
        const int answers = mFinds.load();
        {
            cRegistryLocker locker;
            if (Seek(path))
                return false;
        }
        return WaitUntil([&] { return mFinds.load() > answers; }, 15000) && mHandle.load() != kNoHandle;
    }

    // Sends a message to the object found last.
    void Send(UWORD method, const QByteArray& payload = {})
    {
        cVXNetMessage message(static_cast<UWORD>(payload.size()));
        for (int i = 0; i < payload.size(); ++i)
            message.SetUBYTE(static_cast<UBYTE>(payload[i]), static_cast<UWORD>(i));
        message.SetConnectionId(mConnectionId.load());
        message.SetDestination(mHandle.load());
        message.SetSource(GetHandle());
        message.SetMethod(method);
        SendNetMessage(message);
    }

    // Sends and waits for an M_REPLY_OK or M_REPLY_FAIL (0 when none came).
    UWORD Ask(UWORD method, const QByteArray& payload = {})
    {
        const int answers = mReplies.load();
        Send(method, payload);
        if (!WaitUntil([&] { return mReplies.load() > answers; }, 10000))
            return 0;
        return mLastReply.load();
    }

    // Follows a parameter of the object found last, informed under the parameter's own method.
    void Follow(UWORD method)
    {
        const UWORD handle = GetHandle();
        QByteArray request(10, '\0');
        request[2] = char(handle >> 8);
        request[3] = char(handle & 0xFF);
        for (int offset : { 4, 6 }) {
            request[offset] = char(method >> 8);
            request[offset + 1] = char(method & 0xFF);
        }
        Send(M_OBJECT_ADD_TO_INFORM_LIST, request);
    }
    // The last payload informed under each method followed.
    QHash<UWORD, QByteArray> Payloads() const
    {
        const QMutexLocker locker(&mPayloadLock);
        return mPayloads;
    }

    void FoundObject(const char*, UWORD connectionId, UWORD handle) override
    {
        mConnectionId = connectionId;
        mHandle = handle;
        ++mFinds;
    }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (IsSeekPending()) {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (message.GetMethod() >= kFirstParameterMethod) { // a parameter it follows
            mLastInformWord = message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
            {
                const QMutexLocker locker(&mPayloadLock);
                mPayloads[message.GetMethod()] =
                    QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
            }
            ++mInforms;
            return;
        }
        if (message.GetMethod() == M_REPLY_OK || message.GetMethod() == M_REPLY_FAIL) {
            char text[128] = {};
            message.GetString(0, text, sizeof text);
            mLastText = QByteArray(text);
            mLastReply = message.GetMethod();
            ++mReplies;
            return;
        }
        cSeekObject::EntrypointMessage(message);
    }

    std::atomic<UWORD> mConnectionId { kNoConnection };
    std::atomic<UWORD> mHandle { kNoHandle };
    std::atomic<int> mFinds { 0 };
    std::atomic<int> mReplies { 0 };
    std::atomic<UWORD> mLastReply { 0 };
    std::atomic<int> mInforms { 0 };
    std::atomic<UWORD> mLastInformWord { 0 };
    QByteArray mLastText; // read after mReplies changed

private:
    mutable QMutex mPayloadLock;
    QHash<UWORD, QByteArray> mPayloads;
};

QByteArray NameWithZero(const char* name)
{
    return QByteArray(name, static_cast<qsizetype>(std::strlen(name) + 1));
}

bool WaitForLinks(int count)
{
    return WaitUntil([&] { return GetSystemBuilder()->GetProcessedCount() >= count && !GetSystemBuilder()->IsBusy(); },
                     15000);
}

class tst_DravoUnit : public QObject
{
    Q_OBJECT

private slots:
    void isFoundByDiscoveryAndOverTCP()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start({ QStringLiteral("--unit-name"), QStringLiteral("Stage Left"),
                              QStringLiteral("--version-text"), QStringLiteral("V2.1 - Rev. 9"),
                              QStringLiteral("--surface-type"), QStringLiteral("Dravo140Surface") }),
                 qPrintable(unit.Lines().join('\n')));
        QVERIFY(unit.Port() != 0);
        QVERIFY(unit.DiscoveryPort() != 0);
        QVERIFY(unit.Handle(QStringLiteral("Editor Connection Manager")) != 0);

        // "Dravo Find" is answered with the unit's name and a zero byte.
        QUdpSocket finder;
        QVERIFY(finder.bind(QHostAddress::LocalHost, 0));
        finder.writeDatagram(QByteArray("Dravo Find"), QHostAddress::LocalHost, unit.DiscoveryPort());
        QVERIFY(WaitUntil([&] { return finder.hasPendingDatagrams(); }, 5000));
        QCOMPARE(finder.receiveDatagram().data(), QByteArray("Stage Left\0", 11));

        cEditorSide editor(unit.Port());
        cUnitClient client;
        QVERIFY(client.Find("127.0.0.1/Torv Box Identification"));
        QCOMPARE(client.mHandle.load(), unit.Handle(QStringLiteral("Torv Box Identification")));
        QCOMPARE(client.Ask(0x100), UWORD(M_REPLY_OK));
        QCOMPARE(client.mLastText, QByteArray("DravoStagebox V2.1 - Rev. 9"));

        QVERIFY(client.Find("127.0.0.1/Kiv Surface Identification"));
        QCOMPARE(client.Ask(0x100), UWORD(M_REPLY_OK));
        // The surface model's own identification: the console model chosen and the program's version.
        QCOMPARE(client.mLastText, QByteArray("Dravo140Surface ") + kEditorVersionAndRevisionText);

        // The console's surface model (of the 140-strip model: three banks), its UI managers and show
        // manager.
        for (const char* path :
             { "127.0.0.1/Editor Connection Manager", "127.0.0.1/User Profile Manager", "127.0.0.1/Surface Soft Controls",
               "127.0.0.1/Show Manager Net Object", "127.0.0.1/Bank Switcher Manager",
               "127.0.0.1/Channel Middle Bank Switcher", "127.0.0.1/Surface Strip, MIDI 32",
               "127.0.0.1/MIDI Strip Name Colour Manager", "127.0.0.1/Talkback Settings",
               "127.0.0.1/Custom Metering Manager Name 3", "127.0.0.1/Library Manager",
               "127.0.0.1/Patch Intermediate" })
            QVERIFY2(client.Find(path), path);
        QCOMPARE(editor.Pool().GetConnectionIdForHost("127.0.0.1"), client.mConnectionId.load());
        QCOMPARE(editor.Errors(), QStringList());
        QCOMPARE(unit.Errors(), QStringList());
    }

    // The unit's engine holds the FX mixers and managers under their names; a program change sent
    // to "FX Manager 01" by one client reaches another client that follows the program type.
    void holdsTheEffectsAndInformsAProgramChange()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        cEditorSide editor(unit.Port());
        cUnitClient client;
        for (const char* name : { "FX Return Mixer 01", "FX Return Mixer 02", "FX Return Mixer 03", "FX Return Mixer 04",
                                  "FX Send Mixer 01", "FX Send Mixer 02", "FX Send Mixer 03", "FX Send Mixer 04",
                                  "FX Manager 01", "FX Manager 08", "FX Global Tap Tempo", "FX Channels Types Name" }) {
            const QByteArray path = QByteArray("127.0.0.1/") + name;
            QVERIFY2(client.Find(path.constData()), name);
        }

        cUnitClient watcher("Unit Watcher");
        QVERIFY(watcher.Find("127.0.0.1/FX Manager 01"));
        // Follow the program type (0x1000) under method 0x1000; the unit stamps its connection id.
        const UWORD handle = watcher.GetHandle();
        watcher.Send(M_OBJECT_ADD_TO_INFORM_LIST,
                     QByteArray::fromHex("0000") + QByteArray(1, char(handle >> 8)) + QByteArray(1, char(handle & 0xFF))
                         + QByteArray::fromHex("100010000000"));
        QByteArray status(72, '\0');
        status[0] = 2;
        status[2] = char(36); // the echo
        status.replace(3, 4, "Echo");
        QVERIFY(client.Find("127.0.0.1/FX Manager 01"));
        client.Send(MethodOf(cParameterIndex(0x64)), status);
        QVERIFY(WaitUntil([&] { return watcher.mInforms.load() > 0; }, 10000));
        QCOMPARE(watcher.mLastInformWord.load(), UWORD(36));
        QCOMPARE(unit.Errors(), QStringList());
    }

    // The unit stands in for a console at silence: "Metering Sources" publishes no reduction (0) on
    // the gain-reduction points (the inputs' gates and compressors in block 0x1004, the mixes'
    // compressors first in block 0x1008, effect meters 5 to 8 of each FX unit in the band block
    // 0x100A) and the floor, 0x8001, on every level point.
    void meteringReadsAConsoleAtSilence()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        cEditorSide editor(unit.Port());
        cUnitClient meters("Unit Meters");
        QVERIFY(meters.Find("127.0.0.1/Metering Sources"));
        constexpr UWORD kBlocks = 12;
        for (UWORD block = 0; block < kBlocks; ++block)
            meters.Follow(MethodOf(cParameterIndex(block)));
        QVERIFY(WaitUntil([&] { return meters.Payloads().size() == kBlocks; }, 10000));

        const auto floor = [](int levels) { return QByteArray::fromHex("8001").repeated(levels); };
        const auto none = [](int levels) { return QByteArray(2 * levels, '\0'); };
        QByteArray band = floor(62);
        for (int fxUnit = 0; fxUnit < 8; ++fxUnit)
            band += floor(4) + none(4);
        band += floor(1);
        const QList<QByteArray> expected { floor(96), floor(96), floor(96), floor(96), none(96),          floor(88),
                                           floor(80), floor(80), none(20) + floor(36), floor(80), band, floor(96) };
        const QHash<UWORD, QByteArray> payloads = meters.Payloads();
        for (UWORD block = 0; block < kBlocks; ++block)
            QVERIFY2(payloads.value(MethodOf(cParameterIndex(block))) == expected.at(block),
                     qPrintable(QStringLiteral("block 0x%1: %2").arg(0x1000 + block, 0, 16)
                                    .arg(QString::fromLatin1(payloads.value(MethodOf(cParameterIndex(block))).toHex()))));
        QCOMPARE(unit.Errors(), QStringList());
    }

    void acceptsAnEditorAndTellsItsChannelMapperWhenItLeaves()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        // The talkback button held on, as an editor leaving would leave it.
        unit.Command("set Channel_Mapper 104c 01");
        QVERIFY(unit.WaitForLine(QStringLiteral("VALUE Channel Mapper 0x104c 01 0"), 10000));
        {
            cEditorSide editor(unit.Port());
            cUnitClient client;
            QVERIFY(client.Find("127.0.0.1/Editor Connection Manager"));
            // 0x101 has no answer; 0x100 is answered at once.
            client.Send(0x101);
            QCOMPARE(client.Ask(0x100, NameWithZero("Test Editor")), UWORD(M_REPLY_OK));
            QVERIFY(unit.WaitForLine(QStringLiteral("EVENT Editor Connection Manager: accepted"), 5000));

            const QStringList requests = unit.LinesWith(QStringLiteral("EVENT Editor Connection Manager: "));
            QCOMPARE(requests.size(), 3);
            QVERIFY(requests[0].startsWith(QStringLiteral("EVENT Editor Connection Manager: request 0x101 on connection ")));
            QVERIFY(requests[0].endsWith(QStringLiteral("(127.0.0.1)")));
            QVERIFY(requests[1].startsWith(
                QStringLiteral("EVENT Editor Connection Manager: request 0x100 from \"Test Editor\" on connection ")));
            QCOMPARE(requests[2], QStringLiteral("EVENT Editor Connection Manager: accepted \"Test Editor\""));
        }
        // The editor's side has closed its connection: the channel mapper hears 0 over its link and
        // talkback is off.
        QVERIFY(unit.WaitForLine(QStringLiteral("VALUE Channel Mapper 0x104c 00 0"), 10000));
        QCOMPARE(unit.Errors(), QStringList());
    }

    void heldRefusedAndMissingManagers_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("answer"); // 0: none, -1: no manager
        QTest::newRow("refusing") << QStringList { QStringLiteral("--refuse-editors") } << int(M_REPLY_FAIL);
        QTest::newRow("held") << QStringList { QStringLiteral("--hold-editors") } << 0;
        QTest::newRow("no manager") << QStringList { QStringLiteral("--no-editor-manager") } << -1;
    }

    void heldRefusedAndMissingManagers()
    {
        QFETCH(QStringList, options);
        QFETCH(int, answer);
        cUnitProcess unit;
        QVERIFY2(unit.Start(options), qPrintable(unit.Lines().join('\n')));
        cEditorSide editor(unit.Port());
        cUnitClient client;
        if (answer < 0) {
            // A unit without the manager: the find fails over the connection.
            QVERIFY(!client.Find("127.0.0.1/Editor Connection Manager"));
            QCOMPARE(client.mHandle.load(), kNoHandle);
            return;
        }
        QVERIFY(client.Find("127.0.0.1/Editor Connection Manager"));
        if (answer == 0) {
            client.Send(0x100, NameWithZero("Desk"));
            QVERIFY(unit.WaitForLine(QStringLiteral("EVENT Editor Connection Manager: held \"Desk\""), 5000));
            QCOMPARE(client.mReplies.load(), 0);
            // Letting requests through answers the waiting one.
            unit.Command("hold 0");
            QVERIFY(WaitUntil([&] { return client.mReplies.load() == 1; }, 10000));
            QCOMPARE(client.mLastReply.load(), UWORD(M_REPLY_OK));
        } else {
            QCOMPARE(client.Ask(0x100, NameWithZero("Desk")), UWORD(answer));
            QVERIFY(unit.WaitForLine(QStringLiteral("EVENT Editor Connection Manager: refused \"Desk\""), 5000));
        }
    }

    void reportsItsAdminProfileAndMixerConfiguration()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start({ QStringLiteral("--admin-password"), QStringLiteral("secret"),
                              QStringLiteral("--mixer-config"), QStringLiteral("2,1,4,2,6,2,1,1,2") }),
                 qPrintable(unit.Lines().join('\n')));
        // Started on a configuration of its own (its links are made by READY): the channel links
        // queued for the configuration it had before were dropped with it, none is given up.
        QCOMPARE(unit.Errors(), QStringList());
        cEditorSide editor(unit.Port());
        cRecordingProbe profiles("Profile Probe", 1);
        cRecordingProbe configurations("Configuration Probe", 1);
        AddParameterLinkingCommand("127.0.0.1/User Profile Manager", MethodOf(cParameterIndex(0)), "Profile Probe",
                                   MethodOf(cParameterIndex(0)), false, 0, 1);
        AddParameterLinkingCommand("127.0.0.1/Torv Box Identification", MethodOf(cParameterIndex(3)),
                                   "Configuration Probe", MethodOf(cParameterIndex(0)), false, 0, 1);
        QVERIFY(WaitForLinks(2));
        QVERIFY(WaitUntil([&] { return profiles.Count(kFirstParameterMethod) == 1 && configurations.Count(kFirstParameterMethod) == 1; },
                          10000));

        // The Admin profile carries the hash of the password padded to 16 characters.
        cUserProfile admin;
        QVERIFY(admin.FromMessage(profiles.ReceivedWithMethod(kFirstParameterMethod).front()));
        QCOMPARE(QByteArray(admin.GetName()), QByteArray("Admin"));
        QCOMPARE(admin.GetPasswordHash(), HashPassword(std::string_view("secret")));

        sMixerConfigurationSettings expected { 2, 1, 4, 2, 6, 2, 1, 1, 2 };
        sMixerConfigurationSettings reported;
        QCOMPARE(reported.UnpackMessage(configurations.ReceivedWithMethod(kFirstParameterMethod).front()), 9);
        QVERIFY(reported == expected);

        // A change made on the unit reaches every subscriber.
        unit.Command("mixer-config 0,1,8,0,6,3,1,1,0");
        QVERIFY(WaitUntil([&] { return configurations.Count(kFirstParameterMethod) == 2; }, 10000));
        QCOMPARE(reported.UnpackMessage(configurations.ReceivedWithMethod(kFirstParameterMethod).back()), 9);
        QVERIFY(reported == (sMixerConfigurationSettings { 0, 1, 8, 0, 6, 3, 1, 1, 0 }));
        QVERIFY(unit.WaitForLine(QStringLiteral("EVENT New Mixer Configuration: MG = 0, SG = 1"), 5000));

        unit.Command("mixer-config 1,2,3");
        QVERIFY(unit.WaitForLine(QStringLiteral("BADCOMMAND mixer-config 1,2,3"), 5000));
    }

    void recallsShowsAndClosesConnectionsOnCommand()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        cEditorSide editor(unit.Port());
        cRecordingProbe shows("Show Probe", 1);
        AddParameterLinkingCommand("127.0.0.1/Show Manager Net Object", MethodOf(cParameterIndex(0)), "Show Probe",
                                   MethodOf(cParameterIndex(0)), false, 0, 1);
        QVERIFY(WaitForLinks(1));
        QVERIFY(WaitUntil([&] { return shows.Count(kFirstParameterMethod) == 1; }, 10000));
        QCOMPARE(shows.ReceivedWithMethod(kFirstParameterMethod).back().GetUBYTE(0), UBYTE(0));

        // A recall under way, then ended.
        unit.Command("show-recall");
        QVERIFY(WaitUntil([&] { return shows.Count(kFirstParameterMethod) == 3; }, 10000));
        const std::vector<cVXNetMessage> states = shows.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(states[1].GetUBYTE(0), UBYTE(1));
        QCOMPARE(states[2].GetUBYTE(0), UBYTE(0));

        // The unit ends the connection: the editor's pool loses it.
        QVERIFY(editor.Pool().GetConnectionIdForHost("127.0.0.1") != kNoConnection);
        unit.Command("disconnect 127.0.0.1");
        QVERIFY(WaitUntil([&] { return editor.Pool().GetConnectionIdForHost("127.0.0.1") == kNoConnection; }, 10000));
        QVERIFY(unit.WaitForLine(QStringLiteral("DISCONNECTED 1 127.0.0.1"), 5000));
    }

    // The editor's link manager against the unit: every kind it makes finds its objects there,
    // and the unit's present values arrive at link time.
    void theLinkManagerTiesTheUnitsObjects()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        cEditorSide editor(unit.Port());
        cRecordingProbe repeater("Quorl Device Status Repeater", 36);
        // The editor's sides of the patch kinds; as slave the unit's objects send their values.
        cRecordingProbe mapper("Channel Mapper", 101);
        cRecordingProbe polarity("Output Socket Polarity", 152);
        cRecordingProbe generator("Signal Generator Manager", 4);
        cRecordingProbe directOutputs("Global Direct Outputs", 4);
        // The kinds whose editor objects the probes stand in for.
        std::vector<std::unique_ptr<cRemoteParameterLink>> links;
        for (eRemoteParameterLinkKind kind : { LINK_CHANNEL_MAPPER, LINK_OUTPUT_POLARITY, LINK_DIRECT_OUTPUT,
                                               LINK_SIGNAL_GEN, LINK_QUORL_DEVICE })
            links.push_back(cRemoteParameterLinkManager::CreateLinkKind(kind));
        cRemoteParameterLinkManager manager(std::move(links), nullptr);
        manager.CreateLinks("127.0.0.1/", false);
        const int listed = GetSystemBuilder()->GetListedCount();
        QVERIFY(listed > 0);
        QVERIFY(WaitForLinks(listed));
        for (UWORD method = 0x1000; method <= 0x1003; ++method) {
            QVERIFY(WaitUntil([&] { return repeater.Count(method) >= 1; }, 10000));
            QCOMPARE(repeater.ReceivedWithMethod(method).front().GetLength(), UWORD(20));
        }
        // The unit's own channel mapper answered with its tables: the 48 input channel sources,
        // input 1 from remote input 1.
        QVERIFY(WaitUntil([&] { return mapper.Count(0x1021) >= 1; }, 10000));
        const cVXNetMessage inputs = mapper.ReceivedWithMethod(0x1021).front();
        QCOMPARE(inputs.GetLength(), UWORD(96));
        QCOMPARE(int(inputs.GetUBYTE(0)), 1);
        QCOMPARE(int(inputs.GetUBYTE(1)), 0);
        QVERIFY(WaitUntil([&] { return generator.Count(0x1003) >= 1 && directOutputs.Count(0x1003) >= 1
                                       && polarity.Count(0x1097) >= 1; },
                          10000));
        QCOMPARE(editor.Errors(), QStringList());
        QCOMPARE(unit.Errors(), QStringList());
    }

    // A unit given its port listens on that port of its own address only: another address of the
    // machine may hold the same port (here a server on 127.0.0.2), and the unit starts without an
    // error line.
    void listensOnTheAddressItIsGivenOnly()
    {
        // A port below the kernel's range for outgoing connections: a port handed out for port 0
        // can be the local end of another program's connection on 127.0.0.1 at the same time.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress(QStringLiteral("127.0.0.2")), vxtest::FreeLoopbackPort()));
        cUnitProcess unit;
        QVERIFY2(unit.Start({ QStringLiteral("--port"), QString::number(other.serverPort()) }),
                 qPrintable(unit.Lines().join('\n')));
        QCOMPARE(unit.Port(), other.serverPort());
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, unit.Port());
        QVERIFY(client.waitForConnected(5000));
        QCOMPARE(unit.Errors(), QStringList());
    }

    void refusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("password over 16 characters")
            << QStringList { QStringLiteral("--admin-password"), QStringLiteral("seventeen chars!!") };
        QTest::newRow("invalid mixer configuration")
            << QStringList { QStringLiteral("--mixer-config"), QStringLiteral("9,9,9,9,9,9,9,9,9") };
        QTest::newRow("unit name over 16 characters")
            << QStringList { QStringLiteral("--unit-name"), QStringLiteral("A Very Long Unit Name") };
        QTest::newRow("unknown surface type")
            << QStringList { QStringLiteral("--surface-type"), QStringLiteral("Dravo99Surface") };
    }

    void refusesBadOptions()
    {
        QFETCH(QStringList, options);
        cUnitProcess unit;
        QVERIFY(!unit.Start(options, 10000));
        QVERIFY(WaitUntil([&] { return !unit.IsRunning(); }, 5000));
        QCOMPARE(unit.Process().exitCode(), 2);
        QVERIFY(unit.HasLine(QStringLiteral("BADOPTION")));
    }
};

VX_TEST_CLASS(tst_DravoUnit)

} // namespace tst_dravounit

#include "tst_dravounit.moc"
