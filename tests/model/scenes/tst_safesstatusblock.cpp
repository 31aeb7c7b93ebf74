#include "model/scenes/safesstatusblock.h"
#include "model/scenes/scenetesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <vector>

namespace tst_safesstatusblock {

using vxscenetest::MixerConfiguration;

// A set whose every record is told apart: record i of a section has flag byte (i + b) % 2 set.
std::unique_ptr<sSceneSafeFlagSet> Distinct()
{
    auto set = std::make_unique<sSceneSafeFlagSet>();
    auto fill = [](UBYTE* bytes, std::size_t size, int seed) {
        for (std::size_t b = 0; b < size; ++b)
            bytes[b] = UBYTE((seed + int(b)) % 3 == 0);
    };
    for (int i = 0; i < kSafeInputs; ++i)
        fill(set->mInputs[i].Bytes(), 13, i);
    for (int i = 0; i < kSafeFXUnits; ++i)
        set->mFXUnits[i].mFXUnit = UBYTE(i % 2);
    for (int i = 0; i < kSafeFXReturnHalves; ++i)
        fill(set->mFXReturns[i].Bytes(), 7, i);
    for (int i = 0; i < kSafeFXSends; ++i)
        fill(set->mFXSends[i].Bytes(), 5, i);
    for (int i = 0; i < kSafeMixBuses; ++i)
        fill(set->mMixes[i].Bytes(), 12, i);
    for (int i = 0; i < kSafeDCAs; ++i)
        fill(set->mDCAs[i].Bytes(), 4, i);
    fill(set->mGeneral.Bytes(), 12, 1);
    fill(set->mSoftKeys.Bytes(), 14, 2);
    fill(set->mPreamps, kSafePreamps, 0);
    for (int i = 0; i < kSafeMIDIStrips; ++i)
        fill(set->mMIDIStrips[i].Bytes(), 2, i);
    return set;
}

std::vector<UBYTE> Block(const sSceneSafeFlagSet& set, const sMixerConfigurationSettings& configuration)
{
    std::vector<UBYTE> block(kSafesStatusBlockSize);
    WriteSafesStatusBlock(set, configuration, block.data());
    return block;
}

class tst_SafesStatusBlock : public QObject
{
    Q_OBJECT
private slots:
    void aVersionEightBlockReadsBackToTheSameBytes()
    {
        const sMixerConfigurationSettings c = MixerConfiguration(2, 2, 2, 2, 2, 2, 1, 2, 2);
        const auto set = Distinct();
        const std::vector<UBYTE> block = Block(*set, c);
        QCOMPARE(block[0], UBYTE(8));
        QCOMPARE(std::vector<UBYTE>(block.begin() + 1, block.begin() + 10),
                 (std::vector<UBYTE> { 2, 2, 2, 2, 2, 2, 2, 2, 2 }));
        // Input 0 starts with its trim (record byte 6), its level (byte 0) is the sixth.
        QCOMPARE(block[10], set->mInputs[0].mTrim);
        QCOMPARE(block[15], set->mInputs[0].mLevel);
        QCOMPARE(block[1124], set->mPreamps[0]);

        const auto read = std::make_unique<sSafesStatusBlockRead>();
        QVERIFY(ReadSafesStatusBlock(block.data(), block.size(), c, *read));
        // The second bus of a stereo pair is left to follow its first.
        for (int b = 0; b < kSafeMixBuses; ++b) {
            if (b == 3 || b == 5 || b == 9 || b == 11 || b == 13 || b == 17 || b == 19)
                read->mFlags.mMixes[b] = set->mMixes[b];
        }
        // FX sends beyond the configuration are left alone.
        for (int j = 4; j < kSafeFXSends; ++j) {
            QVERIFY(!read->mFXSendAssigned[j]);
            read->mFlags.mFXSends[j] = set->mFXSends[j];
        }
        QCOMPARE(Block(read->mFlags, c), block);
    }

    void olderVersionsAreReadByTheirLayout_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("size");
        QTest::newRow("1") << 1 << 1126;
        QTest::newRow("2") << 2 << 1135;
        QTest::newRow("3") << 3 << 1145;
        QTest::newRow("4") << 4 << 1161;
        QTest::newRow("5") << 5 << 1166;
        QTest::newRow("6") << 6 << 1230;
        QTest::newRow("7") << 7 << 1238;
        QTest::newRow("8") << 8 << 1240;
    }
    void olderVersionsAreReadByTheirLayout()
    {
        QFETCH(int, version);
        QFETCH(int, size);
        QCOMPARE(int(SafesStatusBlockSize(UBYTE(version))), size);

        // Every flag set; a configuration of 4 mono FX sends.
        std::vector<UBYTE> block(std::size_t(size), 1);
        block[0] = UBYTE(version);
        const sMixerConfigurationSettings c = MixerConfiguration(2, 0, 4, 0, 0, 0, 1, 0, 0);
        if (version >= 2) {
            const UBYTE counts[9] = { 2, 0, 0, 0, 0, 0, 2, 4, 0 };
            std::copy(counts, counts + 9, block.begin() + 1);
        }
        const auto read = std::make_unique<sSafesStatusBlockRead>();
        QVERIFY(ReadSafesStatusBlock(block.data(), block.size(), c, *read));
        const sSceneSafeFlagSet& f = read->mFlags;
        QCOMPARE(f.mFXUnits[0].mFXUnit, UBYTE(version >= 4));
        QCOMPARE(f.mGeneral.mPatchbay, UBYTE(1));
        QCOMPARE(f.mGeneral.mStripAssignsMiddle, UBYTE(version >= 5));
        QCOMPARE(f.mGeneral.mStripAssignsRight, UBYTE(version >= 4));
        QCOMPARE(f.mGeneral.mFXGlobalTap, UBYTE(version >= 8));
        QCOMPARE(f.mSoftKeys.mKeys[9], UBYTE(version >= 3));
        QCOMPARE(f.mSoftKeys.mKeys[13], UBYTE(version >= 5));
        QCOMPARE(f.mMIDIStrips[31].mNameColour, UBYTE(version >= 6));
        // Preamps 48-51 come from the last four of the 44 older ones; 40-43 are cleared and
        // 44-47 left alone.
        QCOMPARE(f.mPreamps[48], UBYTE(1));
        QCOMPARE(f.mPreamps[40], UBYTE(version >= 7));
        QCOMPARE(read->mPreampAssigned[44], version >= 7);
        // FX sends within the configuration: cleared by a version-1 block, kept by the others.
        QCOMPARE(f.mFXSends[3].mLevel, UBYTE(version >= 2));
        QVERIFY(read->mFXSendAssigned[3]);
        QVERIFY(!read->mFXSendAssigned[4]);
        // A version-1 block assigns the 20 mix records in stored order.
        QCOMPARE(read->mMixAssigned[19], version == 1);
        QCOMPARE(f.mMixes[0].mTrim, UBYTE(1));

        // One byte short: refused.
        QVERIFY(!ReadSafesStatusBlock(block.data(), block.size() - 1, c, *read));
    }

