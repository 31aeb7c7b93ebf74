// The signal generator panel on the real router with a stand-in for "Signal Generator Manager",
// in the signal generator page ("SetupScreen") and in a second host ("MeteringScreen") at the same
// time: both level fields follow the model (an off generator shows as off), the signal type shows
// or hides the frequency, the level's bottom switches the generator off, the mute and the meter
// point.
#include "net/core/registryrouter.h"
#include "net/records/meteringutility.h"
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "touchscreen/forms/audio/siggenassignmentform.h"
#include "touchscreen/forms/audio/siggensettingsform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_siggenassignmentform.h"
#include "ui_siggensettingsform.h"

#include <QTest>

namespace tst_siggensettingsform {

using audiotest::Shown;

// The signal generator page and a metering-page stand-in hosting a second panel.
struct sTwoHosts : audiotest::sPage<cSigGenAssignmentForm>
{
    sTwoHosts()
    {
        Make();
        mHost = std::make_unique<cFormBase>();
        mMetering = new cSigGenSettingsForm(mHost.get());
        mMetering->Setup(QStringLiteral("MeteringScreen"), mHost.get());
        mHost->AddSubForm(mMetering);
        Tick();
    }
    ~sTwoHosts() { mHost.reset(); }
    cSigGenSettingsForm* Setup() const { return mPage->GetLayout()->mSettingsPanel; }

    std::unique_ptr<cFormBase> mHost;
    cSigGenSettingsForm* mMetering = nullptr;
};

class tst_SigGenSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void BothHostsFollowTheModelLevel()
    {
        sTwoHosts hosts;
        QCOMPARE(hosts.mPage->GetCurrentSubForm(), hosts.Setup());
        for (const char* name : { "SetupScreen SigGen Level TextField", "MeteringScreen SigGen Level TextField",
                                  "SetupScreen SigGen Meter", "MeteringScreen SigGen Signal Type ListBox" })
            QVERIFY2(GetRegistryRouter()->FindObject(name) != nullptr, name);
        hosts.mSigGen.Send(0x1002, { 0x80, 0x00 });
        hosts.Tick();
        QCOMPARE(Shown(hosts.Setup()->GetLevelField()), QStringLiteral("0.0| dB"));
        QCOMPARE(Shown(hosts.mMetering->GetLevelField()), QStringLiteral("0.0| dB"));
        // A generator that is off (the model tells its off level) shows as off on both hosts.
        hosts.mSigGen.Send(0x1002, { 0x1E, 0x0B });
        hosts.Tick();
        QCOMPARE(Shown(hosts.Setup()->GetLevelField()), QStringLiteral("-Inf| dB"));
        QCOMPARE(Shown(hosts.mMetering->GetLevelField()), QStringLiteral("-Inf| dB"));
        QCOMPARE(hosts.Setup()->GetLevelField()->GetPosition(), 0.0f);
        QVERIFY(hosts.mSigGen.Received(0x1002).empty());
        // The level runs from off, at the bottom, through -72 dB to +18 dB: the bottom sends 0,
        // the model's off value.
        hosts.mSigGen.Send(0x1002, { 0x80, 0x00 });
        hosts.Tick();
        hosts.Setup()->GetLevelField()->SetPositionFromUser(0.0f);
        hosts.Tick();
        QCOMPARE(hosts.mSigGen.Value(0x1002), (std::vector<UBYTE> { 0x00, 0x00 }));
        QCOMPARE(Shown(hosts.Setup()->GetLevelField()), QStringLiteral("-Inf| dB"));
        hosts.Setup()->GetLevelField()->SetPositionFromUser(1.0f / float(0x9200 - 0x3800));
        hosts.Tick();
        QCOMPARE(hosts.mSigGen.Value(0x1002), (std::vector<UBYTE> { 0x38, 0x01 }));
        hosts.Setup()->GetLevelDriver()->PostContinuousControllerValue(0x9200);
        hosts.Tick();
        QCOMPARE(Shown(hosts.Setup()->GetLevelField()), QStringLiteral("18.0| dB"));
    }

    void SignalTypeShowsOrHidesTheFrequency_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("frequency");
        QTest::newRow("sine") << 0 << 0 << true;
        QTest::newRow("white") << 1 << 1 << false;
        QTest::newRow("pink") << 2 << 2 << false;
        QTest::newRow("band pass") << 3 << 3 << true;
        QTest::newRow("7") << 7 << 3 << true;
    }

    void SignalTypeShowsOrHidesTheFrequency()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QFETCH(bool, frequency);
        sTwoHosts hosts;
        // From another type first, so that every row is a change.
        hosts.mSigGen.Send(0x1000, { UBYTE(type == 1 ? 2 : 1) });
        hosts.Tick();
        hosts.mSigGen.Send(0x1000, { UBYTE(type) });
        hosts.Tick();
        for (cSigGenSettingsForm* panel : { hosts.Setup(), hosts.mMetering }) {
            QCOMPARE(panel->GetSignalTypeList()->GetSelectedIndex(), row);
            QCOMPARE(!panel->GetLayout()->mFrequencyTextField->isHidden(), frequency);
        }
        QCOMPARE(hosts.Setup()->GetSignalTypeList()->GetSelectedItemText(),
                 QStringLiteral("Sine,White Noise,Pink Noise,Band Pass Noise").split(QLatin1Char(',')).at(row));
    }

    void MuteAndMeter()
    {
        sTwoHosts hosts;
        cSwitchWidget* mute = hosts.Setup()->GetMuteSwitch();
        mute->SetState(1);
        hosts.Tick();
        QCOMPARE(hosts.mSigGen.Value(0x1003), (std::vector<UBYTE> { 1 }));
        hosts.mSigGen.Send(0x1003, { 0 });
        hosts.Tick();
        QCOMPARE(int(hosts.mMetering->GetMuteSwitch()->GetState()), 0);
        QCOMPARE(cMeteringUtility::GetParamPoint(eMeterType(28), 0), UWORD(4881));
        for (cSigGenSettingsForm* panel : { hosts.Setup(), hosts.mMetering })
            QCOMPARE(panel->GetLayout()->mOutputMeter->GetLinkedParameter(), UWORD(4881));
    }
};

VX_TEST_CLASS(tst_SigGenSettingsForm)
} // namespace tst_siggensettingsform
#include "tst_siggensettingsform.moc"
