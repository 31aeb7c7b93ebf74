// The parametric EQ graph driver on the real router, against a stub graph: the parameter
// layout, gains both ways in offset binary, no echo of received values, the order of a drag's
// messages, the range sent once, and short or inconsistent input reported and dropped.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"

#include <QTest>
#include <array>
#include <string>

namespace tst_parametricwidgetdriver {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A graph of four bands that records what the driver writes into it.
class cStubGraph : public cParametricBandGraph
{
public:
    struct sBand
    {
        SWORD mGain = 0;
        UWORD mFrequency = 0;
        UWORD mQ = 0;
        UBYTE mType = 0;
        UWORD mRangeMin = 10699;
        UWORD mRangeMax = 26007;
    };

    void SetGraphObjectName(const char* name) override { mName = name; }
    void SetBypassed(bool bypassed) override { mBypassed = bypassed; }
    void SetGain(UBYTE band, SWORD gain) override { mBands.at(band).mGain = gain; }
    void SetFreq(UBYTE band, UWORD frequency) override { mBands.at(band).mFrequency = frequency; }
    void SetQ(UBYTE band, UWORD q) override { mBands.at(band).mQ = q; }
    void SetEQType(UBYTE band, UBYTE type) override { mBands.at(band).mType = type; }
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) override
    {
        mBands.at(band).mRangeMin = minimum;
        mBands.at(band).mRangeMax = maximum;
        ++mRangeSets;
    }
    SWORD GetGraphGain(UBYTE band) const override { return mBands.at(band).mGain; }
    UWORD GetGraphFreq(UBYTE band) const override { return mBands.at(band).mFrequency; }
    UWORD GetGraphQ(UBYTE band) const override { return mBands.at(band).mQ; }
    UBYTE GetEQType(UBYTE band) const override { return mBands.at(band).mType; }
    UWORD GetFreqRangeMin(UBYTE band) const override { return mBands.at(band).mRangeMin; }
    UWORD GetFreqRangeMax(UBYTE band) const override { return mBands.at(band).mRangeMax; }

    std::array<sBand, 4> mBands {};
    std::string mName;
    bool mBypassed = false;
    int mRangeSets = 0;
};

// A driver on a stub graph with a probe subscribed to every band parameter.
struct sFixture
{
    sFixture()
        : mDriver("Input 1 PEQ Graph Widget", 4, &mGraph)
        , mProbe("PEQ Probe")
    {
        for (UWORD method = 0x1006; method <= 0x1021; ++method)
            mRuntime.Subscribe(mDriver, method, mProbe, method);
        mProbe.Clear();
    }
    void Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        // From the probe, as from the model linked both ways: its writes are never sent back.
        mRuntime.Post(MakeMessage(mDriver.GetHandle(), method, payload, mProbe.GetHandle()));
        mRuntime.Drain();
    }
    std::vector<UWORD> MethodsReceived() const
    {
        std::vector<UWORD> methods;
        for (const cVXNetMessage& message : mProbe.Received())
            methods.push_back(message.GetMethod());
        return methods;
    }

    cTestRuntime mRuntime;
    cStubGraph mGraph;
    cParametricWidgetDriver mDriver;
    cRecordingProbe mProbe;
};

class tst_ParametricWidgetDriver : public QObject
{
    Q_OBJECT

private slots:
    void parameterLayout()
    {
        sFixture fixture;
        QCOMPARE(fixture.mDriver.GetNumberOfParameters(), UWORD(34));
        QCOMPARE(fixture.mDriver.GainMethod(2), UWORD(0x1008));
        QCOMPARE(fixture.mDriver.RangeMethod(3), UWORD(0x101D));
        QCOMPARE(fixture.mDriver.QRangeMethod(3), UWORD(0x1021));
        QCOMPARE(fixture.mGraph.mName, std::string("Input 1 PEQ Graph Widget"));
    }

