#include "model/fx/fxtesthelpers.h"
#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_fxpeqbands {

using namespace vxfxtest;
using vxtest::eDSPMemory;
using vxtest::sDSPWrite;
using tManager = cFXManagerNetObject;

constexpr ULONG kTransfer = 2816;

// The words of a band as the transfer writes them, c5 first.
std::vector<ULONG> Words(ULONG type, double gain, double hertz, double width)
{
    double c[5] = {};
    if (!tManager::CalculateFXPEQCoeffs(type, gain, hertz, width, c))
        return {};
    std::vector<ULONG> words;
    for (int i = 4; i >= 0; --i)
        words.push_back(static_cast<ULONG>(CoefficientToDSPWord(c[i])));
    return words;
}

// The writes of DSP 12 that did not come through the mailbox.
std::vector<sDSPWrite> Direct(const cDSPRecorder& recorder, int dsp = 12)
{
    std::vector<sDSPWrite> writes;
    for (const sDSPWrite& w : recorder.WritesOn(static_cast<UBYTE>(dsp)))
        if (!w.mViaMailbox)
            writes.push_back(w);
    return writes;
}

class tst_FXPEQBands : public QObject
{
    Q_OBJECT
private slots:
    // One band: c5..c1 into the transfer area, then the band's address; the DSP copies the five.
    void transferOrder()
    {
        cFXRig fx;
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        recorder.ClearLog();
        fx.Manager(0).SetPEQType(3, 2);
        const auto writes = Direct(recorder);
        QCOMPARE(writes.size(), std::size_t(6));
        const std::vector<ULONG> expected = Words(2, 0.0, UWORDToFrequency(0x8F63), 617 / 256.0);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(ULONG(writes[static_cast<std::size_t>(i)].mAddress), kTransfer + 1 + ULONG(i));
            QCOMPARE(writes[static_cast<std::size_t>(i)].mValue, expected[static_cast<std::size_t>(i)]);
            QVERIFY(writes[static_cast<std::size_t>(i)].mMemory == eDSPMemory::X);
        }
        QCOMPARE(ULONG(writes[5].mAddress), kTransfer);
        QCOMPARE(writes[5].mValue, 2336u + 5u * 3u);
        QCOMPARE(recorder.Words(12, eDSPMemory::X, 2336 + 15, 5), expected);
        // An odd unit's bands start at 2480.
        QCOMPARE(fx.Manager(1).GetPEQBandAddress(11), 2480u + 55u);
    }

    void computedValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gainCode");
        QTest::addColumn<int>("frequencyCode");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("hertz");
        const double f1k = UWORDToFrequency(0x8F63);
        QTest::newRow("+16 dB is +15") << 0 << 0x9000 << 0x8F63 << 256 << 15.0 << f1k;
        QTest::newRow("-32 dB is -15") << 1 << 0x6000 << 0x8F63 << 256 << -15.0 << f1k;
        QTest::newRow("off is -15") << 2 << 0 << 0x8F63 << 256 << -15.0 << f1k;
        QTest::newRow("low-pass raised to 40 Hz") << 3 << 0x8000 << 0x2253 << 256 << 0.0 << 40.0;
        QTest::newRow("high-pass not raised") << 4 << 0x8000 << 0x2253 << 256 << 0.0 << UWORDToFrequency(0x2253);
        QTest::newRow("first-order high-pass raised") << 16 << 0x8000 << 0x2253 << 256 << 0.0 << 40.0;
        QTest::newRow("flat bell") << 9 << 0x8600 << 0x8F63 << 181 << 0.0 << f1k;
    }

    void computedValues()
    {
        QFETCH(int, type);
        QFETCH(int, gainCode);
        QFETCH(int, frequencyCode);
        QFETCH(int, width);
        QFETCH(double, gain);
        QFETCH(double, hertz);
        cFXRig fx;
        tManager& manager = fx.Manager(0);
        manager.LoadPEQBand(std::vector<sFXPEQBand> { { UWORD(gainCode), UWORD(frequencyCode), UWORD(width),
                                                       ULONG(type) } }.data(), 0);
        std::vector<ULONG> expected = Words(ULONG(type), gain, hertz, width / 256.0);
        if (type == 9) // the flat bell ignores the gain
            QCOMPARE(expected, Words(9, 12.0, hertz, width / 256.0));
        QCOMPARE(fx.mRig.mRecorder.Words(12, eDSPMemory::X, 2336, 5), expected);
    }

    // Eight preset bands, each written four times (gain, frequency, width, type), bands 8 to 11
    // untouched.
    void loadEightBands()
    {
        cFXRig fx;
        fx.mRig.mRecorder.ClearLog();
        std::vector<sFXPEQBand> table(8, sFXPEQBand { 0x8300, 0x4000, 300, 0 });
        fx.Manager(0).LoadPEQBands8(table.data());
        std::vector<ULONG> bands;
        for (const sDSPWrite& w : Direct(fx.mRig.mRecorder))
            if (w.mAddress == kTransfer)
                bands.push_back((w.mValue - 2336) / 5);
        std::vector<ULONG> expected;
        for (ULONG b = 0; b < 8; ++b)
            expected.insert(expected.end(), 4, b);
        QCOMPARE(bands, expected);
        QCOMPARE(fx.Manager(0).GetPEQBand(7), table[7]);
        QCOMPARE(fx.Manager(0).GetPEQBand(8), (sFXPEQBand { 0x8000, 0x8F63, 617, 0 }));
    }

    void badBandsWriteNothing()
    {
        cFXRig fx;
        fx.mRig.mRecorder.ClearLog();
        vxtest::cReportCapture reports;
        fx.Manager(0).SetPEQGain(12, 0x8100);
        fx.Manager(0).SetPEQFreq(200, 0x8100);
        fx.Manager(0).SetPEQQ(12, 10);
        fx.Manager(0).SetPEQType(12, 1);
        fx.Manager(0).SetPEQType(2, 17);
        fx.Manager(0).SetPEQQ(4, 0); // a bell of no width
        QVERIFY(fx.mRig.mRecorder.Writes().empty());
        QVERIFY(reports.HasError(QStringLiteral("PEQ (Gain) Band 12 out of range")));
        QVERIFY(reports.HasError(QStringLiteral("PEQ (Freq) Band 200 out of range")));
        QVERIFY(reports.HasError(QStringLiteral("PEQ (Q) Band 12 out of range")));
        QVERIFY(reports.HasError(QStringLiteral("PEQ (Type) Band 12 out of range")));
        QVERIFY(reports.HasError(QStringLiteral("Unknown filter type!!")));
        QVERIFY(reports.HasError(QStringLiteral("gives no filter")));
    }

    // The parameter types the manager maps onto its bands, with the program's presets first.
    void parametersSetBands()
    {
        cFXRig fx;
        tManager& manager = fx.Manager(0);
        fx.Load(0, 6, { 0x4000, 0xD000, 0xC000, 0x8030 });
        QCOMPARE(manager.GetPEQBand(1).mFrequency, UWORD(0x4000)); // DelayInHPF of the two-tap delay
        QCOMPARE(manager.GetPEQBand(2).mFrequency, UWORD(0xD000)); // DelayInLPF
        QCOMPARE(manager.GetPEQBand(3).mFrequency, UWORD(0xC000)); // DlyDampFreq
        QCOMPARE(manager.GetPEQBand(3).mGain, UWORD(0x7D00));      // three steps of slope: -3 dB
        QCOMPARE(manager.GetPEQBand(0).mFrequency, UWORD(0xDFA7)); // InputAlias, a fixed slot
        QCOMPARE(manager.GetPEQBand(0).mType, 3u);                 // from the presets

        // The reverbs' LF Cut: at its minimum it switches band 4 off, above it makes a high-pass.
        fx.Load(0, 2, { 0x4000 });
        QCOMPARE(manager.GetPEQBand(4), (sFXPEQBand { 0x8000, 0x4000, 256, 4 }));
        fx.Send(0, tManager::kFirstValueParameter, Word(0x29AA));
        fx.Tick();
        QCOMPARE(manager.GetPEQBand(4).mType, 0u);
        QCOMPARE(manager.GetPEQBand(4).mGain, UWORD(0x8000));

        // The sub-harmonic synthesiser's input bell: a gain in whole decibels.
        fx.Load(0, 13, { 0x8040 });
        QCOMPARE(manager.GetPEQBand(0).mGain, UWORD(0x8400));
    }
};

VX_TEST_CLASS(tst_FXPEQBands)
} // namespace tst_fxpeqbands
#include "tst_fxpeqbands.moc"
