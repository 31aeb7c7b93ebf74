// The connection step that readies the side whose settings are about to be replaced: its "Surface
// Soft Controls" gets parameter 0 (method 0x1000) as one byte 0, once, and the other side gets
// nothing. Connecting as slave that is the editor's own object, as master the unit's (the editor in
// this process, the unit as the headless unit program on loopback, which prints what its object is
// told).
#include "editor/remote/remoteendtoend.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace tst_softcontrolsreset {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

class tst_SoftControlsReset : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
        GetRestartRecord().Reset();
    }
    void cleanup() { GetRestartRecord().Reset(); }

    void theReplacedSidesSoftControlsAreReset_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave: the editor's own") << false;
        QTest::newRow("master: the unit's") << true;
    }
    void theReplacedSidesSoftControlsAreReset()
    {
        QFETCH(bool, master);
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({}));
        cEditorSide editor(unit.Port());
        editor.Connect(master);
        QVERIFY2(editor.WaitForState(tManager::CONNECTED_STATE), qPrintable(unit.Lines().join(QLatin1Char('\n'))));

        // The unit prints "VALUE Surface Soft Controls 0x1000 <payload in hex> <connection id>".
        const QRegularExpression reset(QStringLiteral("^VALUE Surface Soft Controls 0x1000 00 \\d+$"));
        if (master) {
            QVERIFY(unit.WaitForLine(QStringLiteral("VALUE Surface Soft Controls"), 5000));
            QVERIFY(editor.WaitForManagerQueue());
            const QStringList told = unit.LinesWith(QStringLiteral("VALUE Surface Soft Controls"));
            QCOMPARE(told.size(), 1);
            QVERIFY2(reset.match(told.first()).hasMatch(), qPrintable(told.first()));
            QCOMPARE(int(editor.SoftControls().Received().size()), 0);
            // Taken as it came: a longer payload would be cut with a report.
            QCOMPARE(unit.Errors().filter(QStringLiteral("Surface Soft Controls")), QStringList());
        } else {
            QTRY_COMPARE(editor.SoftControls().Count(0x1000), 1);
            QCOMPARE(int(editor.SoftControls().Received().size()), 1);
            QCOMPARE(vxtest::PayloadOf(editor.SoftControls().Received().front()), std::vector<UBYTE> { 0 });
            QVERIFY(editor.WaitForManagerQueue());
            QCOMPARE(unit.LinesWith(QStringLiteral("VALUE Surface Soft Controls")).size(), 0);
        }
    }
};

VX_TEST_CLASS(tst_SoftControlsReset)

} // namespace tst_softcontrolsreset

#include "tst_softcontrolsreset.moc"
