// The unit's editor connection manager: held and answered requests, registered editor connections
// and what their closing tells the channel mapper, the login a registration makes, and messages
// too short to read.
#include "net/core/connectionrights.h"
#include "net/records/userprofile.h"
#include "net/session/editorconnectionmanager.h"
#include "net/transport/networkconnection.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QTest>
#include <cstring>
#include <memory>

namespace tst_editorconnectionmanager {

using vxtest::cRecordingProbe;
using vxtest::MakeMessage;

// An editor's requester: notes in a shared list which requester got which answer, in order.
class cRequesterProbe : public cNetObject
{
public:
    cRequesterProbe(const char* name, QStringList& answers)
        : cNetObject(name, 0, false, false)
        , mAnswers(answers)
    {
    }
    ~cRequesterProbe() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_REPLY_OK || message.GetMethod() == M_REPLY_FAIL)
            mAnswers << QStringLiteral("%1:%2").arg(QLatin1String(GetObjectName())).arg(message.GetMethod());
        else
            cNetObject::EntrypointMessage(message);
    }

private:
    QStringList& mAnswers;
};

std::vector<UBYTE> NamePayload(const char* name)
{
    std::vector<UBYTE> payload(name, name + std::strlen(name));
    payload.push_back(0);
    return payload;
}

// The unit: the channel mapper that the manager links with (parameter 76), then the manager.
struct sUnit
{
    sUnit(vxtest::cTestRuntime& runtime)
        : mRuntime(runtime)
        , mChannelMapper("Channel Mapper", 77)
        , mManager(std::make_unique<cEditorConnectionManager>())
    {
        mRuntime.Drain();
        mChannelMapper.Clear();
    }

    void Send(UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0, UWORD connectionId = 0)
    {
        mRuntime.Post(MakeMessage(mManager->GetHandle(), method, payload, source, connectionId));
        mRuntime.Drain();
    }

    // The pool announces a closed connection (on its thread in the product); the manager hears
    // it through its queued slot.
    void CloseConnection(UWORD connectionId)
    {
        emit cNetworkConnection::Instance()->ConnectionDisconnected(connectionId, "127.0.0.1", false,
                                                                     QAbstractSocket::RemoteHostClosedError);
        QCoreApplication::sendPostedEvents(mManager.get(), QEvent::MetaCall);
        mRuntime.Drain();
    }

    vxtest::cTestRuntime& mRuntime;
    cRecordingProbe mChannelMapper;
    std::unique_ptr<cEditorConnectionManager> mManager;
};

