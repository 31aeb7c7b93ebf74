// The graphic EQ display interface and its driver on the real router: the parameter count, the
// bypass byte, graph data passed in payload order, the redraw request, the default reports of a
// display that overrides nothing, and short or out-of-range graph data dropped.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/graphiceqwidgetbase.h"

#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace tst_graphiceqwidgetbase {

using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A display that overrides only the name.
class cBareDisplay : public cGraphicEQWidgetBase
{
public:
    // Takes a copy of the name, so the test can see later what CreateDriver passed on.
    void SetObjectName(const char* name) override { mName = name; }
    // Creating the driver is a separate step from constructing the display, so a test can also
    // look at a display that has none.
    void Create(const char* name, UBYTE bands) { CreateDriver(name, bands); }
    std::string mName;
};

// A display that records every call.
class cRecordingDisplay : public cBareDisplay
{
public:
    // The recording overrides do not call the base, so the default reports stay silent for this
    // display.
    void SetBypassed(bool bypassed) override { mBypassed.push_back(bypassed); }
    void SetGraphData(int band, SLONG a, SLONG b, SLONG c, SLONG d, SLONG e) override
    {
        // Band and values are stored in the order of the arguments, so a swapped pair shows up in
        // a single comparison.
        mGraphData.push_back({band, a, b, c, d, e});
    }
    void RequestInvalidateGraph() override { ++mInvalidations; }
    std::vector<bool> mBypassed;
    std::vector<std::vector<int>> mGraphData;
    int mInvalidations = 0;
};

// Builds the 21 byte payload of method 0x1005: the band, then each value high byte first. The cast
// to ULONG before the shift makes negative values come out as their two's complement bytes: -5
// becomes FF FF FF FB.
std::vector<UBYTE> GraphData(UBYTE band, std::vector<SLONG> values)
{
    // The braces matter: this is one element holding the band, where parentheses would make a
    // vector of that many zeros.
    std::vector<UBYTE> payload {band};
    for (SLONG value : values)
        for (int shift = 24; shift >= 0; shift -= 8)
            payload.push_back(UBYTE(ULONG(value) >> shift));
    return payload;
}

// Posting alone only queues the message; after the drain its effect on the display can be checked
// at once.
void Deliver(cTestRuntime& runtime, const cGraphicEQWidgetDriver& driver, UWORD method, const std::vector<UBYTE>& payload)
{
    runtime.Post(MakeMessage(driver.GetHandle(), method, payload, 0x7777));
    runtime.Drain();
}

class tst_GraphicEQWidgetBase : public QObject
{
    Q_OBJECT

private slots:
    void driverPassesMessagesToTheDisplay()
    {
        cTestRuntime runtime;
        cRecordingDisplay display;
        display.Create("Input 1 GEQ Fader Bank", 28);
        cGraphicEQWidgetDriver& driver = *display.GetDriver();
        QCOMPARE(driver.GetNumberOfParameters(), UWORD(119));
        QCOMPARE(display.mName, std::string("Input 1 GEQ Fader Bank"));
        // 2 and then 0 must arrive as true and false, so the byte is turned into a bool before the
        // display sees it.
        Deliver(runtime, driver, 0x1000, {2});
        Deliver(runtime, driver, 0x1000, {0});
        QCOMPARE(display.mBypassed, (std::vector<bool> {true, false}));
        // 27 is the last valid band. The values cover both signs, zero, the largest positive
        // number and a small negative one, so a lost sign or a wrong byte order would change at
        // least one of them.
        Deliver(runtime, driver, 0x1005, GraphData(27, {1 << 20, -(1 << 20), 0, 0x7FFFFFFF, -5}));
        QCOMPARE(display.mGraphData.size(), std::size_t(1));
        QCOMPARE(display.mGraphData[0], (std::vector<int> {27, 1 << 20, -(1 << 20), 0, 0x7FFFFFFF, -5}));
        // The redraw request carries no payload, and an empty one must not be taken for a short
        // message.
        Deliver(runtime, driver, 0x1006, {});
        QCOMPARE(display.mInvalidations, 1);
        // Neither 0x1003 nor a per-band parameter reaches the display.
        cReportCapture capture;
        Deliver(runtime, driver, 0x1003, {1});
        Deliver(runtime, driver, 0x1007, {1});
        // Both counts are unchanged since before the two messages.
        QCOMPARE(display.mBypassed.size(), std::size_t(2));
        QCOMPARE(display.mInvalidations, 1);
    }

