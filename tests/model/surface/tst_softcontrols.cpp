#include "model/fx/fxglobaltaptempo.h"
#include "model/surface/levelsoftcontrol.h"
#include "model/surface/paflcombosoftcontrol.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softcontrolmanager.h"
#include "model/surface/softsetting.h"
#include "model/surface/switchledusbdriver.h"
#include "model/surface/taptemposoftcontrol.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/mixerconfigurationsettings.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/manualclock.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace tst_softcontrols {

using Bytes = std::vector<UBYTE>;
using vxtest::cReportCapture;
using vxtest::MakeMessage;

// A parameter's method is the base for its kind plus the channel number carried by the setting, so
// { STRIP_INPUT, 3 } must end up at 0x1693 for the mute and at 0x1603 for the level.
constexpr UWORD kMuteInput3 = 0x1690 + 3;
constexpr UWORD kLevelInput3 = 0x1600 + 3;

// A mixer object as the model has it: stores every write and informs the other subscribers.
class cMixerDouble : public vxtest::cFakeModelObject
{
public:
    using cFakeModelObject::cFakeModelObject;
    // The base class stores the value first, so a subscriber that is informed afterwards finds the
    // new value already in place. Passing the write on is what lets an LED control that is linked
    // to the mixer follow a change made by a key control.
    void EntrypointMessage(cVXNetMessage& message) override
    {
        cFakeModelObject::EntrypointMessage(message);
        // Methods below the first parameter are requests to the object itself and not values, so
        // they are not passed on to subscribers.
        if (message.GetMethod() >= kFirstParameterMethod)
            InformEvent(message);
    }
};

// Takes ownership of the raw pointer the factory returns. The callback chooses the kind of
// control: with none the result is a switch control to be pressed, with one it is an LED control
// that reports its state for the given index to the callback.
std::unique_ptr<cSoftControl> Control(const cSoftSetting& setting, UWORD index = 0, cSoftLEDCallback* callback = nullptr)
{
    return std::unique_ptr<cSoftControl>(CreateSoftControl(&setting, index, callback));
}

// Makes one complete key stroke. The release is needed because a control acts on a change of
// state, so a second 1 without a 0 between would not count as a new press. Messages the control
// sends are only delivered by the drain, so results can be compared as soon as this returns.
void Press(vxtest::cTestRuntime& runtime, cSoftControl& control)
{
    control.SetSwitchState(1);
    control.SetSwitchState(0);
    runtime.Drain();
}

// Joins the first two stored bytes with the high byte first, for example { 0x60, 0x00 } gives
// 0x6000. A value shorter than two bytes reads as 0, the same as a level that is off.
UWORD LastWord(const vxtest::cFakeModelObject& object, UWORD method)
{
    const Bytes value = object.Value(method);
    return value.size() >= 2 ? UWORD((value[0] << 8) | value[1]) : 0;
}

