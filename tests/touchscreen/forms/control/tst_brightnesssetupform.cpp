// The brightness page on the real router with the surface's real "LED Brightness" object over a
// battery-backed store: the rotaries take the stored values without changing them, their lowest
// positions, and the touch-screen rotary's resend and hand-over to the external controller.
#include "model/surface/ledbrightnessusbmanager.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/brightnesssetupform.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_brightnesssetupform.h"

#include <QTest>
#include <memory>

namespace tst_brightnesssetupform {

using vxtest::MakeMessage;
using vxtest::PayloadOf;

// "LED Brightness" holding `stored` in all four values, and the page made afterwards.
struct sPage
{
    explicit sPage(UBYTE stored)
    {
        for (UWORD method = 0x1000; method <= 0x1003; ++method)
            mRuntime.Post(MakeMessage(mBrightness.GetNetObject()->GetHandle(), method, { 0, stored }));
        Deliver();
        mPage = std::make_unique<cBrightnessSetupForm>(nullptr);
        mPage->resize(758, 538);
        Deliver();
    }
    void Deliver() { controltest::Deliver(mRuntime); }
    UWORD Shown(cUserControlDriverWrapper* driver) const
    {
        return driver->GetValueInterpreter()->GetInterpretedValue();
    }
    // The stored values as the page sets them (the touch screen is kept as 100 minus the value).
    QList<int> Stored() const
    {
        return { mBrightness.GetStoredValue(0), mBrightness.GetStoredValue(1), mBrightness.GetStoredValue(2),
                 100 - mBrightness.GetStoredValue(3) };
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    cBatteryBackedSRAMManager mStore { mTree.Path() + QStringLiteral("/brightness.sram"), 0x40, true };
    cLEDBrightnessUSBManager mBrightness { nullptr, &mStore };
    std::unique_ptr<cBrightnessSetupForm> mPage;
};

class tst_BrightnessSetupForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void TakesTheStoredValues()
    {
        sPage page(60);
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cBrightnessSetupForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Brightness"));
        QCOMPARE(page.Stored(), (QList<int> { 60, 60, 60, 60 }));
        QCOMPARE(page.Shown(page.mPage->GetLEDLCDDriver()), UWORD(60));
        QCOMPARE(page.Shown(page.mPage->GetTFTDriver()), UWORD(60));
        QVERIFY(page.mPage->GetLEDLCDRotary()->parentWidget() == page.mPage->GetLayout()->mLEDLCDRotary);
    }

    // The lowest positions give 1 for the LEDs and LCDs and 5 for the touch screen.
    void LowestPositions()
    {
        sPage page(60);
        page.mPage->GetLEDLCDRotary()->SetPositionFromUser(0.0f);
        page.mPage->GetTFTRotary()->SetPositionFromUser(0.0f);
        page.Deliver();
        QCOMPARE(page.Stored(), (QList<int> { 1, 1, 1, 5 }));
        page.mPage->GetLEDLCDRotary()->SetPositionFromUser(1.0f);
        page.Deliver();
        QCOMPARE(page.Stored(), (QList<int> { 99, 99, 99, 5 }));
    }

    void ActivateTouchscreenRotary()
    {
        controltest::cTestExternalController controller(true);
        sPage page(40);
        vxtest::cRecordingProbe rotary("Control Surface TFT Rotary", 5);
        vxtest::cRecordingProbe resent("Resend Probe", 1);
        page.mRuntime.Subscribe(*page.mPage->GetTFTDriver()->GetNetObject(), 0x1000, resent, 0x1000);
        page.mPage->ActivateTouchscreenRotary();
        page.Deliver();
        QCOMPARE(int(resent.ReceivedWithMethod(0x1000).size()), 1);
        QCOMPARE(PayloadOf(resent.ReceivedWithMethod(0x1000).front()), (std::vector<UBYTE> { 0, 40 }));
        QCOMPARE(page.Stored(), (QList<int> { 40, 40, 40, 40 }));
        QCOMPARE(controller.GetConnectedWidget(), page.mPage->GetTFTRotary());
        // The Setup page's name does the same.
        page.mPage->ResendTouchscreenBrightness();
        page.Deliver();
        QCOMPARE(int(resent.ReceivedWithMethod(0x1000).size()), 2);
    }
};

VX_TEST_CLASS(tst_BrightnessSetupForm)

} // namespace tst_brightnesssetupform

#include "tst_brightnesssetupform.moc"
