// The soft-key page's option panels on the real router: the effect unit panel (units out of range,
// the reset, Global taking the unit field off the external controller, every unit the field takes
// kept and announced, a quick drag's too), the gain panel (the minimum kept at or below the maximum
// while the user adjusts either, also after a quick drag; setters that announce nothing) and the
// invert-LED switch.
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/fxunitselectform.h"
#include "touchscreen/forms/control/invertledform.h"
#include "touchscreen/forms/control/minmaxgainform.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_fxunitselectform.h"
#include "ui_minmaxgainform.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_softkeyoptionforms {

using controltest::Deliver;

// The external controller's object, so that attaching a field links to something.
struct sRotary
{
    vxtest::cRecordingProbe mObject { "Control Surface TFT Rotary", 5 };
};

struct sFXUnitPanel
{
    sFXUnitPanel() { Deliver(mRuntime); }
    const Ui_cFXUnitSelectForm& Ui() const { return *mPanel->GetLayout(); }
    QString Unit() const { return Ui().mFXUnitEdit->GetText().simplified(); }

    vxtest::cTestRuntime mRuntime;
    QWidget mHost;
    cFXUnitSelectForm* mPanel = new cFXUnitSelectForm(QStringLiteral("SoftkeySetupForm FX Unit"), &mHost);
};

struct sGainPanel
{
    sGainPanel()
    {
        Deliver(mRuntime);
        QObject::connect(mPanel, qOverload<UWORD>(&cMinMaxGainForm::MinGainChanged), mPanel,
                         [this](UWORD gain) { mSignals << QStringLiteral("min %1").arg(gain, 0, 16); });
        QObject::connect(mPanel, qOverload<UWORD>(&cMinMaxGainForm::MaxGainChanged), mPanel,
                         [this](UWORD gain) { mSignals << QStringLiteral("max %1").arg(gain, 0, 16); });
        QObject::connect(mPanel, &cMinMaxGainForm::FormControlsChanged, mPanel,
                         [this] { mSignals << QStringLiteral("controls"); });
    }
    const Ui_cMinMaxGainForm& Ui() const { return *mPanel->GetLayout(); }
    // The user drags a field to the gain.
    void Drag(cValueWidget* edit, cUserControlDriverWrapper* driver, UWORD gain)
    {
        controltest::WhileHeld(edit, mRuntime, [driver, gain] { driver->PostContinuousControllerValue(gain); });
        Deliver(mRuntime);
    }

    vxtest::cTestRuntime mRuntime;
    QWidget mHost;
    cMinMaxGainForm* mPanel = new cMinMaxGainForm(QStringLiteral("SoftkeySetupForm Gain"), &mHost);
    QStringList mSignals;
};

