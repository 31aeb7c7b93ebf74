// The dynamic EQ panel's value mapping: width to band shape (shelves only at the outer bands'
// widest setting), cut/boost to G, threshold to dBFS, and indices outside the tables held.
#include "support/testregistry.h"
#include "ui/dyneqgraph/dyneqpanelmath.h"

#include <QTest>
#include <cmath>

namespace tst_dyneqpanelmath {

class tst_DynEQPanelMath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before widthShapes and runs that slot once for each row. QFETCH finds a
    // column by its name and type, so both slots have to change together.
    void widthShapes_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<UWORD>("raw");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("q");
        // A raw word is 32768 plus 16 per step, so this row is index 0. The expected Q counts in
        // 1/256: 148 is about 0.58.
        QTest::newRow("band 1, width 0: low shelf") << 0 << UWORD(32768) << int(cDynEQBand::LowShelf) << 148;
        QTest::newRow("band 4, width 0: high shelf") << 3 << UWORD(32768) << int(cDynEQBand::HighShelf) << 148;
        QTest::newRow("band 2, width 0: bell") << 1 << UWORD(32768) << int(cDynEQBand::Bell) << 148;
        QTest::newRow("band 3, width 0: bell") << 2 << UWORD(32768) << int(cDynEQBand::Bell) << 148;
        QTest::newRow("band 1, 1 oct") << 0 << UWORD(32768 + 11 * 16) << int(cDynEQBand::Bell) << 358;
        QTest::newRow("band 4, 1/9 oct") << 3 << UWORD(33280) << int(cDynEQBand::Bell) << 3077;
        // (40000 - 32768) / 16 is index 452, far past the index 32 of the row above, and must
        // still give that row's Q.
        QTest::newRow("beyond the table: held at 1/9 oct") << 2 << UWORD(40000) << int(cDynEQBand::Bell) << 3077;
        QTest::newRow("below the table: held at the widest") << 0 << UWORD(100) << int(cDynEQBand::LowShelf)
                                                             << 148;
    }
    void widthShapes()
    {
        QFETCH(int, band);
        QFETCH(UWORD, raw);
        QFETCH(int, type);
        QFETCH(int, q);
        const sDynEQBandShape shape = cDynEQPanelMath::WidthShape(band, cDynEQPanelMath::StateIndex(raw));
        QCOMPARE(int(shape.mType), type);
        QCOMPARE(shape.mQ, q);
    }

    void cutBoostAndThreshold()
    {
        // The three words are indices 0, 24 and 48, giving -0.96, 0 and +0.96: cut and boost
        // mirror each other around index 24.
        QCOMPARE(cDynEQPanelMath::CutBoostG(cDynEQPanelMath::StateIndex(32768)), 1.0 / 25.0 - 1.0);
        QCOMPARE(cDynEQPanelMath::CutBoostG(cDynEQPanelMath::StateIndex(33152)), 0.0);
        QCOMPARE(cDynEQPanelMath::CutBoostG(cDynEQPanelMath::StateIndex(33536)), 1.0 - 1.0 / 25.0);
        // One step off the centre is 1/26 either way. The literal is rounded, hence the tolerance
        // instead of QCOMPARE.
        QVERIFY(std::abs(cDynEQPanelMath::CutBoostG(23) + 0.0384615) < 1e-6);
        QVERIFY(std::abs(cDynEQPanelMath::CutBoostG(25) - 0.0384615) < 1e-6);
        // Outside the table: below is held at the deepest cut, above gives index 0 too.
        QCOMPARE(cDynEQPanelMath::CutBoostG(cDynEQPanelMath::StateIndex(1000)), cDynEQPanelMath::CutBoostG(0));
        // Index 48 still gave +0.96, so one step further drops to -0.96 instead of staying at full
        // boost.
        QCOMPARE(cDynEQPanelMath::CutBoostG(49), cDynEQPanelMath::CutBoostG(0));

        // Words below 32768 must give a negative index, not wrap: (31968 - 32768) / 16 = -50.
        QCOMPARE(cDynEQPanelMath::StateIndex(31968), -50);
        QCOMPARE(cDynEQPanelMath::ThresholdWord(-50), SWORD(-12800));
        // The dBFS value lies 18 below the index: -50 becomes -68, and 33056, which is index 18,
        // becomes 0.
        QCOMPARE(cDynEQPanelMath::ThresholdDBFS(cDynEQPanelMath::StateIndex(31968)), -68.0);
        QCOMPARE(cDynEQPanelMath::ThresholdDBFS(cDynEQPanelMath::StateIndex(33056)), 0.0);
    }
};

VX_TEST_CLASS(tst_DynEQPanelMath)
} // namespace tst_dyneqpanelmath
#include "tst_dyneqpanelmath.moc"
