// The UI bank switcher manager against fake bank switchers and a fake "Bank Switcher Manager" on
// the real router (the two-bank console model): assignment batches with undo, one message a bank
// a tick, listeners, the surface's assigned and visible strips, layer links, bad arguments and
// short messages.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uibankswitchermanager.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_uibankswitchermanager {

using Manager = cUIBankSwitcherManager;

// Keeps one entry per call, empty batches included, so a test can tell "not called" from "called
// with nothing to change" and can look at the batches apart.
class cRecordingListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<sUIStripAssignmentEvent> events) override { mCalls.append(events); }
    QList<QList<sUIStripAssignmentEvent>> mCalls;
};

// 8 x strips bytes: every key (type, number) from a function of (layer, strip).
template <typename F>
std::vector<UBYTE> Strips(int strips, F key)
{
    // Bytes run layer by layer, two to a strip with the type first, so a key starts at 2 * (layer
    // * strips + strip). Twelve strips give 96 bytes and eight give 64, the sizes that fit the
    // left and right banks.
    std::vector<UBYTE> bytes;
    for (int layer = 0; layer < 4; ++layer) {
        for (int strip = 0; strip < strips; ++strip) {
            const sChannelStripKey k = key(layer, strip);
            bytes.push_back(UBYTE(k.mStripType));
            bytes.push_back(k.mStripNumber);
        }
    }
    return bytes;
}

// The tests count on what this console ID gives: a left bank of 12 strips, a right bank of 8 and
// no middle bank. Another ID could invalidate the payload sizes and the bank errors they check.
cKivSurfaceHardwareDiscoveryBase TwoBankModel()
{
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(2);
    return hardware;
}

// Member order matters: members are built from the top down, so the runtime and the fakes exist
// before the manager, and mHardware is ready when it is passed in. Destruction runs the other way,
// manager first.
struct sBanksFixture
{
    sBanksFixture()
    {
        // Numbers run on through the layers, so a key shows where it came from: layer 1, strip 2
        // holds input 14 and layer 3, strip 11 holds input 47. The right bank gets no value here,
        // and its keys start as the default one.
        mLeft.SetValue(0x1001, Strips(12, [](int layer, int strip) {
            return sChannelStripKey { STRIP_INPUT, UBYTE(12 * layer + strip) };
        }));
        // One byte a bank, in index order: index 2 alone starts linked.
        mManagerObject.SetValue(0x1011, { 0, 0, 1 });
        // Runs after both values are set, so a test begins with them already in the manager.
        mRuntime.mRuntime.Drain();
    }

    managertest::sManagerRuntime mRuntime;
    vxtest::cFakeModelObject mLeft { "Channel Left Bank Switcher", 0x371 };
    vxtest::cFakeModelObject mRight { "Channel Right Bank Switcher", 0x371 };
    vxtest::cFakeModelObject mManagerObject { "Bank Switcher Manager", 0x12 };
    cKivSurfaceHardwareDiscoveryBase mHardware = TwoBankModel();
    Manager mManager { Manager::kObjectName, mHardware };
};

