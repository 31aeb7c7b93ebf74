#include "model/surface/copypasteresetswitchinterpreter.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/sceneselectnetobject.h"
#include "model/surface/sendonrotariesmanager.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_surfacerelays {

using vxsurfacetest::sSurfaceRig;
using vxtest::cFakeModelObject;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;

constexpr UWORD kInform = 0x0F00;

std::vector<UBYTE> LastPayload(const cRecordingProbe& probe, UWORD method)
{
    const auto received = probe.ReceivedWithMethod(method);
    return received.empty() ? std::vector<UBYTE> {} : vxtest::PayloadOf(received.back());
}

class tst_surfacerelays : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { cDiscovery::DestroyInstance(); }

    void radioSwitchGroup()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Radio Probe", 4);
        cRadioSwitchManager radio("Test Radio Switch Manager", "Test Radio %02d Switch", 4);
        runtime.Subscribe(radio, cRadioSwitchManager::kSelectionMethod, probe, kInform);
        runtime.Subscribe(radio, cRadioSwitchManager::kFirstSwitchMethod + 1, probe, kInform + 1);
        runtime.Subscribe(radio, cRadioSwitchManager::kFirstSwitchMethod + 0, probe, kInform + 2, 1);
        QCOMPARE(LastPayload(probe, kInform + 2), std::vector<UBYTE> { 1 });

        cReportCapture reports;
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kSelectionMethod, { 4 }));
        runtime.Drain();
        QVERIFY(reports.HasError("Radio Switch Out-of-range, 4"));
        QCOMPARE(radio.GetSelectedIndex(), UBYTE(0));
        QCOMPARE(probe.Count(kInform), 0);
        // The disabled flag is read as a bool: 5 disables (the selected switch goes out), reported
        // as the conversion to bool reports it; 0 lights it again.
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kDisabledMethod, { 5 }));
        runtime.Drain();
        QCOMPARE(reports.CountErrors("Bad conversion to boolean for UBYTE with value 0x5"), 1);
        QCOMPARE(LastPayload(probe, kInform + 2), std::vector<UBYTE> { 0 });
        // A switch linked while the group is disabled is told it is out, the selected one too.
        cRecordingProbe disabledLate("Late Radio Probe", 1);
        runtime.Subscribe(radio, cRadioSwitchManager::kFirstSwitchMethod + 0, disabledLate, kInform, 1);
        QCOMPARE(LastPayload(disabledLate, kInform), std::vector<UBYTE> { 0 });
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kDisabledMethod, { 0 }));
        runtime.Drain();
        QCOMPARE(LastPayload(probe, kInform + 2), std::vector<UBYTE> { 1 });
        // A long selection is passed on as the one byte it takes.
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kSelectionMethod, { 2, 7 }));
        runtime.Drain();
        QVERIFY(reports.HasError("parameter 0x1000 takes 1 bytes, got 2; cut"));
        QCOMPARE(radio.GetSelectedIndex(), UBYTE(2));
        QCOMPARE(LastPayload(probe, kInform), std::vector<UBYTE> { 2 });
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kSelectionMethod, { 0 }));
        runtime.Drain();
        QCOMPARE(radio.GetSelectedIndex(), UBYTE(0));

        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kFirstSwitchMethod + 1, { 1 }));
        runtime.Drain();
        QCOMPARE(radio.GetSelectedIndex(), UBYTE(1));
        QCOMPARE(LastPayload(probe, kInform), std::vector<UBYTE> { 1 });
        QCOMPARE(LastPayload(probe, kInform + 2), std::vector<UBYTE> { 0 });
        // The lit switch pressed again sends nothing.
        probe.Clear();
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kFirstSwitchMethod + 1, { 1 }));
        runtime.Drain();
        QVERIFY(probe.Received().empty());

        // Disabled: a press is set back and the selection stays; enabling lights the selection.
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kDisabledMethod, { 1 }));
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kFirstSwitchMethod + 0, { 1 }, probe.GetHandle()));
        runtime.Drain();
        QCOMPARE(radio.GetSelectedIndex(), UBYTE(1));
        QCOMPARE(LastPayload(probe, kInform + 2), std::vector<UBYTE> { 0 });
        runtime.Post(MakeMessage(radio.GetHandle(), cRadioSwitchManager::kDisabledMethod, { 0 }));
        runtime.Drain();
        QCOMPARE(LastPayload(probe, kInform + 1), std::vector<UBYTE> { 1 });
    }

    // A switch of the group writes its own state (a press, a release) and is then told what the
    // group holds for it: a switch pressed in is put out when the selection leaves it, whatever it
    // wrote before. Writes are pairs of a parameter index and a byte; those to switch 2 come from
    // the switch itself.
    void radioSwitchToldAfterItsOwnWrites_data()
    {
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<QList<int>>("told");
        QTest::newRow("pressed, then another selected") << QList<int> { 5, 1, 0, 0 } << QList<int> { 0 };
        QTest::newRow("pressed and released, then another selected")
            << QList<int> { 5, 1, 5, 0, 0, 0 } << QList<int> { 0 };
        QTest::newRow("pressed, then disabled and enabled") << QList<int> { 5, 1, 2, 1, 2, 0 } << QList<int> { 0, 1 };
        QTest::newRow("pressed twice") << QList<int> { 5, 1, 5, 1 } << QList<int>();
        QTest::newRow("pressed while disabled") << QList<int> { 2, 1, 5, 1 } << QList<int> { 0 };
    }
    void radioSwitchToldAfterItsOwnWrites()
    {
        QFETCH(QList<int>, writes);
        QFETCH(QList<int>, told);
        vxtest::cTestRuntime runtime;
        cRecordingProbe key("Radio Key Probe", 1);
        cRadioSwitchManager radio("Test Radio Switch Manager", "Test Radio %02d Switch", 4);
        const cParameterMethod keyMethod = cRadioSwitchManager::kFirstSwitchMethod + 2;
        runtime.Subscribe(radio, keyMethod, key, kInform, 1);
        QCOMPARE(LastPayload(key, kInform), std::vector<UBYTE> { 0 });
        key.Clear();
        for (int i = 0; i + 1 < writes.size(); i += 2) {
            const cParameterMethod method = MethodOf(cParameterIndex(UWORD(writes[i])));
            const UWORD source = method == keyMethod ? key.GetHandle() : kNoHandle;
            runtime.Post(MakeMessage(radio.GetHandle(), method, { UBYTE(writes[i + 1]) }, source));
            runtime.Drain();
        }
        QList<int> states;
        for (const cVXNetMessage& message : key.ReceivedWithMethod(kInform))
            states << message.GetUBYTE(0);
        QCOMPARE(states, told);
    }

    void sendsOnRotariesStatus()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Sends Probe", 2);
        std::vector<UBYTE> status;
        {
            sSurfaceRig rig(runtime);
            cSendOnRotariesManager& sends = rig.mManager->GetSendOnRotariesManager();
            runtime.Subscribe(sends, MethodOf(cParameterIndex(45)), probe, kInform);
            runtime.Subscribe(sends, MethodOf(cParameterIndex(65)), probe, kInform + 1);
            // Counts 30, 15, 20, 11 (too big), then the FX send groups.
            status = { 1, 30 };
            status.resize(2 + 30, 0);
            status[2 + 29] = 1;
            status.push_back(15);
            status.resize(status.size() + 15, 0);
            status.push_back(20);
            status.push_back(1); // mono matrix 0
            status.resize(status.size() + 19, 0);
            status.push_back(11);
            status.push_back(1); // read as the next count: one mono FX send flag
            status.push_back(1); // mono FX send 0
            cReportCapture reports;
            runtime.Post(MakeMessage(sends.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
            runtime.Drain();
            QVERIFY(reports.HasError("Message too big"));
            QVERIFY(sends.IsSendOnRotariesActive(STRIP_MONO_AUX, 29));
            QVERIFY(sends.IsSendOnRotariesActive(STRIP_MONO_MATRIX, 0));
            QVERIFY(!sends.IsSendOnRotariesActive(STRIP_STEREO_MATRIX, 0));
            QVERIFY(sends.IsSendOnRotariesActive(STRIP_MONO_FX_SEND, 0));
            QVERIFY(!sends.IsSendOnRotariesActive(STRIP_INPUT, 0));
            QCOMPARE(LastPayload(probe, kInform), std::vector<UBYTE> { 1 });
            QCOMPARE(probe.Count(kInform + 1), 0);
            QCOMPARE(rig.mChannels.mSendsOnRotaries.size(), std::size_t(3));
            // Repeating the flags changes nothing and tells nobody.
            runtime.Post(MakeMessage(sends.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
            runtime.Drain();
            QCOMPARE(rig.mChannels.mSendsOnRotaries.size(), std::size_t(3));
            cVXNetMessage stored;
            sends.GetStatus(stored);
            QCOMPARE(stored.GetLength(), UWORD(98));
            QCOMPARE(stored.GetUBYTE(69), UBYTE(10));
            rig.Restart();
            QVERIFY(rig.mManager->GetSendOnRotariesManager().IsSendOnRotariesActive(STRIP_MONO_MATRIX, 0));
        }
    }

    // A recalled flag is on for any byte but 0, as a single write: each flag that changes is told
    // once as 1 or 0 and reaches the strips; one already on stays and is told nobody. No report.
    void sendsOnRotariesStatusTakesAnyByteButZeroAsOn()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        cSendOnRotariesManager& sends = rig.mManager->GetSendOnRotariesManager();
        cRecordingProbe probe("Sends Probe", 4);
        for (UWORD aux = 0; aux < 4; ++aux)
            runtime.Subscribe(sends, MethodOf(cParameterIndex(aux)), probe, UWORD(kInform + aux));
        rig.Send(sends, 3, { 1 });
        probe.Clear();
        rig.mChannels.mSendsOnRotaries.clear();
        // Mono aux 0-3 recalled as 5, 0xFF, 0 and 2 (aux 3 already on).
        std::vector<UBYTE> status = { 1, 30, 5, 0xFF, 0, 2 };
        status.resize(2 + 30, 0);
        cReportCapture reports;
        runtime.Post(MakeMessage(sends.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
        runtime.Drain();
        const bool on[4] = { true, true, false, true };
        const int told[4] = { 1, 1, 0, 0 };
        for (UBYTE aux = 0; aux < 4; ++aux) {
            QCOMPARE(sends.IsSendOnRotariesActive(STRIP_MONO_AUX, aux), on[aux]);
            QCOMPARE(probe.Count(UWORD(kInform + aux)), told[aux]);
            if (told[aux])
                QCOMPARE(LastPayload(probe, UWORD(kInform + aux)), std::vector<UBYTE> { 1 });
        }
        QCOMPARE(rig.mChannels.mSendsOnRotaries.size(), std::size_t(2));
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
    }

    void sendsOnRotariesStatusWithGroupsTooBigGetsOneReport()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        cSendOnRotariesManager& sends = rig.mManager->GetSendOnRotariesManager();
        cRecordingProbe probe("Sends Probe", 2);
        runtime.Subscribe(sends, MethodOf(cParameterIndex(45)), probe, kInform);
        runtime.Subscribe(sends, MethodOf(cParameterIndex(46)), probe, kInform + 1);
        // Mono aux count 31 and stereo aux count 16: both skipped; then two mono matrix flags, 5 and 1.
        const std::vector<UBYTE> status = { 1, 31, 16, 2, 5, 1, 0, 0, 0 };
        cReportCapture reports;
        runtime.Post(MakeMessage(sends.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
        runtime.Drain();
        QVERIFY(sends.IsSendOnRotariesActive(STRIP_MONO_MATRIX, 0));
        QVERIFY(sends.IsSendOnRotariesActive(STRIP_MONO_MATRIX, 1));
        QCOMPARE(LastPayload(probe, kInform), std::vector<UBYTE> { 1 });
        QCOMPARE(LastPayload(probe, kInform + 1), std::vector<UBYTE> { 1 });
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError("Message too big"));
    }

    void sceneSelectRelay()
    {
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Scene Probe");
        cSceneSelectNetObject relay;
        QCOMPARE(relay.GetObjectName(), "Surface Scene Select");
        runtime.Subscribe(relay, MethodOf(cParameterIndex(1)), probe, kInform);
        // The keys send pulses without a payload; a payload is cut off before the pulse goes on.
        cReportCapture reports;
        runtime.Post(MakeMessage(relay.GetHandle(), MethodOf(cParameterIndex(1)), {}));
        runtime.Post(MakeMessage(relay.GetHandle(), MethodOf(cParameterIndex(1)), { 0, 7 }));
        runtime.Drain();
        QCOMPARE(probe.Count(kInform), 2);
        QCOMPARE(LastPayload(probe, kInform), std::vector<UBYTE> {});
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError("Surface Scene Select: parameter 0x1001 takes 0 bytes, got 2; cut"));
    }

    // The declared relays are the relay's own: it has as many parameters as declared, passes every
    // declared one on and nothing past them.
    void declaredRelaysAreTheRelays()
    {
        vxtest::cTestRuntime runtime;
        using relays = sSurfaceSceneSelectParameters;
        cRecordingProbe probe("Relay Probe", 0x10);
        cSceneSelectNetObject relay;
        QCOMPARE(relay.GetNumberOfParameters(), UWORD(relays::kNumberOfParameters));
        for (const relays::eParameter parameter :
             { relays::P_RECALL_NEXT, relays::P_STEP_NEXT, relays::P_STEP_PREVIOUS, relays::P_STEP_NEXT_ALLOCATED }) {
            runtime.Subscribe(relay, relays::Method(parameter), probe, UWORD(kInform + parameter));
            runtime.Post(MakeMessage(relay.GetHandle(), relays::Method(parameter), {}));
            runtime.Drain();
            QCOMPARE(probe.Count(UWORD(kInform + parameter)), 1);
        }
        const auto before = probe.Received().size();
        runtime.Post(MakeMessage(relay.GetHandle(), relays::Method(relays::kNumberOfParameters), {}));
        runtime.Drain();
        QCOMPARE(probe.Received().size(), before);
    }

    void copyPasteResetInterpreter()
    {
        vxtest::cTestRuntime runtime;
        cFakeModelObject manager("Copy Paste Reset Manager", 3);
        cFakeModelObject selector("Channel Selector", 4200);
        cKivSurfaceHardwareDiscoveryBase hardware;
        hardware.SetConsoleID(3);
        cCopyPasteResetSwitchInterpreter interpreter(hardware, "");
        cRecordingProbe probe("Mode Probe");
        runtime.Drain(100000);
        runtime.Subscribe(interpreter, cCopyPasteResetSwitchInterpreter::kModeMethod, probe, kInform);
        auto post = [&](UWORD method, std::vector<UBYTE> payload) {
            runtime.Post(MakeMessage(interpreter.GetHandle(), method, payload));
            runtime.Drain();
        };
        // Copy, Copy: mode 1 then 0; releases are ignored.
        post(0x1003, { 1 });
        post(0x1003, { 0 });
        post(0x1003, { 1 });
        auto modes = probe.ReceivedWithMethod(kInform);
        QCOMPARE(modes.size(), std::size_t(2));
        QCOMPARE(modes[0].GetUBYTE(0), UBYTE(1));
        QCOMPARE(modes[1].GetUBYTE(0), UBYTE(0));
        // Without a mode the bank keys send nothing; without a selected channel the block keys neither.
        post(0x1019, { STRIP_INPUT, 4 });
        post(0x1004, { 1 });
        post(0x1004 + 2 + 3, { 1 });
        QVERIFY(manager.Received().empty());
        // Paste while copy is active is mode 2 at once.
        post(0x1003, { 1 });
        post(0x1004, { 1 });
        QCOMPARE(probe.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(2));
        post(0x101B, { STRIP_INPUT, 4 });
        post(0x1006 + 10, { 1 });
        QCOMPARE(vxtest::PayloadOf(manager.Received(0x1001).back()), (std::vector<UBYTE> { 2, STRIP_INPUT, 4 }));
        selector.Send(0x200D, { 1 }); // the selected channel's key of target 7
        runtime.Drain();
        QCOMPARE(vxtest::PayloadOf(manager.Received(0x1001).back()), (std::vector<UBYTE> { 7, STRIP_INPUT, 4 }));
        post(0x1019, { STRIP_DCA, 3 });
        QCOMPARE(vxtest::PayloadOf(manager.Received(0x1001).back()), (std::vector<UBYTE> { 1, STRIP_DCA, 3 }));
        post(0x1011 + 5, { 1 });
        QCOMPARE(vxtest::PayloadOf(manager.Received(0x1001).back()), (std::vector<UBYTE> { 9, STRIP_FX_RETURN, 5 }));
        cReportCapture reports;
        post(0x101A, { STRIP_DCA });
        QVERIFY(reports.HasError("too short"));
        QCOMPARE(manager.Count(0x1001), 4);
    }
};

VX_TEST_CLASS(tst_surfacerelays)
} // namespace tst_surfacerelays
#include "tst_surfacerelays.moc"