class tst_EditorConnectionManager : public QObject
{
    Q_OBJECT

private slots:
    void linksParameterOneWithTheChannelMapper()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        const auto* toManager = unit.mChannelMapper.InformList(cParameterIndex(76));
        QVERIFY(toManager);
        QCOMPARE(toManager->size(), std::size_t(1));
        QCOMPARE(toManager->front().mHandle, unit.mManager->GetHandle());
        QCOMPARE(toManager->front().mMethod, UWORD(0x1001));
        const auto* toMapper = unit.mManager->InformList(cParameterIndex(1));
        QVERIFY(toMapper);
        QCOMPARE(toMapper->size(), std::size_t(1));
        QCOMPARE(toMapper->front().mHandle, unit.mChannelMapper.GetHandle());
        QCOMPARE(toMapper->front().mMethod, UWORD(0x104C));
        // No present value travelled at link time.
        QCOMPARE(unit.mChannelMapper.Count(0x104C), 0);
    }

    void heldRequestsAreAnsweredNewestFirst()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        QStringList answers;
        cRequesterProbe first("Requester A", answers);
        cRequesterProbe second("Requester B", answers);
        cRecordingProbe holdWatcher("Hold Watcher");
        runtime.Subscribe(*unit.mManager, 0x1000, holdWatcher, 0x1000);

        unit.Send(0x1000, { 1 });
        QVERIFY(unit.mManager->IsHoldingRequests());
        QCOMPARE(holdWatcher.Count(0x1000), 1);
        unit.Send(0x100, NamePayload("Editor One"), first.GetHandle());
        unit.Send(0x100, NamePayload("Editor Two"), second.GetHandle());
        QVERIFY(answers.isEmpty());
        QCOMPARE(unit.mManager->GetPendingRequests().size(), std::size_t(2));
        QCOMPARE(unit.mManager->GetPendingRequests()[0].mEditorName, std::string("Editor One"));
        QCOMPARE(unit.mManager->GetPendingRequests()[1].mHandle, second.GetHandle());
        QCOMPARE(unit.mManager->GetPendingRequests()[1].mConnectionId, UWORD(0));

        unit.Send(0x1000, { 0 });
        QCOMPARE(answers, (QStringList { QStringLiteral("Requester B:2"), QStringLiteral("Requester A:2") }));
        QVERIFY(unit.mManager->GetPendingRequests().empty());
        QCOMPARE(holdWatcher.Count(0x1000), 2);

        // Not held: a request is answered at once, and only once.
        unit.Send(0x100, NamePayload("Editor Three"), first.GetHandle());
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers.last(), QStringLiteral("Requester A:2"));
        unit.Send(0x1000, { 0 });
        QCOMPARE(answers.size(), 3);
        // The hold flag is a value: a write that leaves it as it was tells nobody.
        QCOMPARE(holdWatcher.Count(0x1000), 2);
    }

    // Held requests of a closed connection are forgotten (its id may soon belong to another
    // peer); the held list is bounded, per connection: one peer's flood of requests leaves room
    // for another editor's, which is answered with the rest.
    void heldRequestsStayBoundedAndFollowTheirConnection()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        vxtest::cReportCapture reports;
        unit.Send(0x1000, { 1 });
        unit.Send(0x100, NamePayload("Editor"), 40, 3);
        unit.Send(0x100, NamePayload("Editor again"), 40, 3);
        unit.Send(0x100, NamePayload("Other"), 41, 4);
        QCOMPARE(unit.mManager->GetPendingRequests().size(), std::size_t(3));
        unit.mManager->RemoveConnection(3);
        QCOMPARE(unit.mManager->GetPendingRequests().size(), std::size_t(1));
        QCOMPARE(unit.mManager->GetPendingRequests()[0].mConnectionId, UWORD(4));

        for (UWORD handle = 100; handle < 100 + cEditorConnectionManager::kMaxHeldRequests + 5; ++handle)
            unit.Send(0x100, NamePayload("Flood"), handle, 5);
        QCOMPARE(unit.mManager->GetPendingRequests().size(),
                 1 + cEditorConnectionManager::kMaxHeldRequestsPerConnection);
        QVERIFY(reports.HasError("Too many held editor connection requests"));
        unit.Send(0x100, NamePayload("Desk"), 42, 6);
        QCOMPARE(unit.mManager->GetPendingRequests().size(),
                 2 + cEditorConnectionManager::kMaxHeldRequestsPerConnection);
        QCOMPARE(unit.mManager->GetPendingRequests().back().mEditorName, std::string("Desk"));
        // From every id the pool hands out, the list holds them all.
        for (UWORD connection = 1; connection <= 20; ++connection)
            for (UWORD handle = 200; handle < 200 + cEditorConnectionManager::kMaxHeldRequestsPerConnection; ++handle)
                unit.Send(0x100, NamePayload("Many"), handle, connection);
        QCOMPARE(unit.mManager->GetPendingRequests().size(),
                 20 * cEditorConnectionManager::kMaxHeldRequestsPerConnection);
    }

    void closingARegisteredEditorConnectionTellsTheChannelMapperOnce()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        unit.Send(0x101, {}, 0, 4);
        unit.Send(0x101, {}, 0, 4);
        unit.Send(0x101, {}, 0, 6);
        QCOMPARE(unit.mManager->GetEditorConnectionIds(), (std::vector<UWORD> { 4, 6 }));

        unit.CloseConnection(5); // never registered
        QCOMPARE(unit.mChannelMapper.Count(0x104C), 0);

        unit.CloseConnection(4);
        QCOMPARE(unit.mChannelMapper.Count(0x104C), 1);
        const cVXNetMessage informed = unit.mChannelMapper.ReceivedWithMethod(0x104C).front();
        QCOMPARE(informed.GetLength(), UWORD(1));
        QCOMPARE(informed.GetUBYTE(0), UBYTE(0));
        QCOMPARE(unit.mManager->GetEditorConnectionIds(), (std::vector<UWORD> { 6 }));

        unit.CloseConnection(4); // already gone
        QCOMPARE(unit.mChannelMapper.Count(0x104C), 1);

        // A notice: the next closing is told too, with the same byte.
        unit.CloseConnection(6);
        QCOMPARE(unit.mChannelMapper.Count(0x104C), 2);
        QCOMPARE(unit.mChannelMapper.ReceivedWithMethod(0x104C).back().GetUBYTE(0), UBYTE(0));
        QVERIFY(unit.mManager->GetEditorConnectionIds().empty());
    }

    void registeringLogsTheConnectionInAsTheAdministrator()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(8, false);
        rights.ConnectionOpened(9, false);
        // A request alone (without the registration that follows the login) is no login.
        unit.Send(0x100, NamePayload("Desk"), 0, 9);
        QCOMPARE(rights.KindOf(9), cConnectionRights::eKind::NONE);
        unit.Send(0x101, {}, 0, 8);
        QCOMPARE(rights.KindOf(8), cConnectionRights::eKind::LOGGED_IN);
        for (eUserPermissions permission : { PERMISSION_LIBRARY_MANAGER, PERMISSION_CONFIGURATION,
                                             PERMISSION_SCENE_STORE, PERMISSION_SHOW_MANAGER })
            QVERIFY(rights.Allows(8, permission));
        QVERIFY(rights.Allows(8, cConnectionRights::kAdministratorOnly));
        QVERIFY(!rights.Allows(9, PERMISSION_CONFIGURATION));
    }

    void requestRemembersNameAndAsker()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        QStringList answers;
        cRequesterProbe requester("Requester", answers);
        unit.Send(0x1000, { 1 });
        // A name without its zero byte ends at the payload end.
        unit.Send(0x100, { 'D', 'e', 's', 'k' }, requester.GetHandle());
        unit.Send(0x100, NamePayload(""), requester.GetHandle());
        const auto& pending = unit.mManager->GetPendingRequests();
        QCOMPARE(pending.size(), std::size_t(2));
        QCOMPARE(pending[0].mEditorName, std::string("Desk"));
        QCOMPARE(pending[0].mHandle, requester.GetHandle());
        // The local connection has no host name.
        QCOMPARE(pending[0].mHostName, std::string());
        QCOMPARE(pending[1].mEditorName, std::string());
    }

    void shortMessagesAreDroppedWithAReport()
    {
        vxtest::cTestRuntime runtime;
        sUnit unit(runtime);
        vxtest::cReportCapture capture;
        QStringList answers;
        cRequesterProbe requester("Requester", answers);
        cRecordingProbe holdWatcher("Hold Watcher");
        runtime.Subscribe(*unit.mManager, 0x1000, holdWatcher, 0x1000);
        unit.Send(0x1000, { 1 });
        holdWatcher.Clear();

        unit.Send(0x100, {}, requester.GetHandle());
        QVERIFY(unit.mManager->GetPendingRequests().empty());
        QVERIFY(capture.HasError(QStringLiteral("Editor connection request without a name dropped")));

        unit.Send(0x1000, {});
        QVERIFY(unit.mManager->IsHoldingRequests());
        QCOMPARE(holdWatcher.Count(0x1000), 0);
        QVERIFY(capture.HasError(QStringLiteral("hold flag without a value dropped")));
        QVERIFY(answers.isEmpty());

        // Parameter 1 is the manager's own: a value arriving there changes nothing.
        unit.Send(0x1001, { 1 }, 0, 6);
        QCOMPARE(capture.Errors().size(), 2);
        QVERIFY(unit.mManager->GetEditorConnectionIds().empty());
    }
};

VX_TEST_CLASS(tst_EditorConnectionManager)

} // namespace tst_editorconnectionmanager

#include "tst_editorconnectionmanager.moc"
