// The metering repeater's name and parameter numbers live in one place
// (net/records/meteringrepeaterparameters.h, with the meter points of cMeteringUtility) and every
// other part names them from there. Here the declared blocks are held against each other and
// against the repeater: they follow each other with no gap or overlap up to the repeater's last
// parameter, and a few numbers peers rely on keep their wire values.
#include "console/metering/ostranemeteringrepeater.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_meteringrepeaterparameters {

using meters = sMeteringRepeaterParameters;

class tst_meteringrepeaterparameters : public QObject
{
    Q_OBJECT

private slots:
    void theBlocksFollowEachOtherToTheLastParameter()
    {
        // Frames, then the metering points, the mirrors, the selection, the indicators and the
        // end of a frame.
        QCOMPARE(meters::kFirstFrameMethod + meters::kNumberOfFrames - 1, int(meters::kBandedFrameMethod));
        QCOMPARE(meters::kBandedSummaryMethod + 1, int(cMeteringUtility::kFirstBandPointA));
        QCOMPARE(cMeteringUtility::kFirstBandPointB + 31, int(meters::kLoudestBandMethod));
        QCOMPARE(meters::kLoudestBandMethod + 1, int(cMeteringUtility::kFirstEffectMeterPoint));
        QCOMPARE(cMeteringUtility::kLastSinglePoint + 1, int(meters::kMirrorGateGR));
        QCOMPARE(meters::kMirrorPreRight + 1, int(meters::kSelectionMethod));
        QCOMPARE(meters::kSelectionMethod + 1, int(meters::kFirstIndicatorMethod));
        QCOMPARE(meters::kFirstIndicatorMethod + meters::kNumberOfIndicators, int(meters::kEndOfFrameLevelMethod));
        QCOMPARE(meters::kEndOfFrameLevelMethod + 1, int(meters::kEndOfFrameMethod));
        QCOMPARE(int(meters::kEndOfFrameMethod),
                 meters::kFirstFrameMethod + cOstraneMeteringRepeater::kNumberOfParameters - 1);
    }

    void theIndicatorsTileTheirBlock()
    {
        QCOMPARE(meters::kFirstInputIndicator + 48, int(meters::kFirstMixIndicator));
        QCOMPARE(meters::kFirstMixIndicator + 20, int(meters::kIndicatorA));
        QCOMPARE(meters::kIndicatorA + 6, int(meters::kFirstEffectSendIndicator));
        QCOMPARE(meters::kFirstEffectSendIndicator + 8, int(meters::kFirstEffectReturnIndicator));
        QCOMPARE(meters::kFirstEffectReturnIndicator + 8, int(meters::kNumberOfIndicators));
    }

    // Numbers the unit and the meters use: they stay what the wire fixes.
    void wireNumbersKeepTheirValues()
    {
        QCOMPARE(meters::kBandedSummaryMethod, UWORD(0x136D));
        QCOMPARE(meters::kMirrorThirdLeft, UWORD(0x13F7));
        QCOMPARE(meters::kSelectionMethod, UWORD(0x13FD));
        QCOMPARE(meters::kFirstIndicatorMethod, UWORD(0x13FE));
        QCOMPARE(cMeteringUtility::GetInputParamPoint(METER_TYPE_INPUT_POST_COMPRESSOR, 0), UWORD(0x106D));
        QCOMPARE(cMeteringUtility::GetMixParamPoint(METER_TYPE_MIX_POST_FADER, 0), UWORD(0x1295));
        QCOMPARE(QByteArray(meters::kObjectName), QByteArray("Metering Repeater"));
    }
};

VX_TEST_CLASS(tst_meteringrepeaterparameters)

} // namespace tst_meteringrepeaterparameters

#include "tst_meteringrepeaterparameters.moc"