class tst_SoftkeyOptionForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void FXUnitTree()
    {
        sFXUnitPanel panel;
        QCOMPARE(panel.mPanel->objectName(), QStringLiteral("cFXUnitSelectForm"));
        QCOMPARE(panel.mPanel->size(), QSize(350, 146));
        QCOMPARE(panel.Ui().mFXUnitComponent->geometry(), QRect(0, 65, 120, 81));
        QCOMPARE(panel.Ui().mRightButton->geometry(), QRect(250, 95, 100, 40));
        QCOMPARE(panel.Ui().mGlobalButton->GetLabelText(), QStringLiteral("Global"));
        QCOMPARE(panel.Ui().mFXUnitLabel->GetText(), QStringLiteral("FX Unit"));
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm FX Unit FX Unit Number Driver") != nullptr);
        QCOMPARE(panel.Unit(), QStringLiteral("1"));
        QVERIFY(panel.mPanel->IsGlobal());
        QVERIFY(panel.mPanel->IsLeftSide());
    }

    // Units above 7 are refused; the others show counted from 1, and the unit the field then
    // takes is announced (once: the unit already shown announces nothing).
    void FXUnitSetters()
    {
        sFXUnitPanel panel;
        QSignalSpy changes(panel.mPanel, &cFXUnitSelectForm::FormControlsChanged);
        vxtest::cReportCapture reports;
        panel.mPanel->SetSelectedFXUnit(8);
        Deliver(panel.mRuntime);
        QCOMPARE(reports.CountErrors(QStringLiteral("FX Unit 8 out of range")), 1);
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(0));
        QCOMPARE(panel.Unit(), QStringLiteral("1"));

        panel.mPanel->SetSelectedFXUnit(7);
        Deliver(panel.mRuntime);
        QCOMPARE(panel.Unit(), QStringLiteral("8"));
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(7));
        QCOMPARE(changes.count(), 1);
        panel.mPanel->SetSelectedFXUnit(7);
        Deliver(panel.mRuntime);
        QCOMPARE(changes.count(), 1);

        // The pairs announce a change of selection only.
        panel.mPanel->SetGlobal(1);
        QCOMPARE(changes.count(), 1);
        panel.mPanel->SetLeftSide(0);
        panel.mPanel->SetLeftSide(0);
        QCOMPARE(changes.count(), 2);
        QVERIFY(!panel.mPanel->IsLeftSide());
        QTest::mouseClick(panel.Ui().mLeftButton, Qt::LeftButton);
        QCOMPARE(changes.count(), 3);
        QVERIFY(panel.mPanel->IsLeftSide());
    }

    // The reset leaves Local with the unit controls shown, unit 1 and Left; its echo stores the
    // same unit again and is announced.
    void FXUnitReset()
    {
        sFXUnitPanel panel;
        panel.mPanel->SetSelectedFXUnit(5);
        panel.mPanel->SetLeftSide(0);
        panel.mPanel->SetGlobal(0);
        panel.mPanel->SetGlobal(1);
        Deliver(panel.mRuntime);
        QVERIFY(panel.Ui().mFXUnitComponent->isHidden());
        QVERIFY(panel.Ui().mRightButton->isHidden());

        QSignalSpy changes(panel.mPanel, &cFXUnitSelectForm::FormControlsChanged);
        panel.mPanel->ResetControls();
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(0));
        const int announced = changes.count(); // the two pairs
        Deliver(panel.mRuntime);
        QCOMPARE(changes.count(), announced + 1);
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(0));
        QVERIFY(!panel.mPanel->IsGlobal());
        QVERIFY(panel.mPanel->IsLeftSide());
        QCOMPARE(panel.Unit(), QStringLiteral("1"));
        QVERIFY(!panel.Ui().mFXUnitComponent->isHidden());
        QVERIFY(!panel.Ui().mLeftButton->isHidden());
    }

    // A unit chosen with the mouse is kept and announced, also when the drag was so quick that
    // the value comes back after the release.
    void FXUnitQuickDragIsKept()
    {
        sFXUnitPanel panel;
        panel.mPanel->SetGlobal(0);
        Deliver(panel.mRuntime);
        QSignalSpy changes(panel.mPanel, &cFXUnitSelectForm::FormControlsChanged);
        // 270 pixels over the range of 1 to 8: 155 to the right is unit 5.
        controltest::QuickDrag(panel.Ui().mFXUnitEdit, 155);
        Deliver(panel.mRuntime);
        QCOMPARE(panel.Unit(), QStringLiteral("5"));
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(4));
        QCOMPARE(changes.count(), 1);
    }

    // A turn of the external controller attached to the unit field is the user's change; Global
    // takes the field off the controller before hiding it.
    void FXUnitOnTheExternalController()
    {
        controltest::cTestExternalController controller(true);
        sFXUnitPanel panel;
        sRotary rotary;
        panel.mPanel->SetGlobal(0);
        QSignalSpy changes(panel.mPanel, &cFXUnitSelectForm::FormControlsChanged);
        panel.mPanel->GetUnitDriver()->GetValueInterpreter()->ConnectionRequested();
        Deliver(panel.mRuntime);
        QCOMPARE(controller.GetConnectedWidget(), panel.Ui().mFXUnitEdit);
        panel.mPanel->GetUnitDriver()->PostContinuousControllerValue(4);
        Deliver(panel.mRuntime);
        QCOMPARE(panel.mPanel->GetSelectedFXUnit(), UWORD(3));
        QCOMPARE(changes.count(), 1);

        panel.mPanel->SetGlobal(1);
        QCOMPARE(controller.GetConnectedWidget(), nullptr);
        QVERIFY(panel.Ui().mFXUnitComponent->isHidden());
        QCOMPARE(changes.count(), 2);
        Deliver(panel.mRuntime);
    }

    void GainDefaults()
    {
        sGainPanel panel;
        QCOMPARE(panel.mPanel->objectName(), QStringLiteral("cMinMaxGainForm"));
        QCOMPARE(panel.mPanel->size(), QSize(120, 252));
        QCOMPARE(panel.Ui().mMinGainComponent->geometry(), QRect(0, 170, 120, 81));
        QCOMPARE(panel.Ui().mMaxGainLabel->GetText(), QStringLiteral("Max Gain"));
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Gain Max Gain Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Gain Min Gain Driver") != nullptr);
        QCOMPARE(panel.Ui().mMaxGainEdit->GetText().simplified(), QStringLiteral("10.0 dB"));
        QCOMPARE(panel.Ui().mMinGainEdit->GetText().simplified(), QStringLiteral("-40.0 dB"));
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x8A00));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0));
        QVERIFY(panel.mSignals.isEmpty());
    }

    // Dragging one bound past the other carries the other along, and says so.
    void GainDrags()
    {
        sGainPanel panel;
        panel.mPanel->SetMinGain(0x7000);
        panel.mPanel->SetMaxGain(0x8000);
        Deliver(panel.mRuntime);
        QVERIFY(panel.mSignals.isEmpty());

        panel.Drag(panel.Ui().mMaxGainEdit, panel.mPanel->GetMaxGainDriver(), 0x6000);
        QCOMPARE(panel.mSignals, (QStringList { "min 6000", "controls" }));
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x6000));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0x6000));
        QCOMPARE(panel.Ui().mMinGainEdit->GetText().simplified(), panel.Ui().mMaxGainEdit->GetText().simplified());

        panel.mSignals.clear();
        panel.Drag(panel.Ui().mMinGainEdit, panel.mPanel->GetMinGainDriver(), 0x8800);
        QCOMPARE(panel.mSignals, (QStringList { "max 8800", "controls" }));
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x8800));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0x8800));

        // A drag that keeps the order moves the other bound nowhere.
        panel.mSignals.clear();
        panel.Drag(panel.Ui().mMinGainEdit, panel.mPanel->GetMinGainDriver(), 0x6000);
        QCOMPARE(panel.mSignals, (QStringList { "max 8800", "controls" }));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0x6000));
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x8800));
    }

    // A quick drag of a bound is the user's change though its value comes back after the
    // release: it is kept and the other bound follows; a value posted afterwards is not the user's.
    void GainQuickDragIsKept()
    {
        sGainPanel panel;
        panel.mPanel->SetMinGain(0x7000);
        panel.mPanel->SetMaxGain(0x8000);
        Deliver(panel.mRuntime);
        controltest::QuickDrag(panel.Ui().mMaxGainEdit, -100);
        Deliver(panel.mRuntime);
        const UWORD dragged = panel.mPanel->GetMaxGainDriver()->GetValueInterpreter()->GetInterpretedValue();
        QVERIFY(dragged < 0x7000);
        QCOMPARE(panel.mPanel->GetMaxGain(), dragged);
        QCOMPARE(panel.mPanel->GetMinGain(), dragged);
        QCOMPARE(panel.mSignals, (QStringList { QStringLiteral("min %1").arg(dragged, 0, 16), "controls" }));

        panel.mSignals.clear();
        panel.mPanel->GetMaxGainDriver()->PostContinuousControllerValue(0x8800);
        Deliver(panel.mRuntime);
        QVERIFY(panel.mSignals.isEmpty());
        QCOMPARE(panel.mPanel->GetMaxGain(), dragged);
    }

    void GainSetters()
    {
        sGainPanel panel;
        panel.mPanel->SetMinGain(0x7000);
        panel.mPanel->SetMaxGain(0x6000);
        Deliver(panel.mRuntime);
        QVERIFY(panel.mSignals.isEmpty());
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x6000));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0x7000));

        // -Inf and anything below -40 dB show as -40 dB and read back as -Inf.
        panel.mPanel->SetMaxGain(0);
        panel.mPanel->SetMinGain(0x1000);
        Deliver(panel.mRuntime);
        QCOMPARE(panel.Ui().mMaxGainEdit->GetText().simplified(), QStringLiteral("-40.0 dB"));
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0));
        QCOMPARE(panel.mPanel->GetMinGain(), UWORD(0));

        // The reset takes either field off the external controller.
        controltest::cTestExternalController controller(true);
        sRotary rotary;
        controller.ConnectWidget(panel.Ui().mMinGainEdit, "SoftkeySetupForm Gain Min Gain Driver", 0x1000, 0,
                                 cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        panel.mPanel->ResetControls();
        QCOMPARE(controller.GetConnectedWidget(), nullptr);
        Deliver(panel.mRuntime);
        QCOMPARE(panel.mPanel->GetMaxGain(), UWORD(0x8A00));
        QCOMPARE(panel.Ui().mMaxGainEdit->GetText().simplified(), QStringLiteral("10.0 dB"));
        QVERIFY(panel.mSignals.isEmpty());
    }

    void InvertLED()
    {
        QWidget host;
        auto* panel = new cInvertLEDForm(&host);
        QCOMPARE(panel->objectName(), QStringLiteral("cInvertLEDForm"));
        QCOMPARE(panel->GetSwitch()->geometry(), QRect(0, 0, 100, 40));
        QCOMPARE(panel->GetSwitch()->GetLabelText(), QStringLiteral("Invert LED"));
        QVERIFY(!panel->IsLEDInverted());
        QSignalSpy changes(panel, &cInvertLEDForm::FormControlsChanged);
        QTest::mouseClick(panel->GetSwitch(), Qt::LeftButton);
        QVERIFY(panel->IsLEDInverted());
        QTest::mouseClick(panel->GetSwitch(), Qt::LeftButton);
        QCOMPARE(changes.count(), 2);
        QVERIFY(!panel->IsLEDInverted());
        panel->SetLEDInverted(1);
        panel->SetLEDInverted(1);
        QCOMPARE(changes.count(), 3);
        panel->ResetControls();
        QCOMPARE(changes.count(), 4);
        QVERIFY(!panel->IsLEDInverted());
    }
};

VX_TEST_CLASS(tst_SoftkeyOptionForms)

} // namespace tst_softkeyoptionforms

#include "tst_softkeyoptionforms.moc"