    void gainsArriveInOffsetBinaryAndAreNotEchoed_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("gain");
        QTest::newRow("0 dB") << 0x8000 << 0;
        QTest::newRow("off") << 0x0000 << -32767;
        QTest::newRow("-3 dB") << 0x7D00 << -768;
        QTest::newRow("+15 dB") << 0x8F00 << 3840;
    }
    void gainsArriveInOffsetBinaryAndAreNotEchoed()
    {
        QFETCH(int, wire);
        QFETCH(int, gain);
        sFixture fixture;
        fixture.Deliver(0x1007, {UBYTE(wire >> 8), UBYTE(wire)});
        QCOMPARE(int(fixture.mGraph.mBands[1].mGain), gain);
        fixture.Deliver(0x100B, {0x90, 0x00});
        fixture.Deliver(0x100F, {0x0C, 0x00});
        fixture.Deliver(0x1013, {2});
        QCOMPARE(fixture.mGraph.mBands[1].mFrequency, UWORD(0x9000));
        QCOMPARE(fixture.mGraph.mBands[1].mQ, UWORD(0x0C00));
        QCOMPARE(fixture.mGraph.mBands[1].mType, UBYTE(2));
        fixture.mRuntime.TickPass();
        QVERIFY(fixture.mProbe.Received().empty());
    }

    void graphChangesGoOutOnTheTick()
    {
        sFixture fixture;
        // A drag of band 1: gain then frequency; a gain of -3 dB goes out as 0x7D00.
        fixture.mGraph.mBands[1].mGain = -768;
        fixture.mGraph.mBands[1].mFrequency = 30000;
        fixture.mGraph.mBands[3].mType = 3;
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.MethodsReceived(), (std::vector<UWORD> {0x1007, 0x100B, 0x1015}));
        const std::vector<cVXNetMessage> received = fixture.mProbe.Received();
        QCOMPARE(received[0].GetUWORD(0), UWORD(0x7D00));
        QCOMPARE(received[1].GetUWORD(0), UWORD(30000));
        QCOMPARE(received[2].GetLength(), UWORD(1));
        QCOMPARE(received[2].GetUBYTE(0), UBYTE(3));
        // Nothing changed since: an idle graph sends nothing.
        fixture.mProbe.Clear();
        fixture.mRuntime.TickPass();
        QVERIFY(fixture.mProbe.Received().empty());
        // The model moves the gain; a drag back to the gain the graph sent before goes out again.
        fixture.Deliver(0x1007, { 0x80, 0x00 });
        fixture.mGraph.mBands[1].mGain = -768;
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.MethodsReceived(), (std::vector<UWORD> { 0x1007 }));
        QCOMPARE(fixture.mProbe.Received().back().GetUWORD(0), UWORD(0x7D00));
    }

    void sendAllSendsTheRangeOnce()
    {
        sFixture fixture;
        fixture.mDriver.SendAll();
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.mProbe.Count(0x101A), 1);
        QCOMPARE(fixture.mProbe.Count(0x1006), 1);
        QCOMPARE(fixture.mProbe.Count(0x1012), 0); // the type is not part of the initial send
        const cVXNetMessage range = fixture.mProbe.ReceivedWithMethod(0x101A).front();
        QCOMPARE(range.GetUWORD(0), UWORD(10699));
        QCOMPARE(range.GetUWORD(2), UWORD(26007));
        // A range received from the model goes to the graph but is never sent back.
        fixture.mProbe.Clear();
        fixture.Deliver(0x101A, {0x30, 0x00, 0x40, 0x00});
        QCOMPARE(fixture.mGraph.mBands[0].mRangeMin, UWORD(0x3000));
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.mProbe.Count(0x101A), 0);
    }

    void bypassGoesToTheGraph()
    {
        sFixture fixture;
        fixture.Deliver(0x1003, {1});
        QVERIFY(fixture.mGraph.mBypassed);
        fixture.Deliver(0x1003, {0});
        QVERIFY(!fixture.mGraph.mBypassed);
    }

    void badInputIsReportedAndDropped_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("report");
        QTest::newRow("short gain") << 0x1006 << QByteArray(1, 0x12) << "0x1006 of 1 bytes";
        QTest::newRow("short range") << 0x101B << QByteArray(3, 0x12) << "0x101B of 3 bytes";
        QTest::newRow("empty bypass") << 0x1003 << QByteArray() << "bypass message of 0 bytes";
        QTest::newRow("upside-down range") << 0x101B << QByteArray("\x50\x00\x40\x00", 4) << "ignored";
        QTest::newRow("constant Q") << 0x1016 << QByteArray(1, 1) << "ConstQ. Handling NYI";
        QTest::newRow("Q ranges") << 0x1021 << QByteArray(4, 1) << "QRanges. Handling NYI";
    }
    void badInputIsReportedAndDropped()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        QFETCH(QString, report);
        sFixture fixture;
        const std::array<cStubGraph::sBand, 4> before = fixture.mGraph.mBands;
        cReportCapture capture;
        fixture.Deliver(UWORD(method), std::vector<UBYTE>(payload.begin(), payload.end()));
        QVERIFY2(capture.HasError(report), qPrintable(report));
        QCOMPARE(fixture.mGraph.mRangeSets, 0);
        QVERIFY(!fixture.mGraph.mBypassed);
        QCOMPARE(fixture.mGraph.mBands[0].mGain, before[0].mGain);
        fixture.mRuntime.TickPass();
        QVERIFY(fixture.mProbe.Received().empty());
    }
};

VX_TEST_CLASS(tst_ParametricWidgetDriver)
} // namespace tst_parametricwidgetdriver
#include "tst_parametricwidgetdriver.moc"
