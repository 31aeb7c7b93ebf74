// The analyser interface and its driver on the real router: the name and parameter count, the
// combined levels message (only the levels the payload holds, the peak band at byte 62), the
// single-meter methods, the peak band state (shown / hidden, marking and unmarking), peak bands
// past the meter count ignored, the default reports, and an over-long name refused.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/rtawidgetbase.h"

#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace tst_rtawidgetbase {

using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Records every call as text: "level 3 -256", "show 5", "hide 255".
class cRecordingAnalyser : public cRTAWidgetBase
{
public:
    void NewMeterValue(UBYTE meter, GAIN level) override
    {
        mCalls.push_back("level " + std::to_string(meter) + " " + std::to_string(level));
    }
    void ShowPeakBand(UBYTE meter) override { mCalls.push_back("show " + std::to_string(meter)); }
    void HidePeakBand(UBYTE meter) override { mCalls.push_back("hide " + std::to_string(meter)); }
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }
    std::vector<std::string> mCalls;
};

void Deliver(cTestRuntime& runtime, const cRTAWidgetDriver& driver, UWORD method, const std::vector<UBYTE>& payload)
{
    runtime.Post(MakeMessage(driver.GetHandle(), method, payload, 0x7777));
    runtime.Drain();
}

using Calls = std::vector<std::string>;

class tst_RTAWidgetBase : public QObject
{
    Q_OBJECT

private slots:
    void driverNameAndParameters()
    {
        cTestRuntime runtime;
        auto analyser = std::make_unique<cRecordingAnalyser>();
        QVERIFY(!analyser->GetRTADriver());
        analyser->CreateDriver(QStringLiteral("MeteringScreen"), 31);
        cRTAWidgetDriver* driver = analyser->GetRTADriver();
        QVERIFY(driver);
        QCOMPARE(std::string(driver->GetObjectName()), std::string("MeteringScreen RTA Widget Driver"));
        QCOMPARE(driver->GetNumberOfParameters(), UWORD(34));
        analyser.reset();
        QVERIFY(!runtime.Router().FindObject("MeteringScreen RTA Widget Driver"));

        // 45 + 18 = 63 characters fit; one more is refused, never cut.
        cRecordingAnalyser fits;
        fits.CreateDriver(QString(45, QLatin1Char('x')), 30);
        QVERIFY(fits.GetRTADriver());
        cRecordingAnalyser tooLong;
        cReportCapture capture;
        tooLong.CreateDriver(QString(46, QLatin1Char('x')), 30);
        QVERIFY(!tooLong.GetRTADriver());
        QVERIFY(capture.HasError("longer than 63 characters"));
    }

    void levels()
    {
        cTestRuntime runtime;
        cRecordingAnalyser analyser;
        analyser.CreateDriver(QStringLiteral("HomeScreen"), 4);
        const cRTAWidgetDriver& driver = *analyser.GetRTADriver();
        analyser.SetShowPeakBand(true);
        // A frame shorter than its 63 bytes is reported and changes nothing.
        {
            cReportCapture capture;
            Deliver(runtime, driver, 0x1000, std::vector<UBYTE>(62, 0));
            QVERIFY(analyser.Take().empty());
            QVERIFY(capture.HasError("analyser frame of 62 bytes dropped (needs 63)"));
        }
        // The full combined message: the meters' levels, then the peak band at byte 62.
        std::vector<UBYTE> combined(63, 0);
        combined[0] = 0xFF;
        combined[2] = 0x80;
        combined[3] = 0x01;
        combined[62] = 3;
        Deliver(runtime, driver, 0x1000, combined);
        QCOMPARE(analyser.Take(), (Calls {"level 0 -256", "level 1 -32767", "level 2 0", "level 3 0", "hide 255",
                                          "show 3"}));
        // Single meters: 0x1003 + m for m below the count; short payloads are dropped.
        Deliver(runtime, driver, 0x1006, {0xF4, 0x00});
        cReportCapture capture;
        Deliver(runtime, driver, 0x1004, {0x01});
        Deliver(runtime, driver, 0x1007, {0x00, 0x00});
        QCOMPARE(analyser.Take(), (Calls {"level 3 -3072"}));
        QVERIFY(capture.HasError("level of 1 bytes"));
    }

    void peakBand()
    {
        cTestRuntime runtime;
        cRecordingAnalyser analyser;
        analyser.CreateDriver(QStringLiteral("MeteringScreen"), 31);
        const cRTAWidgetDriver& driver = *analyser.GetRTADriver();
        // Display off: peak bands change nothing.
        Deliver(runtime, driver, 0x1001, {5});
        QCOMPARE(analyser.Take(), Calls {});
        QCOMPARE(analyser.GetPeakBand(), UBYTE(255));
        Deliver(runtime, driver, 0x1002, {1});
        Deliver(runtime, driver, 0x1001, {5});
        Deliver(runtime, driver, 0x1001, {7});
        Deliver(runtime, driver, 0x1001, {7});
        QCOMPARE(analyser.Take(), (Calls {"hide 255", "show 5", "hide 5", "show 7"}));
        // Past the meter count: ignored.
        Deliver(runtime, driver, 0x1001, {31});
        QCOMPARE(analyser.Take(), Calls {});
        QCOMPARE(analyser.GetPeakBand(), UBYTE(7));
        // Off unmarks and forgets; on again marks nothing until a new band.
        Deliver(runtime, driver, 0x1002, {0});
        QCOMPARE(analyser.Take(), (Calls {"hide 7"}));
        QCOMPARE(analyser.GetPeakBand(), UBYTE(255));
        Deliver(runtime, driver, 0x1002, {1});
        QCOMPARE(analyser.Take(), Calls {});
        Deliver(runtime, driver, 0x1001, {7});
        QCOMPARE(analyser.Take(), (Calls {"hide 255", "show 7"}));
        QVERIFY(analyser.IsPeakBandShown());
    }

    void defaultsReport()
    {
        cTestRuntime runtime;
        cRTAWidgetBase analyser;
        analyser.CreateDriver(QStringLiteral("HomeScreen"), 2);
        cReportCapture capture;
        Deliver(runtime, *analyser.GetRTADriver(), 0x1003, {0, 0});
        analyser.SetShowPeakBand(true);
        analyser.SetPeakBand(1);
        QVERIFY(capture.HasError("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass"));
        QVERIFY(capture.HasError("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass"));
        QVERIFY(capture.HasError("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass"));
    }
};

VX_TEST_CLASS(tst_RTAWidgetBase)
} // namespace tst_rtawidgetbase
#include "tst_rtawidgetbase.moc"
