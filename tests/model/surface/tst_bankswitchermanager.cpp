/*
 * Drives a bank switcher manager with messages and checks what it stores, what it tells its
 * subscribers and how the banks follow it. Each test builds its own data tree, runtime and surface
 * rig, then reaches the manager through the rig. Single parameters go in through Send and whole
 * status records through Deliver. Results are read from the manager's getters, from probes
 * subscribed to a parameter and from captured error reports. Several tests clear a probe after
 * subscribing, so that the answer to the subscription is not counted as news of the write that
 * follows.
 */
#include "model/surface/bankswitchermanager.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_bankswitchermanager {

using vxsurfacetest::sSurfaceRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// The method number the probes are subscribed with; Count and ReceivedWithMethod use it to pick
// out what the manager told them.
constexpr UWORD kInform = 0x0F00;

// QTest runs the private slots as tests, feeds a test from the slot of the same name ending in
// _data, and runs it once for each row. Because Q_OBJECT stands in a .cpp file, the .moc include
// at the end must stay, or the class has no meta-object code to link with.
class tst_bankswitchermanager : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test, and after each row of a test with data, even when a check
    // failed; the discovery singleton therefore does not carry over into the next one.
    void cleanup() { cDiscovery::DestroyInstance(); }

    // The expected rotary function tells where the value came from: 1 is what the test sends
    // before the status, 3 is what the status record carries.
    void statusVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("rotaryFunction");
        QTest::addColumn<bool>("linked");
        QTest::newRow("1 keeps the rotary function, clears the links") << 1 << 1 << false;
        QTest::newRow("2 sets the rotary function, clears the links") << 2 << 3 << false;
        QTest::newRow("3 sets both") << 3 << 3 << true;
    }
    void statusVersions()
    {
        QFETCH(int, version);
        QFETCH(int, rotaryFunction);
        QFETCH(bool, linked);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe links("Links Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        runtime.Subscribe(manager, MethodOf(cParameterIndex(cBankSwitcherManager::P_LAYER_LINKS)), links, kInform);
        // The state set before the status differs from the record's, so a value that is kept,
        // cleared or overwritten can be told apart afterwards.
        rig.Send(manager, cBankSwitcherManager::P_ROTARY_FUNCTION, { 1 });
        // The three bytes are the left, middle and right banks: here middle and right are linked
        // and left is not.
        rig.Send(manager, cBankSwitcherManager::P_LAYER_LINKS, { 0, 1, 1 });
        // Only the right bank is sent layer 2; the middle bank reaches it through the link, which
        // proves the link works before the status changes it.
        rig.Send(rig.Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, { 2 });
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetLayer(), UBYTE(2));

        // Byte 0 is the version, bytes 7 to 9 are custom rotary 1 (mode 2, a mono aux, number 3),
        // byte 10 is the mode of custom rotary 2, byte 13 the rotary function and bytes 14 to 16
        // the links of left, middle and right.
        std::vector<UBYTE> status { UBYTE(version), 1, 0, 0, 2, 0, 1, 2, STRIP_MONO_AUX, 3, 4, 0, 0, 3, 1, 0, 1 };
        // The record is cut to its version's exact length: 13 bytes end before the rotary
        // function, 14 include it, and 17 add the three links. A new trailing field needs a new
        // length here.
        status.resize(version == 1 ? 13 : version == 2 ? 14 : 17);
        rig.Deliver(manager, M_ALL_SET_CURRENT_STORE, status);
        QCOMPARE(int(manager.GetRotaryFunction()), rotaryFunction);
        QCOMPARE(manager.IsLayerLinked(BANK_LEFT), linked);
        // The middle bank was linked before the status, so this fails if the old links survive,
        // whether the record is too short to hold links or has a 0 for this bank.
        QCOMPARE(manager.IsLayerLinked(BANK_MIDDLE), false);
        QCOMPARE(manager.GetCustomRotaryMode(CUSTOM_ROTARY_1), CUSTOM_ROTARY_MODE_CHANNEL);
        QCOMPARE(manager.GetCustomRotaryChannelStripKey(CUSTOM_ROTARY_1), (sChannelStripKey { STRIP_MONO_AUX, 3 }));
        QCOMPARE(manager.GetCustomRotaryMode(CUSTOM_ROTARY_2), CUSTOM_ROTARY_MODE_4);
        QVERIFY(rig.Bank(BANK_LEFT).GetSelectIndication(0) == 0);
        // Byte 0 of the told links is the left bank, which the version 3 record links with 1, 0,
        // 1.
        QCOMPARE(links.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(linked ? 1 : 0));
        // Version 3 links left and right: the first linked bank (left) leads, the right bank follows it.
        QCOMPARE(rig.Bank(BANK_LEFT).GetLayer(), UBYTE(0));
        // With the links cleared, the right bank stays on the layer 2 it was sent above.
        QCOMPARE(rig.Bank(BANK_RIGHT).GetLayer(), UBYTE(linked ? 0 : 2));

        cVXNetMessage stored;
        // The status is written in the newest form whichever version was read: after the 13-byte
        // version 1 record it is still 17 bytes long, starts with 3, and has the kept rotary
        // function 1 in byte 13.
        manager.GetStatus(stored);
        QCOMPARE(stored.GetLength(), UWORD(17));
        QCOMPARE(stored.GetUBYTE(0), UBYTE(3));
        QCOMPARE(stored.GetUBYTE(8), UBYTE(STRIP_MONO_AUX));
        QCOMPARE(stored.GetUBYTE(13), UBYTE(rotaryFunction));
    }

    // The declared table is the object's own: its name, and its last parameter is the object's
    // last one, dispatched (a changed layer link is told) while the method after it is not a parameter.
    void declaredParametersAreTheObjects()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe last("Last Parameter Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        QCOMPARE(QByteArray(manager.GetObjectName()), QByteArray(sBankSwitcherManagerParameters::kObjectName));
        // Parameters are numbered from 0, so the last index plus one is their number. A parameter
        // added after P_LAST without moving P_LAST makes this fail.
        QCOMPARE(manager.GetNumberOfParameters(), UWORD(sBankSwitcherManagerParameters::P_LAST + 1));
        runtime.Subscribe(manager, MethodOf(cParameterIndex(sBankSwitcherManagerParameters::P_LAST)), last, kInform);
        // Comparing with the count taken here leaves only what the send below causes, whatever the
        // probe already holds from subscribing.
        const auto before = last.ReceivedWithMethod(kInform).size();
        rig.Send(manager, sBankSwitcherManagerParameters::P_LAST, { 1, 0, 1 });
        QCOMPARE(last.ReceivedWithMethod(kInform).size(), before + 1);
        QVERIFY(manager.IsLayerLinked(BANK_LEFT));
    }

    // The selection, the mix and the settings are values: a write is told to the others once, never
    // back to its writer unless it was not stored as written, and the same write again tells nobody.
    void writesAreToldOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("toldWriter"); // at each write
        // The writer sends type and number only. The manager stores a channel index with them, so
        // the value in force is not the one written and the writer has to be told it, at the
        // repeated write too.
        QTest::newRow("a channel selected: the writer hears the channel index added")
            << int(cBankSwitcherManager::P_SELECTED_CHANNEL) << QByteArray("\x01\x02", 2) << 1;
        QTest::newRow("the current mix") << int(cBankSwitcherManager::P_CURRENT_MIX) << QByteArray("\x05\x01\x03", 3)
                                         << 0;
        // The length is passed explicitly because the payload has a zero byte in it; without it
        // QByteArray would stop at that zero and hold one byte instead of three.
        QTest::newRow("the layer links") << int(cBankSwitcherManager::P_LAYER_LINKS) << QByteArray("\x01\x00\x01", 3)
                                         << 0;
    }
    void writesAreToldOnce()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, written);
        QFETCH(int, toldWriter);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe writer("Writer Probe");
        cRecordingProbe other("Other Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        const UWORD method = MethodOf(cParameterIndex(UWORD(index)));
        runtime.Subscribe(manager, method, writer, kInform, 1);
        runtime.Subscribe(manager, method, other, kInform, 1);
        // Subscribing with a trailing 1 makes the manager answer with the current value. These
        // answers are taken out here, or they would be counted as tellings of the write.
        runtime.Drain(100000);
        writer.Clear();
        other.Clear();
        const std::vector<UBYTE> payload(written.begin(), written.end());
        // The second pass repeats the same write. The other probe must stay at 1, while the
        // writer's count grows by toldWriter at each pass: for the selected channel 1 and then 2,
        // for the other rows 0 both times.
        for (int pass = 0; pass < 2; ++pass) {
            // The writer's handle goes along as the sender; that is how the manager can leave the
            // writer out when it tells the others.
            rig.Send(manager, UWORD(index), payload, writer.GetHandle());
            QCOMPARE(other.Count(kInform), 1);
            QCOMPARE(writer.Count(kInform), toldWriter * (pass + 1));
        }
        const cVXNetMessage told = other.ReceivedWithMethod(kInform).back();
        // The told payload may be longer than the written one, as the selection gains its channel
        // index, so only the leading bytes are compared.
        QVERIFY(told.GetLength() >= written.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(told.GetPayloadPointer(0)), written.size()), written);
    }

    // The display mode, the RTA option, the show-values flag, the rotary function and the current
    // mix are stored as a peer or a status writes them: a new subscriber is answered the byte
    // written, the others are told it (the rotary function only by a status), with no report.
    void valuesAreStoredAsWritten_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("written"); // a parameter's payload, or the status byte's value
        QTest::addColumn<int>("toldOthers");
        QTest::newRow("display mode 5") << false << int(cBankSwitcherManager::P_DISPLAY_MODE) << QByteArray(1, 5) << 1;
        QTest::newRow("RTA option 2") << false << int(cBankSwitcherManager::P_RTA_OPTION) << QByteArray(1, 2) << 1;
        QTest::newRow("show values 2") << false << int(cBankSwitcherManager::P_SHOW_VALUES) << QByteArray(1, 2) << 1;
        // The others are not told of a rotary function written as a parameter, so 0 is expected
        // here, but 1 in the last row, where the same value 7 arrives in a status.
        QTest::newRow("rotary function 7") << false << int(cBankSwitcherManager::P_ROTARY_FUNCTION) << QByteArray(1, 7)
                                           << 0;
        QTest::newRow("current mix of type 20") << false << int(cBankSwitcherManager::P_CURRENT_MIX)
                                                << QByteArray("\x14\x01\x00", 3) << 1;
        QTest::newRow("status display mode 5") << true << int(cBankSwitcherManager::P_DISPLAY_MODE) << QByteArray(1, 5)
                                               << 1;
        QTest::newRow("status rotary function 7") << true << int(cBankSwitcherManager::P_ROTARY_FUNCTION)
                                                  << QByteArray(1, 7) << 1;
    }
    void valuesAreStoredAsWritten()
    {
        QFETCH(bool, status);
        QFETCH(int, index);
        QFETCH(QByteArray, written);
        QFETCH(int, toldOthers);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe other("Other Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        const UWORD method = MethodOf(cParameterIndex(UWORD(index)));
        runtime.Subscribe(manager, method, other, kInform, 1);
        runtime.Drain(100000);
        other.Clear();
        cReportCapture reports;
        if (status) {
            // A full version 3 record of 17 bytes; a shorter one would be refused as a version
            // mismatch and the value under test would not be stored.
            std::vector<UBYTE> record { 3, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
            // The display mode is byte 4 and the rotary function byte 13. A status row for any
            // other parameter would also land in byte 13, so it needs its own case here.
            record[index == cBankSwitcherManager::P_DISPLAY_MODE ? 4 : 13] = UBYTE(written[0]);
            rig.Deliver(manager, M_ALL_SET_CURRENT_STORE, record);
        } else {
            rig.Send(manager, UWORD(index), std::vector<UBYTE>(written.begin(), written.end()));
        }
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
        QCOMPARE(other.Count(kInform), toldOthers);
        if (toldOthers)
            QCOMPARE(vxtest::PayloadOf(other.ReceivedWithMethod(kInform).back()),
                     std::vector<UBYTE>(written.begin(), written.end()));
        // This probe subscribes after the write, so the one message it gets is the answer to its
        // subscription. It shows the stored value even for the row where the others are told
        // nothing.
        cRecordingProbe reader("Reader Probe");
        runtime.Subscribe(manager, method, reader, kInform, 1);
        QCOMPARE(reader.Count(kInform), 1);
        QCOMPARE(vxtest::PayloadOf(reader.ReceivedWithMethod(kInform).back()),
                 std::vector<UBYTE>(written.begin(), written.end()));
    }

    // The rotary function is stored and the strips are told, but a write is not told to the
    // parameter's subscribers (a new one is answered the function in force).
    void theRotaryFunctionIsNotTold()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe writer("Writer Probe");
        cRecordingProbe other("Other Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        const UWORD method = MethodOf(cParameterIndex(UWORD(cBankSwitcherManager::P_ROTARY_FUNCTION)));
        runtime.Subscribe(manager, method, writer, kInform, 1);
        runtime.Subscribe(manager, method, other, kInform, 1);
        runtime.Drain(100000);
        writer.Clear();
        other.Clear();
        // Sent with the writer's handle, so the zero counts below cover both the sender and a
        // bystander.
        rig.Send(manager, cBankSwitcherManager::P_ROTARY_FUNCTION, { ROTARY_FUNCTION_PAN }, writer.GetHandle());
        QCOMPARE(manager.GetRotaryFunction(), ROTARY_FUNCTION_PAN);
        QCOMPARE(other.Count(kInform), 0);
        QCOMPARE(writer.Count(kInform), 0);
        cRecordingProbe reader("Reader Probe");
        runtime.Subscribe(manager, method, reader, kInform, 1);
        QCOMPARE(reader.Count(kInform), 1);
        QCOMPARE(int(reader.ReceivedWithMethod(kInform).back().GetUBYTE(0)), int(ROTARY_FUNCTION_PAN));
    }

    // Sends one malformed or out-of-range message after another to a single manager and checks
    // that each leaves the earlier state in force. The steps build on each other: the counts and
    // kept values depend on the sends above them, so their order matters.
    void badStatusesAndSettingsAreRefused()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        cBankSwitcherManager& manager = *rig.mManager;
        cReportCapture reports;
        // Version 4 is unknown, while the next record has the valid version 3 but only 4 bytes
        // instead of 17. Both are reported with the same text, hence the count of 2.
        rig.Deliver(manager, M_ALL_SET_CURRENT_STORE, { 4, 1, 1, 1 });
        rig.Deliver(manager, M_ALL_SET_CURRENT_STORE, { 3, 1, 1, 1 });
        QCOMPARE(reports.CountErrors("Bank Swithcer Manager - Mismatch version numbers"), 2);
        QVERIFY(!manager.GetSelectFollowsPAFL());
        // The follow options and the alternative view are flags: 2 is on, without a word, and a
        // following 0 turns them off.
        const int errors = int(reports.Errors().size());
        rig.Send(manager, cBankSwitcherManager::P_SELECT_FOLLOWS_PAFL, { 2 });
        QVERIFY(manager.GetSelectFollowsPAFL());
        rig.Send(manager, cBankSwitcherManager::P_ALTERNATIVE_VIEW, { 2 });
        QVERIFY(manager.IsAlternativeView());
        // No error has been added since the count taken before the two writes of 2.
        QCOMPARE(int(reports.Errors().size()), errors);
        rig.Send(manager, cBankSwitcherManager::P_SELECT_FOLLOWS_PAFL, { 0 });
        QVERIFY(!manager.GetSelectFollowsPAFL());
        rig.Send(manager, cBankSwitcherManager::P_ALTERNATIVE_VIEW, { 0 });
        QVERIFY(!manager.IsAlternativeView());

        // A group is refused as a custom rotary's channel, yet the strips are told; subscribers are told
        // the setting kept, as is a mode out of range.
        cRecordingProbe rotary("Custom Rotary Probe");
        runtime.Subscribe(manager, MethodOf(cParameterIndex(cBankSwitcherManager::P_CUSTOM_ROTARY_1)), rotary, kInform);
        // Returns the whole payload last told to the probe, so a kept setting is compared in full.
        // At least one message must have arrived, as back() on an empty list is undefined.
        const auto lastInform = [&rotary] {
            const cVXNetMessage m = rotary.ReceivedWithMethod(kInform).back();
            std::vector<UBYTE> bytes;
            for (UWORD i = 0; i < m.GetLength(); ++i)
                bytes.push_back(m.GetUBYTE(i));
            return bytes;
        };
        // Mode 2 is followed by the channel's type and number, so this is a send to mono aux 1.
        const std::vector<UBYTE> kept { 2, STRIP_MONO_AUX, 1 };
        rig.Send(manager, cBankSwitcherManager::P_CUSTOM_ROTARY_1, { 2, STRIP_MONO_AUX, 1 });
        QCOMPARE(lastInform(), kept);
        rig.Send(manager, cBankSwitcherManager::P_CUSTOM_ROTARY_1, { 2, STRIP_MONO_GROUP, 0 });
        QVERIFY(reports.HasError("Custom rotaries cannot send to channel type 2"));
        QCOMPARE(manager.GetCustomRotaryChannelStripKey(CUSTOM_ROTARY_1), (sChannelStripKey { STRIP_MONO_AUX, 1 }));
        // One change for the accepted setting and one for the refused group: the strips are told
        // in both cases.
        QCOMPARE(rig.mChannels.mCustomRotaryChanges.size(), std::size_t(2));
        QCOMPARE(lastInform(), kept);
        rig.Send(manager, cBankSwitcherManager::P_CUSTOM_ROTARY_1, { 9 });
        QVERIFY(reports.HasError("Unknown custom rotary mode 9"));
        QCOMPARE(lastInform(), kept);
        rig.Send(manager, cBankSwitcherManager::P_CUSTOM_ROTARY_2, { 2, STRIP_MONO_AUX });
        QVERIFY(reports.HasError("Custom rotary mode message too short"));
        // The two refused writes since the count of 2, mode 9 and the message without a channel
        // number, add one change between them.
        QCOMPARE(rig.mChannels.mCustomRotaryChanges.size(), std::size_t(3));
        // Pan is not a custom function, so the answer is the fallback, custom rotary 1, together
        // with an error report.
        QCOMPARE(manager.GetCustomIDFromRotaryFunction(ROTARY_FUNCTION_PAN), CUSTOM_ROTARY_1);
        QVERIFY(reports.HasError("Not a Custom Rotary Function: 1"));

        // Selecting a channel that has no strip control keeps the old selection.
        auto* aux = rig.mChannels.Control(STRIP_MONO_AUX, 2);
        rig.Send(manager, cBankSwitcherManager::P_SELECTED_CHANNEL, { STRIP_MONO_AUX, 2, 0 });
        QCOMPARE(manager.GetSelectedChannel(), aux);
        rig.Send(manager, cBankSwitcherManager::P_SELECTED_CHANNEL, { STRIP_MONO_MATRIX, 9, 0 });
        QVERIFY(reports.HasError("Attempt to select non-existant channel"));
        QCOMPARE(manager.GetSelectedChannel(), aux);
        // The editor's channel buttons send type and number alone; one byte is refused.
        auto* firstAux = rig.mChannels.Control(STRIP_MONO_AUX, 1);
        // With the channel index left out, the two bytes are enough to find the strip control of
        // aux 1.
        rig.Send(manager, cBankSwitcherManager::P_SELECTED_CHANNEL, { STRIP_MONO_AUX, 1 });
        QCOMPARE(manager.GetSelectedChannel(), firstAux);
        rig.Send(manager, cBankSwitcherManager::P_SELECTED_CHANNEL, { STRIP_MONO_AUX });
        QVERIFY(reports.HasError("parameter 5 too short (1 bytes)"));
        QCOMPARE(manager.GetSelectedChannel(), firstAux);
        // Selects aux 2 again, as the indication and mix checks below rely on it.
        rig.Send(manager, cBankSwitcherManager::P_SELECTED_CHANNEL, { STRIP_MONO_AUX, 2, 0 });
        // The strip showing the selected channel shows its select indication.
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetSelectIndication(0), UBYTE(0));
        // Layer 1 brings aux 2 onto strip 2 of the middle bank, and the strip takes over the
        // select indication from the channel it now shows.
        rig.Send(rig.Bank(BANK_MIDDLE), cBankSwitcher::P_LAYER, { 1 });
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetSelectIndication(2), UBYTE(1));

        // The mix key makes the strip's channel the mix the faders show; its release restores the main mix.
        rig.Send(rig.Bank(BANK_MIDDLE), cBankSwitcher::P_MIX + 2, { 1 });
        QCOMPARE(manager.GetCurrentMix(), (sChannelStripKey { STRIP_MONO_AUX, 2 }));
        QVERIFY(aux->IsSelectedMix());
        rig.Send(rig.Bank(BANK_MIDDLE), cBankSwitcher::P_MIX + 2, { 0 });
        QCOMPARE(manager.GetCurrentMix(), (sChannelStripKey { STRIP_MAIN_LR, 0 }));
    }
};

VX_TEST_CLASS(tst_bankswitchermanager)
} // namespace tst_bankswitchermanager
#include "tst_bankswitchermanager.moc"
