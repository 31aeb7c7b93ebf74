// The decoupled switch/LED driver, the talk key and the soft keys with stubs of the surface model on
// the real router: presses and releases reach the model on the tick (a click between two ticks
// too), the key shows only its LED, the soft keys' names, places and links, going offline, and the
// talk key's latching and light.
#include "console/managers/uisoftcontrolmanager.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/decoupledswitchleddriver.h"
#include "editor/surfacesim/softkeysimcomponent.h"
#include "editor/surfacesim/softkeyssimform.h"
#include "editor/surfacesim/surfacesimtesthelpers.h"
#include "editor/surfacesim/talkbackbuttonform.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui_softkeysimcomponent.h"
#include "ui_talkbackbuttonform.h"

#include <QTest>

namespace tst_surfacesimkeys {

using surfacecontrolstest::sSurfaceRun;
using surfacesimtest::Subscribed;

const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

// Lists the first byte of each message the stub got for this method, in order of arrival. The
// result is empty if none came since the last Clear(), so a caller of back() must know that at
// least one did.
std::vector<UBYTE> Sent(const vxtest::cFakeModelObject& object, UWORD method)
{
    std::vector<UBYTE> states;
    for (const cVXNetMessage& message : object.Received(method))
        states.push_back(message.GetUBYTE(0));
    return states;
}

class tst_SurfaceSimKeys : public QObject
{
    Q_OBJECT

private slots:
    // A press sends 1 and its release 0 on the ticks; a click between two ticks still sends 1
    // then 0; the key stays dark until the LED is driven; unlinking removes both links.
    void decoupledKey()
    {
        sSurfaceRun run(3, kMixer);
        vxtest::cFakeModelObject modelSwitch("Model Key Switch", 1);
        vxtest::cFakeModelObject modelLED("Model Key LED", 1);
        // Declared before the driver, which holds a pointer to it, so that the driver is destroyed
        // first.
        cSwitchWidget widget;
        widget.resize(20, 13);
        cDecoupledSwitchLEDDriver driver(&widget, "Test Key");
        QCOMPARE(driver.GetSwitchName(), std::string("Test Key Decupld Switch Drv"));
        QCOMPARE(driver.GetLEDName(), std::string("Test Key Decupld LED Drv"));
        // The third argument is 0 to link and 1 to unlink, as the second pair of calls at the end
        // shows. Parameter index 0 is the method 0x1000 seen in the subscriptions.
        driver.LinkSwitch("Model Key Switch", MethodOf(cParameterIndex(0)), 0, 1);
        driver.LinkLED("Model Key LED", MethodOf(cParameterIndex(0)), 0, 1);
        run.Drain();
        QVERIFY(Subscribed("Model Key Switch", 0x1000, "Test Key Decupld Switch Drv"));
        QVERIFY(Subscribed("Test Key Decupld Switch Drv", 0x1000, "Model Key Switch"));
        QVERIFY(Subscribed("Model Key LED", 0x1000, "Test Key Decupld LED Drv"));
        // The LED driver just listens. A link back would let the displayed state be sent to the
        // model as if it were input.
        QVERIFY(!Subscribed("Test Key Decupld LED Drv", 0x1000, "Model Key LED"));
        // Lets anything left over from linking go out, and then empties the record, so the exact
        // lists compared below hold nothing but the presses.
        run.mRuntime.TickPass();
        modelSwitch.Clear();

        QTest::mousePress(&widget, Qt::LeftButton);
        // Pressing must not light the key, as its state follows the LED driver alone. That is why
        // it is still 0 after the release too.
        QCOMPARE(int(widget.GetState()), 0);
        run.mRuntime.TickPass();
        QCOMPARE(Sent(modelSwitch, 0x1000), std::vector<UBYTE>({ 1 }));
        QTest::mouseRelease(&widget, Qt::LeftButton);
        run.mRuntime.TickPass();
        QCOMPARE(Sent(modelSwitch, 0x1000), std::vector<UBYTE>({ 1, 0 }));
        QCOMPARE(int(widget.GetState()), 0);

        modelSwitch.Clear();
        // Press and release both happen before the next tick. Keeping just the latest state would
        // lose the press, so the driver has to send both, and two ticks are run to let them out in
        // order.
        QTest::mouseClick(&widget, Qt::LeftButton);
        run.mRuntime.TickPass();
        run.mRuntime.TickPass();
        QCOMPARE(Sent(modelSwitch, 0x1000), std::vector<UBYTE>({ 1, 0 }));

        // Now the model lights the key: the widget's state changes with no mouse event, the
        // reverse of the press above.
        modelLED.Send(0x1000, { 1 });
        run.Drain();
        QTRY_COMPARE(int(widget.GetState()), 1);
        modelLED.Send(0x1000, { 0 });
        run.Drain();
        QTRY_COMPARE(int(widget.GetState()), 0);

        // The same names and parameters as when linking, with the unlink flag set.
        driver.LinkSwitch("Model Key Switch", MethodOf(cParameterIndex(0)), 1, 1);
        driver.LinkLED("Model Key LED", MethodOf(cParameterIndex(0)), 1, 1);
        run.Drain();
        QVERIFY(!Subscribed("Model Key Switch", 0x1000, "Test Key Decupld Switch Drv"));
        QVERIFY(!Subscribed("Test Key Decupld Switch Drv", 0x1000, "Model Key Switch"));
        QVERIFY(!Subscribed("Model Key LED", 0x1000, "Test Key Decupld LED Drv"));
    }

