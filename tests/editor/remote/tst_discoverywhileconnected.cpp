// The whole editor program in this process, connected to the unit program: its unit finders keep
// asking once a second, so the found list follows units that come and go while it is connected (a
// second console, here a socket of the test that answers the "Dravo Find" finder, is found, then
// switched off and dropped on the fifth tick after its last answer), and the connected unit, which
// goes on answering, stays listed.
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "net/discovery/multiunitfinder.h"
#include "net/discovery/unitfinder.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QTest>
#include <QUdpSocket>

namespace tst_discoverywhileconnected {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// Far more than the five ticks of one second a unit is kept after its last answer.
constexpr qint64 kDropLimitMs = 20000;

class tst_DiscoveryWhileConnected : public QObject
{
    Q_OBJECT

private slots:
    void aUnitSwitchedOffWhileConnectedIsDropped();
};

void tst_DiscoveryWhileConnected::aUnitSwitchedOffWhileConnectedIsDropped()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    const QString findText = QString::fromLatin1(cRemoteConnectionDialog::kFindText);
    const QString spareName = QStringLiteral("Spare Unit");
    QUdpSocket spare;
    QVERIFY(spare.bind(QHostAddress::LocalHost, 0));
    auto listed = [&](const QString& name) {
        const cMultiUnitFinder* finder = cKivApplication::ExistingInstance()->GetMultiUnitFinder();
        const QList<sUnit> units = finder->GetFoundUnitsByFindText(findText);
        return std::any_of(units.begin(), units.end(), [&](const sUnit& found) { return found.mUnitName == name; });
    };
    QElapsedTimer silent;
    bool dropped = false;
    bool unitListed = false;
    bool connected = false;
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: // connected: the second console answers (unasked, as any datagram counts as an answer)
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            for (const cUnitFinder* finder : cKivApplication::ExistingInstance()->GetMultiUnitFinder()->GetUnitFinders())
                if (finder->GetFindText() == findText)
                    spare.writeDatagram(spareName.toLatin1() + '\0', QHostAddress::LocalHost, finder->GetLocalPort());
            if (!listed(spareName))
                return;
            silent.start();
            phase = 4;
            return;
        case 4: // switched off: it answers no more
            if (!listed(spareName))
                dropped = true;
            else if (silent.elapsed() < kDropLimitMs)
                return;
            unitListed = listed(QStringLiteral("Dravo Unit")); // the unit program's default name
            connected = tManager::ExistingInstance()->GetState() == tManager::CONNECTED_STATE;
            phase = 5;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY2(dropped, "the switched-off unit was still listed");
    QVERIFY(unitListed);
    QVERIFY(connected);
}

VX_TEST_CLASS(tst_DiscoveryWhileConnected)

} // namespace tst_discoverywhileconnected

#include "tst_discoverywhileconnected.moc"