class tst_UIBankSwitcherManager : public QObject
{
    Q_OBJECT

private slots:
    // The surface's assignments and layer links arrive when linked. Two batches on the left bank
    // before a tick go out as one 96-byte message; performing the returned lists restores the old
    // keys. Listeners hear each batch, the source excepted.
    void assignmentBatchesWithUndo()
    {
        sBanksFixture fixture;
        Manager& manager = fixture.mManager;
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 1, 2), (sChannelStripKey { STRIP_INPUT, 14 }));
        QVERIFY(manager.GetBankLayerLinked(2));
        // The inform lists show the direction of a link. An entry on the fake means the manager
        // listens to it; an entry on the manager's own parameter means that changes made there
        // travel back to the surface.
        QCOMPARE(fixture.mLeft.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(1));
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(0)); // no middle bank
        QCOMPARE(fixture.mLeft.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x370))), UWORD(1));
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(4))), UWORD(0)); // visible: one way

        cRecordingListener page;
        cRecordingListener other;
        manager.AddBankConfigurationChangeListener(&page);
        manager.AddBankConfigurationChangeListener(&other);
        const sChannelStripKey dca { STRIP_DCA, 3 };
        const sChannelStripKey fxReturn { STRIP_FX_RETURN, 1 };
        // Both events hit the same strip, so the second must win while the undo list still has to
        // remember the step in between.
        const QList<sUIStripAssignmentEvent> undoFirst =
            manager.PerformStripAssignTasks({ { BANK_LEFT, 0, 0, dca }, { BANK_LEFT, 0, 0, fxReturn } }, &page);
        const QList<sUIStripAssignmentEvent> undoSecond = manager.PerformStripAssignTask({ BANK_LEFT, 3, 11, dca }, &page);
        QVERIFY(page.mCalls.isEmpty());
        QCOMPARE(other.mCalls.size(), 2);
        QCOMPARE(other.mCalls[0].size(), 2);
        QCOMPARE(undoFirst.size(), 2);
        // The undo list runs in reverse order of the events: first from the FX return back to the
        // DCA, then from the DCA to input 0. Performed front to back it ends on the original key;
        // in event order it would stop at the DCA.
        QCOMPARE(undoFirst[0].mKey, dca);
        QCOMPARE(undoFirst[1].mKey, (sChannelStripKey { STRIP_INPUT, 0 }));
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 0, 0), fxReturn);

        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mLeft.Count(0x1001), 1);
        QCOMPARE(fixture.mRight.Count(0x1001), 0);
        const std::vector<UBYTE> sent = vxtest::PayloadOf(fixture.mLeft.Received(0x1001)[0]);
        QCOMPARE(int(sent.size()), 96);
        QCOMPARE(sent[0], UBYTE(STRIP_FX_RETURN));
        QCOMPARE(sent[1], UBYTE(1));
        // Layer 3, strip 11 is the last key of the table: 2 * 47 = 94 is its type byte and 95 its
        // number.
        QCOMPARE(sent[2 * (3 * 12 + 11)], UBYTE(STRIP_DCA));
        // No batch touched this strip: 2 * 14 + 1 = 29 is the number byte of layer 1, strip 2,
        // still 14. The message carries the whole table, not just the changes.
        QCOMPARE(sent[2 * (1 * 12 + 2) + 1], UBYTE(14));

        // The later batch is undone first, which keeps the result right when batches overlap. With
        // no source given, page hears these two as well, so its count goes from 0 to 2.
        manager.PerformStripAssignTasks(undoSecond, nullptr);
        manager.PerformStripAssignTasks(undoFirst, nullptr);
        QCOMPARE(page.mCalls.size(), 2);
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 0, 0), (sChannelStripKey { STRIP_INPUT, 0 }));
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 3, 11), (sChannelStripKey { STRIP_INPUT, 47 }));

        // Nothing to change: no message, the listeners still hear an empty batch.
        const QList<sUIStripAssignmentEvent> none = manager.PerformStripAssignTasks({ { BANK_LEFT, 0, 0, { STRIP_INPUT, 0 } } }, &page);
        QVERIFY(none.isEmpty());
        // Two assignments, two undos and the empty batch make five.
        QCOMPARE(other.mCalls.size(), 5);
        QVERIFY(other.mCalls.last().isEmpty());
        // Drops the message recorded earlier, so the next count covers the undo batches alone.
        fixture.mLeft.Clear();
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mLeft.Count(0x1001), 1); // the undo batches, in one message
        // Nothing is waiting any more, so a further tick adds no message.
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mLeft.Count(0x1001), 1);
    }

    // From the surface: changed assignments are told and passed on, never sent back; visible
    // strips are signalled; layer links are converted (2 reads as linked) and signalled.
    void changesFromTheSurface()
    {
        sBanksFixture fixture;
        Manager& manager = fixture.mManager;
        cRecordingListener page;
        manager.AddBankConfigurationChangeListener(&page);
        QSignalSpy visible(&manager, &Manager::VisibleChannelStripsAssignmentsChanged);
        QSignalSpy layerLinks(&manager, &Manager::LayerLinkChanged);
        vxtest::cRecordingProbe strip("Strip Page", 8);

        // The probe plays another subscriber to the right bank's assignments, which the manager
        // holds at 0x1002, and shows whether a surface change is passed on.
        fixture.mRuntime.mRuntime.Subscribe(manager, 0x1002, strip, 0x1002);
        // Only layer 2, strip 7 differs from the default keys already held, so 64 bytes come down
        // to one event.
        fixture.mRight.Send(0x1001, Strips(8, [](int layer, int strip) {
            return layer == 2 && strip == 7 ? sChannelStripKey { STRIP_MIDI, 31 } : sChannelStripKey {};
        }));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(page.mCalls.size(), 1);
        QCOMPARE(page.mCalls[0], (QList<sUIStripAssignmentEvent> { { BANK_RIGHT, 2, 7, { STRIP_MIDI, 31 } } }));
        QCOMPARE(strip.Count(0x1002), 1);
        // The same 64 bytes again: no key differs from what is stored, so neither count may move.
        fixture.mRight.Send(0x1001, fixture.mRight.Value(0x1001));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(page.mCalls.size(), 1);
        QCOMPARE(strip.Count(0x1002), 1);

        fixture.mRight.Send(0x1370, Strips(8, [](int, int strip) { return sChannelStripKey { STRIP_DCA, UBYTE(strip) }; }));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(visible.count(), 1);
        QCOMPARE(manager.GetVisibleChannelStripKeys(BANK_RIGHT, 1).at(5), (sChannelStripKey { STRIP_DCA, 5 }));

        vxtest::cReportCapture capture;
        // Against the starting { 0, 0, 1 }, index 0 goes to 1 and index 1 to 2 while index 2
        // stays, which makes two signals.
        fixture.mManagerObject.Send(0x1011, { 1, 2, 1 });
        fixture.mRuntime.mRuntime.Drain();
        QVERIFY(capture.HasError("Bad conversion to boolean for UBYTE with value 0x2"));
        QCOMPARE(layerLinks.count(), 2);
        QCOMPARE(layerLinks.at(0).at(0).value<UBYTE>(), UBYTE(0));
        QVERIFY(manager.GetBankLayerLinked(1));

        // Changes go out on a tick, so zero counts mean something only after one: values from the
        // surface were not queued for it.
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mRight.Count(0x1001), 0);
        QCOMPARE(fixture.mManagerObject.Count(0x1011), 0);
    }

    // Layer links set here go out once (also unchanged, and for a bank the model lacks); bad
    // banks, layers and strips are reported and give the fallbacks; short messages are dropped.
    void layerLinksAndBadArguments()
    {
        sBanksFixture fixture;
        Manager& manager = fixture.mManager;
        vxtest::cReportCapture capture;
        QSignalSpy layerLinks(&manager, &Manager::LayerLinkChanged);
        manager.SetBankLayerLinked(1, true);
        manager.SetBankLayerLinked(1, true);
        // The signal follows the call, not the change: two calls give two signals although the
        // second sets the same value.
        QCOMPARE(layerLinks.count(), 2);
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mManagerObject.Count(0x1011), 1);
        // The payload holds all three links: index 1 as set here and index 2 as the surface sent
        // it.
        QCOMPARE(vxtest::PayloadOf(fixture.mManagerObject.Received(0x1011)[0]), (std::vector<UBYTE> { 0, 1, 1 }));

        // Indices run from 0 to 2, so 3 is the first bad one. Setting it below must not emit a
        // signal.
        QVERIFY(!manager.GetBankLayerLinked(3));
        QVERIFY(capture.HasError("Invalid bank 3"));
        manager.SetBankLayerLinked(3, true);
        QCOMPARE(layerLinks.count(), 2);
        QCOMPARE(manager.GetBankIndexForBank(BANK_MIDDLE), -1);
        QVERIFY(capture.HasError("No Index Bank 1"));
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_MIDDLE, 0, 0), sChannelStripKey {});
        // Layers run from 0 to 3 and the right bank's strips from 0 to 7, so layer 4 here and
        // strip 8 in the next call are both one past the end.
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 4, 0), sChannelStripKey {});
        QCOMPARE(manager.GetVisibleChannelStripKey(BANK_RIGHT, 0, 8), sChannelStripKey {});
        QVERIFY(capture.HasError("Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey"));
        QVERIFY(capture.HasError("Invalid Layer and Strip parameters passed into GetVisibleChannelStripKey"));
        QVERIFY(manager.GetAssignedChannelStripKeys(BANK_MIDDLE, 0).isEmpty());
        QCOMPARE(manager.GetAssignedChannelStripKeys(BANK_RIGHT).size(), 4);

        // The good event comes last, so the batch has to carry on past the two bad ones. The undo
        // list holds just the event that was applied.
        const QList<sUIStripAssignmentEvent> undo = manager.PerformStripAssignTasks(
            { { BANK_RIGHT, 0, 8, { STRIP_DCA, 1 } }, { BANK_MIDDLE, 0, 0, { STRIP_DCA, 1 } }, { BANK_RIGHT, 0, 7, { STRIP_DCA, 1 } } },
            nullptr);
        QCOMPARE(undo.size(), 1);
        QCOMPARE(capture.CountErrors("Invalid Layer and Strip parameters passed into PerformStripAssignTasks"), 2);

        const UWORD surface = fixture.mLeft.GetHandle();
        // Raw payloads reach the length checks directly: 95 is one byte short, 64 would fit an
        // eight-strip bank but index 1 has none in this model, and the link message lacks its
        // third byte.
        fixture.mRuntime.Deliver(manager, 0x1000, std::vector<UBYTE>(95, 0), surface);
        fixture.mRuntime.Deliver(manager, 0x1001, std::vector<UBYTE>(64, 0), surface);
        fixture.mRuntime.Deliver(manager, 0x1003, { 1, 1 }, surface);
        QVERIFY(capture.HasError("Strips of bank 0 dropped: 95 bytes, 96 expected"));
        QVERIFY(capture.HasError("Strips of bank 1 dropped: the console model has no such bank"));
        QVERIFY(capture.HasError("Layer links of 2 bytes dropped"));
        // The zero payload, applied even in part, would have overwritten this key, so finding
        // input 1 shows that the short message was dropped whole.
        QCOMPARE(manager.GetAssignedChannelStripKey(BANK_LEFT, 0, 1), (sChannelStripKey { STRIP_INPUT, 1 }));
    }
};

VX_TEST_CLASS(tst_UIBankSwitcherManager)
} // namespace tst_uibankswitchermanager
#include "tst_uibankswitchermanager.moc"
