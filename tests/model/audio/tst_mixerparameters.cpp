// The mixers' parameter numbers live in one place (net/records/mixerparameters.h) and every other
// part names them from there. Here the declared blocks are held against the mixers' own dispatch:
// the blocks a mixer answers tile its parameter range with no gap and no overlap, each begins at a
// declared number, and a few numbers peers rely on keep their wire values.
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/mixmixer.h"
#include "model/audio/monitormixer.h"
#include "net/core/netmethods.h"
#include "net/records/mixerparameters.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

namespace tst_mixerparameters {

// A run of mCount consecutive method numbers starting at mBase, so the next block should begin at
// mBase + mCount.
struct sExtent
{
    UWORD mBase;
    UWORD mCount;
};

// Copies any range whose elements have mBase and mCount into one common type, ordered by base.
// TilingFault depends on this order, since it walks the blocks once from the lowest number up.
template <typename tExtents>
std::vector<sExtent> Sorted(const tExtents& extents)
{
    std::vector<sExtent> sorted;
    for (const auto& e : extents)
        sorted.push_back({ e.mBase, e.mCount });
    std::sort(sorted.begin(), sorted.end(), [](const sExtent& a, const sExtent& b) { return a.mBase < b.mBase; });
    return sorted;
}

// Empty when the blocks cover kFirstParameterMethod to MethodOf(cParameterIndex(parameters)) exactly; otherwise
// where they do not.
QString TilingFault(const std::vector<sExtent>& blocks, UWORD parameters)
{
    // The number the next block has to start at. With no blocks it stays at the first parameter,
    // so an empty list is a fault unless the expected end is that same number.
    UWORD next = kFirstParameterMethod;
    for (const sExtent& block : blocks) {
        // One comparison finds both kinds of fault. If 0x1080 is expected, a block at 0x1090
        // leaves a gap and one at 0x1070 overlaps its predecessor. Only the first fault is
        // reported.
        if (block.mBase != next)
            return QStringLiteral("block at 0x%1, expected 0x%2").arg(block.mBase, 0, 16).arg(next, 0, 16);
        // The sum is computed as int, so the cast brings it back to the 16-bit range of method
        // numbers.
        next = static_cast<UWORD>(block.mBase + block.mCount);
    }
    // An index equal to the count gives the number just past the last parameter, which is where
    // the last block has to end.
    if (next != MethodOf(cParameterIndex(parameters)))
        return QStringLiteral("blocks end at 0x%1, the parameters at 0x%2")
            .arg(next, 0, 16)
            .arg(MethodOf(cParameterIndex(parameters)), 0, 16);
    // Returning text instead of a bool lets QCOMPARE print where the tiling broke.
    return {};
}

// A set drops repeated bases, so it cannot show a block listed twice. The tiling check runs first
// and catches that for blocks that are not empty.
std::set<UWORD> Bases(const std::vector<sExtent>& blocks)
{
    std::set<UWORD> bases;
    for (const sExtent& block : blocks)
        bases.insert(block.mBase);
    return bases;
}

class tst_mixerparameters : public QObject
{
    Q_OBJECT

private slots:
    // Two checks complement each other. Tiling proves that the sizes fit together, but it would
    // still pass if a boundary between two neighbours moved, say from 0x1690 to 0x1680 with both
    // counts adjusted. Comparing the bases with the declared numbers catches that. A new block
    // therefore has to be added to the mixer's extents and to the set here.
    void theDispatchTilesEachMixersParameters()
    {
        using in = sInputMixerParameters;
        using ret = sFXReturnMixerParameters;
        using mix = sMixMixerParameters;
        const std::vector<sExtent> input = Sorted(cInputMixer::ParameterExtents());
        const std::vector<sExtent> fxReturn = Sorted(cFXMixer::ParameterExtents());
        const std::vector<sExtent> mixes = Sorted(cMixMixer::ParameterExtents());
        QCOMPARE(TilingFault(input, cInputMixer::kNumberOfParameters), QString());
        QCOMPARE(TilingFault(fxReturn, cFXMixer::kNumberOfParameters), QString());
        QCOMPARE(TilingFault(mixes, cMixMixer::kNumberOfParameters), QString());

        // Every declared block is one the mixer answers, and no other.
        const std::set<UWORD> declaredInput { in::kCrosspointBase, in::kFaderBase, in::kMainAssignBase,
                                              in::kMainMonoAssignBase, in::kMuteBase, in::kMainPanBase,
                                              in::kListenBase, in::kBusAssignBase, in::kSendOnBase,
                                              in::kPreFadeBase, in::kSendLevelBase, in::kSendPanBase,
                                              in::kDCAAssignBase, in::kDCAMutedBase, in::kMonitorFollow1Base,
                                              in::kMonitorFollow2Base, in::kAllBusAssignBase, in::kAllSendOnBase,
                                              in::kAllPreFadeBase, in::kTrimBase };
        const std::set<UWORD> declaredReturn { ret::kCrosspointBase, ret::kFaderBase, ret::kMainAssignBase,
                                               ret::kMainMonoAssignBase, ret::kMuteBase, ret::kMainPanBase,
                                               ret::kListenBase, ret::kBusAssignBase, ret::kSendOnBase,
                                               ret::kPreFadeBase, ret::kSendLevelBase, ret::kSendPanBase,
                                               ret::kDCAAssignBase, ret::kDCAMutedBase, ret::kFlagABase,
                                               ret::kFlagBBase, ret::kAllBusAssignBase, ret::kAllSendOnBase,
                                               ret::kAllPreFadeBase };
        const std::set<UWORD> declaredMix { mix::kCrosspointBase, mix::kFaderBase, mix::kPhaseBase, mix::kMuteBase,
                                            mix::kMainAssignBase, mix::kMainMonoAssignBase, mix::kMainPanBase,
                                            mix::kGroupSendOnBase, mix::kGroupPreFadeBase, mix::kGroupSendLevelBase,
                                            mix::kGroupSendPanBase, mix::kMatrixSendOnBase, mix::kMatrixPreFadeBase,
                                            mix::kMatrixSendLevelBase, mix::kMatrixSendPanBase, mix::kListenBase,
                                            mix::kDCAAssignBase, mix::kMainListenLeftBase, mix::kMainListenRightBase,
                                            mix::kDCAMutedBase, mix::kMonitorFollow1Base, mix::kMonitorFollow2Base,
                                            mix::kAllGroupSendOnBase, mix::kAllMatrixSendOnBase,
                                            mix::kAllGroupPreFadeBase, mix::kAllMatrixPreFadeBase, mix::kBalanceBase };
        // Set equality works in both directions: a declared block the mixer does not answer fails,
        // and so does an answered block that is not declared.
        QVERIFY(Bases(input) == declaredInput);
        QVERIFY(Bases(fxReturn) == declaredReturn);
        QVERIFY(Bases(mixes) == declaredMix);
    }