    void softKeysNamesPlacesAndLinks()
    {
        sSurfaceRun run(3, kMixer);
        // Held through pointers so that the stubs keep their addresses while the vector grows.
        // Switch and LED alternate, so key i has its switch at 2 * i and its LED at 2 * i + 1.
        std::vector<std::unique_ptr<vxtest::cFakeModelObject>> model;
        for (int n = 11; n <= 14; ++n) {
            model.push_back(std::make_unique<vxtest::cFakeModelObject>(
                QByteArray("Control Surface User %1 Switch").replace("%1", QByteArray::number(n)).constData(), 1));
            model.push_back(std::make_unique<vxtest::cFakeModelObject>(
                QByteArray("Control Surface User %1 LED").replace("%1", QByteArray::number(n)).constData(), 1));
        }
        // Index 3 is 2 * 1 + 1, the LED of the second key. It is set before linking, so the key
        // must light from the current value alone.
        model[3]->SetValue(0x1000, { 1 }); // key 12's LED is lit
        cSoftKeysSimForm form(nullptr);
        QCOMPARE(form.objectName(), QStringLiteral("cSoftKeysSimForm"));
        QCOMPARE(form.size(), QSize(60, 238));
        // A count of zero is valid and leaves the form without keys.
        form.CreateSoftKeys(0, 0);
        QVERIFY(form.GetKeys().isEmpty());
        // Takes the number of keys and the offset of the first. Offset 10 gives the keys numbered
        // 11 to 14, as names and labels count from one.
        form.CreateSoftKeys(4, 10);
        QCOMPARE(form.GetKeys().size(), 4);
        for (int i = 0; i < 4; ++i) {
            cSoftkeySimComponent* key = form.GetKeys()[i];
            QCOMPARE(key->GetUi()->mLabel->GetText(), QStringLiteral("Soft %1").arg(11 + i));
            // The keys are stacked 25 apart and are 16 high, which leaves 9 between them: key 1
            // covers 25 to 40 and key 2 starts at 50.
            QCOMPARE(key->pos(), QPoint(0, 25 * i));
            QCOMPARE(key->size(), QSize(60, 16));
            QCOMPARE(int(key->GetUi()->mSwitch->GetStyle()), int(SURFACE_WHITE_RED_LED_STYLE));
            QVERIFY(key->GetUi()->mSwitch->IsMomentary());
        }
        form.LinkSoftKeys(0);
        run.Drain();
        for (int i = 0; i < 4; ++i) {
            const QByteArray base = "SoftKeysForm Button " + QByteArray::number(11 + i);
            QVERIFY(Subscribed(model[2 * i]->GetObjectName(), 0x1000, base + " Decupld Switch Drv"));
            QVERIFY(Subscribed(base + " Decupld Switch Drv", 0x1000, model[2 * i]->GetObjectName()));
            QVERIFY(Subscribed(model[2 * i + 1]->GetObjectName(), 0x1000, base + " Decupld LED Drv"));
        }
        // The second key shows the LED value stored before the link.
        QTRY_COMPARE(int(form.GetKeys()[1]->GetUi()->mSwitch->GetState()), 1);

        // As with LinkSwitch(), a nonzero argument removes the links.
        form.LinkSoftKeys(1);
        run.Drain();
        for (int i = 0; i < 4; ++i) {
            const QByteArray base = "SoftKeysForm Button " + QByteArray::number(11 + i);
            QVERIFY(!Subscribed(model[2 * i]->GetObjectName(), 0x1000, base + " Decupld Switch Drv"));
            QVERIFY(!Subscribed(base + " Decupld Switch Drv", 0x1000, model[2 * i]->GetObjectName()));
            QVERIFY(!Subscribed(model[2 * i + 1]->GetObjectName(), 0x1000, base + " Decupld LED Drv"));
        }
    }

