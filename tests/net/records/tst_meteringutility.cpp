// The parameter points of metering points (the table, its holes and range checks) and meter
// ballistics.
#include "net/records/meteringutility.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSet>
#include <QTest>

namespace tst_meteringutility {

class tst_MeteringUtility : public QObject
{
    Q_OBJECT

private slots:
    void paramPoints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("point");
        QTest::newRow("input type 1, first") << 1 << 0 << 0x100D;
        QTest::newRow("input type 11, last") << 11 << 47 << 0x121C;
        QTest::newRow("mix type 12") << 12 << 0 << 0x121D;
        QTest::newRow("mix type 23, last") << 23 << 19 << 0x130C;
        QTest::newRow("single type 30") << 30 << 0 << 0x1313;
        QTest::newRow("effect 31, odd") << 31 << 1 << 0x1320;
        QTest::newRow("effect 31, block 1") << 31 << 3 << 0x1334;
        QTest::newRow("effect 35, odd") << 35 << 1 << 0x1326;
        QTest::newRow("effect 40, last") << 40 << 7 << 0x136C;
        QTest::newRow("effect meters 48, last") << 48 << 7 << 0x13EC;
        QTest::newRow("band A last") << 49 << 30 << 0x138C;
        QTest::newRow("band B first") << 50 << 0 << 0x138D;
        QTest::newRow("type 51") << 51 << 0 << 0x13ED;
    }
    void paramPoints()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, point);
        vxtest::cReportCapture capture;
        QCOMPARE(int(cMeteringUtility::GetParamPoint(eMeterType(type), UBYTE(number))), point);
        QVERIFY(capture.Errors().isEmpty());
    }

    // Every valid point is distinct, lies in 0x100D-0x13ED and misses the holes the repeater uses
    // for other things.
    void pointsAreOneToOne()
    {
        QSet<int> points;
        int count = 0;
        for (int type = 1; type <= cMeteringUtility::kLastMeterType; ++type) {
            for (int n = 0; n < cMeteringUtility::GetMaximumTypeNumber(eMeterType(type)); ++n) {
                const int point = cMeteringUtility::GetParamPoint(eMeterType(type), UBYTE(n));
                QVERIFY(point >= 0x100D && point <= 0x13ED);
                points.insert(point);
                ++count;
            }
        }
        QCOMPARE(points.size(), count);
        for (int hole : { 0x1314, 0x131C, 0x136D, 0x13AC })
            QVERIFY(!points.contains(hole));
    }

    void rangeChecks()
    {
        vxtest::cReportCapture capture;
        QCOMPARE(cMeteringUtility::GetParamPoint(eMeterType(12), 20), UWORD(0x121D));
        QVERIFY(capture.HasError("TypeNumber out of range, eMeterType:12,  TypeNumber:20,  Max:20"));
        capture.Clear();
        QCOMPARE(cMeteringUtility::GetParamPoint(METER_TYPE_NONE, 0), UWORD(0));
        QVERIFY(capture.HasError("TypeNumber out of range, eMeterType:0,  TypeNumber:0,  Max:0"));
        QVERIFY(capture.HasError("Unhandled eMeterType:0, TypeNumber:0"));
        capture.Clear();
        QCOMPARE(cMeteringUtility::GetParamPoint(sMeterPoint {}), UWORD(0));
        QCOMPARE(cMeteringUtility::GetInputParamPoint(eMeterType(1), 49), UWORD(0x100E));
        QVERIFY(capture.Errors().isEmpty());
        QCOMPARE(cMeteringUtility::GetMixParamPoint(eMeterType(5), 0), UWORD(0));
        QVERIFY(capture.HasError("Unhandled eMeterType:5, MixOutput:0"));
    }

    void ballistics_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("attack");
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("result");
        QTest::newRow("rise by attack") << 0 << 100 << 30 << -20 << 30;
        QTest::newRow("rise capped") << 0 << 20 << 30 << -20 << 20;
        QTest::newRow("fall by release") << 100 << 0 << 30 << -20 << 80;
        QTest::newRow("fall capped") << 10 << 0 << 30 << -20 << 0;
        QTest::newRow("attack at once") << -32767 << 32000 << 0x7FFF << -20 << 32000;
        QTest::newRow("release at once") << 32000 << -32767 << 30 << -0x7FFF << -32767;
        QTest::newRow("no 16-bit overflow") << 32000 << 32767 << 30000 << -20 << 32767;
        QTest::newRow("equal") << 5 << 5 << 30 << -20 << 5;
    }
    void ballistics()
    {
        QFETCH(int, current);
        QFETCH(int, target);
        QFETCH(int, attack);
        QFETCH(int, release);
        QFETCH(int, result);
        QCOMPARE(int(cMeteringUtility::ApplyBallistics(GAIN(current), GAIN(target), GAIN(attack), GAIN(release))),
                 result);
    }
};

VX_TEST_CLASS(tst_MeteringUtility)
} // namespace tst_meteringutility
#include "tst_meteringutility.moc"