    // These mixers are checked only at their ends: the last block's first number plus its size
    // must equal the end of the parameters. The first check compares method numbers, while the
    // others compare against the plain parameter count.
    void theSmallMixersEndWhereTheirParametersDo()
    {
        // The last declared parameter of each is the last the object has.
        QCOMPARE(sFXSendMixerParameters::kOption2Param + cFXSendMixer::kNumberOfSends,
                 MethodOf(cParameterIndex(cFXSendMixer::kNumberOfParameters)));
        QCOMPARE(sDCALevelsAndMutesParameters::kFaderToZeroParam + cDCALevelsAndMutes::kNumberOfDCAs,
                 int(cDCALevelsAndMutes::kNumberOfParameters));
        // The last parameter here is a single one and not a block, hence the + 1.
        QCOMPARE(sMonitorMixerParameters::TALKBACK_ACTIVE + 1, int(cMonitorMixer::kNumberOfParameters));
        // The right gains must start directly after the left ones, and the next check has them end
        // at the parameter count. Together these fix the order and size of both blocks.
        QCOMPARE(cMainPAFLGains::kLeftGainParam + cMainPAFLGains::kNumberOfMains, int(cMainPAFLGains::kRightGainParam));
        QCOMPARE(cMainPAFLGains::kRightGainParam + cMainPAFLGains::kNumberOfMains,
                 int(cMainPAFLGains::kNumberOfParameters));
    }

    // Numbers a unit and the stored shows use: they stay what the wire fixes.
    void wireNumbersKeepTheirValues()
    {
        // Written as literals on purpose, since comparing constants with each other would not
        // notice a shift. If an early block grew and the later ones moved along with it, the
        // tiling would still be complete, but these numbers would change. The fader base also
        // differs between the mixers, so one mixer's number cannot be used for another.
        QCOMPARE(sInputMixerParameters::kFaderBase, UWORD(0x1600));
        QCOMPARE(sInputMixerParameters::kMuteBase, UWORD(0x1690));
        QCOMPARE(sFXReturnMixerParameters::kFaderBase, UWORD(0x1080));
        QCOMPARE(sMixMixerParameters::kFaderBase, UWORD(0x1280));
        QCOMPARE(sFXSendMixerParameters::kLevelParam, UWORD(0x1000));
        QCOMPARE(QByteArray(sInputMixerParameters::kObjectName), QByteArray("Input Mixer"));
        // The format itself is compared, not a finished name. %02d pads to two digits, so number 3
        // gives "FX Return Mixer 03".
        QCOMPARE(QByteArray(sFXReturnMixerParameters::kObjectNameFormat), QByteArray("FX Return Mixer %02d"));
    }
};

VX_TEST_CLASS(tst_mixerparameters)

} // namespace tst_mixerparameters

#include "tst_mixerparameters.moc"