    void mixBusesAndFXSendsMapByCategory()
    {
        // Written under 4 mono groups, 1 stereo aux pair, LR main, 2 mono FX and 1 stereo FX.
        const sMixerConfigurationSettings written = MixerConfiguration(4, 0, 2, 1, 0, 1, 1, 0, 0);
        auto set = std::make_unique<sSceneSafeFlagSet>();
        // Stored bus b has its item b set, so that the reader's choice shows.
        for (int b = 0; b < 8; ++b)
            set->mMixes[b].Bytes()[b] = 1;
        set->mFXSends[2].mMute = 1; // the stereo FX send
        const std::vector<UBYTE> block = Block(*set, written);

        // Read under 2 mono groups, 2 stereo aux pairs, LR main, 1 mono FX and 2 stereo FX.
        const sMixerConfigurationSettings current = MixerConfiguration(2, 0, 1, 2, 0, 2, 1, 0, 0);
        const auto read = std::make_unique<sSafesStatusBlockRead>();
        QVERIFY(ReadSafesStatusBlock(block.data(), block.size(), current, *read));
        const sSceneSafeFlagSet& f = read->mFlags;
        QCOMPARE(f.mMixes[1].Bytes()[1], UBYTE(1)); // mono group 2 kept
        QCOMPARE(f.mMixes[2].Bytes()[4], UBYTE(1)); // first stereo aux pair from its own category
        QCOMPARE(f.mMixes[2].Bytes()[2], UBYTE(0));
        QVERIFY(!read->mMixAssigned[3]);            // its right bus follows the left
        QVERIFY(read->mMixAssigned[4]);             // the second pair was not stored: cleared
        QCOMPARE(f.mMixes[4].IsFullySafe(), UBYTE(0));
        QCOMPARE(f.mMixes[4].Bytes()[4], UBYTE(0));
        QCOMPARE(f.mMixes[6].Bytes()[6], UBYTE(1)); // main left from the stored main
        QVERIFY(!read->mMixAssigned[8]);            // beyond the configuration
        QCOMPARE(f.mFXSends[1].mMute, UBYTE(1)); // the stored stereo FX send
        QCOMPARE(f.mFXSends[2].mMute, UBYTE(0)); // a second stereo FX send was not stored
        QVERIFY(!read->mFXSendAssigned[3]);
    }

    void bytesOtherThanZeroOrOneReadAsSetWithOneReport()
    {
        const sMixerConfigurationSettings c = MixerConfiguration(2, 2, 2, 2, 2, 2, 1, 2, 2);
        std::vector<UBYTE> block = Block(sSceneSafeFlagSet(), c);
        block[10] = 5;    // input 0 trim
        block[15] = 2;    // input 0 level
        block[1124] = 0xFF; // preamp 0
        const auto read = std::make_unique<sSafesStatusBlockRead>();
        vxtest::cReportCapture reports;
        QVERIFY(ReadSafesStatusBlock(block.data(), block.size(), c, *read));
        QCOMPARE(read->mFlags.mInputs[0].mTrim, UBYTE(1));
        QCOMPARE(read->mFlags.mInputs[0].mLevel, UBYTE(1));
        QCOMPARE(read->mFlags.mPreamps[0], UBYTE(1));
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError(QStringLiteral("3 flag bytes other than 0 or 1 read as 1")));
    }

    void unknownVersionsAreRefused()
    {
        std::vector<UBYTE> block(kSafesStatusBlockSize, 0);
        const auto read = std::make_unique<sSafesStatusBlockRead>();
        for (UBYTE version : { 0, 9, 255 }) {
            block[0] = version;
            QVERIFY(!ReadSafesStatusBlock(block.data(), block.size(), sMixerConfigurationSettings(), *read));
        }
        QVERIFY(!ReadSafesStatusBlock(block.data(), 0, sMixerConfigurationSettings(), *read));
    }
};

VX_TEST_CLASS(tst_SafesStatusBlock)

} // namespace tst_safesstatusblock

#include "tst_safesstatusblock.moc"