// Qt Test runs each private slot as a test, except cleanup and the slots ending in _data. Those
// fill the table for the test of the same name, which then runs once per row and fetches the
// columns by name and type.
class tst_softcontrols : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failure. The
    // clock must be reset because globalTapTempo installs one that lives on its own stack, and the
    // discovery instance must go so that the next test does not inherit a console ID or
    // configuration.
    void cleanup()
    {
        cTapTempoSoftControl::SetClock(nullptr);
        cDiscovery::DestroyInstance();
    }

    // A control's name is built from its index and the function ID of its setting. No setting at
    // all counts as function 0 and has no parameters.
    void factoryNames()
    {
        vxtest::cTestRuntime runtime;
        std::unique_ptr<cSoftControl> unused(CreateSoftControl(nullptr, 2, nullptr));
        QCOMPARE(QString(unused->GetObjectName()), QString("Soft Switch Control 2 : Function ID 0"));
        QCOMPARE(unused->GetNumberOfParameters(), UWORD(0));
        cReportCapture reports;
        std::unique_ptr<cSoftSetting> invalid(cSoftSettingFactory::CreateBlankSoftSetting(30));
        // A setting message starts with the function ID. The ID 30 has to survive being read and
        // show up in the control's name, and must not be turned into the unused function 0.
        const cVXNetMessage thirty = MakeMessage(0, 0, { 30 });
        std::unique_ptr<cSoftSetting> read(cSoftSettingFactory::CreateSoftSettingFromMessage(thirty));
        std::unique_ptr<cSoftControl> thirtyControl = Control(*read, 4);
        QCOMPARE(QString(thirtyControl->GetObjectName()), QString("Soft Switch Control 4 : Function ID 30"));
        const cSceneRecallSoftSetting recall(7);
        QCOMPARE(QString(Control(recall, 3)->GetObjectName()), QString("Soft Switch Control 3 : Function ID 13"));
    }

    // A mute setting for input 3 on the first user key: the key toggles the mixer's mute, the
    // user LED follows it, and both settings come back from the store.
    void surfaceUserKeyEndToEnd()
    {
        // Declared first and therefore destroyed last, so the directory with the store file
        // outlives both SRAM managers that open it.
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cKivSurfaceHardwareDiscoveryBase hardware;
        hardware.SetConsoleID(2);
        const QString file = tree.Path() + "/surface.sram";
        cMixerDouble mixer("Input Mixer", 0x800);
        // The mute gets a value before any control links to it, so the first update a new link
        // asks for has an answer and the LED has a defined state.
        mixer.SetValue(kMuteInput3, { 0 });
        // The driver registers the switch objects of the surface, so it must exist before the user
        // switch is looked up and before the manager links its keys to them.
        cSwitchLEDUSBDriver driver(&hardware, nullptr);
        const auto& out = driver.GetOutputImage();
        const cNetObject* user1 = GetRegistryRouter()->FindObject("Control Surface User 01 Switch");
        QVERIFY(user1);
        {
            cBatteryBackedSRAMManager sram(file, 0x1000, true);
            cSurfaceSoftControlManager manager(10, 10, &sram);
            runtime.Drain();
            // The parameters run in blocks: the hold at 0x1000, the switch states from 0x1001, the
            // LED states, the switch settings, and last the LED settings. With 10 switches and 10
            // LEDs the first switch setting is 0x1015 and the first LED setting, 10 further on, is
            // 0x101F.
            const UWORD firstSetting = 0x1001 + 10 + 10;
            runtime.Post(MakeMessage(manager.GetHandle(), firstSetting, { SOFT_MUTE, STRIP_INPUT, 3 }));
            runtime.Post(MakeMessage(manager.GetHandle(), firstSetting + 10, { SOFT_MUTE, STRIP_INPUT, 3 }));
            runtime.Drain();
            QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 2"));
            QVERIFY(GetRegistryRouter()->FindObject("Soft LED Control 0 : Function ID 2"));
            // The bit in the output image is inverted against the mute: it is set while the mute
            // is 0 and clear while the mute is 1.
            QCOMPARE(out[20] & 0x02, 0x02);

            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 1 }));
            runtime.Drain();
            QCOMPARE(mixer.Value(kMuteInput3), Bytes { 1 });
            QCOMPARE(out[20] & 0x02, 0);
            // The release changes nothing in the mixer but arms the key for the next press, which
            // toggles the mute from 1 back to 0.
            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 0 }));
            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 1 }));
            runtime.Drain();
            QCOMPARE(mixer.Value(kMuteInput3), Bytes { 0 });
            QCOMPARE(out[20] & 0x02, 0x02);
            // Released: the key's state is not a press when it is linked again.
            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 0 }));
            runtime.Drain();
            QCOMPARE(mixer.Value(kMuteInput3), Bytes { 0 });

            // Bad setting messages are reported and change nothing.
            cReportCapture reports;
            // Both messages have an empty payload: one goes to the setting of switch 1, the other
            // to the state of switch 0. Setting 1 has to stay unused and each message has to leave
            // a report.
            runtime.Post(MakeMessage(manager.GetHandle(), firstSetting + 1, {}));
            runtime.Post(MakeMessage(manager.GetHandle(), 0x1001, {}));
            runtime.Drain();
            QCOMPARE(manager.GetSetting(1)->GetFunction(), SOFT_UNUSED);
            QVERIFY(reports.Errors().size() >= 2);
            // A switch state is read as a bool: 5 is a press, reported as the conversion to bool
            // reports it; the release after it is a change.
            runtime.Post(MakeMessage(manager.GetHandle(), 0x1001, { 5 }));
            runtime.Drain();
            QCOMPARE(reports.CountErrors("Bad conversion to boolean for UBYTE with value 0x5"), 1);
            QCOMPARE(mixer.Value(kMuteInput3), Bytes { 1 });
            // Had the 5 been kept as a number or dropped, this release and press would not bring
            // the mute back: 5 pressed it to 1, 0 releases the key, and 1 toggles it to 0.
            runtime.Post(MakeMessage(manager.GetHandle(), 0x1001, { 0 }));
            runtime.Post(MakeMessage(manager.GetHandle(), 0x1001, { 1 }));
            runtime.Drain();
            QCOMPARE(mixer.Value(kMuteInput3), Bytes { 0 });
        }
        // The mute is changed while no manager exists. The LED can then only be right at the end
        // if the restored LED setting has linked itself to the mixer again and fetched the present
        // value.
        mixer.SetValue(kMuteInput3, { 1 });
        // The last argument differs from the first opening, and the file keeps its contents. The
        // manager of the block above was destroyed before its SRAM manager, as it was declared
        // after it.
        cBatteryBackedSRAMManager sram(file, 0x1000, false);
        cSurfaceSoftControlManager manager(10, 10, &sram);
        runtime.Drain();
        cVXNetMessage packed;
        // Packing the setting shows that its channel came back as well as its function ID.
        manager.GetSetting(0)->Pack(packed);
        QCOMPARE(vxtest::PayloadOf(packed), (Bytes { SOFT_MUTE, STRIP_INPUT, 3 }));
        QCOMPARE(manager.GetSetting(10)->GetFunction(), SOFT_MUTE);
        QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 2"));
        QCOMPARE(out[20] & 0x02, 0);
    }

    // Right after a start: a key set to mute mono aux 1 mutes it at the first press, although the
    // lookups were first asked before the unit's configuration came (an all-zero one, with no aux).
    // A key setting written again unchanged rebuilds nothing and tells nobody.
    void mixBusKeysWorkFromTheStart()
    {
        vxtest::cTestRuntime runtime;
        cKivSurfaceHardwareDiscoveryBase hardware;
        hardware.SetConsoleID(2);
        cSoftControlAssignmentHelpers::Instance(); // made while the unit's configuration is still empty
        vxtest::SetDiscoveredConfiguration(runtime, vxtest::MakeMixerConfiguration(0, 0, 0, 0, 2, 0, 1),
                                           sInputConfigurationSettings {});
        cMixerDouble mixes("Mix Mixer", 0x800);
        constexpr UWORD kMuteAux1 = 0x12A8;
        mixes.SetValue(kMuteAux1, { 0 });
        cSwitchLEDUSBDriver driver(&hardware, nullptr);
        const cNetObject* user1 = GetRegistryRouter()->FindObject("Control Surface User 01 Switch");
        QVERIFY(user1);
        {
            cSurfaceSoftControlManager manager(10, 10, nullptr);
            vxtest::cRecordingProbe probe("Soft Key Setting Probe", 1);
            const UWORD firstSetting = 0x1001 + 10 + 10;
            // Links the setting of the first switch to the probe, so each time the manager
            // announces that setting the probe counts one message.
            AddParameterLinkingCommand(manager.GetObjectName(), cParameterMethod(firstSetting), probe.GetObjectName(),
                                       MethodOf(cParameterIndex(0)), false, 0, 0);
            runtime.Drain();
            runtime.Post(MakeMessage(manager.GetHandle(), firstSetting, { SOFT_MUTE, STRIP_MONO_AUX, 0 }));
            runtime.Drain();
            QCOMPARE(probe.ReceivedWithMethod(kFirstParameterMethod).size(), std::size_t(1));
            // The address of the control is kept to show below that the same object is still in
            // use after the setting is written again. A rebuild would also have lost the key's
            // link and its switch state.
            const cSoftControl* control = manager.GetControl(0);
            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 1 }));
            runtime.Post(MakeMessage(user1->GetHandle(), 0x1000, { 0 }));
            runtime.Drain();
            QCOMPARE(mixes.Value(kMuteAux1), Bytes { 1 });

            runtime.Post(MakeMessage(manager.GetHandle(), firstSetting, { SOFT_MUTE, STRIP_MONO_AUX, 0 }));
            runtime.Drain();
            QCOMPARE(manager.GetControl(0), control);
            QCOMPARE(probe.ReceivedWithMethod(kFirstParameterMethod).size(), std::size_t(1));
        }
        // The manager took the shared lookups with it; the next one starts from the configuration
        // then in force.
        QVERIFY(cSoftControlAssignmentHelpers::Instance()->DoesChannelExist({ STRIP_MONO_AUX, 1 }));
        // The call above created a new shared instance that no manager owns. The cleanup slot does
        // not remove it, so it has to be destroyed here or a later test would start with this
        // configuration.
        cSoftControlAssignmentHelpers::DestroyInstance();
    }

    // The declared layout is the managers': as many parameters as it gives for the counts, and a
    // setting written to the declared method of the first switch and of the last LED reaches that key.
    void declaredLayoutIsTheManagers()
    {
        vxtest::cTestRuntime runtime;
        // Two different counts are needed: with 10 and 10 a layout that mixed up switches and LEDs
        // would go unnoticed. With 3 and 5 the last LED is setting 7 in the manager's numbering,
        // where LEDs follow the switches.
        for (const auto& [switches, leds] : { std::pair<UWORD, UWORD> { 10, 10 }, { 3, 5 } }) {
            cSoftControlManager manager("Soft Layout Test", switches, leds, nullptr);
            QCOMPARE(manager.GetNumberOfParameters(), sSoftControlsLayout::NumberOfParameters(switches, leds));
            runtime.Post(MakeMessage(manager.GetHandle(), sSoftControlsLayout::SwitchSettingMethod(switches, leds, 0),
                                     { SOFT_MUTE, STRIP_INPUT, 3 }));
            runtime.Post(MakeMessage(manager.GetHandle(), sSoftControlsLayout::LEDSettingMethod(switches, leds, leds - 1),
                                     { SOFT_MUTE, STRIP_INPUT, 4 }));
            runtime.Drain();
            QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_MUTE);
            QCOMPARE(manager.GetSetting(UWORD(switches + leds - 1))->GetFunction(), SOFT_MUTE);
            // The neighbour of the first switch must be untouched, which shows that the declared
            // method is not one off.
            QCOMPARE(manager.GetSetting(1)->GetFunction(), SOFT_UNUSED);
        }
    }

    void moreKeysThanTheFlagTablesAreRefused()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cSoftControlManager manager("Soft Count Test", 20, 15, nullptr);
        // Counts above 14 are cut to 14 and reported, and the manager still works. Settings and
        // controls share one numbering, so 14 switches and 14 LEDs give the indices 0 to 27, and
        // asking for setting 28 yields null.
        QCOMPARE(int(manager.GetNumberOfSoftSwitches()), 14);
        QCOMPARE(int(manager.GetNumberOfSoftLEDs()), 14);
        QVERIFY(reports.HasError("20 soft switches refused, at most 14"));
        QVERIFY(reports.HasError("15 soft LEDs refused, at most 14"));
        QVERIFY(manager.GetControl(27));
        QVERIFY(!manager.GetSetting(28));
    }

    void wholeStatus()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe probe("Soft Status Probe");
        cSoftControlManager manager("Soft Status Test", 2, 1, nullptr);
        manager.SetSetting(1, cSceneRecallSoftSetting(7));
        runtime.Drain();
        // The probe's handle is given as the sender, so the reply with the whole status goes to
        // the probe.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, probe.GetHandle()));
        runtime.Drain();
        const Bytes status = vxtest::PayloadOf(probe.ReceivedWithMethod(M_REPLY_OK).back());
        // A status is the version 2, the switch count and the LED count as two bytes each, then
        // the packed settings, switches first. Settings differ in length: the unused ones take one
        // byte, while the scene recall takes three, with scene 7 as 0, 7.
        QCOMPARE(status, (Bytes { 2, 0, 2, 0, 1, SOFT_UNUSED, SOFT_SCENE_RECALL, 0, 7, SOFT_UNUSED }));

        // Not forced: a scene-safe user key keeps the settings of its switch and its LED.
        manager.SoftKeySceneSafeChanged(0, 1);
        // With two switches, user key 0 covers settings 0 and 2, the latter being the first LED.
        // Only setting 1 may take its value from this status.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                 { 2, 0, 2, 0, 1, SOFT_PAFL_CLEAR, SOFT_PAFL_CLEAR, SOFT_MUTE, 1, 3 }));
        runtime.Drain();
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_UNUSED);
        QCOMPARE(manager.GetSetting(1)->GetFunction(), SOFT_PAFL_CLEAR);
        QCOMPARE(manager.GetSetting(2)->GetFunction(), SOFT_UNUSED);
        manager.SoftKeySceneSafeChanged(0, 0);

        // Held with 1: every control is unused and the next status waits for a mixer configuration.
        runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 1 }));
        // This status ends after the setting of the first key. Setting 1 still has the function it
        // got from the status before, which is why control 1 is expected to come back as function
        // 15.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 2, 0, 1, SOFT_PAFL_CLEAR }));
        runtime.Drain();
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_UNUSED);
        QCOMPARE(QString(manager.GetControl(1)->GetObjectName()), QString("Soft Switch Control 1 : Function ID 0"));
        // There is no drain before the comparisons: the held status is applied and the controls
        // are rebuilt within this call.
        manager.MixerConfigurationChanged(sMixerConfigurationSettings {});
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_PAFL_CLEAR);
        QCOMPARE(QString(manager.GetControl(1)->GetObjectName()), QString("Soft Switch Control 1 : Function ID 15"));

        // The hold is read as a bool: 2 holds, reported as the conversion to bool reports it.
        {
            cReportCapture reports;
            runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 2 }));
            runtime.Drain();
            QCOMPARE(reports.CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
            QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 0"));
        }
        // A hold of 0 (a connection about to replace the settings) builds the controls again at once.
        runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 1 }));
        runtime.Drain();
        QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 0"));
        runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 0 }));
        runtime.Drain();
        QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 15"));

        cReportCapture reports;
        // The first message stops in the middle of the counts. The second announces 9 switches and
        // 9 LEDs but carries one setting, which must still reach key 0 before the data runs out.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0 }));
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 9, 0, 9, SOFT_MUTE }));
        runtime.Drain();
        QVERIFY(reports.HasError("status too short"));
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_MUTE);

    }

    // Every setting of a recalled status is taken as it comes, with the rest of its keys: a scene
    // above 500 is kept (reported by the setting), a gain past the top of the fader, a combo type
    // or an FX unit no page sets are stored as they are.
    void aStatusRecallsEveryKeyAsItComes_data()
    {
        QTest::addColumn<Bytes>("setting");
        QTest::addColumn<QString>("report"); // empty: none
        // The scene number is two bytes with the high byte first: 0x01F5 is 501, one above the
        // limit.
        QTest::newRow("scene 501") << Bytes { SOFT_SCENE_RECALL, 0x01, 0xF5 } << QStringLiteral("Scene exceeds maximum");
        QTest::newRow("level up to 0xFFFF") << Bytes { SOFT_LEVEL_UP, 1, 0, 0x58, 0, 0xFF, 0xFF } << QString();
        QTest::newRow("combo type 3") << Bytes { SOFT_SEL_MIX_PAFL_SCENE, 1, 2, 3, 0, 4 } << QString();
        QTest::newRow("tap FX unit 9") << Bytes { SOFT_TAP_TEMPO, 0, 9, 1 } << QStringLiteral("FXUnit 9 is not valid");
    }
    void aStatusRecallsEveryKeyAsItComes()
    {
        QFETCH(Bytes, setting);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        cSoftControlManager manager("Soft Status Test", 2, 1, nullptr);
        // The setting under test goes in the middle, between two known ones. If it were read with
        // a wrong length, the last setting would start at the wrong byte and setting 2 would not
        // be a mute.
        Bytes status { 2, 0, 2, 0, 1, SOFT_PAFL_CLEAR };
        status.insert(status.end(), setting.begin(), setting.end());
        status.insert(status.end(), { SOFT_MUTE, 1, 3 });
        cReportCapture reports;
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
        runtime.Drain();
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_PAFL_CLEAR);
        cVXNetMessage packed;
        manager.GetSetting(1)->Pack(packed);
        QCOMPARE(vxtest::PayloadOf(packed), setting);
        QCOMPARE(manager.GetSetting(2)->GetFunction(), SOFT_MUTE);
        // (The controls' links find no model objects here.)
        QStringList errors = reports.Errors();
        // The runtime has no mixer or FX objects here, so reports about links that find no target
        // are expected and are removed before the rest is judged.
        errors.removeIf([](const QString& error) { return error.contains(QStringLiteral("Links given up")); });
        // Only the setting's own report (made again by each copy the manager takes).
        QCOMPARE(errors.isEmpty(), report.isEmpty());
        for (const QString& error : errors)
            QVERIFY2(error.contains(report), qPrintable(error));
    }

    // A switch state is handed to the key's control as a flag and told nobody (a new subscriber is
    // answered nothing); a control made again (a hold, a new setting) starts with no state. A
    // written LED state is ignored: the LED's subscribers hear nothing and the state set by the
    // key's control stays.
    void switchAndLEDStatesAreNotPassedOn_data()
    {
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<Bytes>("payload");
        QTest::addColumn<int>("switchState"); // of control 0 after the write
        QTest::addColumn<UWORD>("then");      // what makes control 0 again (0: nothing)
        QTest::addColumn<Bytes>("thenPayload");
        // With two switches and one LED the methods are 0x1001 and 0x1002 for the switch states,
        // 0x1003 for the LED state and 0x1004 for the first setting.
        QTest::newRow("switch 1") << UWORD(0x1001) << Bytes { 1 } << 1 << UWORD(0) << Bytes {};
        QTest::newRow("switch 2") << UWORD(0x1001) << Bytes { 2 } << 1 << UWORD(0) << Bytes {};
        QTest::newRow("switch, then a hold") << UWORD(0x1001) << Bytes { 1 } << 0 << UWORD(0x1000) << Bytes { 1 };
        QTest::newRow("switch, then a new setting") << UWORD(0x1001) << Bytes { 1 } << 0 << UWORD(0x1001 + 2 + 1)
                                                    << Bytes { SOFT_PAFL_CLEAR };
        QTest::newRow("LED 1") << UWORD(0x1001 + 2) << Bytes { 1 } << 0 << UWORD(0) << Bytes {};
    }
    void switchAndLEDStatesAreNotPassedOn()
    {
        QFETCH(UWORD, method);
        QFETCH(Bytes, payload);
        QFETCH(int, switchState);
        QFETCH(UWORD, then);
        QFETCH(Bytes, thenPayload);
        vxtest::cTestRuntime runtime;
        cSoftControlManager manager("Soft Switch State Test", 2, 1, nullptr);
        vxtest::cRecordingProbe writer("Soft Switch Writer");
        vxtest::cRecordingProbe other("Soft Switch Other");
        runtime.Subscribe(manager, method, writer, 0x2000, 1);
        runtime.Subscribe(manager, method, other, 0x2000, 1);
        // Subscribing can itself bring an answer with the present value, so both probes are
        // emptied to count only what the write causes.
        writer.Clear();
        other.Clear();
        // The writer is also the sender, and a second subscriber listens beside it, so the test
        // covers the case that only the sender is left out of the information.
        runtime.Post(MakeMessage(manager.GetHandle(), method, payload, writer.GetHandle()));
        // Posted before the drain, so it is handled right after the state and finds the key still
        // pressed. The 0 in the table means that nothing follows.
        if (then)
            runtime.Post(MakeMessage(manager.GetHandle(), then, thenPayload));
        runtime.Drain();
        QCOMPARE(writer.Count(0x2000), 0);
        QCOMPARE(other.Count(0x2000), 0);
        QCOMPARE(int(manager.GetControl(0)->GetSwitchState()), switchState);
        QCOMPARE(int(manager.GetLEDValue(0)), 0);
        vxtest::cRecordingProbe reader("Soft Switch Reader");
        runtime.Subscribe(manager, method, reader, 0x3000, 1);
        const std::vector<cVXNetMessage> answer = reader.ReceivedWithMethod(0x3000);
        // A late subscriber to a switch state gets no answer, while one to an LED state gets
        // exactly one, holding the 0 that the written 1 did not replace.
        if (method == 0x1001) {
            QCOMPARE(int(answer.size()), 0);
        } else {
            QCOMPARE(int(answer.size()), 1);
            QCOMPARE(int(answer[0].GetUBYTE(0)), 0);
        }
    }

    // Hold 1 (a show recall), the new mixer configuration, then the scene's status: the status
    // ends the hold. A status held back is applied unforced, so safe keys keep their settings.
    void heldStatusAfterTheConfiguration()
    {
        vxtest::cTestRuntime runtime;
        cSoftControlManager manager("Soft Hold Test", 2, 1, nullptr);
        const Bytes status { 2, 0, 2, 0, 1, SOFT_PAFL_CLEAR, SOFT_PAFL_CLEAR, SOFT_PAFL_CLEAR };
        runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 1 }));
        runtime.Drain();
        // The configuration arrives while no status is waiting, so it does not end the hold and
        // the controls stay unused.
        manager.MixerConfigurationChanged(sMixerConfigurationSettings {});
        QCOMPARE(QString(manager.GetControl(0)->GetObjectName()), QString("Soft Switch Control 0 : Function ID 0"));
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
        runtime.Drain();
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_PAFL_CLEAR);
        QCOMPARE(QString(manager.GetControl(1)->GetObjectName()), QString("Soft Switch Control 1 : Function ID 15"));

        // The settings of user key 0, its switch and its LED, are emptied first. Otherwise they
        // would already hold the function from the status, and keeping them could not be told from
        // overwriting them.
        manager.SetSetting(0, cUnusedSoftSetting {});
        manager.SetSetting(2, cUnusedSoftSetting {});
        manager.SoftKeySceneSafeChanged(0, 1);
        runtime.Post(MakeMessage(manager.GetHandle(), 0x1000, { 1 }));
        // The message is the forced kind, yet key 0 keeps its settings: being forced does not
        // survive the wait for the configuration.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
        runtime.Drain();
        manager.MixerConfigurationChanged(sMixerConfigurationSettings {});
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_UNUSED);
        QCOMPARE(manager.GetSetting(2)->GetFunction(), SOFT_UNUSED);
        QCOMPARE(manager.GetSetting(1)->GetFunction(), SOFT_PAFL_CLEAR);
        QCOMPARE(QString(manager.GetControl(1)->GetObjectName()), QString("Soft Switch Control 1 : Function ID 15"));
    }

    // A status with fewer keys than the manager's leaves the others unused; the settings of keys
    // the manager lacks are read past.
    void statusCountsAgainstTheOwnKeys_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("switches");
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("ledFunction");
        // Version 1 has no counts. The settings follow the version byte directly, and their number
        // is fixed at 10 switches and 10 LEDs.
        QByteArray version1(1, 1);
        version1.append(20, char(SOFT_PAFL_CLEAR));
        QTest::newRow("version 1 (10 and 10)") << version1 << 10 << 10 << int(SOFT_PAFL_CLEAR);
        QTest::newRow("version 2, fewer keys")
            << QByteArray::fromHex("0200020001") + QByteArray(3, char(SOFT_PAFL_CLEAR)) << 2 << 1 << int(SOFT_PAFL_CLEAR);
        // The status has 15 switches (0x0F) and one LED, but the manager takes only 14 switches.
        // The setting of the fifteenth must be read and dropped; if it were not, the LED would get
        // that clear function in place of the scene recall after it.
        QByteArray more = QByteArray::fromHex("02000f0001") + QByteArray(15, char(SOFT_PAFL_CLEAR));
        more.append(char(SOFT_SCENE_RECALL)).append(char(0)).append(char(9));
        QTest::newRow("version 2, more switches") << more << 14 << 1 << int(SOFT_SCENE_RECALL);
    }
    void statusCountsAgainstTheOwnKeys()
    {
        QFETCH(QByteArray, status);
        QFETCH(int, switches);
        QFETCH(int, leds);
        QFETCH(int, ledFunction);
        vxtest::cTestRuntime runtime;
        cSoftControlManager manager("Soft Count Status Test", 14, 14, nullptr);
        // Each key starts with a function that no row expects, so an unused key afterwards proves
        // that the status emptied it.
        for (UWORD key = 0; key < 28; ++key)
            manager.SetSetting(key, cSceneSelectSoftSetting(1));
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, Bytes(status.begin(), status.end())));
        runtime.Drain();
        for (int key = 0; key < 28; ++key) {
            const bool led = key >= 14;
            const int index = led ? key - 14 : key;
            // LEDs are counted from their own start. In the row with two switches and one LED, key
            // 1 is switch 1 and takes the clear function, key 2 is past the count and unused, key
            // 14 is LED 0 and takes the LED function, and key 15 is unused.
            const int expected = index < (led ? leds : switches) ? (led ? ledFunction : int(SOFT_PAFL_CLEAR)) : int(SOFT_UNUSED);
            QVERIFY2(int(manager.GetSetting(UWORD(key))->GetFunction()) == expected, qPrintable(QString::number(key)));
        }
    }

    // The store's record: marker 0x130B, one 34-byte slot per key, marker 0x122F (little-endian).
    void storeRecordAndVersionCheck()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cBatteryBackedSRAMManager sram(tree.Path() + "/soft.sram", 0x1000, true);
        // Two bytes of marker, two slots of 34 and two bytes of marker make 72 bytes. The first
        // slot therefore starts at offset 2 with its function ID, and the closing marker is at
        // offsets 70 and 71.
        auto* record = static_cast<UBYTE*>(sram.AllocateBBSRAM(2 + 2 * 34 + 2));
        const Bytes markers { 0x0B, 0x13, 0x2F, 0x12 };
        record[0] = markers[0];
        record[1] = markers[1];
        record[2] = SOFT_PAFL_CLEAR;
        record[2 + 2 * 34] = markers[2];
        record[3 + 2 * 34] = markers[3];
        // Takes the allocation back to the start, so the manager's own allocation falls on the
        // bytes just prepared.
        sram.SetAllocatedSize(0);
        {
            cSoftControlManager manager("Soft Store Test", 1, 1, &sram);
            QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_PAFL_CLEAR);
        }
        // Another record is replaced by unused keys between the right markers.
        record[0] = 0x4B;
        sram.SetAllocatedSize(0);
        cSoftControlManager manager("Soft Store Test", 1, 1, &sram);
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_UNUSED);
        // The changed first byte is back to the right marker, so the next start accepts this
        // record.
        QCOMPARE((Bytes { record[0], record[1], record[2 + 2 * 34], record[3 + 2 * 34] }), markers);

        cReportCapture reports;
        // A status of an unknown version is reported and dropped as a whole; its single setting
        // must not reach key 0.
        runtime.Post(MakeMessage(manager.GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, SOFT_PAFL_CLEAR }));
        runtime.Drain();
        QVERIFY(reports.HasError("Version number mismatch, Version  = 3"));
        QCOMPARE(manager.GetSetting(0)->GetFunction(), SOFT_UNUSED);
    }

    void globalTapTempo()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cManualClock clock;
        // The control reads its tap times from this clock, so the pauses below are exact and the
        // test does not have to wait for them.
        cTapTempoSoftControl::SetClock(&clock);
        cFXGlobalTapTempo tempo(nullptr, "FX Global Tap Tempo", nullptr);
        const cTapTempoSoftSetting global(true, 0, true);
        std::unique_ptr<cSoftControl> key = Control(global);
        runtime.Drain();

        // The first tap only starts the measurement and each later one is measured from the tap
        // before. A pause of 3000 is limited to 2700, while 4000 is too long to be a tempo and
        // leaves the period alone.
        Press(runtime, *key);
        clock.Advance(500);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(500));
        clock.Advance(3000);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(2700));
        clock.Advance(700);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(700));
        clock.Advance(4000);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(700));
        // A pause that would wrap to 600 in 16 bits stays out of range.
        clock.Advance(65536 + 600);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(700));
        // The tap that was too late still counts as a new start, so a pause of 600 after it is
        // accepted.
        clock.Advance(600);
        Press(runtime, *key);
        QCOMPARE(tempo.GetPeriod(), UWORD(600));

        // An FX unit mode key is inert until its program says it has tap delays.
        cTapTempoSoftControl unit("Tap Unit Test", &global, 0, nullptr);
        const cTapTempoSoftSetting fx(false, 2, true);
        std::unique_ptr<cSoftControl> fxKey = Control(fx, 1);
        runtime.Drain();
        // The cast below relies on the factory making a tap tempo control for a tap tempo setting.
        // The press reaches the control, but without a program that has tap delays no measurement
        // starts.
        Press(runtime, *fxKey);
        QVERIFY(!static_cast<cTapTempoSoftControl*>(fxKey.get())->IsTapStarted());
    }

    // A soft LED set to the global tap tempo follows the global tap meter of the metering
    // repeater (point type 51, number 0): lit at -6 dB (-1536) and below.
    void globalTapTempoLED()
    {
        vxtest::cTestRuntime runtime;
        cMixerDouble repeater("Metering Repeater", 0x400);
        // The manager serves only as the callback here: it has one LED, and the control made below
        // reports its state to index 0.
        cSoftControlManager leds("Tap LED Test", 0, 1, nullptr);
        const cTapTempoSoftSetting global(true, 0, true);
        std::unique_ptr<cSoftControl> led = Control(global, 0, &leds);
        runtime.Drain();
        const UWORD meter = 0x13ED;
        // Levels are sent with an offset of 0x8000 for 0 dB, so -1536 is 0x8000 - 0x600 = 0x7A00.
        // That value is still lit and the next one up, 0x7A01, is dark. The lit and dark rows
        // alternate, so each step has to change the LED.
        for (auto [level, lit] : { std::pair { 0x7A00, 1 }, { 0x7A01, 0 }, { 0x0000, 1 }, { 0x8000, 0 } }) {
            runtime.Post(MakeMessage(repeater.GetHandle(), meter, { UBYTE(level >> 8), UBYTE(level & 0xFF) }));
            runtime.Drain();
            QCOMPARE(int(leds.GetLEDValue(0)), lit);
        }
    }

    void levelSteps_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        // A level of 0 is off, and the first step up from it goes straight to the setting's
        // minimum, or to the floor of 0x5800 if the minimum is lower.
        QTest::newRow("up from off to the minimum") << int(SOFT_LEVEL_UP) << 0x6000 << 0 << 0x6000;
        QTest::newRow("up from off to the floor") << int(SOFT_LEVEL_UP) << 0 << 0 << 0x5800;
        QTest::newRow("up at the maximum") << int(SOFT_LEVEL_UP) << 0 << 0x8000 << 0x8000;
        // One step is 384, or 0x180. From 0x5900 that gives 0x5780, which is under the floor of
        // 0x5800, so the level goes to 0.
        QTest::newRow("down below the floor") << int(SOFT_LEVEL_DOWN) << 0 << 0x5900 << 0;
        QTest::newRow("down one step") << int(SOFT_LEVEL_DOWN) << 0 << 0x7000 << 0x7000 - 384;
    }
    void levelSteps()
    {
        QFETCH(int, function);
        QFETCH(int, minimum);
        QFETCH(int, current);
        QFETCH(int, expected);
        vxtest::cTestRuntime runtime;
        cMixerDouble mixer("Input Mixer", 0x800);
        // The level has to be in the mixer before the key is made: the control works out the next
        // step from the value its link has fetched, which is why the drain comes before the press.
        mixer.SetValue(kLevelInput3, { UBYTE(current >> 8), UBYTE(current & 0xFF) });
        const cLevelSoftSetting setting(static_cast<eSoftFunction>(function), { STRIP_INPUT, 3 }, UWORD(minimum), 0x8000);
        std::unique_ptr<cSoftControl> key = Control(setting);
        runtime.Drain();
        Press(runtime, *key);
        QCOMPARE(int(LastWord(mixer, kLevelInput3)), expected);
    }

    void heldLevelKeyRepeats()
    {
        vxtest::cTestRuntime runtime;
        cMixerDouble mixer("Input Mixer", 0x800);
        mixer.SetValue(kLevelInput3, { 0x60, 0x00 });
        // The maximum is far above the start, so the limit cannot stop the repeats that are
        // counted here.
        const cLevelSoftSetting setting(SOFT_LEVEL_UP, { STRIP_INPUT, 3 }, 0, 0xF000);
        std::unique_ptr<cSoftControl> key = Control(setting);
        runtime.Drain();
        key->SetSwitchState(1);
        runtime.Drain();
        QCOMPARE(mixer.Count(kLevelInput3), 1);
        std::vector<int> steps;
        for (int tick = 1; tick <= 14; ++tick) {
            key->ActionTick();
            runtime.Drain();
            steps.push_back(mixer.Count(kLevelInput3));
        }
        // The press itself makes the first write. The next 11 ticks are the delay before
        // repeating, and from the twelfth on each tick writes one more step.
        QCOMPARE(steps, (std::vector<int> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4 }));
        key->SetSwitchState(0);
        key->ActionTick();
        runtime.Drain();
        QCOMPARE(mixer.Count(kLevelInput3), 4);
        // One step from the press and three from the ticks make four: 0x6000 + 1536 = 0x6600. The
        // tick after the release has added nothing.
        QCOMPARE(int(LastWord(mixer, kLevelInput3)), 0x6000 + 4 * 384);

        // As an LED control it links nothing.
        const int updates = mixer.UpdateRequests();
        cSoftControlManager leds("Level LED Test", 0, 1, nullptr);
        std::unique_ptr<cSoftControl> led = Control(setting, 0, &leds);
        runtime.Drain();
        QCOMPARE(mixer.UpdateRequests(), updates);
    }

    void paflComboMixOnly()
    {
        vxtest::cTestRuntime runtime;
        cMixerDouble mixer("Input Mixer", 0x800);
        mixer.SetValue(0x16F0 + 3, { 0 });
        cMixerDouble banks("Bank Switcher Manager", 8);
        banks.SetValue(0x1005, { 0, 0, 0 });
        // The starting value differs from what the key is expected to write, so a press that left
        // the bank alone would show.
        banks.SetValue(0x1006, { 9, 0, 0 });
        const cPAFLComboSoftSetting setting({ STRIP_INPUT, 3 }, PAFL_COMBO_MIX_ONLY, 0);
        std::unique_ptr<cSoftControl> key = Control(setting);
        runtime.Drain();
        Press(runtime, *key);
        QCOMPARE(mixer.Value(0x16F0 + 3), Bytes { 1 });
        // The press turns on the channel's PAFL and writes the channel to the parameter at 0x1006.
        // The one at 0x1005 must get no write at all with this combo type.
        QCOMPARE(banks.Value(0x1006), (Bytes { STRIP_INPUT, 3, 3 }));
        QCOMPARE(banks.Count(0x1005), 0);
        // The second press undoes the first: the PAFL goes off and the first byte at 0x1006
        // returns to 0.
        Press(runtime, *key);
        QCOMPARE(mixer.Value(0x16F0 + 3), Bytes { 0 });
        QCOMPARE(banks.Value(0x1006)[0], UBYTE(0));
    }
};

// As the class is declared in a .cpp file, the generated .moc file has to be included after it; it
// holds the meta-object that lists the slots for Qt Test.
VX_TEST_CLASS(tst_softcontrols)

} // namespace tst_softcontrols

#include "tst_softcontrols.moc"
