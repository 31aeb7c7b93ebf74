// The scene safe managers' names and parameter blocks live in one place
// (model/scenes/scenesafeparameters.h) and every other part names them from there. Here the
// declared blocks are held against the managers' own flag records: each block is its channels'
// all-items flags followed by one run of channels per item of the record, the blocks follow each
// other with no gap or overlap, and the clear parameter is the manager's last.
#include "model/scenes/safeflags.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafeparameters.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_scenesafeparameters {

using safes = sSceneSafeManagerParameters;

class tst_scenesafeparameters : public QObject
{
    Q_OBJECT

private slots:
    void theBlocksAreTheFlagRecordsInOrder()
    {
        struct sBlock
        {
            int mFirst;
            int mChannels;
            int mItems; // 0: one flag per channel, no all-items flag
            int mRecordSize;
        };
        const sBlock blocks[] = {
            { safes::kInputParameters, safes::kInputs, safes::kInputItems, int(sInputChannelSafeFlags::Size()) },
            { safes::kFXUnitParameters, safes::kFXUnits, 0, int(sFXUnitSafeFlags::Size()) - 1 },
            { safes::kFXReturnParameters, safes::kFXReturnHalves, safes::kFXReturnItems,
              int(sFXReturnSafeFlags::Size()) },
            { safes::kFXSendParameters, safes::kFXSends, safes::kFXSendItems, int(sFXSendSafeFlags::Size()) },
            { safes::kMixParameters, safes::kMixes, safes::kMixItems, int(sMixChannelSafeFlags::Size()) },
            { safes::kDCAParameters, safes::kDCAs, safes::kDCAItems, int(sDCASafeFlags::Size()) },
            { safes::kGeneralParameters, int(sGeneralSafeFlags::Size()), 0, 0 },
            { safes::kSoftKeyParameters, int(sSoftKeySafeFlags::Size()), 0, 0 },
            { safes::kMIDIStripParameters, safes::kMIDIStrips, safes::kMIDIStripItems,
              int(sMIDIStripSafeFlags::Size()) },
            { safes::kPreampParameters, kSafePreamps, 0, 0 },
        };
        int next = 0;
        for (const sBlock& block : blocks) {
            QCOMPARE(block.mFirst, next);
            QCOMPARE(block.mItems, block.mRecordSize);
            next = block.mFirst + block.mChannels * (1 + block.mItems);
        }
        QCOMPARE(next, int(safes::kClearParameter));
        QCOMPARE(safes::kClearParameter + 1, int(cSceneSafeManager::kNumberOfParameters));
        // The channel counts are the managers' own.
        QCOMPARE(int(safes::kInputs), kSafeInputs);
        QCOMPARE(int(safes::kFXUnits), kSafeFXUnits);
        QCOMPARE(int(safes::kFXReturnHalves), kSafeFXReturnHalves);
        QCOMPARE(int(safes::kFXSends), kSafeFXSends);
        QCOMPARE(int(safes::kMixes), kSafeMixBuses);
        QCOMPARE(int(safes::kDCAs), kSafeDCAs);
        QCOMPARE(int(safes::kMIDIStrips), kSafeMIDIStrips);
    }

    // Numbers the surface and a unit use: they stay what the wire fixes.
    void wireNumbersKeepTheirValues()
    {
        QCOMPARE(int(safes::kMixParameters), 856);
        QCOMPARE(int(safes::kPreampParameters), 1318);
        QCOMPARE(QByteArray(safes::kSceneSafeManagerName), QByteArray("Scene safe manager"));
    }
};

VX_TEST_CLASS(tst_scenesafeparameters)

} // namespace tst_scenesafeparameters

#include "tst_scenesafeparameters.moc"