    void badGraphDataIsDropped_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("report");
        QByteArray full(21, 0);
        // One byte short, with band 0 still in front, so the length is the one thing wrong. The
        // row keeps its own copy, and the change to the band below does not affect it.
        QTest::newRow("20 bytes") << full.left(20) << "graph data of 20 bytes";
        // Now the length is right and the band is one past the last, 27.
        full[0] = 28;
        QTest::newRow("band 28 of 28") << full << "graph data for band 28 of 28";
    }
    void badGraphDataIsDropped()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, report);
        cTestRuntime runtime;
        cRecordingDisplay display;
        display.Create("Input 1 GEQ Graph", 28);
        cReportCapture capture;
        Deliver(runtime, *display.GetDriver(), 0x1005, std::vector<UBYTE>(payload.begin(), payload.end()));
        QVERIFY(capture.HasError(report));
        // The check has to come before the call to the display, not after it.
        QVERIFY(display.mGraphData.empty());
    }

    void defaultsReport()
    {
        cTestRuntime runtime;
        cBareDisplay display;
        // The driver is created before the capture starts, so the reports looked for come from the
        // messages.
        display.Create("Input 1 GEQ Fader Bank", 28);
        cReportCapture capture;
        // Valid data is needed here: a short payload or a bad band would be dropped by the driver
        // and the default function would not run.
        Deliver(runtime, *display.GetDriver(), 0x1005, GraphData(3, {1, 2, 3, 4, 5}));
        Deliver(runtime, *display.GetDriver(), 0x1000, {1});
        Deliver(runtime, *display.GetDriver(), 0x1006, {});
        // 0x1001 and 0x1002 have no function of the display behind them in these tests; their
        // reports name the method instead.
        Deliver(runtime, *display.GetDriver(), 0x1001, {1});
        Deliver(runtime, *display.GetDriver(), 0x1002, {1});
        QVERIFY(capture.HasError("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass"));
        QVERIFY(capture.HasError("cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass"));
        QVERIFY(capture.HasError("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass"));
        QVERIFY(capture.HasError("Graphic EQ Widget M_GEQ_FLAT_SWITCH NOT IMPLEMENTED"));
        QVERIFY(capture.HasError("Graphic EQ Widget M_GEQ_GRAPHIC_SET NOT IMPLEMENTED"));
    }

    // The displays are held by pointer so that they can be destroyed while the runtime, and with
    // it the registry, is still there to be asked.
    void displayWithoutSetUpHasNoDriver()
    {
        cTestRuntime runtime;
        auto display = std::make_unique<cBareDisplay>();
        QVERIFY(display->GetDriver() == nullptr);
        // Destroying a display that was not given a driver has to work as well.
        display.reset();
        // A set-up display takes its driver out of the registry with it.
        display = std::make_unique<cBareDisplay>();
        display->Create("Input 1 GEQ Fader Bank", 28);
        QVERIFY(runtime.Router().FindObject("Input 1 GEQ Fader Bank"));
        display.reset();
        QVERIFY(!runtime.Router().FindObject("Input 1 GEQ Fader Bank"));
    }
};

VX_TEST_CLASS(tst_GraphicEQWidgetBase)
} // namespace tst_graphiceqwidgetbase
#include "tst_graphiceqwidgetbase.moc"