    // Offline clears the keys whose LED shows tap tempo only; other states nothing.
    void offlineClearsTapTempoKeys()
    {
        sSurfaceRun run(3, kMixer);
        cUISoftControlManager* manager = run.mHolder->GetUISoftControlManager();
        QVERIFY(manager);
        // The test keeps ownership of both settings. They are declared after the run and before
        // the form, so they outlive the form.
        const std::unique_ptr<cSoftSetting> tapTempo(cSoftSettingFactory::CreateBlankSoftSetting(SOFT_TAP_TEMPO_UNVERSIONED));
        const std::unique_ptr<cSoftSetting> other(cSoftSettingFactory::CreateBlankSoftSetting(SOFT_PAFL_CLEAR));
        // The setting's index counts from zero and matches the key's position when the offset is
        // 0: setting 1 belongs to GetKeys()[1]. Keys 0 and 3 get no setting from the test.
        manager->SetSoftLEDSetting(1, tapTempo.get(), nullptr);
        manager->SetSoftLEDSetting(2, other.get(), nullptr);
        cSoftKeysSimForm form(nullptr);
        form.CreateSoftKeys(4, 0);
        // All keys are lit by hand first, since a cleared key can be told apart only from one that
        // was on.
        for (cSoftkeySimComponent* key : form.GetKeys())
            key->GetUi()->mSwitch->SetState(1);
        form.ConnectionStateChanged(cRemoteConnectionManager::CONNECTED_STATE);
        QCOMPARE(int(form.GetKeys()[1]->GetUi()->mSwitch->GetState()), 1);
        // Key 1 goes dark. Key 2 has another kind of setting and stays lit, as do keys 0 and 3.
        form.ConnectionStateChanged(cRemoteConnectionManager::IDLE_STATE);
        QCOMPARE(int(form.GetKeys()[0]->GetUi()->mSwitch->GetState()), 1);
        QCOMPARE(int(form.GetKeys()[1]->GetUi()->mSwitch->GetState()), 0);
        QCOMPARE(int(form.GetKeys()[2]->GetUi()->mSwitch->GetState()), 1);
        QCOMPARE(int(form.GetKeys()[3]->GetUi()->mSwitch->GetState()), 1);
    }

    // Momentary and off until the setting answers; latching off turns the key off and the channel
    // mapper gets 0 on the next tick; the label lights on the holder's report, not on the button.
    void talkKey()
    {
        sSurfaceRun run(3, kMixer);
        // The stub has to be there before the form, which makes its links without any further call
        // from the test.
        vxtest::cFakeModelObject settings("Talkback Settings", 1);
        cTalkbackButtonForm form(nullptr);
        Ui::cTalkbackButtonForm& ui = *form.GetUi();
        QCOMPARE(form.size(), QSize(55, 34));
        QCOMPARE(ui.mTalkSwitch->geometry(), QRect(18, 16, 20, 13));
        QCOMPARE(ui.mTalkLabel->GetText(), QStringLiteral("Talk"));
        QCOMPARE(int(ui.mTalkSwitch->GetStyle()), int(SURFACE_GRAY_GREEN_LED_STYLE));
        QVERIFY(ui.mTalkSwitch->IsMomentary());
        QCOMPARE(int(ui.mTalkSwitch->GetState()), 0);
        run.Drain();
        QVERIFY(Subscribed("Channel Mapper", 0x104C, cTalkbackButtonForm::kTalkSwitchName));
        QVERIFY(Subscribed(cTalkbackButtonForm::kTalkSwitchName, 0x1000, "Channel Mapper"));
        QVERIFY(Subscribed("Talkback Settings", 0x1000, cTalkbackButtonForm::kLatchingDriverName));
        QVERIFY(Subscribed(cTalkbackButtonForm::kLatchingDriverName, 0x1000, "Talkback Settings"));
        // Sends off what the start left pending before the setting is changed.
        run.mRuntime.TickPass();

        settings.Send(0x1000, { 1 });
        run.Drain();
        QTRY_VERIFY(!ui.mTalkSwitch->IsMomentary());
        // A full click leaves the key on, which shows that it latches now; a momentary key would
        // be back at 0 after the release.
        QTest::mouseClick(ui.mTalkSwitch, Qt::LeftButton);
        QCOMPARE(int(ui.mTalkSwitch->GetState()), 1);
        run.mRuntime.TickPass();
        // Compares the last message only, because earlier ticks may have sent the key's initial
        // state.
        QCOMPARE(Sent(run.mChannelMapper, 0x104C).back(), UBYTE(1));
        QVERIFY(!ui.mTalkLabel->IsActive());

        settings.Send(0x1000, { 0 });
        run.Drain();
        QTRY_VERIFY(ui.mTalkSwitch->IsMomentary());
        QCOMPARE(int(ui.mTalkSwitch->GetState()), 0);
        // Emptied before the tick, so the list below must hold exactly the 0 that comes from
        // switching latching off. Without that message the channel mapper would still have talk on
        // from the click.
        run.mChannelMapper.Clear();
        run.mRuntime.TickPass();
        QCOMPARE(Sent(run.mChannelMapper, 0x104C), std::vector<UBYTE>({ 0 }));

        // Qt signals are public, so the test can emit the holder's signal itself. The key is off
        // at this point, so the label can light only through the report.
        emit run.mHolder->TalkbackStateChanged(true);
        QVERIFY(ui.mTalkLabel->IsActive());
        QCOMPARE(ui.mTalkLabel->GetActiveColour(), QColor(50, 200, 50));
        emit run.mHolder->TalkbackStateChanged(false);
        QVERIFY(!ui.mTalkLabel->IsActive());
    }
};

// Registers the class under the test runner; the slots run from there, each with a run of its own.
VX_TEST_CLASS(tst_SurfaceSimKeys)
} // namespace tst_surfacesimkeys
#include "tst_surfacesimkeys.moc"
