// Channel ganging written in the editor while connected to the unit program: the gang crosses
// once, and where the members' mixer settings already match the leader's, neither side tells the
// other anything of its input mixer (a gang copies the leader's values to its members and used to
// tell every member's parameter, changed or not).
#include "editor/remote/linkkindrows.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/wiretraffic.h"
#include "editor/unit/unitprocess.h"
#include "net/core/systembuilder.h"
#include "net/core/wiretally.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>

namespace tst_quietgang {

using namespace vxremotetest;
using namespace vxlinkkinds;
using namespace vxwiretraffic;

class tst_QuietGang : public QObject
{
    Q_OBJECT

private slots:
    void aGangOfMatchingInputsTellsNoMixerValue_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave") << false;
        QTest::newRow("master") << true;
    }

    void aGangOfMatchingInputsTellsNoMixerValue()
    {
        QFETCH(bool, master);
        // Inputs 1 and 3 ganged with every attribute; both sides start with fresh inputs.
        const sLinkRow gang = LinkRows().front();
        QCOMPARE(QByteArray(gang.mObject), QByteArray("Channel Ganging"));
        // The editor's own data (its battery-backed state among them) fresh for each row: the row
        // before would otherwise leave the gang in place, and the write would change nothing.
        vxtest::cTemporaryDataTree data;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));
        unit.Command("watch " + UnitName(gang.mObject) + ' ' + QByteArray::number(gang.mMethod, 16));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        QElapsedTimer clock;
        cLinksSettled linksSettled;
        QList<sTraffic> traffic;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected, every link made: both sides count
                if (!linksSettled())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                phase = 4;
                return;
            case 4:
                if (unit.LinesWith(QStringLiteral("TRAFFIC STARTED")).isEmpty())
                    return;
                SetInEditor(gang.mObject, gang.mMethod, QByteArray::fromHex(Hex(gang.mFromEditor)));
                clock.start();
                phase = 5;
                return;
            case 5: // arrived and settled
                if (clock.elapsed() < 1500 || GetSystemBuilder()->IsBusy() || !UnitPrinted(unit, "VALUE", gang))
                    return;
                unit.Command("traffic");
                phase = 6;
                return;
            case 6:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                vxwiretally::Stop();
                traffic = EditorTraffic() + UnitTraffic(unit);
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);

        quint64 gangThere = 0;
        quint64 gangBack = 0;
        QStringList mixerFrames;
        for (const sTraffic& row : traffic) {
            qInfo().noquote() << Describe(row);
            if (row.mUDP)
                continue;
            if (row.mObject == QLatin1String(gang.mObject) && row.mMethod == gang.mMethod)
                (row.mSide == QLatin1String("editor") ? gangThere : gangBack) += row.mFrames;
            if (row.mObject == QLatin1String("Input Mixer"))
                mixerFrames << Describe(row);
        }
        QCOMPARE(gangThere, quint64(1));
        QCOMPARE(gangBack, quint64(0));
        QVERIFY2(mixerFrames.isEmpty(), qPrintable(mixerFrames.join(QLatin1Char('\n'))));
    }
};

VX_TEST_CLASS(tst_QuietGang)

} // namespace tst_quietgang

#include "tst_quietgang.moc"
