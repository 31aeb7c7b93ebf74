/*
 * Runs the discovery of one unit's pre-amp options against a fake manager with 48 options, one
 * byte each at method 0x1000 plus the input. A value the manager sends shows in the discovery's
 * getter, and the listener and the discovery's own subscribers are told of it. Inputs with no
 * value yet read as true.
 */
#include "net/identity/preampoptiondiscovery.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_preampoptiondiscovery {

using vxtest::cFakeModelObject;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;

class cRecordingListener : public cPreAmpOptionListener
{
public:
    void PreAmpOptionChanged(UBYTE input) override { mChanged.push_back(input); }
    std::vector<UBYTE> mChanged;
};

class tst_preampoptiondiscovery : public QObject
{
    Q_OBJECT

private slots:
    void mirrorsTheUnitsOptions()
    {
        vxtest::cTestRuntime runtime;
        cFakeModelObject options("Unit A PreAmp Option Manager", 48);
        options.SetValue(0x1000 + 5, { 0 });
        cRecordingListener listener;
        cPreAmpOptionDiscovery discovery("Unit A ", &listener);
        runtime.Drain(10000);
        // Only option 6 has a value to send at link time.
        QVERIFY(!discovery.GetPreAmpOption(5));
        QVERIFY(discovery.GetPreAmpOption(4));
        QCOMPARE(listener.mChanged, std::vector<UBYTE> { 5 });

        cRecordingProbe probe("Option Probe", 48);
        // 0x102F is input 47, the last of the 48; the discovery passes the change on, and the
        // probe receives it as 0x0F00.
        runtime.Subscribe(discovery, 0x102F, probe, 0x0F00);
        options.Send(0x102F, { 0 });
        runtime.Drain();
        QVERIFY(!discovery.GetPreAmpOption(47));
        QCOMPARE(probe.Count(0x0F00), 1);

        cReportCapture reports;
        // 0x1030 would be input 48, one past the last, and 0x1001 carries no byte: both are
        // reported, and option 1 stays true.
        runtime.Post(MakeMessage(discovery.GetHandle(), 0x1030, { 1 }));
        runtime.Post(MakeMessage(discovery.GetHandle(), 0x1001, {}));
        runtime.Drain();
        QVERIFY(reports.HasError("Unknown Method: 1030"));
        QVERIFY(reports.HasError("option 0x1001 without a value dropped"));
        QVERIFY(discovery.GetPreAmpOption(1));
        // An input beyond the 48 reads as true as well.
        QVERIFY(discovery.GetPreAmpOption(60));
    }
};

VX_TEST_CLASS(tst_preampoptiondiscovery)
} // namespace tst_preampoptiondiscovery
#include "tst_preampoptiondiscovery.moc"
