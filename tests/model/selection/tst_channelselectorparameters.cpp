// The channel selector's parameter numbers live in one place
// (model/selection/channelselectorparameters.h) and every other part names them from there. Here
// the declared numbers are held against the selector's own dispatch: its families of mirrored
// values and the single parameters it answers tile the selected range with no gap and no overlap,
// each family begins at a declared number, and the channel-side bases named elsewhere are the
// families' own.
#include "model/selection/channelselector.h"
#include "model/selection/channelselectorparameters.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tst_channelselectorparameters {

using cs = sChannelSelectorParameters;

// The selected parameters the selector answers outside its families: switches, their
// notifications, the GEQ curve and the selection.
constexpr UWORD kSingles[] = {
    cs::kHPFSelectSwitch,     cs::kGainSelectSwitch,          cs::kAnalogueGainSelect, cs::kTrimSelect,
    cs::kGainSelected,        cs::kAnalogueGainSelected,      cs::kTrimSelected,       cs::kGateSideChainSelectSwitch,
    cs::kGateSelectSwitch,    cs::kPEQSelectSwitch,           cs::kCompSideChainSelectSwitch,
    cs::kCompSelectSwitch,    cs::kRoutingSelectSwitch,       cs::kGEQCurve,           cs::kGEQTrigger,
    cs::kChannelSelect,       cs::kSelectionChanged,          cs::kPFLOnSelectDisabled, cs::kSelectPFLPoint,
    cs::kGEQSelectSwitch,
};

// The declared first parameter of every family of mirrored values.
const std::set<UWORD> kDeclaredFamilies {
    cs::kHPFFrequency,          cs::kHPFIn,                cs::kHPFType,          cs::kPreAmpGain,
    cs::kTrim,                  cs::kPhantomPower,         cs::kPad,              cs::kPolarity,
    cs::kGateSideChainHighPass, cs::kGateSideChainLowPass, cs::kGateAttack,       cs::kGateRelease,
    cs::kGateThreshold,         cs::kGateDepth,            cs::kGateHold,         cs::kGateSideChainIn,
    cs::kGateIn,                cs::kInsertIn,             cs::kInsertBypass,     cs::kInsertOperatingLevel,
    cs::kPEQFirst,              cs::kPEQIn,                cs::kPEQLowBandType,   cs::kPEQHighBandType,
    cs::kCompSideChainHighPass, cs::kCompSideChainLowPass, cs::kCompAttack,       cs::kCompRelease,
    cs::kCompSideChainIn,       cs::kCompThreshold,        cs::kCompKnee,         cs::kCompRatio,
    cs::kCompGain,              cs::kCompGainRange,        cs::kCompIn,           cs::kCompType,
    cs::kCompParallel,          cs::kCompDry,              cs::kCompWet,          cs::kGEQFirstBand,
    cs::kGEQIn,                 cs::kGEQType,              cs::kGEQOption,
};

class tst_channelselectorparameters : public QObject
{
    Q_OBJECT

private slots:
    void theFamiliesAndSinglesTileTheSelectedRange()
    {
        std::map<UWORD, UWORD> blocks; // first parameter -> count
        std::set<UWORD> familyStarts;
        for (const cChannelSelector::sFamilyExtent& family : cChannelSelector::FamilyExtents()) {
            QVERIFY2(blocks.emplace(family.mSelected, family.mValues).second,
                     qPrintable(QStringLiteral("0x%1 twice").arg(family.mSelected, 0, 16)));
            familyStarts.insert(family.mSelected);
        }
        for (UWORD single : kSingles)
            QVERIFY2(blocks.emplace(single, UWORD(1)).second,
                     qPrintable(QStringLiteral("0x%1 is also a family").arg(single, 0, 16)));

        UWORD next = cs::kHPFFrequency;
        for (const auto& [first, count] : blocks) {
            QCOMPARE(QStringLiteral("0x%1").arg(first, 0, 16), QStringLiteral("0x%1").arg(next, 0, 16));
            next = static_cast<UWORD>(first + count);
        }
        QCOMPARE(int(next), cs::kGEQSelectSwitch + 1);
        QVERIFY(familyStarts == kDeclaredFamilies);
    }

    void theChannelSideBasesAreTheFamilies()
    {
        std::map<UWORD, cChannelSelector::sFamilyExtent> bySelected;
        for (const cChannelSelector::sFamilyExtent& family : cChannelSelector::FamilyExtents())
            bySelected[family.mSelected] = family;
        struct sCase
        {
            UWORD mSelected;
            int mType; // 0 input, 2 mix
            UWORD mDeclaredBase;
        };
        const sCase cases[] = {
            { cs::kHPFFrequency, 0, cs::kInputHPFFrequency }, { cs::kPreAmpGain, 0, cs::kInputPreAmpGain },
            { cs::kPhantomPower, 0, cs::kInputPhantomPower }, { cs::kPad, 0, cs::kInputPad },
            { cs::kPreAmpGain, 2, cs::kMixPreAmpGain },       { cs::kPhantomPower, 2, cs::kMixPhantomPower },
            { cs::kPad, 2, cs::kMixPad },                     { cs::kInsertOperatingLevel, 2, cs::kMixInsertOperatingLevel },
        };
        for (const sCase& c : cases)
            QCOMPARE(bySelected.at(c.mSelected).mBase[c.mType], c.mDeclaredBase);
    }

    void theLastDeclaredParameterIsTheSelectorsLast()
    {
        QCOMPARE(cs::kMixInsertOperatingLevel + cChannelSelector::kNumberOfMixes - 1, int(cs::kLastMethod));
        QCOMPARE(cChannelSelector::kFirstMethod + cChannelSelector::kNumberOfParameters - 1, int(cs::kLastMethod));
        QCOMPARE(cs::kMixGEQCurve + cChannelSelector::kNumberOfMixes, int(cs::kMixGEQTrigger));
        QCOMPARE(cs::PEQValue(3, cs::kPEQRange) + 1, int(cs::kPEQIn));
        QCOMPARE(cs::kGEQFirstBand + cChannelSelector::kNumberOfGEQBands, int(cs::kGEQIn));
    }

    // Numbers the surface and the stored shows use: they stay what the wire fixes.
    void wireNumbersKeepTheirValues()
    {
        QCOMPARE(cs::kHPFFrequency, UWORD(0x1FF4));
        QCOMPARE(cs::kPreAmpGain, UWORD(0x1FF8));
        QCOMPARE(cs::kPEQFirst, UWORD(0x2011));
        QCOMPARE(cs::kChannelSelect, UWORD(0x2058));
        QCOMPARE(cs::kPFLOnSelectDisabled, UWORD(0x205A));
        QCOMPARE(QByteArray(cs::kObjectName), QByteArray("Channel Selector"));
    }
};

VX_TEST_CLASS(tst_channelselectorparameters)

} // namespace tst_channelselectorparameters

#include "tst_channelselectorparameters.moc"
