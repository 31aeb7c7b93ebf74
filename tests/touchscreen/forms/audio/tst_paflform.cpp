// The PAFL page on the real router and the UI manager holder's sockets and points, with stand-ins
// for the model objects it links to: the external input's source selection (Apply, Cancel, the
// patch coming back), the preamp controls following the patched socket, the mains rows by main
// mix mode, the trims, and the PFL delay with its units and temperature.
#include "net/core/registryrouter.h"
#include "support/testregistry.h"
#include "touchscreen/forms/audio/extinputsourceselection.h"
#include "touchscreen/forms/audio/paflform.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"
#include "ui_paflform.h"

#include <QTest>

namespace tst_paflform {

using audiotest::Shown;

struct sPAFL : audiotest::sPage<cPAFLForm>
{
    explicit sPAFL(UBYTE mainMode = MAIN_MIX_LR)
        : sPage(mainMode)
    {
        Make();
    }
    cExtInputSourceSelection* Selection() const { return mPage->GetSelection(); }
    const Ui_cPAFLForm& Ui() const { return *mPage->GetLayout(); }
    // Selects a source type row and a field value, as the user would.
    void Choose(int row, int data)
    {
        Ui().mExtIpSourceSelect->SetSelectedIndex(row);
        Deliver();
        Selection()->GetSocketDriver()->SetSelectedData(UWORD(data));
        Deliver();
    }
    bool Shown(QWidget* control) const { return ContainerShown(control); }
    bool ContainerShown(QWidget* control) const
    {
        QWidget* container = control->parentWidget();
        return container->isVisibleTo(mPage.get()) && control->isVisibleTo(mPage.get());
    }
    bool Apply() const { return Ui().mExtIpApplyButton->isEnabled(); }
    bool Cancel() const { return Ui().mExtIpCancelButton->isEnabled(); }
    cSocket* StageBox(int n) const { return Sockets()->mInputSockets.at(n); }
    // A press on a switch the way the user gives it (state toggled by the widget).
    void Press(cSwitchWidget* button)
    {
        button->SetState(button->GetState() != 0 ? 0 : 1);
        Tick();
    }
};

class tst_PAFLForm : public QObject
{
    Q_OBJECT

private slots:
    void SelectionFollowsThePatchAndAppliesOnlyOnApply()
    {
        sPAFL page;
        // Unpatched: "Unassigned", no socket frame, no preamp, nothing to apply.
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), 0);
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedItemText(), QStringLiteral("Unassigned"));
        QVERIFY(page.Ui().mExtIpSocketFrame->isHidden());
        QVERIFY(!page.Shown(page.Ui().mExtIp48VSwitch));
        QVERIFY(!page.Apply() && !page.Cancel());

        // Another "Input Sockets" socket turns both on, the patched one off again.
        page.Patch(TARGET_PAFL, page.StageBox(2)->GetSendPoint());
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), 1);
        QCOMPARE(page.Selection()->GetSocketDriver()->GetSelectedData(), UWORD(2));
        QVERIFY(!page.Apply());
        page.Choose(1, 5);
        QVERIFY(page.Apply() && page.Cancel());
        QCOMPARE(page.Ui().mExtIpSocketDescription->GetText(), page.StageBox(5)->GetLocationName());
        page.Choose(1, 2);
        QVERIFY(!page.Apply() && !page.Cancel());

        // Cancel after browsing restores the patched source.
        page.Choose(3, 9);
        QVERIFY(page.Apply());
        page.Selection()->CancelPressed();
        page.Deliver();
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), 1);
        QCOMPARE(page.Selection()->GetSocketDriver()->GetSelectedData(), UWORD(2));
        QVERIFY(!page.Apply());

        // Apply of "Rack FX" output 5 patches FX output type 24 number 5; the page moves only when
        // the receive point reports the patch.
        page.Choose(3, 5);
        page.Selection()->ApplyPressed();
        QCOMPARE(page.Patched(TARGET_PAFL), page.Points()->GetSendPoint(eAudioSourceType(24), 5));
        QCOMPARE(page.Selection()->GetCurrentSocket(), page.StageBox(2));
        page.Deliver();
        QCOMPARE(page.Selection()->GetCurrentSocket(), nullptr);
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), 3);
        QVERIFY(!page.Apply());

        // "Unassigned" patches the no-source point.
        page.Choose(0, 0);
        page.Selection()->ApplyPressed();
        page.Deliver();
        QCOMPARE(page.Patched(TARGET_PAFL), page.Points()->GetNoSourcePoint());
        QVERIFY(page.Ui().mExtIpSocketFrame->isHidden());
        // The talkback input is another target: untouched.
        QCOMPARE(page.Patched(TARGET_TALKBACK), page.Points()->GetNoSourcePoint());
    }

    void PortAndUSBFieldsStayInsideTheirLists_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("I/O Port In") << 2;
        QTest::newRow("USB") << 4;
    }

    void PortAndUSBFieldsStayInsideTheirLists()
    {
        QFETCH(int, row);
        sPAFL page;
        page.Ui().mExtIpSourceSelect->SetSelectedIndex(row);
        page.Deliver();
        const auto& sockets = page.Selection()->GetSocketList();
        QVERIFY(!sockets.isEmpty());
        QCOMPARE(int(page.Selection()->GetSocketDriver()->GetRangeLast()), int(sockets.size()) - 1);
        page.Selection()->GetSocketDriver()->SelectLast();
        page.Deliver();
        QCOMPARE(int(page.Selection()->GetSocketDriver()->GetSelectedData()), int(sockets.size()) - 1);
        page.Selection()->ApplyPressed();
        page.Deliver();
        QCOMPARE(page.Patched(TARGET_PAFL), sockets.last()->GetSendPoint());
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), row);
    }

    void PreampControlsFollowThePatchedSocket()
    {
        sPAFL page;
        // Unassigned: look 3, everything hidden.
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetStyleIndex(), 3);
        QVERIFY(!page.Shown(page.Ui().mExtIpTrimValue));
        QVERIFY(page.Ui().mExtIpMeter->isHidden());

        // A preamp socket: all shown, its preamp and scene safe bound.
        page.Patch(TARGET_PAFL, page.StageBox(0)->GetSendPoint());
        page.Tick();
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetStyleIndex(), 8);
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetTitle(), QStringLiteral("Ext Ip To PAFL Preamp / Trim"));
        for (QWidget* control : std::initializer_list<QWidget*> { page.Ui().mExtIp48VSwitch, page.Ui().mExtIpGainValue,
                                                                  page.Ui().mExtIpPadSwitch,
                                                                  page.Ui().mExtIpSceneSafeSwitch,
                                                                  page.Ui().mExtIpTrimValue })
            QVERIFY2(page.Shown(control), qPrintable(control->objectName()));
        page.Press(page.Ui().mExtIp48VSwitch);
        page.Press(page.Ui().mExtIpSceneSafeSwitch);
        QCOMPARE(page.mPreamp1.Count(0x1002), 1);
        QCOMPARE(page.mSafes.Count(5414), 1);

        // The pad reads the gain 20 dB lower.
        page.Selection()->GetGainDriver()->PostContinuousControllerValue(0xBC00);
        page.Deliver();
        QVERIFY2(page.Ui().mExtIpGainValue->GetText().contains(QStringLiteral("60")),
                 qPrintable(page.Ui().mExtIpGainValue->GetText()));
        page.mPreamp1.Send(0x1003, { 1 });
        page.Tick();
        QVERIFY2(page.Ui().mExtIpGainValue->GetText().contains(QStringLiteral("40")),
                 qPrintable(page.Ui().mExtIpGainValue->GetText()));

        // Another preamp socket: the old one is let go, the new one bound.
        page.Patch(TARGET_PAFL, page.StageBox(1)->GetSendPoint());
        page.Tick();
        page.mPreamp1.Clear();
        page.mSafes.Clear();
        page.Press(page.Ui().mExtIp48VSwitch);
        page.Press(page.Ui().mExtIpSceneSafeSwitch);
        QCOMPARE(page.mPreamp1.Count(0x1002), 0);
        QCOMPARE(page.mPreamp2.Count(0x1002), 1);
        QCOMPARE(page.mSafes.Count(5414), 0);
        QCOMPARE(page.mSafes.Count(5415), 1);

        // Cancel pressed while a new patch is on its way to the page: the preamp controls still
        // end bound to the patched socket alone.
        page.Points()->AssignSendPoint(page.Points()->GetRecievePoint(TARGET_PAFL, 0), page.StageBox(0)->GetSendPoint());
        page.mRuntime.Drain();
        page.Selection()->CancelPressed();
        page.Tick();
        page.mPreamp1.Clear();
        page.mPreamp2.Clear();
        page.Press(page.Ui().mExtIp48VSwitch);
        QCOMPARE(page.mPreamp1.Count(0x1002), 1);
        QCOMPARE(page.mPreamp2.Count(0x1002), 0);
        page.Patch(TARGET_PAFL, page.StageBox(1)->GetSendPoint());
        page.Tick();

        // An FX output: look 8, trim and meter, no preamp.
        page.Patch(TARGET_PAFL, page.Points()->GetSendPoint(eAudioSourceType(24), 3));
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetStyleIndex(), 8);
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetTitle(), QStringLiteral("Ext Ip To PAFL Trim"));
        QVERIFY(page.Shown(page.Ui().mExtIpTrimValue));
        QVERIFY(!page.Shown(page.Ui().mExtIpGainValue));
        QVERIFY(!page.Ui().mExtIpMeter->isHidden());
        page.mPreamp2.Clear();
        page.Press(page.Ui().mExtIp48VSwitch);
        QCOMPARE(page.mPreamp2.Count(0x1002), 0);

        // A socket without a preamp (USB): trim only.
        page.Patch(TARGET_PAFL, page.Sockets()->mUSBInputSockets.at(0)->GetSendPoint());
        QCOMPARE(page.Ui().mExtIpSourceSelect->GetSelectedIndex(), 4);
        QCOMPARE(page.Ui().mExtIpPreampPanel->GetStyleIndex(), 8);
        QVERIFY(!page.Shown(page.Ui().mExtIp48VSwitch));
    }

    void MainsRowsFollowTheMainMixMode()
    {
        sPAFL page(MAIN_MIX_NONE);
        QVERIFY(page.mPage->GetMainsRows() != nullptr);
        QVERIFY(page.mPage->GetMainsRows()->findChildren<cValueWidget*>().isEmpty());
        QVERIFY(page.Ui().mMainsToPAFLLeftLabel->isHidden());
        QVERIFY(page.Ui().mMainsToPAFLRightLabel->isHidden());

        page.ChangeMixer(channeltest::StandardMixer(MAIN_MIX_LCR));
        page.ChangeMixer(channeltest::StandardMixer(MAIN_MIX_LCR));
        QCOMPARE(page.mPage->findChildren<QWidget*>(QStringLiteral("mMainsToPAFLRows")).size(), 1);
        QWidget* rows = page.mPage->GetMainsRows();
        QStringList names;
        for (cTextDisplay* name : rows->findChildren<cTextDisplay*>(Qt::FindDirectChildrenOnly))
            names << name->GetText();
        QCOMPARE(names, (QStringList { QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center") }));
        QCOMPARE(rows->findChildren<cValueWidget*>().size(), 6);
        QVERIFY(!page.Ui().mMainsToPAFLLeftLabel->isHidden());
        QCOMPARE(page.Ui().mMainsToPAFLLeftLabel->GetText(), QStringLiteral("PAFL Left"));

        // Center's right gain is "Main PAFL Gains" 0x1005, and stops at 0 dB.
        auto* centreRight = rows->findChild<cValueWidget*>(QStringLiteral("Mains Ch2 To Right PAFL Textfield"));
        QVERIFY(centreRight != nullptr);
        page.mGains.Send(0x1005, { 0x70, 0x00 });
        page.Tick();
        QCOMPARE(Shown(centreRight), QStringLiteral("-16.0| dB"));
    }

    void TrimsStopAtTheirEnds()
    {
        sPAFL page;
        page.mMonitor.Send(0x1004, { 0x80, 0x00 });
        page.mExtTalk.Send(0x1000, { 0x98, 0x00 });
        page.Tick();
        QCOMPARE(Shown(page.mPage->GetTrimField()), QStringLiteral("0.0| dB"));
        QCOMPARE(page.mPage->GetTrimDriver()->GetMaximumValue(), UWORD(0x8000));
        QCOMPARE(Shown(page.Ui().mExtIpTrimValue), QStringLiteral("24.0| dB"));
        QCOMPARE(page.mPage->GetExtIpTrimDriver()->GetMaximumValue(), UWORD(0x9800));
    }

    void OneDelayFieldSetsEveryPFLDelayInTheChosenUnits()
    {
        sPAFL page;
        page.mPage->GetDelayDriver()->PostContinuousControllerValue(4800);
        page.Tick();
        page.Tick();
        QVERIFY(page.mDelay1.Count(0x1000) > 0);
        QVERIFY(page.mDelay2.Count(0x1000) > 0);
        QCOMPARE(page.mDelay2.Value(0x1000), (std::vector<UBYTE> { 0x12, 0xC0 }));

        page.mPage->SetTemperature(20.0f);
        const QString expected[] = { QStringLiteral("100"), QStringLiteral("34.34"), QStringLiteral("112.64"),
                                     QStringLiteral("4800") };
        const QString units[] = { QStringLiteral("ms"), QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("S") };
        for (int unit = 0; unit < 4; ++unit) {
            page.mPage->DelayUnitsChanged(UBYTE(unit));
            page.Deliver();
            const QString shown = Shown(page.mPage->GetDelayField());
            QVERIFY2(shown.startsWith(expected[unit]) && shown.endsWith(units[unit]), qPrintable(shown));
        }
        // A unit the table lacks is reported and changes nothing.
        page.mReports.Clear();
        page.mPage->DelayUnitsChanged(4);
        page.Deliver();
        QVERIFY(!page.mReports.Errors().isEmpty());
        QCOMPARE(page.mPage->GetDelayFormat().GetUnits(), 3);

        // The "SETUP" menu holds the popup in its PAFL mode.
        QVERIFY(page.mPage->GetContextMenu() != nullptr);
        QCOMPARE(page.mPage->GetDelayUnitsForm()->parentWidget(), page.mPage->GetContextMenu()->GetContentPanel());
        QVERIFY(page.mPage->GetDelayUnitsForm()->GetInputUnitsCombo() == nullptr);
    }
};

VX_TEST_CLASS(tst_PAFLForm)
} // namespace tst_paflform
#include "tst_paflform.moc"
