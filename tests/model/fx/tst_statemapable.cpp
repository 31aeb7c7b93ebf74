/*
 * Checks how cStateMapable turns a control position into one of a few states and back. A new map
 * spreads its states evenly from 0 to 1; SetStateMapForLinearOffsetParam then replaces those
 * positions with ones derived from a parameter's range. A lookup picks the highest state whose
 * position does not exceed the given one. Bad input is reported, and the tests check what the map
 * does afterwards.
 */
#include "model/fx/statemapable.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace tst_statemapable {

// Only these four fields are filled in. The default format, 4, is mapped without a report; the
// last test passes 5 to provoke one.
sIFXDSPParameterType Range(UWORD minimum, UWORD maximum, ULONG format = 4, ULONG type = 7)
{
    sIFXDSPParameterType record;
    record.mType = type;
    record.mMinimum = minimum;
    record.mMaximum = maximum;
    record.mFormat = format;
    return record;
}

QList<float> Positions(const cStateMapable& map)
{
    // The counter is a UWORD like the state count, but the index is narrowed to UBYTE, so this
    // holds for maps of up to 256 states.
    QList<float> positions;
    for (UWORD i = 0; i < map.GetNumberOfStates(); ++i)
        positions.append(map.GetStatePosition(static_cast<UBYTE>(i)));
    return positions;
}

class tst_StateMapable : public QObject
{
    Q_OBJECT
private slots:
    void defaultMapsAndTheFloorRule_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("state");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("2: 0") << 2 << 0.0f << 0;
        QTest::newRow("2: 0.999") << 2 << 0.999f << 0;
        QTest::newRow("2: 1.0") << 2 << 1.0f << 1;
        QTest::newRow("2: 1.5") << 2 << 1.5f << 1;
        QTest::newRow("2: -0.2") << 2 << -0.2f << 0;
        QTest::newRow("3: 0.49") << 3 << 0.49f << 0;
        QTest::newRow("3: 0.5") << 3 << 0.5f << 1;
        QTest::newRow("3: 0.99") << 3 << 0.99f << 1;
        // NaN ends in the last state, whereas a negative position ends in the first.
        QTest::newRow("3: NaN") << 3 << nan << 2;
        QTest::newRow("6: 0.4") << 6 << 0.4f << 2;
        QTest::newRow("1: 0.7") << 1 << 0.7f << 0;
        QTest::newRow("0 states") << 0 << 0.7f << 0;
    }
    void defaultMapsAndTheFloorRule()
    {
        QFETCH(int, states);
        QFETCH(float, position);
        QFETCH(int, state);
        vxtest::cReportCapture reports;
        const cStateMapable map(static_cast<UWORD>(states));
        QCOMPARE(int(map.GetStateFromPosition(position)), state);
        QCOMPARE(reports.HasError("State map of 0 states refused"), states == 0);
        // Every state's own position shows that state.
        for (int i = 0; i < states; ++i)
            QCOMPARE(int(map.GetStateFromPosition(map.GetStatePosition(UBYTE(i)))), i);
        // A single state has no interval to divide, so its position is 0.
        if (states == 1)
            QCOMPARE(map.GetStatePosition(0), 0.0f);
    }

    void linearOffsetMaps_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<float>>("positions");
        // A step is 16 units: 0x50 / 16 = 5 steps, so the three states lie at 0/5, 1/5 and 2/5 and
        // need not reach 1.
        QTest::newRow("0x8000-0x8050, 3") << 3 << 0x8000 << 0x8050 << QList<float> { 0.0f, 0.2f, 0.4f };
        QTest::newRow("0x7FF0-0x8010, 3") << 3 << 0x7FF0 << 0x8010 << QList<float> { 0.0f, 0.5f, 1.0f };
        QTest::newRow("0x8000-0x8030, 2") << 2 << 0x8000 << 0x8030 << QList<float> { 0.0f, float(1.0L / 3) };
        // Offsets are counted from 0x8000 and cut towards zero: -8 / 16 is 0 and 0x10 / 16 is 1,
        // leaving one step.
        QTest::newRow("0x7FF8 counts as step 0") << 2 << 0x7FF8 << 0x8010 << QList<float> { 0.0f, 1.0f };
        QTest::newRow("no steps: kept") << 3 << 0x8010 << 0x8010 << QList<float> { 0.0f, 0.5f, 1.0f };
        QTest::newRow("upside down: kept") << 3 << 0x8040 << 0x8010 << QList<float> { 0.0f, 0.5f, 1.0f };
    }
    void linearOffsetMaps()
    {
        QFETCH(int, states);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QList<float>, positions);
        vxtest::cReportCapture reports;
        cStateMapable map(static_cast<UWORD>(states));
        map.SetStateMapForLinearOffsetParam(Range(UWORD(minimum), UWORD(maximum)));
        QCOMPARE(Positions(map), positions);
        QCOMPARE(reports.HasError("state map kept"), maximum / 16 <= minimum / 16);
        // A kept map gives exactly one report, and a usable range gives none.
        QCOMPARE(reports.Errors().size(), maximum / 16 <= minimum / 16 ? 1 : 0);
    }

    void otherFormatIsReportedAndStillMapped()
    {
        vxtest::cReportCapture reports;
        cStateMapable map(3);
        map.SetStateMapForLinearOffsetParam(Range(0x8000, 0x8050, 5, 42));
        QCOMPARE(Positions(map), (QList<float> { 0.0f, 0.2f, 0.4f }));
        QCOMPARE(reports.CountErrors("SetStateMapForParam cannot handle eIFXDSPParamFormat: 5  for eIFXDSPParamType: 42"), 1);
        // 0.3 lies between 0.2 and 0.4. With the default positions it would give state 0, and 0.9
        // would give 1, so these two lookups prove that the new positions are in use.
        QCOMPARE(int(map.GetStateFromPosition(0.3f)), 1);
        QCOMPARE(int(map.GetStateFromPosition(0.9f)), 2);
        // A copy starts afresh with the default positions.
        const cStateMapable copy(map);
        QCOMPARE(Positions(copy), (QList<float> { 0.0f, 0.5f, 1.0f }));
    }
};

VX_TEST_CLASS(tst_StateMapable)
} // namespace tst_statemapable
#include "tst_statemapable.moc"
