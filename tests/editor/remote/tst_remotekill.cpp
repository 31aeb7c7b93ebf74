// A unit that dies (kill -9) while connected: the editor shows "Lost communication to unit" and is
// idle again at once, and the link manager hears that the connection closed.
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotelosstesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_remotekill {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

class tst_RemoteKill : public QObject
{
    Q_OBJECT

private slots:
    void killedUnitIsLostAtOnce();
};

void tst_RemoteKill::killedUnitIsLostAtOnce()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    cCountingLinkKind* links = nullptr;
    editor.Manager().SetParameterLinkManager(MakeCountingLinkManager(links));

    editor.Connect(false);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    QCOMPARE(links->mCreated.load(), 1);
    QCOMPARE(links->GetPathPrefix(), std::string("127.0.0.1/"));
    QCOMPARE(links->mClosed.load(), 0);
    editor.mStates.clear();

    unit.Kill();
    QVERIFY(editor.WaitForState(tManager::IDLE_STATE, 10000));
    QCOMPARE(editor.mStates, QList<tManager::eState>({ tManager::DISCONNECTING_STATE, tManager::IDLE_STATE }));
    QTRY_COMPARE(editor.Watcher().Texts(), QStringList({ "Lost communication to unit" }));
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Disconnected" }));
    QCOMPARE(editor.mErrors, QList<tManager::eError>({ tManager::HOST_DISCONNECTED_ERROR }));
    QCOMPARE(links->mClosed.load(), 1);
    QVERIFY(editor.Manager().GetHostAddress().empty());
    QCOMPARE(editor.Pool().GetConnectionIdForHost(cEditorSide::kUnitAddress), kNoConnection);
    // Nothing follows: no new attempt, no further box.
    editor.Spin(300);
    QCOMPARE(editor.mStates.size(), 2);
    QCOMPARE(editor.Watcher().Seen().size(), 1);
}

VX_TEST_CLASS(tst_RemoteKill)

} // namespace tst_remotekill

#include "tst_remotekill.moc"
